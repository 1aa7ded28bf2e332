// The import's tests find its windows, the archive's and the toolkit's registered.
#include "archive/module.h"
#include "import/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerArchiveModule();
    registerImportModule();
}

} // namespace zp
