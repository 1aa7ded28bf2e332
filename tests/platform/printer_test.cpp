/*
 * Drives Printer against a recorder in place of a real device and checks where text runs, shapes
 * and pictures land, in twips. The fixture first sets the page scale and a font of size 10, so
 * that positions can be worked out by hand; its tests print, call endDoc and only then read the
 * recorded page. The PrinterDevice tests build their own printers, to check when a document is
 * handed over, what a failure leaves behind and which title it carries.
 */
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/qtprint.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

struct PrinterFixture : ::testing::Test {
    PrintRecorder rec;
    // Must stay below rec: members are built in order and destroyed in reverse, so the recorder
    // exists before its sink is made and outlives the printer.
    Printer p{rec.makeSink()};

    void SetUp() override
    {
        p.enterPageScale();
        p.setFontSize(10); // 100 twips a character and a column, 240 a line
    }
    // Usable only after endDoc, since until then the recorder holds no document.
    const PrintedPage &page() { return rec.last().pages.at(0); }
};

} // namespace

TEST_F(PrinterFixture, LinesTabColumnsAndTextWithoutLineEnd)
{
    p.print("uno"); // page scale: x = 0 lies 600 inside
    p.tab(5);       // column 5: 4 columns to the right
    p.print("cinque");
    p.print("ab", false);
    p.print("cd", false); // continues the line
    p.tab(2);             // column 2 already passed: next line
    p.print("due");
    p.enterPlainScale();
    p.print("bordo");
    p.print(""); // an empty line: not in lines()
    p.endDoc();

    const auto &t = page().texts;
    // These are runs, not lines: "ab" and "cd" count as two here but are joined in lines(), and
    // the empty line adds none.
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[0].pos, QPointF(600, 0));
    EXPECT_EQ(t[1].pos, QPointF(1000, 240));
    EXPECT_EQ(t[2].pos, QPointF(600, 480));
    EXPECT_EQ(t[3].pos, QPointF(800, 480));
    // Column 2 is x = 100, but "abcd" ended at 400, so the tab went down a line: 600 + 100 = 700
    // and 480 + 240 = 720.
    EXPECT_EQ(t[4].pos, QPointF(700, 720));
    // The plain scale starts at the edge, so the 600 is gone, while the height reached is kept:
    // 720 + 240 = 960.
    EXPECT_EQ(t[5].pos, QPointF(0, 960));
    EXPECT_EQ(page().lines(), (QStringList{"uno", "cinque", "abcd", "due", "bordo"}));
}

TEST_F(PrinterFixture, CrLfInsideTextEndsLinesAndEmptyTextIsAnEmptyLine)
{
    p.tab(3);
    p.print("abc\r\n\r\n"); // one line, then two empty lines
    p.print("");
    p.setFontSize(20);
    p.print("x\r\ny"); // after the break: x = 0, same font
    p.endDoc();

    const auto &t = page().texts;
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].pos, QPointF(800, 0));
    // "abc" and its two empty lines take three lines, the empty print a fourth.
    EXPECT_EQ(t[1].pos, QPointF(600, 4 * 240));
    EXPECT_EQ(t[2].pos, QPointF(600, 4 * 240 + 480));
}

TEST_F(PrinterFixture, FontAttributesTravelWithTheRun)
{
    p.setFontName("Arial");
    p.setBold(true);
    p.setItalic(true);
    p.setUnderline(true);
    p.setStrikethru(true);
    p.setColor(Qt::red);
    p.print("x");
    p.endDoc();
    const PrintedText &t = page().texts.at(0);
    EXPECT_EQ(t.font, (PrintFont{"Arial", 10, true, true, true, true}));
    EXPECT_EQ(t.color, QColor(Qt::red));
}

