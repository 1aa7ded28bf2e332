#include "modules.h"

#include "app/module.h"
#include "archive/module.h"
#include "backup/module.h"
#include "declarations/catalogue/module.h"
#include "declarations/window/module.h"
#include "import/module.h"
#include "law/module.h"
#include "tools/module.h"

namespace zp {

void registerAllModules()
{
    registerAppModule();
    registerDeclarationWindowModule();
    registerCatalogueModule();
    registerArchiveModule();
    registerImportModule();
    registerToolsModule();
    registerBackupModule();
    registerLawModule();
}

} // namespace zp
