// Where the windows centred on the screen open, frame and title bar
// counted.
#include "support/defaultstore.h"
#include "support/realdisplay.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
