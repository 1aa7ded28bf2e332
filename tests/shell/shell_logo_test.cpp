/*
 * Checks the logo window's two effects, first as plain calculations on rectangles and small
 * images, then in the live window. The window tests call tick() by hand rather than wait for the
 * one-second timer, and use timed waits only for the effects that run by themselves.
 */
#include "shell/logoeffects.h"
#include "shell/logowindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "support/windows.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace zp;

TEST(LogoEffects, ExplodeRectGrowsFromTheCentreToTheWholeArea)
{
    const QSize area(478, 362);
    // In the half-way case below, the left edge 119.5 becomes 120 and the right 358.5 becomes 358;
    // the top 90.5 becomes 90 and the bottom 271.5 becomes 272. QRect's second corner is
    // inclusive, so it is 357, 271.
    EXPECT_EQ(explodeRect(area, 1000, 1000), QRect(QPoint(0, 0), area));
    // Half way: 239 x 181 centred, the edges rounded half to even.
    EXPECT_EQ(explodeRect(area, 500, 1000), QRect(QPoint(120, 90), QPoint(357, 271)));
    // A default QSize is -1 by -1, so even an empty first rectangle passes.
    QSize last;
    // Steps of 37 from 1 land exactly on 1000 (27 x 37 = 999), so the full area is checked too.
    for (int i = 1; i <= 1000; i += 37) {
        const QRect r = explodeRect(area, i, 1000);
        EXPECT_GE(r.width(), last.width());
        EXPECT_GE(r.height(), last.height());
        EXPECT_GE(r.left(), 0);
        EXPECT_GE(r.top(), 0);
        EXPECT_LT(r.right(), area.width());
        EXPECT_LT(r.bottom(), area.height());
        last = r.size();
    }
}

TEST(LogoEffects, DissolveEndsWithTheSourceOverTheBackground)
{
    QImage source(6, 4, QImage::Format_RGB32);
    source.fill(Qt::black);
    source.setPixel(1, 1, qRgb(10, 20, 30));
    source.setPixel(4, 2, qRgb(255, 255, 255));
    QImage background(6, 4, QImage::Format_RGB32);
    background.fill(qRgb(0xC0, 0xC0, 0xC0));

    Dissolve d(source, background, qRgb(0, 0, 0), 7);
    EXPECT_EQ(d.current(), background); // starts from the window's background
    // The end picture is ready before any block is drawn; this reference is compared again after
    // finish().
    const QImage &f = d.finished();
    EXPECT_EQ(f.pixel(0, 0), qRgb(0xC0, 0xC0, 0xC0)); // black lets the background through
    EXPECT_EQ(f.pixel(1, 1), qRgb(10, 20, 30));
    EXPECT_EQ(f.pixel(4, 2), qRgb(255, 255, 255));

    // Part way through, a pixel is either still background or already final, never a blend.
    d.addBlocks(3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_TRUE(d.current().pixel(x, y) == background.pixel(x, y) || d.current().pixel(x, y) == f.pixel(x, y));
    d.finish();
    EXPECT_TRUE(d.done());
    EXPECT_EQ(d.current(), f);
}

namespace {

class LogoWindowTest : public ZpTest
{
protected:
    LogoWindow *open() { return showWindow<LogoWindow>(windowname::logo()); }
};

} // namespace

TEST_F(LogoWindowTest, DissolveRunsOnceAtTheFourthTick)
{
    LogoWindow *w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvano Pro - Quirvanda"));
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 1000);
    for (int tick = 1; tick <= 3; ++tick) {
        w->tick();
        EXPECT_EQ(w->seconds(), tick);
        EXPECT_FALSE(w->dissolveRunning());
        EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    }
    w->tick();
    EXPECT_EQ(w->seconds(), 4);
    EXPECT_TRUE(w->dissolveRunning());
    // The fourth tick stops the timer, which is why the count is still 4 after the wait below has
    // let events run.
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
    // About one second, longer on a busy machine.
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->dissolveRunning(); }, 20000));
    EXPECT_EQ(w->seconds(), 4);
}

TEST_F(LogoWindowTest, OpeningEffectReachesTheWindowOutline)
{
    LogoWindow *w = open();
    ASSERT_TRUE(w);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->explodeStep() == LogoWindow::kExplodeSteps; }, 20000))
        << w->explodeStep();
}

TEST_F(LogoWindowTest, ClosingEarlyMeansNoDissolveAndReopeningStartsOver)
{
    LogoWindow *w = open();
    w->tick();
    w->tick();
    QTest::mouseClick(child(w, "cmdChiudi"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::logo()));
    // The old window has left the registry, so this one must begin with a count of 0 despite the
    // two earlier ticks.
    w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->seconds(), 0);
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_FALSE(w->dissolveRunning());
}
