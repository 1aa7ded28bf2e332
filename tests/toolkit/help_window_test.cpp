/*
 * Drives the help window as a user would: showHelp hands a topic over, settle lets the events run,
 * and the window is then found through the registry and worked by mouse and keys. The fake plays
 * the desktop and keeps the messages, the files opened and the hand-offs still waiting for an
 * answer. Tests of the guide link set how that desktop behaves before they click, then check
 * cursor, title, colours and messages. The last two tests need no window and feed chooseLinePiece,
 * which breaks lines for printing, with a simple measure of width.
 */
#include "support/child.h"
#include "support/standinlauncher.h"
#include "support/testenv.h"
#include "toolkit/captions.h"
#include "toolkit/helphandoff.h"
#include "toolkit/helpprint.h"
#include "toolkit/helpwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QUrl>

using namespace zp;

namespace {

class HelpWindowTest : public ZpTest
{
protected:
    // Looking a window up does not load it, so null here means that it is closed or was never
    // shown.
    HelpWindow *help() const { return qobject_cast<HelpWindow *>(WindowRegistry::existing(windowname::help())); }
};

} // namespace

TEST_F(HelpWindowTest, HandOffReplacesTheWholeTopic)
{
    showHelp(QStringLiteral("Primo argomento"),
             {QStringLiteral("Uno."), QStringLiteral("Due.\r\n- riga"), QStringLiteral("Tre.")});
    settle();
    HelpWindow *h = help();
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->title(), QStringLiteral("Primo argomento"));
    // Paragraphs are joined by an empty line, "\r\n\r\n", while a line break inside a paragraph
    // stays single, as before "- riga".
    EXPECT_EQ(h->text(), QStringLiteral("Uno.\r\n\r\nDue.\r\n- riga\r\n\r\nTre."));
    EXPECT_TRUE(child<QPlainTextEdit>(h, "txtTesto")->isReadOnly());

    showHelp(QStringLiteral("Secondo"), {QStringLiteral("Solo questo.")});
    settle();
    // The second topic must go into the window already open: same pointer, new title, and nothing
    // left of the old text.
    ASSERT_EQ(help(), h);
    EXPECT_EQ(h->title(), QStringLiteral("Secondo"));
    EXPECT_EQ(h->text(), QStringLiteral("Solo questo."));
}

TEST_F(HelpWindowTest, CloseUnloadsAndTheNextHandOffLoadsAgain)
{
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    QTest::mouseClick(child(help(), "cmdChiudi"), Qt::LeftButton);
    // The click closes the window, and the events run here let the unloading finish before the
    // registry is asked.
    settle();
    EXPECT_FALSE(help());
    showHelp(QStringLiteral("B"), {QStringLiteral("b")});
    settle();
    ASSERT_TRUE(help());
    // A new window may be given the old one's address, so the title is what tells them apart.
    EXPECT_EQ(help()->title(), QStringLiteral("B"));
}

