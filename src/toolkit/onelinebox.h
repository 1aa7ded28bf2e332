#pragma once
// One-line boxes hold what the program's files can keep on one line: no
// control characters, and only characters with a Windows-1252 byte. Every
// window of the program gets this for its line edits and editable combo
// boxes when it is made (see WindowRegistry).
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QString;
class QWidget;

namespace zp {

// Guards `box` whatever way text reaches it (typing, a paste, a drop, the
// program): the text is made one line (oneLineText); an edit that brings in a
// character with no Windows-1252 byte is refused, the box keeps its text,
// and a message says which characters cannot be stored (not which ones, for
// a password). The box's own validator, if any, still has its say after.
// Guarding twice does nothing.
void keepOneLine(QLineEdit *box);

// Says, once the event at hand is over, that the characters `bad` cannot be
// stored and the box keeps its earlier text; with `hidden` (a password) it
// does not name them. Nothing is said when `context` is gone by then.
void tellUnstorable(QObject *context, const QString &bad, bool hidden = false);

// The same guard for a multi-line box, which keeps its line breaks and tabs
// (multiLineText). With `maxBytes` above 0 the text is also cut to what fits
// in that many bytes as stored, a line break being CR LF, two bytes.
void keepStorableLines(QPlainTextEdit *box, int maxBytes = 0);

// Marks `box` as one whose text is never stored (the tax-code calculator's
// names, read as any alphabet writes them): its guard keeps it one line and
// lets every character in. Mark before the guard is put on.
void keepsNothing(QLineEdit *box);

// keepOneLine for every line edit inside `window`, the editors of editable
// combo boxes included; a spin box's editor is left to the spin box.
void keepOneLineBoxes(QWidget *window);

} // namespace zp
