#pragma once
// Registers the shell's windows (login, password change, main window, logo, about).
namespace zp {
void registerShellModule();
}
