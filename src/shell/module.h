#pragma once
namespace zp {
// Registers the shell's windows (login, password change, main window, logo, about).
void registerShellModule();
}
