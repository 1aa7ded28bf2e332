#include "backup/module.h"

namespace zp {

void registerBackupModule() {}

} // namespace zp
