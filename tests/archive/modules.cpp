// The archive's tests find its windows and the toolkit's registered.
#include "archive/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerArchiveModule();
}

} // namespace zp
