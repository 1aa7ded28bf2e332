#include "platform/paragraph.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zp;

namespace {

// Recording metrics at 10 pt: 100 twips a character, 240 a line; a
// printable width of 11000 leaves a line width of 9500, 95 characters.
constexpr double kLine = 240;

// Runs `print` on a 10 pt printer set up by `setUp`, then prints a marker;
// returns the rows printed up to the marker ("" for an empty one), each as
// `show` writes its run.
QStringList printedRows(const std::function<void(Printer &)> &setUp, const std::function<void(Printer &)> &print,
                        const std::function<QString(const PrintedText &)> &show)
{
    PrintRecorder rec;
    rec.area.setHeight(1e7); // one page, however long
    Printer p(rec.makeSink());
    setUp(p);
    p.setFontSize(10);
    print(p);
    p.print("#END#");
    p.endDoc();
    QStringList rows;
    for (const PrintedText &t : rec.last().pages.at(0).texts) {
        const int row = int(t.pos.y() / kLine);
        while (rows.size() <= row)
            rows.append(QString());
        rows[row] = t.text == "#END#" ? t.text : show(t);
    }
    EXPECT_EQ(rows.takeLast(), "#END#"); // on a line of its own
    return rows;
}

// Prints `text` wrapped and returns the printed rows. Every row must start
// at x = 600.
QStringList wrapped(const QString &text)
{
    return printedRows([](Printer &p) { p.enterPlainScale(); }, [&](Printer &p) { printWrappedParagraph(p, text); },
                       [](const PrintedText &t) {
                           EXPECT_EQ(t.pos.x(), 600) << t.text.toStdString();
                           return t.text;
                       });
}

QString rep(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

} // namespace

TEST(PopFirstWord, TakesTheFirstBlankSeparatedWord)
{
    struct Case {
        QString in, word, rest;
    };
    const Case cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"abc", "abc", ""},
        {"  a   b  c ", "a", "b  c"},
        {"a\tb c", "a\tb", "c"},         // a tab is part of a word
        {"a\u00A0b c", "a\u00A0b", "c"}, // so is a no-break space
        {"a\rb c", "a\rb", "c"},         // and a lone CR
    };
    for (const Case &c : cases) {
        QString text = c.in;
        EXPECT_EQ(popFirstWord(text), c.word) << c.in.toStdString();
        EXPECT_EQ(text, c.rest) << c.in.toStdString();
    }
}

