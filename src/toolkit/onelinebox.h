#pragma once
// Every text box takes text as the world writes it (entered: composed,
// without format characters) and refuses only what its use cannot carry
// (BoxKind: stored, printed, handed on, digits), saying which characters and
// why. Every window of the program gets this for its line edits, editable
// combo boxes and multi-line boxes when it is made (see WindowRegistry).
#include "platform/text.h"

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QString;
class QWidget;

namespace zp {

// Declares what `box` (a line edit, an editable combo box or a multi-line
// box) is for; its guard reads it when put on, so declare first. A box that
// declares nothing is Stored.
void setBoxKind(QWidget *box, BoxKind kind);
// The kind `box` declared, or its combo box's for a combo box's editor.
BoxKind boxKind(const QWidget *box);

// Whether the printed page's font, or one the page falls back on, has a
// glyph for `c`.
bool pageFontDraws(char32_t c);

// Guards `box` whatever way text reaches it (typing, a paste, a drop, the
// program): the text is entered as one line (enteredText); an edit that
// brings in a character the box's kind cannot carry is refused, the box keeps
// its text, and a message says which characters and why (not which ones, for
// a password). The box's length limit (maxLength) is the guard's from then
// on: a paste cut to it says so. The box's own validator, if any, still has
// its say after. Guarding twice does nothing.
void keepOneLine(QLineEdit *box);

// Says, once the event at hand is over, that the characters `bad` cannot be
// carried by a box of `kind` and the box keeps its earlier text; with
// `hidden` (a password) it does not name them. Nothing is said when
// `context` is gone by then.
void tellRefused(QObject *context, const QString &bad, BoxKind kind, bool hidden = false);
// Says, likewise, that a text was cut to the `limit` characters of its box;
// with `lineBreakTwo` a line break counts as two.
void tellCut(QObject *context, int limit, bool lineBreakTwo = false);

// The same guard for a multi-line box, which keeps its line breaks and tabs
// (or, with `oneLine`, makes them blanks). With `maxBytes` above 0 the text
// is also cut to what fits in that many bytes as stored, a line break being
// CR LF, two bytes.
void keepLines(QPlainTextEdit *box, int maxBytes = 0, bool oneLine = false);

// The guards for every line edit inside `window`, the editors of editable
// combo boxes included (a spin box's editor is left to the spin box), and
// for every multi-line box that can be edited.
void keepOneLineBoxes(QWidget *window);

} // namespace zp
