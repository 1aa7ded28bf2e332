#pragma once
// Every text box takes text as the world writes it (entered: composed,
// without the format characters its use has no need of) and refuses only
// what the places its text goes to cannot carry (BoxKind: stored, printed,
// handed on, digits, or several), saying which characters and why. Every
// window of the program gets this for its line edits, editable combo boxes
// and multi-line boxes when it is made (see WindowRegistry). The guards
// here ask the edit judge (editjudge.h), which knows a sigla's rule and asks
// the page's fonts (pagefonts.h); what a box says is in boxsentences.h, what
// a sigla box says of the text it is left holding in siglabox.h.
#include "platform/entryrule.h"

#include <QList>

class QLineEdit;
class QObject;
class QPlainTextEdit;
class QString;
class QWidget;

namespace zp {

// Declares where the text of `box` (a line edit, an editable combo box or a
// multi-line box) goes; its guard reads it when put on, so declare first. A
// box that declares nothing is Stored.
void setBoxKind(QWidget *box, BoxKind kind);
// The kind `box` declared, or its combo box's for a combo box's editor.
BoxKind boxKind(const QWidget *box);

// Declares the words, `title` and `text`, that `box` says when an edit is
// cut to its length limit, in place of the guard's own: a paste cut, and a
// key typed into the full box, which is then refused saying them. Declare
// before the guard is put on.
void sayCutAs(QWidget *box, const QString &title, const QString &text);

// Guards the entry of text into `box` whatever way it comes (typing, a
// paste, a drop, Ctrl+Z): what an edit brings in is entered as one line
// (enteredText; the line breaks and tabs a paste ends with, a line's or a
// cell's end, are dropped), and the rest of the box is left as it was; an
// edit that brings in a character a place of the box's kind cannot carry is
// refused, the box keeps its text, and a message says which characters and
// why (not which ones, for a password). The box's length limit (maxLength)
// is the guard's from then on: a paste cut to it says so, and so does one
// cut to Qt's own limit in a box given none. An edit over a selection is
// judged by what replaced the selection. An edit over a completion the box
// offered (noteCompletion) is made on the box as the user left it, the
// completion taken back first, as a step of its own: a refused one leaves
// the letters the user typed, which its sentence names, and no redo brings
// the completion back. Before a sentence shows, the keys the user typed on
// reach the box (Services::deliverInputSent), and it names what the box
// then holds. A text the program writes in is
// held to the limit only. A drop, and an edit the guard mends, is a step of
// the box's history of its own. An edit the guard mends is made as mended
// once the edit is over, before anything more of the user reaches the box,
// from the text the box then holds, whoever changed it last (the box's own
// rule putting back its text included); one that can no longer be made is
// said. What a printed box needs to judge a character is read when the guard
// is put on, so that no key waits on it. The box's own validator, if any,
// still has its say after. Guarding twice does nothing.
void guardTextEntry(QLineEdit *box);

// The same guard for a multi-line box, which keeps its line breaks and tabs
// (or, with `oneLine`, makes them blanks). With `maxBytes` above 0 the text
// is also cut to what fits in that many bytes as stored, a line break being
// CR LF, two bytes. A mended or refused edit stays one step of the box's
// history: Ctrl+Z undoes the user's edits as they were kept.
void guardTextEntry(QPlainTextEdit *box, int maxBytes = 0, bool oneLine = false);

// The guards for every line edit inside `window`, the editors of editable
// combo boxes included (a spin box's editor is left to the spin box), and
// for every multi-line box that can be edited.
void guardTextEntries(QWidget *window);

} // namespace zp
