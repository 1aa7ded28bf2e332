// The shell's tests find its windows and the toolkit's registered.
#include "shell/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerShellModule();
}

} // namespace zp