// The text box lets Tab and Shift+Tab go on to the guide link and the buttons, so the window
// closes from the keyboard; its scroll bar shows its arrows.
TEST_F(HelpWindowTest, KeyboardLeavesTheTextAndClosesTheWindowAndTheArrowsShow)
{
    QStringList long_;
    // Forty paragraphs are meant to overflow the box, so that its scroll bar has somewhere to go
    // and is drawn in use.
    for (int i = 0; i < 40; ++i)
        long_ << QStringLiteral("Paragrafo %1 della guida.").arg(i);
    showHelp(QStringLiteral("Lungo"), long_);
    settle();
    HelpWindow *h = help();
    ASSERT_TRUE(h);
    h->activateWindow();
    // Qt gives a focus widget only for the active window, so the focus checks below mean nothing
    // before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    auto *box = child<QPlainTextEdit>(h, "txtTesto");
    box->setFocus();
    // Kept to prove that Tab and Shift+Tab only moved the focus and typed nothing into the box.
    const QString before = h->text();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(h, "lblPDF"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(h, "cmdStampa"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child(h, "cmdChiudi"));
    // The fourth Tab closes the ring of text, link, print and close; Shift+Tab then steps from the
    // text back to the close button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), child(h, "cmdChiudi"));
    EXPECT_EQ(h->text(), before);

    // Each arrow's middle holds pixels far darker than its face.
    QScrollBar *bar = box->verticalScrollBar();
    const QImage shot = bar->grab().toImage();
    const int side = shot.width();
    // The arrows are taken as squares as wide as the bar, one at its top and one at its bottom.
    for (const QRect arrow : {QRect(0, 0, side, side), QRect(0, shot.height() - side, side, side)}) {
        // A quarter is cut from each side to leave the border out: a bar 16 pixels wide is
        // examined from 4 to 11 in both directions.
        const QRect middle = arrow.adjusted(side / 4, side / 4, -side / 4, -side / 4);
        // Both start at the wrong end of the scale, so the first pixel sets them both.
        int lightest = 0, darkest = 255;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) {
                const int v = qGray(shot.pixel(x, y));
                lightest = std::max(lightest, v);
                darkest = std::min(darkest, v);
            }
        // A face without its arrow would be nearly one grey and give a difference close to 0.
        EXPECT_GT(lightest - darkest, 100) << arrow.y();
    }

    QTest::keyClick(child(h, "cmdChiudi"), Qt::Key_Return);
    settle();
    EXPECT_FALSE(help());
}

TEST_F(HelpWindowTest, MissingGuideGivesItsMessageAndTheWindowStays)
{
    // No guide has been written to the program's folder in this test, so the hand-off has to end
    // in the message.
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    HelpWindow *h = help();
    // The caption and the picture beside it are one link: pressing either must colour the caption.
    for (QWidget *link : {child(h, "lblPDF"), child(h, "imgPDF")}) {
        fake.messages.clear();
        QTest::mousePress(link, Qt::RightButton); // any button
        EXPECT_EQ(textColour(child(h, "lblPDF")), kLinkHighlight);
        QTest::mouseRelease(link, Qt::RightButton);
        // The hourglass until the desktop answers, which the window does not wait for.
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        EXPECT_TRUE(fake.messages.isEmpty());
        settle();
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Attenzione: impossibile aprire il file"));
        EXPECT_EQ(fake.lastText(), QStringLiteral("File della guida non trovato."));
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(textColour(child(h, "lblPDF")), kLinkNormal);
        // Qt stacks override cursors, so null here also shows that the hourglass was set no more
        // often than it was taken away.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(h->isVisible());
    }
}

