/*
 * Drives the tools' launcher through the window registry: its icons, the way into a tool and back,
 * and the way out to the main window. A press on a tool's icon or logo opens the tool and hides
 * the launcher; closing that tool brings the launcher back, and closing the launcher shows the
 * main window. A tool opened straight from the registry must not bring the launcher when it
 * closes. The windows are shared by name, so a test that repeats a path closes what the round
 * before left open.
 */
#include "toolkit/windownames.h"
#include "tools/launcher.h"
#include "tools/toolwindow.h"
#include "toolstest.h"

#include <QLabel>

using namespace zp;

namespace {

class LauncherTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        // The main window belongs to the shell; a plain stand-in will do.
        WindowRegistry::add(windowname::main(), [] { return new QWidget; });
    }

    ToolsLauncher *openLauncher()
    {
        // The cast gives null where the registered window is of another class, so the tests that
        // work on the launcher's icons assert the pointer first.
        auto *w = qobject_cast<ToolsLauncher *>(WindowRegistry::show(windowname::tools()));
        settle();
        return w;
    }

    static bool visible(const QString &name)
    {
        // A window that does not exist counts as not visible, so the checks need not tell a closed
        // window from one never opened.
        QWidget *w = WindowRegistry::existing(name);
        return w && w->isVisible();
    }

    // Presses with the right button on the control and lets go far away.
    static void pressAndReleaseAway(QWidget *control)
    {
        QTest::mousePress(control, Qt::RightButton, {}, QPoint(5, 5));
        QTest::mouseRelease(control, Qt::RightButton, {}, QPoint(-300, -300));
        settle();
    }
};

} // namespace

TEST_F(LauncherTest, OpensWithNormalIconsAndHiddenPressedOnes)
{
    ToolsLauncher *l = openLauncher();
    ASSERT_TRUE(l);
    // Each tool has two pictures under one key, 01 at rest and 02 while pressed.
    for (const char *key : {"Fisc", "Iva", "Carta", "Euro", "Eta", "Postit"}) {
        EXPECT_TRUE(child(l, "img" + QString(key) + "01")->isVisible()) << key;
        EXPECT_FALSE(child(l, "img" + QString(key) + "02")->isVisible()) << key;
    }
    EXPECT_FALSE(l->toolOpening());
    EXPECT_TRUE(l->isMaximized());
    // Help and close keep their place while pressed (only tool icons change).
    QWidget *help = child(l, "cmdGuida");
    const QPoint place = help->pos();
    QTest::mousePress(help, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(help->pos(), place);
    QTest::mouseRelease(help, Qt::LeftButton, {}, QPoint(-300, -300));
}

TEST_F(LauncherTest, EveryToolOpensAndReturnsToAFreshLauncher)
{
    const QList<QPair<QString, QString>> tools = {
        {"imgIva01", windowname::vatCheck()}, {"logoCarta", windowname::cardCheck()},
        {"imgEta01", windowname::age()},      {"imgEuro01", windowname::euro()},
        {"logoPostit", windowname::postIt()}, {"imgFisc01", windowname::taxCodeCalculator()}};
    for (const auto &[control, window] : tools) {
        if (!WindowRegistry::has(window))
            continue; // a tool of a later step
        ToolsLauncher *l = openLauncher();
        ASSERT_TRUE(l);
        QWidget *pressedIcon = nullptr;
        // Takes off the leading img and the two closing figures: imgIva01 has 8 characters, so 3
        // are kept from the fourth on, giving Iva. A logo gives an empty key and has no pressed
        // picture to look for.
        const QString key = control.startsWith("img") ? control.mid(3, control.size() - 5) : QString();
        if (!key.isEmpty())
            pressedIcon = child(l, QStringLiteral("img") + key + QStringLiteral("02"));
        QWidget *c = child(l, control);
        QTest::mousePress(c, Qt::RightButton, {}, QPoint(5, 5));
        if (pressedIcon) {
            EXPECT_TRUE(pressedIcon->isVisible()) << control.toStdString();
        }
        EXPECT_TRUE(l->toolOpening());
        // Letting go far outside does not call the tool off: the press alone has decided.
        QTest::mouseRelease(c, Qt::RightButton, {}, QPoint(-300, -300));
        settle();
        EXPECT_TRUE(visible(window)) << window.toStdString();
        EXPECT_FALSE(visible(windowname::tools())) << window.toStdString();
        EXPECT_FALSE(visible(windowname::main()));
        QWidget *tool = WindowRegistry::existing(window);
        ASSERT_TRUE(qobject_cast<ToolWindow *>(tool));
        EXPECT_TRUE(qobject_cast<ToolWindow *>(tool)->openedFromLauncher()) << window.toStdString();
        tool->close();
        settle();
        EXPECT_TRUE(visible(windowname::tools())) << window.toStdString();
        EXPECT_FALSE(qobject_cast<ToolsLauncher *>(WindowRegistry::existing(windowname::tools()))->toolOpening());
        EXPECT_FALSE(visible(windowname::main()));
        WindowRegistry::close(windowname::tools());
        settle();
        // The main window must be gone too, or the next round's checks that it is not visible
        // would fail.
        WindowRegistry::close(windowname::main());
        settle();
    }
}

TEST_F(LauncherTest, ClosingTheLauncherShowsTheMainWindow)
{
    QWidget *l = openLauncher();
    QTest::mouseClick(child(l, "cmdEsci"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(visible(windowname::tools()));
    EXPECT_TRUE(visible(windowname::main()));
    // Hidden again, so that the last check can only be met by the second way of closing.
    WindowRegistry::close(windowname::main());
    settle();
    openLauncher()->close(); // the close box takes the same path
    settle();
    EXPECT_TRUE(visible(windowname::main()));
}

TEST_F(LauncherTest, ChecksOpenedFromTheArchiveDoNotBringTheLauncher)
{
    for (const QString &name :
         {windowname::taxCodeCheck(), windowname::vatCheck(), windowname::cardCheck(), windowname::age()}) {
        if (!WindowRegistry::has(name))
            continue;
        auto *tool = qobject_cast<ToolWindow *>(WindowRegistry::instance(name));
        ASSERT_TRUE(tool) << name.toStdString();
        // This flag tells the two ways in apart: it is true for a tool opened by its icon, as the
        // test of every tool checks.
        EXPECT_FALSE(tool->openedFromLauncher());
        tool->show();
        tool->close();
        settle();
        EXPECT_FALSE(visible(windowname::tools())) << name.toStdString();
    }
}
