// The program-wide tests find every module's windows registered, as the program does.
#include "modules.h"

#include "support/windows.h"

namespace zp {

void registerTestModules()
{
    registerAllModules();
}

} // namespace zp
