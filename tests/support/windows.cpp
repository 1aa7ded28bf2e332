/*
 * Supplies the window-registry steps that ZpTest's SetUp and TearDown call.
 */
#include "support/windows.h"

#include "support/testenv.h"
#include "toolkit/registry.h"

namespace zp {

void setUpTestModules()
{
    WindowRegistry::reset();
    DeclarationRegistry::reset();
    // Comes last, as a reset would drop these registrations.
    registerTestModules();
}

void tearDownTestModules()
{
    WindowRegistry::closeAll();
}

} // namespace zp
