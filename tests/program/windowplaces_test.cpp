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

} // namespace

// Each window that opens centred on the screen has its frame centred on the
// screen's free area: the first the program shows too, whose frame nobody
// knows before the window manager puts it on.
TEST_F(ZpTest, WindowsOpenWithTheirFrameCentredOnTheScreen)
{
    installDefaultStore();
    const bool managed = QGuiApplication::platformName() != QStringLiteral("offscreen");
    const QString windows[] = {windowname::login(),
                               windowname::findCity(),
                               windowname::logo(),
                               windowname::taxCodeCheck(),
                               windowname::vatCheck(),
                               windowname::cardCheck(),
                               windowname::taxCodeCalculator(),
                               windowname::euro(),
                               windowname::age(),
                               windowname::backupStart(),
                               windowname::passwordChange(),
                               windowname::help()};
    for (const QString &name : windows) {
        SCOPED_TRACE(name.toStdString());
        QWidget *w = WindowRegistry::show(name);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // While the window manager frames a window the window system may say
        // for an instant that it is elsewhere: the place is read once it has
        // held for a fifth of a second.
        QRect last;
        QElapsedTimer held;
        const bool settled = QTest::qWaitFor(
            [&] {
                const QRect now = outside(*w);
                if ((managed && now == w->geometry()) || now != last || !held.isValid())
                    held.start();
                last = now;
                return held.elapsed() >= 200;
            },
            5000);
        EXPECT_TRUE(settled);
        const QRect area = w->screen()->availableGeometry();
        const QPoint off = middle(outside(*w)) - middle(area);
        EXPECT_LE(std::abs(off.x()), 1) << off.x() << " " << outside(*w).x() << "," << outside(*w).y();
        EXPECT_LE(std::abs(off.y()), 1) << off.y() << " " << outside(*w).x() << "," << outside(*w).y();
        w->close();
        settle();
    }
}

// The same under a window manager, on an X server of the test's own.
TEST(WindowPlaces, WindowsOpenWithTheirFrameCentredUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    const FramedRun run = runUnderWindowManager(QStringLiteral("ZpTest.WindowsOpenWithTheirFrameCentredOnTheScreen"));
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_TRUE(run.passed()) << run.said;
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

} // namespace

// Enter, or the keypad's, on a focused command button presses it, in every
// window: the backup wizard's "Avanti >>" and "Chiudi", the VAT check's
// "Chiudi".
TEST_F(ZpTest, EnterPressesTheFocusedCommandButton)
{
    installDefaultStore();
    const auto shown = [](const QString &name) {
        settle();
        QWidget *w = WindowRegistry::existing(name);
        return w && w->isVisible();
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

        QWidget *start = WindowRegistry::show(windowname::backupStart());
        ASSERT_TRUE(start);
        auto *option = start->findChild<QWidget *>(QStringLiteral("optBakZlv"));
        ASSERT_TRUE(option);
        QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(5, option->height() / 2));
        QPushButton *next = tabTo(start, "cmdAvanti");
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
        QTest::keyClick(vatClose, key, modifiers);
        EXPECT_FALSE(shown(windowname::vatCheck()));
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }
}
