#include "import/module.h"

#include "app/registry.h"
#include "import/findcity.h"

namespace zp {

void registerImportModule()
{
    WindowRegistry::add(QStringLiteral("FindCity"), [] { return new FindCity; });
}

} // namespace zp
