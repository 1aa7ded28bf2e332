/*
 * Calls the login and shell registration functions, in that order.
 */
#include "app/module.h"

namespace zp {

void registerLoginWindows();  // login.cpp
void registerShellWindows();  // shell.cpp

void registerAppModule()
{
    registerLoginWindows();
    registerShellWindows();
}

} // namespace zp
