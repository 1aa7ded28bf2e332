#include "declarations/engine/module.h"

namespace zp {

void registerEngineModule() {}

} // namespace zp
