// Where the windows centred on the screen open, frame and title bar
// counted, and the keyboard on their command buttons.
#include "support/defaultstore.h"
#include "support/realdisplay.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace zp;

namespace {

// Where `w` stands with its frame, as the window system has it now.
QRect outside(const QWidget &w)
{
    return w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
}

QPoint middle(const QRect &r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}

// Waits until the place of `w` with its frame has held for a fifth of a
// second (while the window manager frames a window the window system may
// say for an instant that it is elsewhere); whether it held.
bool settledPlace(const QWidget &w, bool managed)
{
    QRect last;
    QElapsedTimer held;
    return QTest::qWaitFor(
        [&] {
            const QRect now = outside(w);
            if ((managed && now == w.geometry()) || now != last || !held.isValid())
                held.start();
            last = now;
            return held.elapsed() >= 200;
        },
        5000);
}

} // namespace

// Each window that opens centred on the screen has its frame centred on the
// screen's free area, wholly on it, when it is first shown and when it is
// shown again: the first the program shows too, whose frame nobody knows
// before the window manager puts it on, and the main window and the
// declarations, which cover the screen but for a few pixels.
TEST_F(ZpTest, WindowsOpenWithTheirFrameCentredOnTheScreen)
{
    installDefaultStore();
    const bool managed = QGuiApplication::platformName() != QStringLiteral("offscreen");
    const QString windows[] = {windowname::login(),          windowname::main(),      QStringLiteral("frmNascita"),
                               windowname::findCity(),       windowname::logo(),      windowname::taxCodeCheck(),
                               windowname::vatCheck(),       windowname::cardCheck(), windowname::taxCodeCalculator(),
                               windowname::euro(),           windowname::age(),       windowname::backupStart(),
                               windowname::passwordChange(), windowname::help(),    windowname::recordList()};
    for (const QString &name : windows) {
        QWidget *w = WindowRegistry::show(name);
        ASSERT_TRUE(w) << name.toStdString();
        for (const char *showing : {"first showing", "shown again"}) {
            SCOPED_TRACE(name.toStdString() + ", " + showing);
            if (w->isHidden())
                w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            EXPECT_TRUE(settledPlace(*w, managed));
            const QRect area = w->screen()->availableGeometry();
            const QRect frame = outside(*w);
            const QPoint off = middle(frame) - middle(area);
            const std::string at = std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " "
                + std::to_string(frame.width()) + "x" + std::to_string(frame.height());
            EXPECT_TRUE(area.contains(frame)) << at;
            EXPECT_LE(std::abs(off.x()), 1) << at;
            EXPECT_LE(std::abs(off.y()), 1) << at;
            w->hide();
            settle();
        }
        w->close();
        settle();
    }
}

// The same under a window manager, on X servers of the test's own: of a
// large screen and of one of 800 x 600.
TEST(WindowPlaces, WindowsOpenWithTheirFrameCentredUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    for (const char *screen : {"1280x1024", "800x600"}) {
        SCOPED_TRACE(screen);
        const FramedRun run =
            runUnderWindowManager(QStringLiteral("ZpTest.WindowsOpenWithTheirFrameCentredOnTheScreen"), screen);
        if (!run.skipped.empty())
            GTEST_SKIP() << run.skipped;
        EXPECT_TRUE(run.passed()) << run.said;
    }
}

namespace {

// Makes `window` the active one and tabs through it until the command
// button `name` has the focus; null when it never does.
QPushButton *tabTo(QWidget *window, const char *name)
{
    auto *button = window ? window->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
    if (!button)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    for (int i = 0; i < 60 && QApplication::focusWidget() != button; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget() == button ? button : nullptr;
}

// Whether the window `name` is up once the events are through.
bool shown(const QString &name)
{
    settle();
    QWidget *w = WindowRegistry::existing(name);
    return w && w->isVisible();
}

// The backup wizard's first page, its first option chosen, with the focus
// on "Avanti >>"; null where it cannot be had.
QPushButton *wizardsNext()
{
    QWidget *start = WindowRegistry::show(windowname::backupStart());
    auto *option = start ? start->findChild<QWidget *>(QStringLiteral("optBakZlv")) : nullptr;
    if (!option)
        return nullptr;
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(5, option->height() / 2));
    return tabTo(start, "cmdAvanti");
}

// Sends the focused widget a press or a release of Return at `time`, not
// marked as a repeat, as X sends many of a key held down.
void sendReturn(QEvent::Type type, quint64 time)
{
    QKeyEvent e(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    e.setTimestamp(time);
    if (QWidget *focus = QApplication::focusWidget())
        QApplication::sendEvent(focus, &e);
}

} // namespace

// Enter, or the keypad's, on a focused command button presses it, in every
// window: the backup wizard's "Avanti >>" and "Chiudi", the VAT check's
// "Chiudi".
TEST_F(ZpTest, EnterPressesTheFocusedCommandButton)
{
    installDefaultStore();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

        QPushButton *next = wizardsNext();
        ASSERT_TRUE(next);
        QTest::keyClick(next, key, modifiers);
        EXPECT_TRUE(shown(windowname::backupArchive()));

        QPushButton *close = tabTo(WindowRegistry::existing(windowname::backupArchive()), "cmdEsci");
        ASSERT_TRUE(close);
        QTest::keyClick(close, key, modifiers);
        EXPECT_FALSE(shown(windowname::backupArchive()));
        EXPECT_TRUE(shown(windowname::main()));

        QPushButton *vatClose = tabTo(WindowRegistry::show(windowname::vatCheck()), "cmdChiudi");
        ASSERT_TRUE(vatClose);
        // With Ctrl the key is another one; the repeats of a key held down
        // press nothing.
        QTest::keyClick(vatClose, key, modifiers | Qt::ControlModifier);
        EXPECT_TRUE(shown(windowname::vatCheck()));
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(vatClose, &held);
        EXPECT_TRUE(shown(windowname::vatCheck()));
        QKeyEvent lifted(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(vatClose, &lifted);
        QTest::keyClick(vatClose, key, modifiers);
        EXPECT_FALSE(shown(windowname::vatCheck()));
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }
}

// Enter held down presses the button it went down on, and nothing more
// until it is let go, whatever X marks as a repeat: the backup wizard's
// "Avanti >>" opens the next page, whose "Chiudi", given the focus while
// the key is held, the repeats do not press.
TEST_F(ZpTest, EnterHeldDownPressesOnce)
{
    installDefaultStore();
    ASSERT_TRUE(wizardsNext());
    sendReturn(QEvent::KeyPress, 100000);
    EXPECT_TRUE(shown(windowname::backupArchive()));
    ASSERT_TRUE(tabTo(WindowRegistry::existing(windowname::backupArchive()), "cmdEsci"));
    // The repeats: a release and a press at one time, or a press alone.
    quint64 t = 100660;
    for (; t < 101000; t += 40) {
        sendReturn(QEvent::KeyRelease, t);
        sendReturn(QEvent::KeyPress, t);
    }
    for (; t < 102000; t += 40)
        sendReturn(QEvent::KeyPress, t);
    EXPECT_TRUE(shown(windowname::backupArchive()));
    // Let go and pressed again, it presses "Chiudi".
    sendReturn(QEvent::KeyRelease, t);
    sendReturn(QEvent::KeyPress, t + 90);
    EXPECT_FALSE(shown(windowname::backupArchive()));
    sendReturn(QEvent::KeyRelease, t + 150);
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
}
