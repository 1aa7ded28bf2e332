#pragma once
// Registers every module's windows: the program and the tests start here.
namespace zp {
void registerAllModules();
}
