/*
 * Drives the windows of the small tools as a user does, typing, pasting and clicking, and reads
 * the answers from their labels, boxes and messages. The fixtures build on ZpTest, whose fake
 * records the messages and the copied text and holds the clock, so no test waits for a dialog or
 * for the time of day. The converter and the age window are opened once for a test, while the
 * post-it is opened and closed within it, since closing is what saves the note. The last tests
 * measure the post-it's frame on the screen, with and without a window manager.
 */
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "support/filesizelimit.h"
#include "support/realdisplay.h"
#include "support/windows.h"
#include "toolkit/picturebutton.h"
#include "toolkit/windownames.h"
#include "tools/agewindow.h"
#include "tools/calculator.h"
#include "tools/eurowindow.h"
#include "tools/postit.h"
#include "toolstest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cerrno>

using namespace zp;

namespace {

class EuroTest : public ZpTest
{
protected:
    void SetUp() override
    {
        // The base must have set up before a window is asked for by its registered name.
        ZpTest::SetUp();
        w = showWindow<EuroWindow>(windowname::euro());
    }
    EuroWindow *w = nullptr;
};

} // namespace

TEST_F(EuroTest, ConvertsBothWays)
{
    struct Case {
        bool toLire;
        const char *typed;
        const char *result;
    };
    // Text1 takes euro and answers in Label1, Text2 takes lire and answers in Label2. One way is
    // started with Enter and the other with its button, so both means of starting are tried.
    const Case cases[] = {
        {false, "1000", "0,52 euro"},    {false, "100000", "51,65 euro"}, {false, "10", "0,01 euro"},
        {false, "1936,27", "1,00 euro"}, {true, "1", "1936,27 lire"},     {true, "0", "0 lire"},
        {true, "10", "19362,7 lire"},
    };
    for (const Case &c : cases) {
        QLineEdit *box = c.toLire ? child<QLineEdit>(w, "Text1") : child<QLineEdit>(w, "Text2");
        // The cases share one window, and without this the new figures would be typed after those
        // of the case before.
        box->clear();
        typeText(box, c.typed);
        if (c.toLire)
            pressEnter(box);
        else
            QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
        EXPECT_EQ((c.toLire ? child<QLabel>(w, "Label1") : child<QLabel>(w, "Label2"))->text(), c.result) << c.typed;
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(EuroTest, KeyRulesAndComma)
{
    // Of these seven characters three are refused, each with its own message in the order typed:
    // the point, the letter and the second comma. What stays is 12,5.
    typeText(child<QLineEdit>(w, "Text1"), "12.a,5,");
    EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), "12,5");
    ASSERT_EQ(fake.messages.size(), 3);
    EXPECT_EQ(fake.messages[0].text, "Utilizzare la virgola (e NON il punto) per esprimere i centesimi di euro.");
    EXPECT_EQ(fake.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(fake.messages[1].text, "Digitare solo caratteri numerici.");
    EXPECT_EQ(fake.messages[1].title, "Attenzione: Dati non validi");
    EXPECT_EQ(fake.messages[2].text, QString::fromUtf8("La virgola è già stata utilizzata."));
    // The same rule as in the other box, but here the message speaks of cents of lire, since this
    // box takes lire.
    typeText(child<QLineEdit>(w, "Text2"), ".");
    EXPECT_EQ(fake.lastText(), "Utilizzare la virgola (e NON il punto) per esprimere i centesimi di lire.");
    // Pasted text is held to the same rule.
    pasteInto(child<QLineEdit>(w, "Text2"), "1.000");
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "");
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici.");
    // Digits of another width are not digits here: the box's own word says so.
    fake.messages.clear();
    pasteInto(child<QLineEdit>(w, "Text2"), u"１２３"_qs);
    settle();
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici.");
}

// The calculator's day box answers digits of another width with its own
// word, as the converter does.
TEST_F(ZpTest, FullwidthDigitsInTheCalculatorsDayBoxGetItsOwnWord)
{
    auto *calculator = showWindow<TaxCodeCalculator>(windowname::taxCodeCalculator());
    QLineEdit *day = child<QComboBox>(calculator, "txtGiorno")->lineEdit();
    day->setText(QString());
    // insert() goes in as an edit at the cursor, held to the box's rule. Two characters are within
    // the two the box allows, so it is their kind and not their number that is refused.
    day->insert(u"１２"_qs);
    settle();
    EXPECT_EQ(day->text(), "");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici (massimo due cifre).");
}

