#pragma once
// For the test binaries with windows: each test starts with empty window
// registries and the binary's own modules registered, and ends with every
// window closed.
namespace zp {

// Registers the modules whose windows a binary's tests open: each such binary
// defines it (tests/<folder>/modules.cpp), naming its own layer and those below.
void registerTestModules();

} // namespace zp
