// The tools' tests find their windows and those below them registered.
#include "archive/module.h"
#include "import/module.h"
#include "support/windows.h"
#include "toolkit/module.h"
#include "tools/module.h"

namespace zp {

void registerTestModules()
{
    registerToolkitModule();
    registerArchiveModule();
    registerImportModule();
    registerToolsModule();
}

} // namespace zp