TEST_F(PrinterFixture, TextWidthAndScales)
{
    EXPECT_EQ(p.textWidth("abcd"), 400);
    // A text with line breaks is as wide as its widest line, here six characters.
    EXPECT_EQ(p.textWidth("ab\r\nabcdef"), 600);
    EXPECT_EQ(p.scaleWidth(), 11000);
    EXPECT_EQ(p.scaleLeft(), -600);
    p.setScaleMode(Printer::ScaleMode::Centimetres);
    EXPECT_NEAR(p.scaleWidth(), 11000 / (1440 / 2.54), 1e-9);
    // Changing the scale mode also drops the page scale's origin, so 1 cm is measured from the
    // edge: 567 twips, not 600 more.
    EXPECT_EQ(p.scaleLeft(), 0);
    p.setCurrentX(1);
    p.setCurrentY(2);
    p.print("cm");
    p.drawRectangle(1, 1, 2, 3);
    p.drawLine(0, 0, 1, 0);
    p.drawPicture(QImage(89, 97, QImage::Format_RGB32), 0.5, 0.5); // 96 dpi: 15 twips a pixel
    p.endDoc();
    EXPECT_NEAR(page().texts.at(0).pos.x(), 1440 / 2.54, 1e-9);
    EXPECT_NEAR(page().texts.at(0).pos.y(), 2 * 1440 / 2.54, 1e-9);
    ASSERT_EQ(page().shapes.size(), 2);
    EXPECT_EQ(page().shapes.at(0).kind, PrintedShape::Rectangle);
    EXPECT_EQ(page().shapes.at(1).kind, PrintedShape::Line);
    ASSERT_EQ(page().pictures.size(), 1);
    EXPECT_NEAR(page().pictures.at(0).rect.left(), 0.5 * 1440 / 2.54, 1e-9);
    EXPECT_EQ(page().pictures.at(0).rect.size(), QSizeF(89 * 15, 97 * 15));
}

TEST_F(PrinterFixture, OverflowContinuesOnANewPage)
{
    // 16000 / 240 = 66.7: 66 lines fit on a page.
    for (int i = 0; i < 70; ++i)
        p.print(QString::number(i));
    p.endDoc();
    ASSERT_EQ(rec.last().pages.size(), 2);
    EXPECT_EQ(rec.last().pages[0].texts.size(), 66);
    EXPECT_EQ(rec.last().pages[1].texts.at(0).text, "66");
    EXPECT_EQ(rec.last().pages[1].texts.at(0).pos.y(), 0);
}

TEST(PrinterDevice, NoDocumentReachesTheSinkUntilEndDocAndNoneAfterAFailure)
{
    PrintRecorder rec;
    {
        Printer p(rec.makeSink());
        p.print("dropped");
    } // never ended: dropped
    EXPECT_TRUE(rec.documents.isEmpty());

    rec.failOnPrint = true;
    Printer p(rec.makeSink());
    p.print("x");
    EXPECT_THROW(p.endDoc(), PrintError);
    EXPECT_TRUE(rec.documents.isEmpty());
}

TEST(PrinterDevice, NoDefaultPrinterIsAFailureThatSaysSo)
{
    FakeServices fake;
    setServices(&fake);
    try {
        Printer p(QStringLiteral("Prova"));
        ADD_FAILURE() << "no printer, yet one was opened";
    } catch (const PrintError &e) {
        EXPECT_EQ(e.reason(), QStringLiteral("Non è impostata alcuna stampante predefinita."));
    }
    PrintRecorder rec;
    fake.printerFactory = rec.factory();
    EXPECT_NO_THROW(Printer(QStringLiteral("Prova")));
    // The fake is local to this test, so it must be unhooked before it goes out of scope.
    setServices(nullptr);
}

TEST(PrinterDevice, EveryDocumentGoesByThePrintersJobTitle)
{
    PrintRecorder rec;
    Printer p(rec.makeSink(), QStringLiteral("Elenco schede"));
    for (int i = 0; i < 2; ++i) {
        p.print(QStringLiteral("x"));
        p.endDoc();
    }
    ASSERT_EQ(rec.documents.size(), 2);
    EXPECT_EQ(rec.documents.at(0).title, QStringLiteral("Elenco schede"));
    EXPECT_EQ(rec.documents.at(1).title, QStringLiteral("Elenco schede"));
}