// A guide that no program opens (xdg-open answers 3) is said as a missing
// one; one that a program takes says nothing.
TEST_F(HelpWindowTest, PresentGuideGoesToTheDesktop)
{
    writeProgramFile(QStringLiteral("Guida.pdf"), "%PDF-1.4\n");
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    HelpWindow *h = help();
    ASSERT_TRUE(h);
    // From here the hand-off goes through to the launcher below instead of ending in the fake.
    fake.realDesktop = true;
    for (const int answer : {0, 3}) {
        SCOPED_TRACE(answer);
        // A new launcher each round, so given() holds this round's call only, whereas
        // fake.openedFiles adds up over both and ends with two entries.
        StandInLauncher launcher(answer);
        fake.messages.clear();
        QTest::mouseClick(child(h, "lblPDF"), Qt::LeftButton);
        // A launcher may need longer than one settle, so the wait follows the window's own state,
        // for 5 seconds at most.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !h->openingGuide(); }, 5000));
        // The launcher must get exactly one argument, the guide as a fully encoded file URL, in
        // which a blank in the path would be %20.
        EXPECT_EQ(
            launcher.given(),
            QStringList{QUrl::fromLocalFile(programFile(QStringLiteral("Guida.pdf"))).toString(QUrl::FullyEncoded)});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(h->isVisible());
        if (answer == 0) {
            EXPECT_TRUE(fake.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Attenzione: impossibile aprire il file"));
        EXPECT_EQ(fake.lastText(), QStringLiteral("File della guida non trovato."));
    }
    EXPECT_EQ(fake.openedFiles, QStringList(2, programFile(QStringLiteral("Guida.pdf"))));
}

// Closed before the desktop answers, the window says nothing and takes the
// hourglass away.
TEST_F(HelpWindowTest, ClosedBeforeTheGuidesAnswerSaysNothing)
{
    // The fake now keeps each hand-off unanswered until answerHandOff is called.
    fake.holdHandOffs = true;
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    QTest::mouseClick(child(help(), "lblPDF"), Qt::LeftButton);
    // The first request is still open, so this click must not start another.
    QTest::mouseClick(child(help(), "lblPDF"), Qt::LeftButton);
    EXPECT_EQ(fake.heldHandOffs(), 1);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseClick(child(help(), "cmdChiudi"), Qt::LeftButton);
    settle();
    EXPECT_FALSE(help());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The request outlives the window. Its refusal must be dropped without touching the window,
    // which is gone by now.
    EXPECT_TRUE(fake.answerHandOff(HandOff::NotTaken));
    EXPECT_TRUE(fake.messages.isEmpty());
}

// While the desktop has not answered, the window says it waits: a busy
// cursor and a word in its title, and a second click hands nothing more.
// Past the patience the wait ends and the guide may be asked for again; a
// refusal that comes later is still said.
TEST_F(HelpWindowTest, TheGuidesWaitSaysItselfAndALateRefusalIsSaid)
{
    fake.holdHandOffs = true;
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    HelpWindow *h = help();
    ASSERT_TRUE(h);
    const QString title = h->windowTitle();
    QTest::mouseClick(child(h, "lblPDF"), Qt::LeftButton);
    QTest::mouseClick(child(h, "lblPDF"), Qt::LeftButton);
    EXPECT_EQ(fake.heldHandOffs(), 1);
    EXPECT_EQ(h->windowTitle(), title + QStringLiteral(" - apertura della guida in corso..."));
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

    // Waiting ends the window's wait but not the request, which stays held: the next click brings
    // the count to 2, not 1.
    EXPECT_TRUE(fake.answerHandOff(HandOff::Waiting));
    EXPECT_EQ(h->windowTitle(), title);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(h->openingGuide());
    QTest::mouseClick(child(h, "lblPDF"), Qt::LeftButton);
    EXPECT_EQ(fake.heldHandOffs(), 2);
    // Answers go to the oldest request first, so this refusal belongs to the one whose wait has
    // already ended.
    EXPECT_TRUE(fake.answerHandOff(HandOff::NotTaken)); // the first, late
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastText(), QStringLiteral("File della guida non trovato."));
    // The second still waits.
    EXPECT_TRUE(h->openingGuide());
    EXPECT_TRUE(fake.answerHandOff(HandOff::Taken));
    EXPECT_FALSE(h->openingGuide());
    EXPECT_EQ(h->windowTitle(), title);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Still only the first request's refusal, since a guide that was taken adds no message.
    EXPECT_EQ(fake.messages.size(), 1);
}

// The guide link is reached by Tab after the text, framed while it has the
// focus, and opened by Enter or the space bar; a click leaves the focus alone.
TEST_F(HelpWindowTest, TheGuideLinkOpensFromTheKeyboard)
{
    // With the guide in place every opening succeeds, so the empty message list at the end is a
    // real check.
    writeProgramFile(QStringLiteral("Guida.pdf"), "%PDF-1.4\n");
    showHelp(QStringLiteral("A"), {QStringLiteral("a")});
    settle();
    HelpWindow *h = help();
    ASSERT_TRUE(h);
    h->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h));
    auto *box = child<QPlainTextEdit>(h, "txtTesto");
    auto *link = child<QLabel>(h, "lblPDF");
    box->setFocus();
    // The text box had the focus before this click and must keep it, and without focus the link
    // shows no frame.
    QTest::mouseClick(link, Qt::LeftButton);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(link->frameShape(), QFrame::NoFrame);
    ASSERT_EQ(fake.openedFiles.size(), 1);

    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    EXPECT_EQ(link->frameShape(), QFrame::Box);
    for (const auto &[key, modifier] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Space, Qt::NoModifier},
          std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        QTest::keyClick(link, key, modifier);
        // While one request is open the link ignores the next, so each key needs its answer before
        // the following one is sent.
        settle(); // the desktop's answer
    }
    // One from the click and three from the keys.
    EXPECT_EQ(fake.openedFiles.size(), 4);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(h->isVisible());
    QTest::keyClick(link, Qt::Key_Tab);
    EXPECT_EQ(link->frameShape(), QFrame::NoFrame);
}

