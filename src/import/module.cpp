/*
 * Registers how the import dialog is made, under its window name.
 */
#include "import/module.h"

#include "import/findcity.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerImportModule()
{
    WindowRegistry::add(windowname::findCity(), [] { return new FindCity; });
}

} // namespace zp
