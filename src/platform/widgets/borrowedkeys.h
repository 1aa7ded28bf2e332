#pragma once
// A letter the keyboard's map has no key for is typed by lending a spare
// key that letter for one press and giving the map back right after: so
// remote desktops, on-screen keyboards, password managers' auto-type and
// xdotool type it. Qt reads the lent map with some thirty round trips to
// the X server only once it handles the change, and a map given back
// meanwhile leaves the press without its letter, in silence, the more so
// the busier the program. Every change of the map is read here at once, on
// a connection and a thread of their own, and a press Qt left without text,
// or read through a map lent again for the next letter, is given the
// letter its key stood for when it was pressed; a change read only after a
// later one stays unread, so no press gets another's letter.

namespace zp {

// Watches the keyboard map of the X server the application runs on;
// nothing where it runs on another platform. Called once the application
// object is made.
void watchBorrowedKeys();

} // namespace zp
