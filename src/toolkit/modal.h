#pragma once
// Showing a window modal over the program. With the Qt services in force
// the call waits until the window is closed; under any other services (the
// tests' scripted fake) the window is shown modeless and the call returns at
// once, so no test ever blocks and the test drives the window itself.
#include <QWidget>

namespace zp {

// Shows `window` modal; returns when it is closed (or at once, see above).
void showModal(QWidget *window);

// Whether showModal waits: true under the Qt services.
bool modalWaits();

} // namespace zp
