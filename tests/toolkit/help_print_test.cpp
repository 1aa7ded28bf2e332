/*
 * Prints help topics into a recorder that stands in for the printer and checks the recorded pages:
 * texts, fonts, widths and positions. The fixture puts the recorder's factory into the shared
 * fake, and printTopic then takes the user's way, from showing a topic to clicking the print
 * button. Message boxes go to the same fake, which logs them and supplies the answers, so a test
 * sets its answers or failures before it calls printTopic. The last two tests leave the window out
 * and hand a Printer on the recorder's sink straight to the printing functions.
 */
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/helphandoff.h"
#include "toolkit/helpprint.h"
#include "toolkit/helpwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QTest>

using namespace zp;

namespace {

const QString kRule(59, QLatin1Char('_'));

class HelpPrintTest : public ZpTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does to the fake can replace the factory set
        // on the next line.
        ZpTest::SetUp();
        fake.printerFactory = recorder.factory();
    }
    // Shows a topic and presses "Stampa".
    void printTopic(const QString &title, const QStringList &paragraphs)
    {
        showHelp(title, paragraphs);
        settle();
        auto *help = qobject_cast<HelpWindow *>(WindowRegistry::existing(windowname::help()));
        // A failed ASSERT leaves only this helper, and the test that called it runs on into its
        // own checks.
        ASSERT_TRUE(help);
        // The tests look at the recorder right after this click without settling again, so
        // question, printing and any failure message must all be over when it returns.
        QTest::mouseClick(child(help, "cmdStampa"), Qt::LeftButton);
    }
    // The runs of the help text (Verdana 8.25) on a page.
    static QList<PrintedText> textRuns(const PrintedPage &page)
    {
        QList<PrintedText> out;
        // The size alone picks out the help text, since the title is printed at 10 and the rule at
        // 6. 8.25 has an exact binary value, so comparing with == is sound here.
        for (const PrintedText &t : page.texts)
            if (t.font.size == 8.25)
                out << t;
        return out;
    }

    PrintRecorder recorder;
};

// Lines with something to see (the single-blank lines are left out).
QStringList visible(const QStringList &lines)
{
    QStringList out;
    // Only the test for emptiness trims; a kept line goes out as printed, so a stray blank at
    // either end still fails a comparison.
    for (const QString &l : lines)
        if (!l.trimmed().isEmpty())
            out << l;
    return out;
}

// The words are numbered, so a lost, doubled or swapped one shows: words(3) gives "parola0 parola1
// parola2".
QString words(int count)
{
    QStringList w;
    for (int i = 0; i < count; ++i)
        w << QStringLiteral("parola%1").arg(i);
    return w.join(QLatin1Char(' '));
}

} // namespace

TEST_F(HelpPrintTest, ShortTopicPrintsTitleTextAndRuleOnOnePage)
{
    // The blanks around the title must be gone both from the job's name and from the printed line.
    printTopic(QStringLiteral("  Titolo breve "), {QStringLiteral("Una riga sola.")});
    // One message means the question alone: a print that succeeds adds none.
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.messages[0].title, QStringLiteral("Stampa argomento della guida in linea"));
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Si desidera stampare il testo corrente?"));
    EXPECT_EQ(fake.messages[0].buttons, MsgButtons::YesNo);
    ASSERT_EQ(recorder.documents.size(), 1);
    EXPECT_EQ(recorder.last().title, QStringLiteral("Titolo breve")); // the job's name: the topic
    const PrintedDocument &doc = recorder.last();
    ASSERT_EQ(doc.pages.size(), 1);
    EXPECT_EQ(visible(doc.lines()),
              QStringList({QStringLiteral("Titolo breve"), QStringLiteral("Una riga sola."), kRule}));

    const QList<PrintedText> &t = doc.pages[0].texts;
    // When no run has exactly this text the result is a default PrintedText, so the checks below
    // fail instead of reading past the list.
    auto find = [&t](const QString &text) {
        for (const PrintedText &r : t)
            if (r.text == text)
                return r;
        return PrintedText();
    };
    const PrintedText title = find(QStringLiteral("Titolo breve"));
    EXPECT_EQ(title.font.name, QStringLiteral("Verdana"));
    EXPECT_EQ(title.font.size, 10);
    EXPECT_TRUE(title.font.bold);
    EXPECT_DOUBLE_EQ(title.pos.x(), 600);
    // The title stands at 720 and the text at 1200, two steps of 240 further down.
    EXPECT_DOUBLE_EQ(title.pos.y(), 3 * 240);
    const PrintedText text = find(QStringLiteral("Una riga sola."));
    EXPECT_FALSE(text.font.bold);
    EXPECT_DOUBLE_EQ(text.pos.x(), 600); // the left margin
    EXPECT_DOUBLE_EQ(text.pos.y(), 5 * 240);
    const PrintedText rule = find(kRule);
    EXPECT_EQ(rule.font.size, 6);
    EXPECT_DOUBLE_EQ(rule.pos.x(), 600);
    // Below the text the step is 198: 1200 + 396 = 1596, two text lines under the only paragraph.
    EXPECT_DOUBLE_EQ(rule.pos.y(), 5 * 240 + 2 * 198);
}

