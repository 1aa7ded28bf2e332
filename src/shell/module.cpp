/*
 * Runs two registration functions defined in other sources, login windows first.
 */
#include "shell/module.h"

namespace zp {

void registerLoginWindows(); // login.cpp
void registerShellWindows(); // shell.cpp

void registerShellModule()
{
    registerLoginWindows();
    registerShellWindows();
}

} // namespace zp
