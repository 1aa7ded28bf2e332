#pragma once
namespace zp {
// Registers every module's windows: the program and the tests start here.
void registerAllModules();
}
