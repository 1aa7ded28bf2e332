#include "tools/module.h"

namespace zp {

void registerToolsModule() {}

} // namespace zp
