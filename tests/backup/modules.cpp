// The backup's tests find its windows and the toolkit's registered.
#include "backup/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerBackupModule();
}

} // namespace zp
