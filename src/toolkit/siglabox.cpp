#include "toolkit/siglabox.h"

#include "platform/text.h"
#include "toolkit/boxsentences.h"
#include "toolkit/editjudge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace zp {
namespace {

const char *const kSigla = "zpSigla";
const char *const kCompletion = "zpCompletion";
const char *const kCompletionWatched = "zpCompletionWatched";

// How often a sentence waiting for a button to be let go looks again, in
// milliseconds.
constexpr int kWhileHeld = 20;

} // namespace

void holdSigla(QWidget *box, const QStringList &sigle)
{
    box->setProperty(kSigla, sigle);
}

QStringList sigleOf(const QWidget *box)
{
    for (const QWidget *w = box; w; w = qobject_cast<const QComboBox *>(w->parentWidget()))
        if (const QVariant v = w->property(kSigla); v.isValid())
            return v.toStringList();
    return {};
}

void noteCompletion(QLineEdit *box)
{
    // Another text ends the completion for good: the same text written
    // again later is no offer of the box.
    if (!box->property(kCompletionWatched).toBool()) {
        box->setProperty(kCompletionWatched, true);
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
            if (box->property(kCompletion).toList().value(0).toString() != text)
                box->setProperty(kCompletion, QVariant());
        });
    }
    box->setProperty(kCompletion,
                     box->hasSelectedText() ? QVariantList{box->text(), box->selectionStart(), box->selectionLength()}
                                            : QVariant());
}

bool showsCompletion(const QLineEdit *box, const QString &text, qsizetype start, qsizetype length)
{
    const QVariantList c = box->property(kCompletion).toList();
    return length > 0 && c.size() == 3 && c.at(0).toString() == text && c.at(1).toLongLong() == start
        && c.at(2).toLongLong() == length;
}

HeldSigla::HeldSigla(QLineEdit *box, const QStringList &sigle)
    : QObject(box)
    , box_(box)
    , sigle_(sigle)
{ }

void HeldSigla::changed(bool byUser)
{
    // Only the user's edits are judged, each text once.
    edited_ = byUser;
    judged_.clear();
}

// Whether the focus left for another control of the box's window, as the
// user moves it (Tab, a click, a shortcut, Enter to the next box): not for
// a while to another window, a message of the box's own or another
// program's (the focus is then in that window, or nowhere), nor to a menu or
// a popup, which leave the focus where it was or take it to the menu bar.
bool HeldSigla::leftByUser(Qt::FocusReason reason) const
{
    if (reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    const QWidget *now = QApplication::focusWidget();
    return now && now->window() == box_->window();
}

// What the box holds where the user typed or pasted it and it is no sigla;
// empty otherwise.
QString HeldSigla::heldNoSigla() const
{
    if (!edited_ || box_->isReadOnly())
        return QString();
    const QString text = upperAnsi(trimBlanks(box_->text()));
    return text.isEmpty() || isSigla(text, sigle_) ? QString() : text;
}

// Said once the event at hand is over: not where an action asked of the
// window by that very click said it first, nor where the window closed.
void HeldSigla::focusLeft(Qt::FocusReason reason)
{
    if (!leftByUser(reason))
        return;
    const QString text = heldNoSigla();
    if (text.isEmpty() || text == judged_)
        return;
    judged_ = text;
    leaving_ = text;
    QTimer::singleShot(0, this, [this] { sayLeaving(); });
}

// A press on a button takes the focus before the click is made, on its
// release: while the button the focus went to is held down the sentence
// waits, so that the click's action (Calcola) says it first, or closes the
// window.
void HeldSigla::sayLeaving()
{
    if (leaving_.isEmpty())
        return;
    if (const auto *button = qobject_cast<const QAbstractButton *>(QApplication::focusWidget());
        button && button->isDown()) {
        QTimer::singleShot(kWhileHeld, this, [this] { sayLeaving(); });
        return;
    }
    const QString held = std::exchange(leaving_, QString());
    if (held != judged_ || !box_->window()->isVisible())
        return;
    sayHeldNoSigla(held, false);
}

bool HeldSigla::ready(const std::function<void(QWidget *)> &bringIntoView)
{
    const QString text = heldNoSigla();
    if (text.isEmpty())
        return true;
    judged_ = text;
    leaving_.clear();
    if (bringIntoView && !box_->isVisible())
        bringIntoView(box_);
    box_->setFocus(Qt::OtherFocusReason);
    sayHeldNoSigla(text, true);
    return false;
}

bool siglaBoxesReady(QWidget *window, const std::function<void(QWidget *)> &bringIntoView)
{
    if (!window)
        return true;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        for (QObject *o : e->children())
            if (auto *held = dynamic_cast<HeldSigla *>(o); held && !held->ready(bringIntoView))
                return false;
    return true;
}

} // namespace zp
