// Every kind of control of every window that the keyboard reaches, found by
// walking the windows, takes the space bar held down as X sends it as one
// press: its repeats reach nothing, not the control, nor a window or box its
// press brought up.
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "support/xkeys.h"
#include "toolkit/registry.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <set>

namespace zp {
namespace {

using HeldSpaceTest = ZpTest;

// Counts the space bar's presses that reach a control past the key rules: a
// button's release, which presses it, anything else's press.
class Presses : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Space
            && (e->type() == QEvent::KeyRelease) == bool(qobject_cast<QAbstractButton *>(o)))
            ++count;
        return false;
    }
};

// A box the user types into, where the space bar types on while held.
bool typedInto(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QPlainTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *e = qobject_cast<const QTextEdit *>(w))
        return !e->isReadOnly();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->isEditable();
    return qobject_cast<const QAbstractSpinBox *>(w);
}

// A text only read, which the space bar scrolls a page at every repeat.
bool scrolledBySpace(const QWidget *w)
{
    return qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w);
}

// The controls of `window` Tab reaches, other than text boxes.
QList<QWidget *> controls(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window)
            && !typedInto(w) && !typedInto(w->parentWidget()))
            out << w;
    return out;
}

QWidget *opened(const QString &name)
{
    QWidget *w = WindowRegistry::show(name);
    settle();
    if (!w || !w->isVisible())
        return nullptr;
    QApplication::setActiveWindow(w);
    return w;
}

// The space bar goes down on the control at `t`, repeats from 660 ms every
// 40 ms and goes up at 1 s; each event goes where X sends it, to the active
// window's focused control, which counts it.
int pressesOfAHeldSpace(QWidget *control, quint64 t, int expected)
{
    Presses presses;
    const auto send = [&presses](QEvent::Type type, quint64 time, bool marked) {
        QWidget *window = QApplication::activeWindow();
        if (!window)
            return;
        QWidget *to = window->focusWidget() ? window->focusWidget() : window;
        to->installEventFilter(&presses);
        sendX(window, type, Qt::Key_Space, time, marked);
    };
    control->setFocus(Qt::TabFocusReason);
    send(QEvent::KeyPress, t, false);
    bool marked = false;
    for (quint64 at = t + 660; at < t + 1000; at += 40) {
        QApplication::processEvents();
        marked = !marked;
        send(QEvent::KeyRelease, at, marked);
        send(QEvent::KeyPress, at, marked);
    }
    QApplication::processEvents();
    send(QEvent::KeyRelease, t + 1000, false);
    // A button's release is let go a moment later, however long a busy
    // machine takes to get there; then a while for any press too many.
    static_cast<void>(QTest::qWaitFor([&presses, expected] { return presses.count >= expected; }, 10000));
    QTest::qWait(100);
    return presses.count;
}

TEST_F(HeldSpaceTest, EveryKindOfControlTakesAHeldSpaceAsOnePress)
{
    installDefaultStore();
    QStringList names = WindowRegistry::names();
    names.sort();
    // One control of each class in each class of window: the declaration
    // types share one window.
    std::set<std::pair<QString, QString>> kinds;
    std::set<QString> controlKinds;
    quint64 t = 100000;
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QWidget *w = opened(name);
        if (!w)
            continue;
        const QString windowKind = QString::fromLatin1(w->metaObject()->className());
        QList<int> chosen;
        const QList<QWidget *> found = controls(w);
        for (int i = 0; i < found.size(); ++i)
            if (kinds.insert({windowKind, QString::fromLatin1(found[i]->metaObject()->className())}).second)
                chosen << i;
        for (int i : chosen) {
            WindowRegistry::closeAll();
            settle();
            w = opened(name);
            ASSERT_TRUE(w);
            QWidget *control = controls(w).value(i);
            ASSERT_TRUE(control);
            const QString kind = QString::fromLatin1(control->metaObject()->className());
            SCOPED_TRACE((kind + u' ' + control->objectName()).toStdString());
            controlKinds.insert(kind);
            t += 2000;
            // Held, it scrolls a text on at each of its 9 repeats.
            const int expected = scrolledBySpace(control) ? 10 : 1;
            EXPECT_EQ(pressesOfAHeldSpace(control, t, expected), expected);
        }
        WindowRegistry::closeAll();
        settle();
    }
    // The kinds the keyboard works in the program's windows.
    for (const char *kind :
         {"QPushButton", "QCheckBox", "QRadioButton", "zp::PictureButton", "QLabel", "QPlainTextEdit"})
        EXPECT_TRUE(controlKinds.count(QString::fromLatin1(kind))) << kind;
}

} // namespace
} // namespace zp
