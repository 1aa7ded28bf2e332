#include "municipalities/module.h"

namespace zp {

void registerMunicipalitiesModule() {}

} // namespace zp
