/*
 * Filters the application's events so that Enter clicks a focused push button and a key held down
 * acts once. KeyDowns remembers, for each key, whether it is down and when it was last heard of
 * and released; the filter asks it about presses of Enter, Return and Escape, and of the space bar
 * on buttons. Presses judged to be repeats are swallowed. A space release on a button is held back
 * on a timer and sent on by the filter itself if no press cancels it first.
 */
#include "platform/widgets/enterkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <utility>

namespace zp {

bool KeyDowns::press(int key, quint64 time, bool markedRepeat)
{
    State &s = states_[key];
    // Each repeat renews heardAt, so a key held for a minute stays down. Last heard of at 1000, a
    // press at 3000 is still a repeat, one at 3500 is new.
    const bool silent = time != 0 && time - s.heardAt > kSilence;
    // Released at 5000 and pressed at 5000 is a repeat; pressed at 5001 it has gone down anew.
    const bool again = markedRepeat || (s.down && !silent) || (time != 0 && time == s.releasedAt);
    s.down = true;
    s.heardAt = time;
    return !again;
}

void KeyDowns::release(int key, quint64 time, bool markedRepeat)
{
    // The key stays down, so the press that follows is judged a repeat too.
    if (markedRepeat)
        return;
    State &s = states_[key];
    s.down = false;
    s.heardAt = time;
    s.releasedAt = time;
}

namespace {

bool answers(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
}

class EnterPressesButton : public QObject
{
public:
    explicit EnterPressesButton(QObject *parent)
        : QObject(parent)
    {
        spaceUp_.setSingleShot(true);
        spaceUp_.setInterval(kSpaceUpWait);
        connect(&spaceUp_, &QTimer::timeout, this, &EnterPressesButton::letSpaceUp);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The release letSpaceUp() sends comes back through this filter and must not be held a
        // second time.
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !deliveringSpace_)
            if (auto *k = static_cast<QKeyEvent *>(e); k->key() == Qt::Key_Space && k->timestamp() != 0)
                if (auto *button = qobject_cast<QAbstractButton *>(o))
                    return spaceOnButton(button, k);
        switch (e->type()) {
        case QEvent::KeyRelease:
            if (const auto *k = static_cast<QKeyEvent *>(e); answers(k)) {
                // A later event may be made at the same address, so the old pointer must not match
                // it.
                judged_ = nullptr;
                downs_.release(k->key(), k->timestamp(), k->isAutoRepeat());
            }
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
        }
        const auto *k = static_cast<QKeyEvent *>(e);
        if (!answers(k))
            return false;
        // An event passed on to the parents of its receiver is judged once.
        if (e != judged_ || k->timestamp() != judgedTime_) {
            judged_ = e;
            judgedTime_ = k->timestamp();
            wentDown_ = downs_.press(k->key(), k->timestamp(), k->isAutoRepeat());
        }
        if (!wentDown_)
            return true;
        // The keypad's Enter carries KeypadModifier, so that one is let through; with Ctrl or
        // Shift down the key is left to Qt.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(o);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        button->click();
        // Eaten, so that the same Enter does not go on to a dialog's default button.
        return true;
    }

private:
    // A button presses on the space bar's release, and X sends a release
    // before each repeat of a key held down, marked as such or not: a
    // release is passed on only once no press follows it at once, so that
    // a held space bar presses once, when it is let go.
    static constexpr int kSpaceUpWait = 30;

    bool spaceOnButton(QAbstractButton *button, const QKeyEvent *k)
    {
        if (k->type() == QEvent::KeyPress) {
            // Asked before the press may be dropped, as the release just held back had marked the
            // key up.
            const bool wentDown = downs_.press(Qt::Key_Space, k->timestamp(), k->isAutoRepeat());
            if (spaceRelease_) {
                // Still held: the release was a repeat's.
                spaceRelease_.reset();
                spaceUp_.stop();
                return true;
            }
            return !wentDown;
        }
        if (k->isAutoRepeat())
            return true;
        downs_.release(Qt::Key_Space, k->timestamp(), false);
        spaceRelease_ = SpaceRelease{button, k->timestamp(), k->modifiers(), k->text()};
        spaceUp_.start();
        return true;
    }

    void letSpaceUp()
    {
        // Emptied before sending, since the click may run code that brings new key events here.
        const std::optional<SpaceRelease> release = std::exchange(spaceRelease_, std::nullopt);
        if (!release || !release->button)
            return;
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, release->modifiers, release->text);
        up.setTimestamp(release->time);
        deliveringSpace_ = true;
        QApplication::sendEvent(release->button, &up);
        deliveringSpace_ = false;
    }

    struct SpaceRelease {
        QPointer<QAbstractButton> button;
        quint64 time = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    std::optional<SpaceRelease> spaceRelease_;
    QTimer spaceUp_;
    bool deliveringSpace_ = false;

    KeyDowns downs_;
    const QEvent *judged_ = nullptr;
    quint64 judgedTime_ = 0;
    bool wentDown_ = false;
};

} // namespace

void letEnterPressFocusedButtons()
{
    qApp->installEventFilter(new EnterPressesButton(qApp));
}

} // namespace zp