TEST_F(EuroTest, MessagesResetAndCopy)
{
    // An empty box is answered with a request for a value, not with a conversion of zero.
    pressEnter(child<QLineEdit>(w, "Text1"));
    EXPECT_EQ(fake.lastText(),
              "E' necessario immettere un valore in Euro nella casella di testo prima di premere questo pulsante.");
    // One above the bound: the message comes and the label keeps the words it shows when there is
    // no result.
    typeText(child<QLineEdit>(w, "Text2"), "922337203685001");
    pressEnter(child<QLineEdit>(w, "Text2"));
    EXPECT_EQ(fake.lastText(), QString::fromUtf8("Il valore immesso non può essere superiore a 922337203685000."));
    EXPECT_EQ(child<QLabel>(w, "Label2")->text(), "Risultato in Euro");
    child<QLineEdit>(w, "Text2")->clear();
    typeText(child<QLineEdit>(w, "Text2"), "922337203685000,99"); // only the part before the comma is bounded
    pressEnter(child<QLineEdit>(w, "Text2"));
    EXPECT_EQ(child<QLabel>(w, "Label2")->text(), "476347412130,02 euro");

    QTest::mouseClick(child(w, "imgCopyEuro"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard, "476347412130,02 euro");
    EXPECT_EQ(fake.lastText(),
              QString::fromUtf8("Il risultato della conversione in Euro è stato copiato negli Appunti con successo."));
    // Any edit after a conversion makes its result out of date, so one more figure puts the label
    // back and the copy that follows is refused.
    typeText(child<QLineEdit>(w, "Text2"), "1");
    EXPECT_EQ(child<QLabel>(w, "Label2")->text(), "Risultato in Euro");
    QTest::mouseClick(child(w, "imgCopyEuro"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Impossibile copiare negli Appunti. Nessuna conversione in Euro corrente.");
    // The two directions keep separate results: none was made into lire in this test, whatever was
    // done in euro.
    QTest::mouseClick(child(w, "imgCopyLire"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Impossibile copiare negli Appunti. Nessuna conversione in Lire corrente.");
    QTest::mouseClick(child(w, "imgNewEuro"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(w, "Text2")->text(), "");
}

namespace {

class AgeTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        w = showWindow<AgeWindow>(windowname::age());
    }
    QStringList values() const
    {
        // The order is years, months, days, hours, minutes, seconds and weekday of birth; the
        // expected lists below depend on it.
        QStringList v;
        for (int i = 1; i <= 7; ++i) // Label1 .. Label7
            v << child<QLabel>(w, QStringLiteral("Label%1").arg(i))->text();
        return v;
    }
    AgeWindow *w = nullptr;
};

} // namespace

TEST_F(AgeTest, ComputesAndRefreshesWithTheClock)
{
    typeText(child<QLineEdit>(w, "ff"), "31/05/1968");
    EXPECT_TRUE(child<QPushButton>(w, "Command1")->isEnabled());
    QTest::mouseClick(child<QPushButton>(w, "Command1"), Qt::LeftButton);
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_EQ(child<QTimer>(w, "Timer1")->interval(), 100);
    // Called by hand, so that the labels are filled at once instead of after the timer's next 100
    // milliseconds.
    w->tick();
    // Today is 12/12/2026 10:30:00.
    EXPECT_EQ(values(), QStringList({"58", "6", "11", "10", "30", "0", QString::fromUtf8("Venerdì")}));
    EXPECT_FALSE(child<QLineEdit>(w, "ff")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "Command2")->isVisible());
    EXPECT_EQ(child<QLabel>(w, "qq")->text(), QString::fromUtf8("Calcolo età effettuato con successo"));
    // Only the fake clock moves; the next tick must read it anew, so the seconds go from 0 to 7.
    fake.clock = fake.clock.addSecs(7);
    w->tick();
    EXPECT_EQ(child<QLabel>(w, "Label6")->text(), "7");

    // The two-step reset.
    QTest::mouseClick(child<QPushButton>(w, "Command2"), Qt::LeftButton);
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_EQ(values(), QStringList(7, "--"));
    EXPECT_EQ(child<QPushButton>(w, "Command2")->text(), "Inserisci nuova data");
    EXPECT_FALSE(child<QLineEdit>(w, "ff")->isVisible());
    EXPECT_TRUE(child<PictureButton>(w, "imgHourGlass")->isVisible());
    QTest::mouseClick(child<PictureButton>(w, "imgHourGlass"), Qt::LeftButton); // the hour-glass does the same
    EXPECT_FALSE(child<QPushButton>(w, "Command2")->isVisible());
    EXPECT_EQ(child<QPushButton>(w, "Command2")->text(), "OK");
    EXPECT_TRUE(child<QLineEdit>(w, "ff")->isVisible());
    EXPECT_TRUE(child<QLineEdit>(w, "ff")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(w, "ff")->text(), "");
    EXPECT_EQ(child<QLabel>(w, "qq")->text(), QString::fromUtf8("Pronto per calcolare una nuova età..."));
}

TEST_F(AgeTest, RefusesFutureAndUnreadableDates)
{
    struct Case {
        const char *date;
        const char *line;
    };
    // The clock stands at 12/12/2026, so the first date is late by its year and the second, in the
    // same month, by one day. A null line marks a date that cannot be read at all: one with a
    // letter after it, and a 31 February.
    const Case cases[] = {
        {"01/01/2027", "L'anno specificato è posteriore a quello corrente."},
        {"13/12/2026", "Il giorno specificato è posteriore a quello corrente."},
        {"01-12-2026x", nullptr},
        {"31/02/1999", nullptr},
    };
    for (const Case &c : cases) {
        child<QLineEdit>(w, "ff")->setText(QString::fromLatin1(c.date));
        pressEnter(child<QLineEdit>(w, "ff"));
        w->tick();
        // A refusal must leave the timer stopped, or later ticks would go on working on a date
        // already refused.
        EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive()) << c.date;
        if (c.line) {
            EXPECT_EQ(fake.lastTitle(), "Attenzione: data di nascita non valida");
            EXPECT_EQ(fake.lastText(),
                      QString::fromUtf8(c.line) + "\r\n\r\nSi prega di inserire una data anteriore a quella odierna.");
        } else {
            EXPECT_EQ(fake.lastText(), QString::fromUtf8("La data di nascita inserita non è valida."));
            EXPECT_EQ(values(), QStringList(7, "--"));
        }
    }
}

TEST_F(AgeTest, EnterOnAnEmptyBoxWaitsSilentlyAndSixCharactersLeaveCalcola)
{
    pressEnter(child<QLineEdit>(w, "ff"));
    w->tick();
    // With nothing typed the timer keeps running and no message comes, unlike a date that cannot
    // be read.
    EXPECT_TRUE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_TRUE(fake.messages.isEmpty());
    // Stopped by hand, so that no tick reads the dates set below while only the button is being
    // looked at.
    child<QTimer>(w, "Timer1")->stop();
    child<QLineEdit>(w, "ff")->setText("1/1/70"); // six characters: the button stays as it was
    EXPECT_FALSE(child<QPushButton>(w, "Command1")->isEnabled());
    child<QLineEdit>(w, "ff")->setText("01/01/70");
    EXPECT_TRUE(child<QPushButton>(w, "Command1")->isEnabled());
    // Back at six characters the button stays enabled, where the same text left it disabled
    // before: at this length it keeps the state it had.
    child<QLineEdit>(w, "ff")->setText("1/1/70");
    EXPECT_TRUE(child<QPushButton>(w, "Command1")->isEnabled());
}

namespace {

class PostItTest : public ZpTest
{
protected:
    // Opens the window anew on each call, so a test that closes it must take the new pointer and
    // not use the old one.
    PostItWindow *open() { return showWindow<PostItWindow>(windowname::postIt()); }
};

} // namespace

TEST_F(PostItTest, NoteIsSavedTrimmedAndReadBack)
{
    PostItWindow *w = open();
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->pos(), QPoint(50, 50));
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText(), "");
    child<QPlainTextEdit>(w, "txtTesto")->setFocus();
    typeText(child<QPlainTextEdit>(w, "txtTesto"), "  comprare il pane  ");
    // Enter adds no line to the note: the text read next is the same as before, with its outer
    // blanks, which are only taken off when it is saved.
    pressEnter(child<QPlainTextEdit>(w, "txtTesto"));
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText(), "  comprare il pane  ");
    w->close();
    settle();
    EXPECT_EQ(readSetting("Post-It", "Appunto"), "comprare il pane");
    EXPECT_TRUE(WindowRegistry::existing(windowname::tools())
                && WindowRegistry::existing(windowname::tools())->isVisible());

    // A no-break space is saved as the note shows it, its byte 0xA0.
    w = open();
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText(), "comprare il pane");
    // The cursor goes to the end first, so that the paste follows the saved words.
    child<QPlainTextEdit>(w, "txtTesto")->moveCursor(QTextCursor::End);
    pasteInto(child<QPlainTextEdit>(w, "txtTesto"), u" dal\u00A0fornaio"_qs);
    w->close();
    settle();
    // Read from the setting and not from the box, since toPlainText() gives a no-break space back
    // as a plain blank.
    EXPECT_EQ(readSetting("Post-It", "Appunto"), u"comprare il pane dal\u00A0fornaio"_qs);
    // The file holds one byte for the character; the two bytes of UTF-8, C2 A0, would not match
    // here.
    EXPECT_TRUE(readProgramFile("ZelvanoPro.ini").contains(QByteArray("dal") + char(0xA0) + "fornaio"));

    w = open();
    QTest::mouseClick(child(w, "imgNuovo"), Qt::LeftButton);
    w->close();
    settle();
    // An emptied note is written as a key with no value, so the old note does not come back.
    // Either form of line ending will do.
    EXPECT_TRUE(readProgramFile("ZelvanoPro.ini").contains("Appunto=\r\n")
                || readProgramFile("ZelvanoPro.ini").contains("Appunto=\n"));
}