namespace {

// Ten units a character: widths are easy to reason about.
double tenEach(const QString &s)
{
    // A tab counts as one character here, just like a blank.
    return 10.0 * s.size();
}

} // namespace

TEST(HelpPrintLines, PieceAndRest)
{
    struct Case {
        const char *what;
        QString line;
        double width;
        QString piece;
        QString rest;
    };
    // A blank at the break stays with the piece even if it hangs over: at 70, "aaa bbb" fills the
    // line and the piece is "aaa bbb ", 80 wide. Blanks beyond that one are dropped: at 30, "aa"
    // and four blanks give "aa" with two, and the next line starts at "bb". With no place to
    // break, the line is cut where it is full, "abc" at 35, and even at width 5 one character is
    // taken.
    const Case cases[] = {
        {"fits whole", QStringLiteral("abc def"), 100, QStringLiteral("abc def"), QString()},
        {"after the last whole word", QStringLiteral("aaa bbb ccc"), 70, QStringLiteral("aaa bbb "),
         QStringLiteral("ccc")},
        {"next line has no leading blanks", QStringLiteral("aa    bb"), 30, QStringLiteral("aa  "),
         QStringLiteral("bb")},
        {"tab before a too wide word", QStringLiteral("aa\tbbbbbbbbbbbb c"), 50, QStringLiteral("aa\t"),
         QStringLiteral("bbbbbbbbbbbb c")},
        {"no tab breaks past the last blank", QStringLiteral("ab cd\tef"), 70, QStringLiteral("ab "),
         QStringLiteral("cd\tef")},
        {"a tab with no blank after is no break", QStringLiteral("ab\tcdefghij"), 60, QStringLiteral("ab\tcde"),
         QStringLiteral("fghij")},
        {"tab then a word that fits", QStringLiteral("aa\tbb cc"), 55, QStringLiteral("aa\tbb "), QStringLiteral("cc")},
        {"word wider than the line is cut", QStringLiteral("abcdefghij xy"), 35, QStringLiteral("abc"),
         QStringLiteral("defghij xy")},
        {"at least one character", QStringLiteral("abc"), 5, QStringLiteral("a"), QStringLiteral("bc")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const LinePiece p = chooseLinePiece(c.line, c.width, tenEach);
        EXPECT_EQ(p.piece, c.piece);
        EXPECT_EQ(p.rest, c.rest);
    }
}

TEST(HelpPrintLines, EveryCharacterPrintedOnceAndTheLoopEnds)
{
    const QString line =
        QStringLiteral("uno\tduequattrocinquesei sette  otto\t\tnove supercalifragilistichespiralidoso x");
    // 5 is narrower than one character, 35 and 60 cut the long words, and 120 lets several short
    // words share a line.
    for (double width : {5.0, 35.0, 60.0, 120.0}) {
        QString rest = line;
        QString printed;
        int passes = 0;
        // The limit on passes turns a loop that would never end into a failed check.
        while (!rest.isEmpty() && passes < 1000) {
            const LinePiece p = chooseLinePiece(rest, width, tenEach);
            // The rest must get shorter on every pass; this is what guarantees that a caller
            // looping over it ends.
            ASSERT_LT(p.rest.size(), rest.size());
            // The blank or tab at the break may hang over, so the piece is measured without it; 10
            // allows for the single character taken at width 5.
            EXPECT_LE(tenEach(p.piece.trimmed()), std::max(width, 10.0));
            printed += p.piece;
            rest = p.rest;
            ++passes;
        }
        ASSERT_TRUE(rest.isEmpty()) << width;
        QString a = printed, b = line;
        // Breaks may drop blanks, so these are left out of the comparison. Tabs are not, so each
        // one must survive.
        a.remove(QLatin1Char(' '));
        b.remove(QLatin1Char(' '));
        EXPECT_EQ(a, b) << width;
    }
}
