#pragma once
namespace zp {
// Registers this module's windows with the window registry at start-up.
void registerEngineModule();
}
