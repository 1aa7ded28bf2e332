// The program-wide tests find every module's windows registered, as the program does.
#include "support/windows.h"

#include "modules.h"

namespace zp {

void registerTestModules()
{
    registerAllModules();
}

} // namespace zp
