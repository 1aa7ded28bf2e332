#include "platform/widgets/keyrules.h"

#include "platform/keydowns.h"
#include "platform/widgets/borrowedkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <optional>
#include <utility>

namespace zp {
namespace {

bool answers(const QKeyEvent *k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape;
}

constexpr char kEnterAnswers[] = "zpEnterAnswers";

// A box the user types text into (Qt takes typed input there).
bool typesText(const QWidget *w)
{
    return w->testAttribute(Qt::WA_InputMethodEnabled);
}

// A control where the space bar goes on while held, as in every program: a
// box it types blanks into, or a text only read, which it scrolls a page.
bool spaceGoesOn(const QWidget *w)
{
    return typesText(w) || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w);
}

// A box that takes its text in several lines, where Enter begins a line,
// as it tells the input methods.
bool typesEnter(const QWidget *w)
{
    const auto hints = Qt::InputMethodHints(w->inputMethodQuery(Qt::ImHints).toInt());
    return typesText(w) && hints.testFlag(Qt::ImhMultiLine) && !w->property(kEnterAnswers).toBool();
}

// The space bar on a control. X sends a release and a press at one and the
// same time for each repeat of a key held down, which Qt marks as a repeat
// or not. A button presses on the release: a release goes on to the button
// only once no press at its very time follows it, so that a held space bar
// presses once, when it is let go. Other controls press on the key going
// down, and a repeat's press reaches only the text box or text view the key
// went down in.
class SpaceKeys
{
public:
    explicit SpaceKeys(const KeyDowns &downs)
        : downs_(downs)
    {
        wait_.setSingleShot(true);
        wait_.setInterval(kWait);
        QObject::connect(&wait_, &QTimer::timeout, [this] { letGo(); });
    }

    // Whether `e` is the release it lets go, held back before.
    bool lettingGo(const QEvent *e) const { return e == lettingGo_; }

    // Whether a press or release of the space bar on `w` is kept from it.
    bool keep(QWidget *w, const QKeyEvent *k)
    {
        auto *button = qobject_cast<QAbstractButton *>(w);
        if (k->type() == QEvent::KeyRelease) {
            if (!button)
                return false;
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
        if (wentDown) {
            wentDownIn_ = w;
            return false;
        }
        return w != wentDownIn_ || !spaceGoesOn(w);
    }

    // Sends on the release held back, if any.
    void letGo()
    {
        wait_.stop();
        const std::optional<Release> release = std::exchange(held_, std::nullopt);
        if (!release || !release->button)
            return;
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, release->modifiers, release->text);
        up.setTimestamp(release->time);
        lettingGo_ = &up;
        QApplication::sendEvent(release->button, &up);
        lettingGo_ = nullptr;
    }

private:
    // How long a repeat's press may trail its release, which X sends with it.
    static constexpr int kWait = 30;

    struct Release {
        QPointer<QAbstractButton> button;
        quint64 time = 0;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const KeyDowns &downs_;
    std::optional<Release> held_;
    QPointer<QWidget> wentDownIn_;
    QTimer wait_;
    const QEvent *lettingGo_ = nullptr;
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
        // Any other key comes after the space bar's release: the release
        // presses first, before the window picks the control for the key.
        if (k->key() != Qt::Key_Space)
            space_.letGo();
        // A window passes its keys on to its control, where they are ruled.
        if (!o->isWidgetType())
            return false;
        auto *w = static_cast<QWidget *>(o);
        if (e->type() == QEvent::KeyRelease)
            downs_.release(k->key(), k->timestamp());
        if (k->key() == Qt::Key_Space && k->timestamp() != 0 && !space_.lettingGo(e))
            return space_.keep(w, k);
        if (e->type() != QEvent::KeyPress || !answers(k))
            return false;
        if (!downs_.press(k->key(), k->timestamp(), k->isAutoRepeat()))
            return !(k->key() != Qt::Key_Escape && typesEnter(w));
        return enterPresses(w, k);
    }

private:
    static bool enterPresses(QWidget *w, const QKeyEvent *k)
    {
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || (k->modifiers() & ~Qt::KeypadModifier))
            return false;
        auto *button = qobject_cast<QPushButton *>(w);
        if (!button || !button->isEnabled() || !button->hasFocus())
            return false;
        button->click();
        return true;
    }

    KeyDowns downs_;
    SpaceKeys space_{downs_};
};

} // namespace

void installKeyRules()
{
    qApp->installEventFilter(new KeyRules(qApp));
    // Installed after, so seen first: a key the rules judge has its letter.
    watchBorrowedKeys();
}

void enterAnswersIn(QWidget *box)
{
    box->setProperty(kEnterAnswers, true);
}

} // namespace zp
