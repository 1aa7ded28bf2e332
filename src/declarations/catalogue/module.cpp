#include "declarations/catalogue/module.h"

namespace zp {

void registerCatalogueModule() {}

} // namespace zp