TEST_F(PostItTest, LimitAndPastedLineBreaks)
{
    PostItWindow *w = open();
    child<QPlainTextEdit>(w, "txtTesto")->setFocus();
    typeText(child<QPlainTextEdit>(w, "txtTesto"), QString(251, u'x'));
    // The 251st character typed is left out without a word; the check further on that there are no
    // messages covers this too. Only the long paste is announced.
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText().size(), 250);
    child<QPlainTextEdit>(w, "txtTesto")->clear();
    child<QPlainTextEdit>(w, "txtTesto")->insertPlainText("riga uno\nriga due");
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText(), "riga uno riga due");
    settle();
    EXPECT_TRUE(fake.messages.isEmpty());
    // A long paste keeps what fits, and says that it was cut.
    child<QPlainTextEdit>(w, "txtTesto")->clear();
    // This is the real clipboard, which the paste reads; what the program itself copies is looked
    // for in fake.clipboard.
    QApplication::clipboard()->setText(QString(10000, u'y'));
    QTest::keyClick(child<QPlainTextEdit>(w, "txtTesto"), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(child<QPlainTextEdit>(w, "txtTesto")->toPlainText(), QString(250, u'y'));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo troncato");
    EXPECT_EQ(fake.lastText(),
              u"Il testo inserito è più lungo di quanto la casella possa contenere: ne sono stati "
              "tenuti i primi 250 caratteri."_qs);
}

