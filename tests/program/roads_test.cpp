// The roads between the main window, the launcher, the tools and the
// archive window, on the real windows of every module.
#include "toolkit/windownames.h"
#include "tools/toolstest.h"

#include <QPushButton>

using namespace zp;

namespace {

// Clicks through the real windows and judges each step by what is on screen. One test goes from
// the main window to the launcher, through six tools and back; the other starts at the archive
// window and follows a typed value into the tool its button opens. live() looks for one window by
// name, while visibleWindows() counts all top-level windows, so a stray one is noticed too.
// settle() must run before a window is looked up after a click or a close.
class RoadsTest : public ZpTest
{
protected:
    // Gives null both for a window that does not exist and for one that is hidden, so a null
    // result does not prove that the window was destroyed.
    static QWidget *live(const QString &name)
    {
        QWidget *w = WindowRegistry::existing(name);
        return w && w->isVisible() ? w : nullptr;
    }
    static int visibleWindows()
    {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += w->isVisible();
        return n;
    }
};

} // namespace

TEST_F(RoadsTest, MainWindowLauncherToolAndBack)
{
    QWidget *main = WindowRegistry::show(windowname::main());
    settle();
    ASSERT_NE(main, nullptr);
    QTest::mouseClick(child(main, "cmdAggiunte"), Qt::LeftButton);
    settle();
    QWidget *launcher = live(windowname::tools());
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(live(windowname::main()), nullptr);

    for (const char *icon : {"imgEta01", "imgFisc01", "imgEuro01", "imgIva01", "imgCarta01", "imgPostit01"}) {
        // Looked up again in each round, because the launcher left the screen while the last tool
        // was open and the old pointer may no longer be valid.
        launcher = live(windowname::tools());
        ASSERT_NE(launcher, nullptr) << icon;
        QWidget *c = child(launcher, icon);
        QTest::mousePress(c, Qt::LeftButton);
        QTest::mouseRelease(c, Qt::LeftButton);
        // Checked before settle(), in the middle of the change: by default Qt ends the application
        // when its last visible window closes, so the new window must show before the old one
        // goes.
        EXPECT_GE(visibleWindows(), 1);
        settle();
        EXPECT_EQ(live(windowname::tools()), nullptr) << icon;
        EXPECT_EQ(visibleWindows(), 1) << icon; // the tool alone
        // The tool is found as the window that is visible, not by name; this works only because
        // the count just above is 1.
        QWidget *tool = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                tool = w;
        ASSERT_NE(tool, nullptr);
        tool->close();
        EXPECT_GE(visibleWindows(), 1);
        settle();
        EXPECT_NE(live(windowname::tools()), nullptr) << icon;
        EXPECT_EQ(visibleWindows(), 1) << icon;
    }
    QTest::mouseClick(child(live(windowname::tools()), "cmdEsci"), Qt::LeftButton);
    settle();
    EXPECT_NE(live(windowname::main()), nullptr);
    EXPECT_EQ(fake.quitCalls, 0);
}

TEST_F(RoadsTest, ArchiveOpensTheChecksWithItsValues)
{
    QWidget *archive = WindowRegistry::show(windowname::archive());
    settle();
    ASSERT_NE(archive, nullptr);
    struct Road {
        const char *button, *box, *value;
        QString tool;
        const char *toolBox;
    };
    // Each value must arrive exactly as typed: the tax code goes in as rssmra80a01h501u and is
    // expected in lower case.
    const Road roads[] = {
        {"cmdCheckCF", "txtCodFisc", "rssmra80a01h501u", windowname::taxCodeCheck(), "txtCarta"},
        {"cmdCheckIva", "txtIVA", "01234560017", windowname::vatCheck(), "txtIva"},
        {"cmdCheckCreditp", "txtNumCredit", "4000000000000002", windowname::cardCheck(), "txtCarta"},
        {"cmdCalcolaEta", "txtDataNasc", "31/05/1968", windowname::age(), "ff"},
    };
    for (const Road &r : roads) {
        setControlText(archive, r.box, r.value);
        QTest::mouseClick(child(archive, r.button), Qt::LeftButton);
        settle();
        QWidget *tool = live(r.tool);
        ASSERT_NE(tool, nullptr) << r.tool.toStdString();
        EXPECT_EQ(controlText(tool, r.toolBox), r.value) << r.tool.toStdString();
        tool->close();
        settle();
        // Closing a tool opened from here must lead back to the archive window, not to the
        // launcher as in the other test.
        EXPECT_EQ(live(windowname::tools()), nullptr) << r.tool.toStdString();
        EXPECT_NE(live(windowname::archive()), nullptr) << r.tool.toStdString();
    }
    // The value arrives as the tool's own change handling sees it.
    setControlText(archive, "txtIVA", "01234560017");
    QTest::mouseClick(child(archive, "cmdCheckIva"), Qt::LeftButton);
    settle();
    QWidget *vat = live(windowname::vatCheck());
    ASSERT_NE(vat, nullptr);
    // Nothing is typed into the tool, so the message can only come from the number the archive
    // window handed over.
    QTest::mouseClick(child(vat, "cmdCalcolaIva"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(),
              QString::fromUtf8("Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di Torino."));
}
