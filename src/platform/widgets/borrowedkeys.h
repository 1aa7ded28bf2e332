#pragma once
// A letter the keyboard's map has no key for is typed by lending a spare
// key that letter for one press and giving the map back right after: so
// remote desktops, on-screen keyboards, password managers' auto-type and
// xdotool type it. Qt reads the map anew only once it handles the change,
// and a map given back or lent again meanwhile gives the press no text or
// another letter's, the more so the busier the program.
//
// A watch of its own, on a connection and a thread of their own, hears the
// program's key presses and the map's changes in the server's own order and
// reads at each change at once what it reached (the whole map, or with one
// request the keys a core change reached); marks sent from Qt's connection
// place Qt's own readings in that order. A press keeps Qt's text where no
// change reached its key between the press and Qt's reading, or where every
// later map of the key is known to give another text; else it gets the text
// the map in force at the press gives by XKB's rules, where the watch read
// that map before any later change; else it types no letter. A press of a
// key a loan reached around it that Qt finds no symbol for (the letter given
// back before anyone read it) types none either. The letters so left out are
// said at once beside the box, by a line that takes no key (lostletters.h).
// A press the watch did not see (one a grab kept from it) keeps Qt's text. The
// program's thread waits for the watch only after a change of the map,
// until the watch has caught up with Qt's reading of it: at most half a
// second, past which the press types no letter.

namespace zp {

// Watches the keyboard map of the X server the application runs on;
// nothing where it runs on another platform or a server without XKB.
// Called once the application object is made.
void watchBorrowedKeys();

} // namespace zp