// The note is kept in the settings file: a paste it cannot hold is refused
// with a message, and control characters do not get in.
TEST_F(PostItTest, PasteTheSettingsCannotHoldIsRefused)
{
    PostItWindow *w = open();
    auto *txtTesto = child<QPlainTextEdit>(w, "txtTesto");
    txtTesto->setFocus();
    typeText(txtTesto, "pane");
    QApplication::clipboard()->setText(u" e latte 😀"_qs);
    QTest::keyClick(txtTesto, Qt::Key_V, Qt::ControlModifier);
    settle();
    // Nothing of the paste is kept, not even the words before the sign that cannot be stored.
    EXPECT_EQ(txtTesto->toPlainText(), "pane");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Testo non valido");
    EXPECT_TRUE(fake.lastText().contains(u": 😀 (U+1F600)\r\n"_qs));
    // The tab becomes a blank, the control character 01 is dropped and so is the closing line
    // break, which leaves " e latte" to follow the word already there. This mending is silent: the
    // count of messages at the end is still 1.
    QApplication::clipboard()->setText(QString::fromLatin1(" e\tlatte\x01\r\n"));
    QTest::keyClick(txtTesto, Qt::Key_V, Qt::ControlModifier);
    // The line break the paste ends with is no part of the note.
    EXPECT_EQ(txtTesto->toPlainText(), "pane e latte");
    w->close();
    settle();
    EXPECT_EQ(readSetting("Post-It", "Appunto"), "pane e latte");
    EXPECT_EQ(fake.messages.size(), 1);
}

