#include "platform/widgets/keyrules.h"

#include "platform/keydowns.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <utility>

namespace zp {
namespace {

bool answers(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
}

// A button presses on the space bar's release, and X sends a release before
// each repeat of a key held down, which Qt marks as a repeat or not: a
// release goes on to the button only once no press at its very time
// follows it, so that a held space bar presses once, when it is let go.
class SpaceLetGo
{
public:
    explicit SpaceLetGo(const KeyDowns &downs)
        : downs_(downs)
    {
        wait_.setSingleShot(true);
        wait_.setInterval(kWait);
        QObject::connect(&wait_, &QTimer::timeout, [this] { letGo(); });
    }

    // While a release it held back goes on to its button.
    bool lettingGo() const { return lettingGo_; }

    // Whether a press or release of the space bar on `button` is kept from it.
    bool keep(QAbstractButton *button, const QKeyEvent *k)
    {
        if (k->type() == QEvent::KeyRelease) {
            if (k->isAutoRepeat())
                return true;
            letGo();
            held_ = Release{button, k->timestamp(), k->modifiers(), k->text()};
            wait_.start();
            return true;
        }
        const bool wentDown = downs_.press(k->key(), k->timestamp(), k->isAutoRepeat());
        if (held_ && !wentDown) {
            // Still down: the release was a repeat's.
            held_.reset();
            wait_.stop();
        }
        // A new press comes after the release before it.
        letGo();
        return !wentDown;
    }

private:
    // How long a repeat's press may trail its release, which X sends with it.
    static constexpr int kWait = 30;

    void letGo()
    {
        wait_.stop();
        const std::optional<Release> release = std::exchange(held_, std::nullopt);
        if (!release || !release->button)
            return;
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, release->modifiers, release->text);
        up.setTimestamp(release->time);
        lettingGo_ = true;
        QApplication::sendEvent(release->button, &up);
        lettingGo_ = false;
    }

    struct Release {
        QPointer<QAbstractButton> button;
        quint64 time = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const KeyDowns &downs_;
    std::optional<Release> held_;
    QTimer wait_;
    bool lettingGo_ = false;
};

class KeyRules : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        const auto *k = static_cast<const QKeyEvent *>(e);
        if (e->type() == QEvent::KeyRelease)
            downs_.release(k->key(), k->timestamp());
        if (k->key() == Qt::Key_Space && k->timestamp() != 0 && !space_.lettingGo())
            if (auto *button = qobject_cast<QAbstractButton *>(o))
                return space_.keep(button, k);
        if (e->type() != QEvent::KeyPress || !answers(k))
            return false;
        if (!downs_.press(k->key(), k->timestamp(), k->isAutoRepeat()))
            return true;
        return enterPresses(o, k);
    }

private:
    static bool enterPresses(QObject *o, const QKeyEvent *k)
    {
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(o);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        button->click();
        return true;
    }

    KeyDowns downs_;
    SpaceLetGo space_{downs_};
};

} // namespace

void installKeyRules()
{
    qApp->installEventFilter(new KeyRules(qApp));
}

} // namespace zp
