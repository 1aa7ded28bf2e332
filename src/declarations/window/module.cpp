#include "declarations/window/module.h"

namespace zp {

void registerDeclarationWindowModule() {}

} // namespace zp
