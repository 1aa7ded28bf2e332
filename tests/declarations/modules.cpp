// The declarations' tests find every declaration window and the windows below them registered.
#include "archive/module.h"
#include "declarations/catalogue/module.h"
#include "import/module.h"
#include "support/windows.h"
#include "toolkit/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerCatalogueModule();
    registerArchiveModule();
    registerImportModule();
}

} // namespace zp
