#pragma once
// A box that holds a province's sigla: what is taken into it, typed or
// pasted, and how it is told.
#include "toolkit/provinces.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;

namespace zp {

// Declares that `box` holds a province's sigla: what a paste leaves in it
// is a sigla of the provinces' table, its small letters made capitals and
// the blanks of any kind around it trimmed, and a key types a letter with
// which a sigla of the table begins, or the edit is refused saying why,
// never cut; a key that is no letter (a blank too) is refused saying so, and
// a letter with Alt types nothing. A box the user leaves holding what is no
// sigla says so, and so does an action asked of its window before it is
// made (siglaBoxesReady). Declare before the guard is put on.
//
// `sigle`: those the box takes, today's provinces (provinceCodes()) unless
// the box is told others (the calculator's province of birth).
void holdSigla(QWidget *box, const QStringList &sigle = provinceCodes());
// The sigle a box, or the combo box it edits for, takes; none for a box
// that holds no sigla.
QStringList sigleOf(const QWidget *box);

// Notes that the selected tail of what `box` holds is a completion the box
// offered, not the user's text: an edit that replaces or removes it finds
// the box as the user left it, the completion kept out of its history
// (guardTextEntry). Any other text or selection ends it.
void noteCompletion(QLineEdit *box);
// Whether `box`, holding `text` with `length` units selected from `start`,
// shows the completion it noted.
bool showsCompletion(const QLineEdit *box, const QString &text, qsizetype start, qsizetype length);

// What a guarded sigla box says of the text it holds: where the user typed
// or pasted it and it is no sigla, once for that text, when the user moves
// to another control of its window (not when another window, a message or
// another program takes the focus for a while, nor once the window is
// closed), or before an action asked of its window.
class HeldSigla : public QObject
{
public:
    HeldSigla(QLineEdit *box, const QStringList &sigle);
    // The box's text changed, `byUser` where the user edited it.
    void changed(bool byUser);
    // The focus left the box for `reason`.
    void focusLeft(Qt::FocusReason reason);
    // Before an action of the window: where the box holds what is no sigla
    // it says so, with the focus back in it (brought into view first where
    // it is hidden), and the action waits (false).
    bool ready(const std::function<void(QWidget *)> &bringIntoView);

private:
    bool leftByUser(Qt::FocusReason reason) const;
    QString heldNoSigla() const;
    void sayLeaving();

    QLineEdit *box_;
    QStringList sigle_;
    bool edited_ = false;
    QString judged_;  // the text last said to be no sigla
    QString leaving_; // said once the focus left, unless an action says it first
};

// Judges, before an action the user asked of `window` (a save, a print, a
// calculation), every sigla box in it that holds what the user typed or
// pasted: the first holding what is no sigla says so, with the focus back
// in it, and the action waits (false). What the program wrote in a box (an
// opened record) is not judged. A box hidden on a page the window does not
// show is handed to `bringIntoView` first, which shows its page.
bool siglaBoxesReady(QWidget *window, const std::function<void(QWidget *)> &bringIntoView = {});

} // namespace zp
