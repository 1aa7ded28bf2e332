#pragma once
// The keys that work a window, the same in every window:
// - Enter, or the keypad's, on a command button that has the focus presses
//   it, as the space bar does: Qt leaves the key to a dialog's default
//   button, and outside dialogs to nothing;
// - a key that answers a window (Enter, Return, Escape) answers once each
//   time it goes down: held, it would run through a wizard's pages and the
//   boxes after them unread. In a multi-line box Enter begins a line, and
//   held, a line at every repeat, as typing does, unless the box answers it
//   (moves on, runs a command);
// - the space bar types blanks into a text box, and scrolls a text only
//   read a page at a time, as long as it is held,
//   and presses anything else once each time it goes down, whatever the
//   control: its repeats reach nothing, not the window or the box its press
//   brought up. A button presses when it is let go, and before any other key
//   that comes after.

class QWidget;

namespace zp {

// Installs the three on the application, and the watch of the keys a
// sender lends a letter (borrowedkeys.h); called once the application
// object is made.
void installKeyRules();

// Enter in the multi-line box `box` does something other than begin a line.
void enterAnswersIn(QWidget *box);

} // namespace zp
