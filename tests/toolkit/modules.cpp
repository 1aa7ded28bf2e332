// The toolkit's tests find its help window registered.
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
}

} // namespace zp
