#include "modules.h"

#include "archive/module.h"
#include "backup/module.h"
#include "declarations/catalogue/module.h"
#include "declarations/engine/module.h"
#include "declarations/window/module.h"
#include "import/module.h"
#include "law/module.h"
#include "municipalities/module.h"
#include "shell/module.h"
#include "tools/module.h"
#include "toolkit/module.h"

namespace zp {

void registerAllModules()
{
    registerEngineModule();
    registerToolkitModule();
    registerShellModule();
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
