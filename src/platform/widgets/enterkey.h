#pragma once
// Enter on a command button that has the focus presses it, as the space bar
// does, in every window: Qt leaves the key to a dialog's default button, and
// outside dialogs to nothing.

namespace zp {

// Watches every key pressed in the application; called once the
// application object is made.
void letEnterPressFocusedButtons();

} // namespace zp
