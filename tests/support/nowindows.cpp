// The test binaries below the toolkit open no window and register nothing.
#include "support/testenv.h"

namespace zp {

void setUpTestModules()
{ }
void tearDownTestModules()
{ }

} // namespace zp
