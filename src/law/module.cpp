#include "law/module.h"

namespace zp {

void registerLawModule() {}

} // namespace zp
