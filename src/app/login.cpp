#include "app/registry.h"

namespace zp {

void registerLoginWindows() {}

} // namespace zp
