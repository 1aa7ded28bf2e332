#include "import/module.h"

#include "app/registry.h"
#include "app/windownames.h"
#include "import/findcity.h"

namespace zp {

void registerImportModule()
{
    WindowRegistry::add(windowname::kFindCity, [] { return new FindCity; });
}

} // namespace zp
