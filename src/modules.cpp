#include "modules.h"

#include "archive/module.h"
#include "backup/module.h"
#include "declarations/catalogue/module.h"
#include "declarations/window/module.h"
#include "import/module.h"
#include "law/module.h"
#include "shell/module.h"
#include "toolkit/module.h"
#include "tools/module.h"

namespace zp {

void registerAllModules()
{
    registerToolkitModule();
    registerShellModule();
    registerDeclarationWindowModule();
    registerArchiveModule();
    registerImportModule();
    registerToolsModule();
    registerBackupModule();
    registerLawModule();
    // Defers its registrations (see registerLater): last.
    registerCatalogueModule();
}

} // namespace zp
