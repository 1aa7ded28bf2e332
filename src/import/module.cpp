#include "import/module.h"

namespace zp {

void registerImportModule() {}

} // namespace zp
