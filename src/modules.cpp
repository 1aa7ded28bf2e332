#include "modules.h"

#include "archive/module.h"
#include "backup/module.h"
#include "declarations/catalogue/module.h"
#include "help/guidetopics.h"
#include "import/module.h"
#include "law/module.h"
#include "shell/module.h"
#include "toolkit/module.h"
#include "toolkit/registry.h"
#include "tools/module.h"

namespace zp {

void registerAllModules()
{
    // The guide's topics are made only when asked for.
    registerGuideTopics();
    registerToolkitModule();
    registerShellModule();
    // The login window needs none of the others: they register, in this
    // order, when a window or declaration they hold is first asked for.
    registerLater([] {
        registerArchiveModule();
        registerImportModule();
        registerToolsModule();
        registerBackupModule();
        registerLawModule();
        registerCatalogueModule();
    });
}

} // namespace zp
