#pragma once
// For the test binaries with windows: each test starts with empty window
// registries and the binary's own modules registered, and ends with every
// window closed.
#include "support/testenv.h"
#include "toolkit/registry.h"

#include <QString>

namespace zp {

// Registers the modules whose windows a binary's tests open: each such binary
// defines it (tests/<folder>/modules.cpp), naming its own layer and those below.
void registerTestModules();

// The window registered as `name`, shown with its pending events processed;
// null when there is none or it is not a W.
template <typename W>
W *showWindow(const QString &name)
{
    auto *w = qobject_cast<W *>(WindowRegistry::show(name));
    settle();
    return w;
}

} // namespace zp
