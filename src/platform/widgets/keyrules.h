#pragma once
// The keys that work a window, the same in every window:
// - Enter, or the keypad's, on a command button that has the focus presses
//   it, as the space bar does: Qt leaves the key to a dialog's default
//   button, and outside dialogs to nothing;
// - a key that answers a window (Enter, Return, Escape) answers once each
//   time it goes down: held, it would run through a wizard's pages and the
//   boxes after them unread;
// - the space bar held down on a button presses it once, when it is let go.

namespace zp {

// Installs the three on the application; called once the application
// object is made.
void installKeyRules();

} // namespace zp
