// The law reader's tests find its windows and the toolkit's registered.
#include "law/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerLawModule();
}

} // namespace zp