TEST_F(HelpPrintTest, LongParagraphBreaksAfterTheLastWholeWordAndEmptyParagraphsStay)
{
    // 82.5 twips a character, 9800 twips of line: 118 characters.
    printTopic(QStringLiteral("T"), {words(40), QStringLiteral("Fine.")});
    const QList<PrintedText> runs = textRuns(recorder.last().pages[0]);
    // The 40 words make 349 characters, which whole-word breaks spread over three lines; "Fine."
    // is the fourth run.
    ASSERT_GE(runs.size(), 4);
    QString joined;
    double y = runs[0].pos.y();
    for (int i = 0; i < runs.size(); ++i) {
        const PrintedText &r = runs[i];
        // A run may end with the blank it was broken at, and that blank may hang over the margin:
        // 119 characters measure 9817.5, but 9735 without it.
        EXPECT_LE(r.width - (r.text.endsWith(QLatin1Char(' ')) ? 82.5 : 0), 9800.0) << r.text.toStdString();
        EXPECT_FALSE(r.text.startsWith(QLatin1Char(' '))) << i;
        EXPECT_DOUBLE_EQ(r.pos.y(), y);
        y += 198;
        if (r.text == QStringLiteral("Fine."))
            break;
        joined += r.text;
        if (i + 1 < runs.size() && runs[i + 1].text == QStringLiteral("Fine.")) {
            // The empty paragraph between them printed as an empty line.
            EXPECT_DOUBLE_EQ(runs[i + 1].pos.y(), r.pos.y() + 2 * 198);
            // The empty paragraph leaves no run of its own, so the expected height takes its extra
            // 198 here, before the next pass compares "Fine.".
            y += 198;
        }
    }
    // The runs keep the blank at each break, so joining them with nothing between gives the
    // paragraph back.
    EXPECT_EQ(joined.trimmed(), words(40));
    // Each line holds as many whole words as fit.
    EXPECT_GT(runs[0].text.size() + runs[1].text.section(QLatin1Char(' '), 0, 0).size(), 118);
}

TEST_F(HelpPrintTest, TextContinuesOnANewPageAtTheTopMargin)
{
    QStringList paragraphs;
    // With the empty line after it each paragraph takes 396 twips, so 60 need about 23760: more
    // than one page of 16000, less than two.
    for (int i = 0; i < 60; ++i)
        paragraphs << QStringLiteral("Riga %1").arg(i);
    printTopic(QStringLiteral("Lungo"), paragraphs);
    const PrintedDocument &doc = recorder.last();
    ASSERT_EQ(doc.pages.size(), 2);
    const QList<PrintedText> second = textRuns(doc.pages[1]);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_DOUBLE_EQ(second.first().pos.y(), 300);
    EXPECT_FALSE(doc.pages[1].lines().contains(QStringLiteral("Lungo")));
    EXPECT_EQ(visible(doc.pages[1].lines()).last(), kRule);
    // Every run is given a height of 240, the larger of the two steps, so the 8.25 text is held to
    // a slightly stricter limit than its own 198.
    for (const PrintedText &t : doc.pages[0].texts)
        EXPECT_LE(t.pos.y() + 240, 16000 - 10 + 1e-6);
    // Every paragraph printed once.
    QStringList all = doc.lines();
    // The list's count compares whole strings, so "Riga 1" is not found in "Riga 10".
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Riga %1").arg(i)), 1) << i;
}

