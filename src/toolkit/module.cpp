/*
 * Registers a factory under the help window's name, creating a new HelpWindow per call.
 */
#include "toolkit/module.h"

#include "toolkit/helpwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerToolkitModule()
{
    WindowRegistry::add(windowname::help(), [] { return new HelpWindow; });
}

} // namespace zp
