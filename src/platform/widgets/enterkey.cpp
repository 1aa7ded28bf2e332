#include "platform/widgets/enterkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace zp {

bool KeyDowns::press(int key, quint64 time, bool markedRepeat)
{
    State &s = states_[key];
    const bool silent = time != 0 && time - s.heardAt > kSilence;
    const bool again = markedRepeat || (s.down && !silent) || (time != 0 && time == s.releasedAt);
    s.down = true;
    s.heardAt = time;
    return !again;
}

void KeyDowns::release(int key, quint64 time, bool markedRepeat)
{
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
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::KeyRelease:
            if (const auto *k = static_cast<QKeyEvent *>(e); answers(k)) {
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
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(o);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        button->click();
        return true;
    }

private:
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