TEST(PrintWrappedParagraph, CutsPiecesAndJoinsWords)
{
    struct Case {
        const char *what;
        QString in;
        QStringList rows;
    };
    const QString x47 = rep('x', 47), y47 = rep('y', 47), x90 = rep('x', 90);
    const Case cases[] = {
        {"empty text", "", {""}},
        {"blanks only", "    ", {""}},
        {"blank runs collapse", "  a  b  ", {"a b"}},
        {"exactly the line width joins", x47 + " " + y47, {x47 + " " + y47}},
        {"one character more breaks", x47 + " " + y47 + "y", {x47, y47 + "y"}},
        // A word wider than the line (a web address) is cut at the margin.
        {"a wide word is cut at the margin", "a " + rep('W', 100) + " b", {"a", rep('W', 95), "WWWWW b"}},
        {"a wide first word", rep('W', 200) + " b", {rep('W', 95), rep('W', 95), "WWWWWWWWWW b"}},
        // A cut leaves no character or two alone: the next line takes a few.
        {"one character wider than the line", rep('6', 96), {rep('6', 91), rep('6', 5)}},
        {"a number's last piece", "IBAN " + rep('4', 192), {"IBAN", rep('4', 95), rep('4', 92), rep('4', 5)}},
        {"the last word gets its own line", x90 + " yyyyy", {x90, "yyyyy"}},
        {"a tab keeps words together", x90 + " aa\tbb", {x90, "aa\tbb"}},
        {"a no-break space keeps words together", x90 + " a\u00A0bbb", {x90, "a\u00A0bbb"}},
        {"CR LF at the end adds no line", "abc\r\n", {"abc"}},
        {"two CR LF give an empty line", "a\r\n\r\nb", {"a", "", "b"}},
        {"LF alone cuts too", "a\n\nb", {"a", "", "b"}},
        {"a blanks-only piece is an empty line", "a\n   \nb", {"a", "", "b"}},
        {"each piece starts a line", "uno due\r\ntre", {"uno due", "tre"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapped(c.in), c.rows) << c.what;
}

TEST(PrintWrappedParagraph, HundredPiecesPrintAHundredAndFirstFailsBeforePrinting)
{
    EXPECT_EQ(wrapped(QString("a\r\n").repeated(100)).size(), 100);

    PrintRecorder rec;
    Printer p(rec.makeSink());
    p.enterPlainScale();
    p.setFontSize(10);
    EXPECT_THROW(printWrappedParagraph(p, QString("a\r\n").repeated(100) + "b"), PrintError);
    EXPECT_EQ(p.pageCount(), 0); // not one line of it
}

TEST(PrintWrappedParagraph, LongTextsHaveNoPositionLimit)
{
    const QString longText = QString("parola ").repeated(6000); // 42000 characters
    const QStringList rows = wrapped(longText);
    EXPECT_EQ(rows.join(' ').split(' ').size(), 6000);
}

// Where a one-run line meets the right margin: the page scale at 10 pt puts
// it 95 characters right of x = 0. Each row printed is "x:text".
TEST(PrintWithinMargins, ALineThatWouldPassTheMarginGoesOnAtItsIndent)
{
    struct Case {
        const char *what;
        double startX; // where the line is when the text prints
        double indent;
        QString text;
        QStringList rows;
    };
    const QString x90 = rep('x', 90), y10 = rep('y', 10), w120 = rep('w', 120);
    const Case cases[] = {
        {"fits: one run, as written", 0, 0, "a  b" + rep(' ', 20), {"0:a  b" + rep(' ', 20)}},
        {"exactly to the margin", 0, 0, rep('m', 95), {"0:" + rep('m', 95)}},
        {"broken at the last blank that fits", 0, 0, x90 + " " + y10 + " z", {"0:" + x90, "0:" + y10 + " z"}},
        {"blanks at the break are dropped", 0, 0, x90 + "   " + y10, {"0:" + x90, "0:" + y10}},
        {"blanks past the margin add no line", 0, 0, x90 + rep(' ', 30), {"0:" + x90 + rep(' ', 30)}},
        {"from a tab column, on at the column",
         2000,
         2000,
         "uno " + x90,
         {"2000:uno", "2000:" + rep('x', 75), "2000:" + rep('x', 15)}},
        {"a first word with no room where the line is starts the next", 9000, 0, "abcdefgh ij", {"", "0:abcdefgh ij"}},
        {"a word wider than the line is cut at the margin",
         0,
         0,
         w120 + " fine",
         {"0:" + rep('w', 95), "0:" + rep('w', 25) + " fine"}},
        {"each of its lines by itself", 0, 0, "breve\r\n" + x90 + " " + y10, {"0:breve", "0:" + x90, "0:" + y10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList rows = printedRows(
            [&](Printer &p) {
                p.enterPageScale();
                p.setCurrentX(c.startX);
            },
            [&](Printer &p) { printWithinMargins(p, c.text, c.indent); },
            [](const PrintedText &t) { return QString::number(t.pos.x() - 600) + ':' + t.text; });
        EXPECT_EQ(rows, c.rows);
    }
}

// A place past the right margin, or a narrow printable area, leaves a line
// no room or less than none: the text still ends, a word a line, no word cut.
TEST(BrokenToWidth, NoRoomGivesAWordALineAndNeverHangs)
{
    PrintRecorder rec;
    Printer p(rec.makeSink());
    p.setFontSize(10); // 100 twips a character
    struct Case {
        const char *what;
        QString text;
        double firstRoom, room;
        QStringList lines;
    };
    const Case cases[] = {
        {"no room anywhere", "uno due  tre", 0, 0, {"uno", "due", "tre"}},
        {"less than none", "uno due tre", -500, -500, {"uno", "due", "tre"}},
        {"a single word is whole", "abc", -100, -100, {"abc"}},
        {"none on the first line, more on the next", "uno due", -100, 0, {"", "uno", "due"}},
        {"room on the first line only", "uno due tre", 700, -1, {"uno due", "tre"}},
        {"a word cut where there is room", "abcdef ghi", 300, -1, {"abc", "def", "ghi"}},
        {"a short word cut carries half of it", "abcdefg hi", 600, 600, {"abcd", "efg hi"}},
        {"a cut carries a few characters", "abcdefghijkl", 1100, 1100, {"abcdefg", "hijkl"}},
        {"blanks give way to a word that fits", "     abcdefghij", 1300, 1300, {"   abcdefghij"}},
        {"all of them to one that does not", "   abcdefghijklmno", 1300, 1300, {"abcdefghij", "klmno"}},
        {"not where the word goes on on the next line", "   abcdefghij uno", 600, 1300, {"", "abcdefghij", "uno"}},
        {"blanks only", "   ", -100, -100, {"   "}},
        {"nothing", "", -100, -100, {""}},
        {"a text that fits stays as it is", "uno due", 700, -1, {"uno due"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(brokenToWidth(p, c.text, c.firstRoom, c.room), c.lines) << c.what;

    // Printed from past the right margin with its indent there too.
    p.enterPageScale();
    p.setCurrentX(p.rightMargin() + 1000);
    printWithinMargins(p, "uno due", p.rightMargin() + 1000);
    p.endDoc();
    EXPECT_EQ(rec.last().lines(), (QStringList{"uno", "due"}));
}

// A paragraph's last line of one word takes the last word of the line
// before only where that line keeps two words and the two fit the room.
TEST(NoLoneLastWord, TheLineBeforeSparesAWordWhereItKeepsTwoAndTheyFit)
{
    PrintRecorder rec;
    Printer p(rec.makeSink());
    p.setFontSize(10); // 100 twips a character: a room of 12
    struct Case {
        const char *what;
        QStringList lines, kept;
    };
    const Case cases[] = {
        {"the two fill the room", {"uno due tre", "ventidue"}, {"uno due", "tre ventidue"}},
        {"a line of two words keeps them", {"uno ventidue", "tre"}, {"uno ventidue", "tre"}},
        {"a word too long to join stays alone", {"uno due tre", "trentadue"}, {"uno due tre", "trentadue"}},
    };
    for (const Case &c : cases) {
        QStringList lines = c.lines;
        noLoneLastWord(p, lines, 1200);
        EXPECT_EQ(lines, c.kept) << c.what;
    }
}

TEST(FittingLength, TheLongestHeadThatFitsAndNeverNothing)
{
    PrintRecorder rec;
    Printer p(rec.makeSink());
    p.setFontSize(10); // 100 twips a character
    EXPECT_EQ(fittingLength(p, "abcdef", 350), 3);
    EXPECT_EQ(fittingLength(p, "abcdef", 600), 6);
    EXPECT_EQ(fittingLength(p, "abcdef", 50), 1);                   // a line always moves on
    EXPECT_EQ(fittingLength(p, QString::fromUtf8("ab😀c"), 300), 2); // a pair of surrogates stays whole
}

TEST(PrintAligned, CentresOnTheScaleWidthRoundingHalfToEven)
{
    struct Case {
        QString text;
        double width;
        double x;
    };
    const Case cases[] = {
        {"A", 5001, 2999},   {"B", 5001.5, 2999}, // d 5998.5 -> 5998
        {"C", 5000.5, 3000},                      // d 5999.5 -> 6000
        {"D", 5002.5, 2999},                      // d 5997.5 -> 5998
        {"E", 11003, -1},                         // wider than the page: d -3 -> -1
    };
    PrintRecorder rec;
    rec.metrics.widthOverride = [&](const PrintFont &, const QString &t) {
        for (const Case &c : cases)
            if (c.text == t)
                return c.width;
        return -1.0;
    };
    Printer p(rec.makeSink());
    p.enterPlainScale();
    for (const Case &c : cases)
        printAligned(p, c.text);
    p.endDoc();
    const auto &texts = rec.last().pages.at(0).texts;
    ASSERT_EQ(texts.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(texts[i].pos.x(), cases[i].x) << cases[i].text.toStdString();
        EXPECT_EQ(texts[i].pos.y(), i * 12 * 24.0); // each centred text ends its line
    }
}
