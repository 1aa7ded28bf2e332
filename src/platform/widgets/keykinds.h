#pragma once
// What a key press is to a text box: a character typed, a letter typed, or a
// command, told by its text and the modifiers down.

class QEvent;
class QKeyEvent;
class QString;

namespace zp {

// Whether `text`, a key's text, types (a letter, a sign, a space) rather than
// being none or a control character (Enter, Tab, Backspace).
bool typesText(const QString &text);

// Whether `k` types a character: a printable text with neither Ctrl, nor
// Alt, nor the Meta key down.
bool typesCharacter(const QKeyEvent *k);

// Whether `k` types a letter: its text is one letter of the Latin alphabet,
// and neither Ctrl, nor Alt, nor the Meta key is down.
bool typesLetter(const QKeyEvent *k);

// Whether a key pressed in a box is a command rather than typing: a letter
// with Alt (or the Meta key) down. Qt's line edit would type it; Ctrl with a
// letter it types nothing.
bool commandKey(const QKeyEvent *k);

// Whether `k` is Ctrl (or the Meta key) with a key whose text is a control
// character: a command the box has no use for, not a character.
bool commandControl(const QKeyEvent *k);

// Whether `e` is one of the ways the user acts on a box: a key, the mouse,
// an input method, a drop, the focus leaving it.
bool userEvent(const QEvent *e);

} // namespace zp
