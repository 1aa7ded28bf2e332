#include "archive/module.h"

namespace zp {

void registerArchiveModule() {}

} // namespace zp
