#pragma once
// One way to read and write any box: through its editor's user property.
#include <QVariant>
#include <QWidget>

namespace zp {

// A box's value, read through the editor's user property: a line edit's
// text, a multi-line box's plain text, a combo's current text, a button's
// ticked state. A label, which has none, gives its text; a rich text box its
// plain text. Invalid for any other widget (or none).
QVariant boxValue(const QWidget *box);
// Puts a value into a box as the program writes one (an import, a record
// shown, a setting read at opening), through the same property. The box
// shows it from its first character, caret at the start, as a box the user
// typed into would after Home; a list's current entry becomes the one that
// matches the text, or none. False for any other widget.
bool setBoxValue(QWidget *box, const QVariant &value);

} // namespace zp
