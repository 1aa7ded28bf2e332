#pragma once
namespace zp {
// Registers the shell's windows (login, password change, main window, help...).
void registerAppModule();
}
