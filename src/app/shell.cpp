#include "app/registry.h"

namespace zp {

// Main window, help, logo and about windows.
void registerShellWindows() {}

} // namespace zp
