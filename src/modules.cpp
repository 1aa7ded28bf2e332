#include "modules.h"

#include "app/module.h"
#include "archive/module.h"
#include "backup/module.h"
#include "declarations/catalogue/module.h"
#include "declarations/engine/module.h"
#include "declarations/window/module.h"
#include "import/module.h"
#include "law/module.h"
#include "municipalities/module.h"
#include "tools/module.h"

namespace zp {

void registerAllModules()
{
    registerEngineModule();
    registerAppModule();
    registerDeclarationWindowModule();
    registerArchiveModule();
    registerImportModule();
    registerMunicipalitiesModule();
    registerToolsModule();
    registerBackupModule();
    registerLawModule();
    // Defers its registrations (see registerLater): last.
    registerCatalogueModule();
}

} // namespace zp
