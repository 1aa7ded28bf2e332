#include "declarations/engine/script.h"
#include "platform/printer.h"
#include "platform/widgets/qtprintsink.h"
#include "support/pdftext.h"
#include "support/qtprint.h"
#include "support/samplepage.h"
#include "toolkit/onelinebox.h"
#include "toolkit/pagefonts.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <unicode/uchar.h>

using namespace zp;

TEST(PdfOutput, AFullPageReadsBackWithAccentsAndSuperscripts)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pagina.pdf");
    {
        Printer printer(openPdfPrinter(pdf));
        runScript(sample::filledPage(), printer, sample::filledWindow());
    }
    const QString text = pdfText(pdf);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext could not read the page";
    // Text extraction may break lines differently; compare blank-separated words.
    const QString flat = text.simplified();

    EXPECT_TRUE(flat.contains("Dichiarazione sostitutiva della certificazione di nascita")) << text.toStdString();
    EXPECT_TRUE(flat.contains("La sottoscritta CORSETTI Lucia")) << text.toStdString();
    EXPECT_TRUE(flat.contains("Città di Castello")) << text.toStdString();
    EXPECT_TRUE(flat.contains("di essere nata a Forlì il 05/03/1970.")) << text.toStdString();
    EXPECT_TRUE(flat.contains("DICHIARA"));
    EXPECT_TRUE(flat.contains("per le finalità e"));
    EXPECT_TRUE(flat.contains("Perugia, 12/12/2026."));
    EXPECT_TRUE(flat.contains("atti falsi¹,")) << text.toStdString();
    EXPECT_TRUE(flat.contains("¹ 1° comma, art. 76")) << text.toStdString();
    EXPECT_TRUE(flat.contains("non più rispondenti a verità")) << text.toStdString();
    EXPECT_TRUE(flat.contains("Esente da imposta di bollo"));
    EXPECT_EQ(text.count(QChar(0x0C)), 1); // one page
}

TEST(PdfOutput, PrintableAreaIsPortraitA4)
{
    QTemporaryDir dir;
    auto sink = openPdfPrinter(dir.filePath("x.pdf"));
    const QSizeF area = sink->printableArea();
    EXPECT_GT(area.width(), 10000); // A4 is 11906 x 16838 twips
    EXPECT_LE(area.width(), 11906);
    EXPECT_GT(area.height(), area.width());
    // Times New Roman (its metric twin) at 10 pt: a realistic line and column.
    PrintFont f;
    f.size = 10;
    EXPECT_NEAR(sink->measure().lineHeight(f), 230, 40);
    EXPECT_NEAR(sink->measure().averageCharWidth(f), 80, 3); // the classic 0.40 em
}

// The page keeps margins of its own, whatever printable area the printer
// reports: 10 pt at the sides, 36 pt above and below, on every page.
TEST(PdfOutput, EveryPageKeepsItsOwnMargins)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("margini.pdf");
    {
        Printer printer(openPdfPrinter(pdf));
        printer.enterPageScale();
        printer.setFontSize(12);
        for (int i = 1; i <= 150; ++i)
            printer.print(QStringLiteral("riga%1").arg(i));
        printer.endDoc();
    }
    const QString text = runPdftotext({QStringLiteral("-bbox")}, pdf);
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">riga(\d+)</word>)re"));
    double top = 1e9, bottom = 0, left = 1e9;
    int words = 0;
    for (const auto &m : re.globalMatch(text)) {
        ++words;
        left = std::min(left, m.captured(1).toDouble());
        top = std::min(top, m.captured(2).toDouble());
        bottom = std::max(bottom, m.captured(3).toDouble());
    }
    EXPECT_EQ(words, 150);
    EXPECT_GE(text.count(QStringLiteral("<page ")), 3);
    EXPECT_NEAR(left, 10 + 30, 1); // 600 twips inside the side margin
    EXPECT_GE(top, 36 - 0.5);      // the first line of every page, the continuations' too
    EXPECT_LT(top, 40);
    EXPECT_LE(bottom, 842 - 36 + 0.5);
    EXPECT_GT(bottom, 842 - 36 - 20); // the page is used down to its margin
}

// The print check takes a character exactly where the page prints it as
// itself: for every script of the basic plane, the first character the
// check takes and the first it refuses are printed in regular and in bold type and read back
// from the page, where a character no font has is a box with no text.
TEST(PdfOutput, ACharacterPrintsAsItselfExactlyWhereThePrintCheckTakesIt)
{
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    std::map<int, int> seen; // script: 1 one taken, 2 one refused
    QList<char32_t> samples;
    // The basic plane: the page's text of a character past it is not read
    // back, though drawn.
    for (char32_t c = 0x21; c <= 0xFFFF; ++c) {
        switch (QChar::category(c)) {
        case QChar::Other_NotAssigned:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Space:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue; // room on the page or shaping, never a glyph of its own
        default:
            break;
        }
        // A variation selector picks its neighbour's glyph, drawing nothing.
        if (u_hasBinaryProperty(UChar32(c), UCHAR_VARIATION_SELECTOR)) {
            EXPECT_TRUE(pageFontDraws(c)) << std::hex << uint(c);
            continue;
        }
        int &got = seen[QChar::script(c)];
        const int answer = pageFontDraws(c) ? 1 : 2;
        if (got & answer)
            continue;
        got |= answer;
        samples.append(c);
    }
    EXPECT_GT(seen.size(), 60u);
    QTemporaryDir dir;
    for (const bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold" : "regular");
        const QString pdf = dir.filePath(bold ? "nero.pdf" : "tondo.pdf");
        {
            Printer printer(openPdfPrinter(pdf));
            printer.enterPageScale();
            printer.setFontSize(12);
            printer.setBold(bold);
            // Between two Latin letters, a mark has a letter to sit on.
            for (char32_t c : samples)
                printer.print(u"x"_qs + QString::fromUcs4(&c, 1) + u"x"_qs);
            printer.endDoc();
        }
        const QString text = pdfText(pdf).normalized(QString::NormalizationForm_D);
        ASSERT_FALSE(text.isEmpty());
        for (char32_t c : samples) {
            const QString one = QString::fromUcs4(&c, 1);
            EXPECT_EQ(text.contains(one.normalized(QString::NormalizationForm_D)), pageFontDraws(c))
                << "U+" << QString::number(uint(c), 16).toUpper().toStdString() << " " << one.toStdString()
                << " script " << QChar::script(c);
        }
    }
}
