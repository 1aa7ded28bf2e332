// A letter the keyboard's map has no key for is typed as remote desktops,
// on-screen keyboards and xdotool type it: the sender lends a spare key the
// letter for the one press and gives the map back right after. The box
// keeps every letter typed so, the first accented one after another letter
// of a fresh run too, however late Qt reads the lent map.
#include "declfixture.h"
#include "support/realdisplay.h"
#include "toolkit/declarationnames.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>

namespace zp {
namespace {

using BorrowedKeyTest = DeclarationTest;

// The run on an X server: the surname box of "Cumulo", opened as from the
// main list, typed into at 40 ms a key.
TEST_F(BorrowedKeyTest, AnAccentedLetterAfterAnotherIsKept)
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        GTEST_SKIP() << "runs on an X server, from BorrowedKeys.OnAnXServer";
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        GTEST_SKIP() << "xdotool is not installed (make deps installs it)";
    DeclarationWindow *w = open(declarationname::combined.window());
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QLineEdit *surname = edit(w, QStringLiteral("txtCognome"));
    ASSERT_TRUE(surname);
    QTest::mouseClick(surname, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([surname] { return surname->hasFocus(); }, 5000));
    // None of the accented letters has a key of the US map: xdotool lends
    // one for each, Latin-1's and Unicode's symbols alike.
    const QString typed = u"Zùccò abùc ășț"_qs;
    QProcess typing;
    typing.start(xdotool, {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), typed});
    ASSERT_TRUE(typing.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&typing] { return typing.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(typing.exitCode(), 0) << typing.readAllStandardError().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([surname, &typed] { return surname->text() == typed; }, 3000))
        << surname->text().toStdString();
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
}

TEST(BorrowedKeys, OnAnXServer)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed (make deps installs it)";
    const FramedRun run = runUnderWindowManager(QStringLiteral("BorrowedKeyTest.AnAccentedLetterAfterAnotherIsKept"));
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_TRUE(run.passed()) << run.said;
}

} // namespace
} // namespace zp
