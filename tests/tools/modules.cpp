// The tools' tests find their windows and those below them registered.
#include "support/windows.h"

#include "archive/module.h"
#include "import/module.h"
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