TEST_F(HelpPrintTest, WordWiderThanTheLineIsCutAndPrintingEnds)
{
    // 300 characters measure 24750 twips, over two and a half lines, so no blank or tab can save
    // the word from being cut.
    const QString giant(300, QLatin1Char('x'));
    printTopic(QStringLiteral("T"), {QStringLiteral("a\t") + giant + QStringLiteral(" fine")});
    const QList<PrintedText> runs = textRuns(recorder.last().pages[0]);
    QString printed;
    for (const PrintedText &r : runs) {
        EXPECT_LE(r.width, 9800.0 + 82.5);
        printed += r.text;
    }
    // Only blanks are removed, and the expected text has no tab, so a tab character must not reach
    // the printed runs.
    printed.remove(QLatin1Char(' '));
    EXPECT_EQ(printed, QStringLiteral("a") + giant + QStringLiteral("fine"));
}

TEST_F(HelpPrintTest, NoPrinterGivesItsOneMessage)
{
    fake.printerFactory = nullptr;
    printTopic(QStringLiteral("T"), {QStringLiteral("x")});
    // The question comes before the printer is looked for, so a missing printer shows up only
    // after the user has agreed.
    ASSERT_EQ(fake.messages.size(), 2); // the question, then the failure
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Attenzione!"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
                             "Non è impostata alcuna stampante predefinita."));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Critical);
}

TEST_F(HelpPrintTest, DeviceFailurePrintsNothingAndGivesTheMessage)
{
    // Here a printer is found and the failure comes from the device, hence the other text; no
    // half-made document may stay in the recorder.
    recorder.failOnPrint = true;
    printTopic(QStringLiteral("T"), {QStringLiteral("x")});
    EXPECT_TRUE(recorder.documents.isEmpty());
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Si è verificato un errore durante l'operazione di stampa.\r\n\r\n"
                             "La stampante ha rifiutato il documento."));
}

TEST_F(HelpPrintTest, DecliningPrintsNothing)
{
    fake.answers = {MsgAnswer::No};
    printTopic(QStringLiteral("T"), {QStringLiteral("x")});
    // A refusal must end the matter before a printer is even asked for.
    EXPECT_EQ(fake.printerRequests, 0);
    EXPECT_TRUE(recorder.documents.isEmpty());
    EXPECT_EQ(fake.messages.size(), 1);
}

TEST_F(HelpPrintTest, TextBoxRefusesEmptyTextAndMarginsWithoutRoom)
{
    Printer p(recorder.makeSink());
    p.enterPageScale();
    EXPECT_FALSE(printTextBox(p, QString()));
    TextMargins wide;
    // 6000 + 6000 is wider than the page, as 9000 + 9000 below is taller than its 16000.
    wide.left = 6000;
    wide.right = 6000;
    EXPECT_FALSE(printTextBox(p, QStringLiteral("x"), wide));
    TextMargins tall;
    tall.top = 9000;
    tall.bottom = 9000;
    EXPECT_FALSE(printTextBox(p, QStringLiteral("x"), tall));
    // A refused call must not have started a page on its way to returning false.
    EXPECT_EQ(p.pageCount(), 0);
}

TEST_F(HelpPrintTest, GuideHasEveryTopicFromANewPage)
{
    Printer p(recorder.makeSink());
    composeHelpGuide(p,
                     {{QStringLiteral("Primo"), {QStringLiteral("uno")}},
                      {QStringLiteral("Secondo"), {QStringLiteral("due"), QStringLiteral("tre")}}});
    // The printer is still alive at this point, so composeHelpGuide must itself have ended the
    // document, as one job for both topics.
    ASSERT_EQ(recorder.documents.size(), 1);
    const PrintedDocument &doc = recorder.last();
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(visible(doc.pages[0].lines()), QStringList({QStringLiteral("Primo"), QStringLiteral("uno"), kRule}));
    EXPECT_EQ(visible(doc.pages[1].lines()),
              QStringList({QStringLiteral("Secondo"), QStringLiteral("due"), QStringLiteral("tre"), kRule}));
}