// A note the disk has no room for is not lost in silence: the user is told
// once, naming the settings file, however often the window closes.
TEST_F(PostItTest, NoteThatCannotBeWrittenIsSaidOnce)
{
    for (int round = 0; round < 2; ++round) {
        PostItWindow *w = open();
        child<QPlainTextEdit>(w, "txtTesto")->setPlainText("telefonare al notaio");
        // Set only once the window is open and the note is in it, so that it is the saving on
        // close that fails. It ends with the round, and the last part of the test can write again.
        FileSizeLimit full(8);
        ASSERT_TRUE(full.active());
        w->close();
        settle();
    }
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - File delle impostazioni");
    EXPECT_TRUE(fake.lastText().contains(QDir::toNativeSeparators(programFile("ZelvanoPro.ini"))
                                         + " non può essere scritto: " + reasonOf(EFBIG) + "."))
        << fake.lastText().toStdString();
    // The failed saving leaves no piece of the note behind.
    EXPECT_EQ(readSetting("Post-It", "Appunto"), "");

    // With the limit gone the same note is saved as usual, and the earlier failure brings no
    // further message.
    PostItWindow *w = open();
    child<QPlainTextEdit>(w, "txtTesto")->setPlainText("telefonare al notaio");
    w->close();
    settle();
    EXPECT_EQ(readSetting("Post-It", "Appunto"), "telefonare al notaio");
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(PostItTest, CopyNotice)
{
    PostItWindow *w = open();
    fake.clipboard = "before";
    // A note of blanks counts as none: the notice says so and the clipboard keeps what it held.
    child<QPlainTextEdit>(w, "txtTesto")->setPlainText("   ");
    QTest::mouseClick(child(w, "imgCopia"), Qt::LeftButton);
    // The notice shows whole, between the copy and close icons.
    const QLabel *notice = child<QLabel>(w, "lblOK");
    EXPECT_EQ(notice->text(), "Nessun appunto !");
    // The words must be no wider than the room inside the label, or they would be cut. As right()
    // is the last column a widget covers, the strict comparisons that follow mean that the label
    // overlaps neither icon.
    EXPECT_LE(notice->fontMetrics().horizontalAdvance(notice->text()), notice->contentsRect().width());
    EXPECT_GT(notice->x(), child<QWidget>(w, "imgCopia")->geometry().right());
    EXPECT_LT(notice->geometry().right(), child<QWidget>(w, "imgCanc")->x());
    EXPECT_EQ(fake.clipboard, "before");
    child<QPlainTextEdit>(w, "txtTesto")->setPlainText(" nota ");
    QTest::mouseClick(child(w, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w, "lblOK")->text(), "COPIATO !");
    EXPECT_EQ(fake.clipboard, "nota");
    EXPECT_TRUE(fake.messages.isEmpty());
    // The notice lasts until the pointer moves over the note's picture. The event is built by hand
    // with no button pressed and sent straight to that widget, so the real pointer plays no part.
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), child<QWidget>(w, "Picture1")->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(child<QWidget>(w, "Picture1"), &move);
    EXPECT_EQ(child<QLabel>(w, "lblOK")->text(), "");
}

// The note stands at 50, 50 and measures 200 x 240 pixels with its frame,
// each time it opens; without a window manager it has no frame.
TEST_F(PostItTest, FrameStandsAt50And50Measuring200By240)
{
    // The second opening would show a place or size that shifts when the window is closed and
    // opened again.
    for (int opening = 0; opening < 2; ++opening) {
        PostItWindow *w = open();
        // The frame can only be measured once the window is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const auto outside = [w] { return w->windowHandle()->frameGeometry(); };
        // A window manager may place and frame the window a little after it appears, so the
        // measure is repeated for up to 5 seconds. It takes in the frame, not just the window's
        // inside.
        EXPECT_TRUE(QTest::qWaitFor([&] { return outside() == QRect(50, 50, 200, 240); }, 5000))
            << outside().x() << "," << outside().y() << " " << outside().width() << "x" << outside().height();
        w->close();
        settle();
    }
}

// The same under a window manager, which frames it as a user sees it.
TEST(PostItPlace, FrameUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    // The test above is run again by its full name, so renaming it or its fixture means changing
    // this string too.
    const FramedRun run = runUnderWindowManager(QStringLiteral("PostItTest.FrameStandsAt50And50Measuring200By240"));
    // Where such a run cannot be had the test is skipped with the reason given, not failed.
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_TRUE(run.passed()) << run.said;
}
