#include "declarations/engine/script.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/qtprint.h"
#include "support/scriptrun.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

using ScriptTest = ScriptRunTest;

} // namespace

TEST_F(ScriptTest, RunsRowsInOrderAndSendsThePageAtEndDoc)
{
    src.texts["txtQua"] = "Roma ";
    src.texts["txtOggi"] = "12/12/2026";
    const PageScript script = {
        PageSetup(16, Bold),
        Tab(10, "Titolo"),
        Font(14, NotBold),
        Line(cat(ctl("txtQua"), ", ", ctl("txtOggi"), ".")), // untrimmed value
        EndDoc(),
    };
    ASSERT_TRUE(printScript(script, src, QStringLiteral("Prova")));
    ASSERT_EQ(rec.documents.size(), 1);
    const auto &t = rec.last().pages.at(0).texts;
    EXPECT_EQ(rec.last().lines(), (QStringList{"Titolo", "Roma , 12/12/2026."}));
    EXPECT_EQ(t[0].pos, QPointF(600 + 9 * 160, 0));
    EXPECT_TRUE(t[0].font.bold);
    EXPECT_EQ(t[1].font, (PrintFont{"Times New Roman", 14}));
}

TEST_F(ScriptTest, WrapWithTailAddsANoBreakSpaceWord)
{
    // 10 pt: lines of 95 characters. The tail's no-break space is a word of
    // its own: it joins a short line and needs a line of its own after a
    // full one (it looks empty on paper).
    src.texts["txtA"] = "corto";
    EXPECT_EQ(run({Wrap(ctl("txtA"), true)}), QStringList{"corto \u00A0"});
    src.texts["txtA"] = rep('x', 95);
    run({Wrap(ctl("txtA"), true)});
    const auto &t = rec.last().pages.at(0).texts;
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[1].text, "\u00A0");
    EXPECT_EQ(t[1].pos.y(), 240);
}

TEST_F(ScriptTest, WhenRowsAreSkippedOrRun)
{
    const std::vector<Step> rows = {
        Line("a"),
        Block("bollo", {Line("esente")}).when(ticked("chkBollo")),
        Line("b").when(ticked("optMaschio")),
        Line("c").when(!ticked("optMaschio")),
        Line("d").when(ticked("optMaschio") && ticked("chkBollo")),
        Line("e"),
    };
    EXPECT_EQ(run(rows), (QStringList{"a", "c", "e"}));
    // A skipped row leaves no empty line: "e" follows "c" directly.
    EXPECT_EQ(rec.last().pages.at(0).texts.at(2).pos.y(), 2 * 240);

    src.ticks["chkBollo"] = true;
    src.ticks["optMaschio"] = true;
    EXPECT_EQ(run(rows), (QStringList{"a", "esente", "b", "d", "e"}));
}

TEST_F(ScriptTest, FilledRowsPrintAndCloseUp)
{
    // A row of a table prints when its name or its price holds more than blanks.
    std::vector<Step> rows;
    for (const QString n : {"1", "2", "3", "4", "5"})
        rows.push_back(Line({tab(5, trim("txtNome" + n)), tab(74, trim("txtPrezzo" + n))})
                           .when(filled("txtNome" + n) || filled("txtPrezzo" + n)));
    rows.push_back(Line("TOTALE"));
    src.texts = {{"txtNome1", "   "},        {"txtPrezzo1", ""}, // blanks only: empty
                 {"txtNome2", " Aspirina "}, {"txtPrezzo2", "4,50"},
                 {"txtNome3", ""},           {"txtPrezzo3", " 3.20"}}; // a price alone
    EXPECT_EQ(run(rows), (QStringList{"Aspirina\t4,50", "3.20", "TOTALE"}));
    // A line break is something; a missing box is nothing.
    src.texts["txtNome4"] = "\r\n";
    EXPECT_TRUE(filled("txtNome4")(src));
    EXPECT_FALSE(filled("txtNessuno")(src));
    // No gap where rows were skipped: the total is the fourth line.
    EXPECT_EQ(rec.last().pages.at(0).texts.last().pos.y(), 2 * 240);
    const PrintedText *price = nullptr;
    for (const PrintedText &t : rec.last().pages.at(0).texts)
        if (t.text == "3.20")
            price = &t;
    ASSERT_TRUE(price);
    EXPECT_EQ(price->pos.x(), 600 + 73 * 100);
}

TEST_F(ScriptTest, SegmentsItalicAndTextWithoutLineEnd)
{
    src.texts["txtSede"] = "  Milano  ";
    run({
        Line({"Sede:", tab(50, trim("txtSede"))}), Font(Italic), Line("corsivo ").noEnd(), Font(NotItalic),
        Line("dritto"), Tab(5, "x\r\ny"), // after a line break: x = 0 of the next line
    });
    const auto &t = rec.last().pages.at(0).texts;
    ASSERT_EQ(t.size(), 6);
    EXPECT_EQ(t[1].text, "Milano");
    EXPECT_EQ(t[1].pos, QPointF(600 + 49 * 100, 0));
    EXPECT_TRUE(t[2].font.italic);
    EXPECT_FALSE(t[3].font.italic);
    EXPECT_EQ(t[3].pos, QPointF(600 + 8 * 100, 240));
    EXPECT_EQ(t[4].pos, QPointF(600 + 4 * 100, 480));
    EXPECT_EQ(t[5].pos, QPointF(600, 720));
}

TEST_F(ScriptTest, SetupSwitchesOffEveryAttributeItDoesNotSwitchOn)
{
    PrintRecorder own;
    Printer p(own.makeSink());
    runScript({PageSetup(12, Bold), FontName("Arial"), Font(Italic | Underline | Strikethru), TextColor(Qt::red),
               Line("prima")},
              p, src);
    runScript({PageSetup(14, Italic), Line("seconda"), EndDoc()}, p, src);
    const auto &t = own.last().pages.at(0).texts;
    EXPECT_EQ(t[0].font, (PrintFont{"Arial", 12, true, true, true, true}));
    EXPECT_EQ(t[1].font, (PrintFont{"Times New Roman", 14, false, true, false, false}));
    EXPECT_EQ(t[1].color, QColor(Qt::black));
}

TEST_F(ScriptTest, CentimetrePlacementAndRectangles)
{
    // A printable area of 21 x 28 cm: L = (21 - W) / 2 + 1 = 1, B = 26.5.
    const double cm = 1440 / 2.54;
    rec.area = QSizeF(21 * cm, 28 * cm);
    const Coord left = (21 - scaleWidthTerm()) / 2 + 1;
    const Coord bottom = (28 - scaleHeightTerm()) / 2 + 26.5;
    const PageScript script = {
        PageSetup(10, Bold, Scale::Centimetres),
        FontName("Arial"),
        Line("").noEnd(),
        Rect(left, bottom, 19, 18),
        Place((19.8 - textWidthTerm()) / 2, 18.3, "Titolo"),
        Place(left + 0.3, 20.2, "corpo"),
        EndDoc(),
    };
    ASSERT_TRUE(printScript(script, src, QStringLiteral("Prova")));
    const PrintedPage &page = rec.last().pages.at(0);
    ASSERT_EQ(page.shapes.size(), 1);
    EXPECT_NEAR(page.shapes[0].from.x(), 1 * cm, 1e-6);
    EXPECT_NEAR(page.shapes[0].from.y(), 26.5 * cm, 1e-6);
    EXPECT_NEAR(page.shapes[0].to.x(), 19 * cm, 1e-6);
    EXPECT_NEAR(page.shapes[0].to.y(), 18 * cm, 1e-6);
    EXPECT_NEAR(page.texts[0].pos.x(), (19.8 * cm - 600) / 2, 1e-6); // "Titolo": 600 twips
    EXPECT_NEAR(page.texts[0].pos.y(), 18.3 * cm, 1e-6);
    EXPECT_NEAR(page.texts[1].pos.x(), 1.3 * cm, 1e-6);
    EXPECT_NEAR(page.texts[1].pos.y(), 20.2 * cm, 1e-6);
    EXPECT_EQ(page.texts[1].font.name, "Arial");
}

TEST_F(ScriptTest, APageThatOverflowsContinuesOnPageTwo)
{
    // 16000 / 240: 66 lines of 10 pt fit on a page.
    std::vector<Step> rows{Gap(60)};
    for (int i = 1; i <= 13; ++i)
        rows.push_back(Line(QString::number(i)));
    run(rows);
    ASSERT_EQ(rec.last().pages.size(), 2);
    EXPECT_EQ(rec.last().pages[0].lines().size(), 6);
    EXPECT_EQ(rec.last().pages[1].lines().size(), 7);
    EXPECT_EQ(rec.last().pages[1].texts.at(0).pos.y(), 0);
    EXPECT_EQ(rec.last().lines().size(), 13); // nothing lost
}

TEST_F(ScriptTest, AFailureAnywherePrintsNothing)
{
    const PageScript tooManyPieces = {PageSetup(14), Line("prima"), Wrap(QString("riga\r\n").repeated(100) + "ultima"),
                                      Line("dopo"), EndDoc()};
    EXPECT_FALSE(printScript(tooManyPieces, src, QStringLiteral("Prova")));
    EXPECT_TRUE(rec.documents.isEmpty());

    const PageScript fine = {PageSetup(14), Line("prima"), EndDoc()};
    rec.failOnPrint = true; // the device fails
    EXPECT_FALSE(printScript(fine, src, QStringLiteral("Prova")));
    EXPECT_TRUE(rec.documents.isEmpty());

    fake.printerFactory = nullptr; // no default printer
    EXPECT_FALSE(printScript(fine, src, QStringLiteral("Prova")));
}

// The page scale at 10 pt: 95 characters from x = 0 to the right margin.
TEST_F(ScriptTest, ALineHoldingATypedValueKeepsWithinTheMarginsAndOnlyThen)
{
    const QString x80 = rep('x', 80), y30 = rep('y', 30);
    src.texts = {{"txtLungo", x80 + " " + y30}, {"lblIo", x80 + " " + y30}, {"txtBreve", "breve"}};
    src.captions = {"lblIo"};
    const QStringList lines = run({
        Line(cat("a ", ctl("txtLungo"))),            // on at the left margin
        Tab(10, ctl("txtLungo")),                    // on at its column
        TwoColumns{5, 40}("Sede:", ctl("txtLungo")), // the value from its column
        Line(ctl("lblIo")),                          // a caption prints as written
        Line(cat(x80, " ", y30)),                    // so does a page's own text
        Line(cat(ctl("txtBreve"), " ", x80)),        // a line that fits
    });
    // A word wider than the room from its column is cut at the margin.
    EXPECT_EQ(lines,
              (QStringList{"a " + x80, y30, x80, y30, "Sede:\t" + rep('x', 56), rep('x', 24) + " " + y30,
                           x80 + " " + y30, x80 + " " + y30, "breve " + x80}));
    const QList<PrintedText> &t = rec.last().pages.at(0).texts;
    EXPECT_EQ(t[1].pos.x(), 600);          // "y30": the left margin
    EXPECT_EQ(t[3].pos.x(), t[2].pos.x()); // under its column
    EXPECT_EQ(t[6].pos.x(), t[5].pos.x()); // under the value, not the caption
}

TEST_F(ScriptTest, APlaceThatTakesMoreLinesMovesTheRowsBelowItDown)
{
    const double cm = 1440 / 2.54;
    rec.area = QSizeF(21 * cm, 28 * cm);
    src.texts = {{"txtLungo", QString("parola ").repeated(40)}};
    const PageScript script = {
        PageSetup(10, Bold, Scale::Centimetres),
        Place(1, 2, "titolo"),
        Place(1, 3, cat("di ", ctl("txtLungo"))),
        Place(1, 4, "sotto"),
        Rect(0.5, 10, 20, 2.5), // from above the long line to below it
        EndDoc(),
    };
    ASSERT_TRUE(printScript(script, src, QStringLiteral("Prova")));
    const PrintedPage &page = rec.last().pages.at(0);
    ASSERT_GE(page.texts.size(), 4);
    const double grown = (page.texts.size() - 3) * 240; // the lines the long one took beyond its own
    EXPECT_NEAR(page.texts.first().pos.y(), 2 * cm, 1e-6);
    EXPECT_NEAR(page.texts.last().pos.y(), 4 * cm + grown, 1e-6);
    for (const PrintedText &t : page.texts)
        EXPECT_LE(t.pos.x() + t.width, 21 * cm - 900 + 1e-6) << t.text.toStdString();
    EXPECT_NEAR(page.shapes.at(0).from.y(), 10 * cm + grown, 1e-6);
    EXPECT_NEAR(page.shapes.at(0).to.y(), 2.5 * cm, 1e-6);
}

TEST_F(ScriptTest, ABlockKeptOnOnePageMovesWholeToTheNext)
{
    // 66 lines of 10 pt fit on a page; the block takes three.
    const Step signature = Block("Firma", {Line("luogo"), Line("riga"), Line("firma")}).keptOnOnePage();
    const QStringList block{"luogo", "riga", "firma"};
    for (const int before : {62, 63, 64}) {
        SCOPED_TRACE(before);
        run({Line("testa"), Gap(before - 1), signature});
        const PrintedDocument &d = rec.last();
        ASSERT_EQ(d.pages.size(), before == 64 ? 2 : 1); // 63: exactly to the foot
        EXPECT_EQ(d.pages.last().lines().mid(before == 64 ? 0 : 1), block);
    }
    // Longer than a page: printed where it falls.
    std::vector<Step> rows;
    for (int i = 0; i < 70; ++i)
        rows.push_back(Line(QString::number(i)));
    run({Line("testa"), Gap(10), Block("Lungo", rows).keptOnOnePage()});
    EXPECT_EQ(rec.last().pages.at(0).lines().value(1), "0");
}

// A page's own text, laid out for the page's area, goes on on the next line
// only where a printer's wider borders leave it less: at the printable
// area's edge, never past it; a centred one is broken to the area's width.
// 10 pt in the page scale: 104 characters to the edge.
TEST_F(ScriptTest, AFixedTextGoesOnOnlyPastTheEdgeOfAPrinterWithWiderBorders)
{
    const QString x100 = rep('x', 100), y10 = rep('y', 10);
    // Where the printer leaves the page all its area, the page prints as laid out.
    EXPECT_EQ(run({Line(x100 + " " + y10)}), (QStringList{x100 + " " + y10}));
    rec.pageArea = QSizeF(12000, 16000);
    const QString x93 = rep('x', 93); // from column 11, 94 to the edge
    // Lines standing alone, between empty ones.
    EXPECT_EQ(run({Line(x100 + " yyy"), Gap(2), Line(x100 + " " + y10), Gap(2), Tab(11, "uno " + x93), Gap(2),
                   Line("  " + x100 + "x z")}),
              (QStringList{x100 + " yyy", x100, y10, "uno", x93, "  " + x100 + "x", "z"}));
    const QList<PrintedText> &t = rec.last().pages.at(0).texts;
    EXPECT_EQ(t[2].pos.x(), 600);          // on at the left margin
    EXPECT_EQ(t[4].pos.x(), t[3].pos.x()); // or at its column
    EXPECT_EQ(t[6].pos.x(), 800);          // or as far in as its line opens
    for (const PrintedText &r : t)
        EXPECT_LE(r.pos.x() + r.width, 11000) << r.text.toStdString();
    // A blank model's lines one empty line apart flow as one paragraph,
    // keeping an empty line between each two.
    const auto lineStep = [&] {
        const QList<PrintedText> &l = rec.last().pages.at(0).texts;
        return l.size() == 2 ? l[1].pos.y() - l[0].pos.y() : 0.0;
    };
    EXPECT_EQ(run({Line(x100 + " yyyy"), Line("zzz")}), (QStringList{x100, "yyyy zzz"}));
    const double single = lineStep();
    EXPECT_EQ(run({Line(x100 + " yyyy"), Gap(1), Line("zzz")}), (QStringList{x100, "yyyy zzz"}));
    EXPECT_GT(single, 0);
    EXPECT_NEAR(lineStep(), 2 * single, 1e-6);

    // Centred in the plain scale: 110 characters to the area's width.
    const QString w60 = rep('w', 60), z60 = rep('z', 60);
    EXPECT_EQ(run({ScalePlain(), Centre(w60 + " " + z60), Centre(rep('c', 110))}),
              (QStringList{w60, z60, rep('c', 110)}));
    for (const PrintedText &r : rec.last().pages.at(0).texts) {
        EXPECT_GE(r.pos.x(), 0) << r.text.toStdString();
        EXPECT_LE(r.pos.x() + r.width, 11000) << r.text.toStdString();
    }
}

// A note or a quotation, laid out in fixed lines for the page's area: as
// written there; where a printer's wider borders would break one of its
// lines, one paragraph at the edge, each further line as far in as its
// second, the last taking a word from the one before rather than stand
// alone; a rule before it stays as it is. 104 characters to the edge.
TEST_F(ScriptTest, ANoteIsOneParagraphOnlyPastTheEdgeOfAPrinterWithWiderBorders)
{
    const auto words = [](const char *w, int n) { return QString(w).append(' ').repeated(n).trimmed(); };
    const QString rule = rep('_', 27), first = "¹ " + words("abcd", 20) + " pubblico",
                  second = "  " + words("efgh", 18) + " fine";
    const Step note = Block("Nota", {Line(rule), Line(first), Line(second)});
    EXPECT_EQ(run({note}), (QStringList{rule, first, second}));

    rec.pageArea = QSizeF(12000, 16000);
    EXPECT_EQ(run({note}), (QStringList{rule, "¹ " + words("abcd", 20), "pubblico " + words("efgh", 17), "efgh fine"}));
    const QList<PrintedText> &t = rec.last().pages.at(0).texts;
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1].pos.x(), 600);
    EXPECT_EQ(t[2].pos.x(), 800);
    EXPECT_EQ(t[3].pos.x(), 800);
    // Lines that all fit print as written; a typed value is no note's.
    src.texts = {{"txtLungo", first}};
    EXPECT_EQ(run({Block("Nota", {Line(words("abcd", 20)), Line("  fine")})}),
              (QStringList{words("abcd", 20), "  fine"}));
    EXPECT_EQ(run({Block("Nota", {Line(ctl("txtLungo")), Line(second)})}),
              (QStringList{"¹ " + words("abcd", 19), "abcd pubblico", second})); // at the page's margin
}

// A typed line ends where the page's own lines end as laid out, 900 twips
// inside the page's area, or at the printable area's edge where that is
// nearer, wherever the borders narrow the area: even at both sides, at the
// left only, or far past the page's margin. 10 pt in the page scale: 95
// characters to the margin as laid out.
TEST_F(ScriptTest, ATypedLineEndsAtThePagesOwnMarginOrTheNearerEdge)
{
    const auto words = [](const char *w, int n) { return QString(w).append(' ').repeated(n).trimmed(); };
    const QString abcd = words("abcd", 19); // 94 characters
    src.texts = {{"txtLungo", abcd + " efg hijkl n o"}};
    const struct {
        std::optional<QSizeF> page;
        std::optional<double> beyond;
        QStringList lines;
    } cases[] = {
        {{}, {}, {abcd, "efg hijkl n o"}},                            // the area laid out for
        {QSizeF(12000, 16000), {}, {abcd + " efg", "hijkl n o"}},     // 500 at each side: 100
        {QSizeF(12000, 16000), 0.0, {abcd, "efg hijkl n o"}},         // at the left only: 95
        {QSizeF(14000, 16000), 1500.0, {abcd + " efg hijkl", "n o"}}, // the edge at 104
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines.join('/').toStdString());
        rec.pageArea = c.page;
        rec.pageBeyondRight = c.beyond;
        EXPECT_EQ(run({Line(ctl("txtLungo"))}), c.lines);
    }
}

// Where a printer's borders break a typed line the page laid out whole, its
// last word does not stand alone where the line before can spare one, in a
// line as in a wrapped paragraph, its tail aside; on the area laid out for
// the lines stand as they break. 100 characters to the page's margin.
TEST_F(ScriptTest, ATypedParagraphLeavesNoWordAloneWhereTheBordersBreakIt)
{
    const auto words = [](const char *w, int n) { return QString(w).append(' ').repeated(n).trimmed(); };
    src.texts = {{"txtLungo", words("abcd", 18) + " efghi zz"}}; // 89, 95, 98 characters
    EXPECT_EQ(run({Line(ctl("txtLungo"))}), (QStringList{words("abcd", 18) + " efghi", "zz"}));
    rec.pageArea = QSizeF(12000, 16000);
    src.texts = {{"txtLungo", words("abcd", 19) + " efg zz"}}; // 94, 98, 101 characters
    const QStringList kept{words("abcd", 19), "efg zz"};
    EXPECT_EQ(run({Line(ctl("txtLungo"))}), kept);
    EXPECT_EQ(run({ScalePlain(), Wrap(ctl("txtLungo"))}), kept);
    EXPECT_EQ(run({ScalePlain(), Wrap(ctl("txtLungo"), true)}), (QStringList{kept[0], kept[1] + wrapTail()}));
    // Centred, it keeps to the page's margins: 95 characters.
    src.texts = {{"txtLungo", words("abcd", 18) + " efghi zz"}};
    EXPECT_EQ(run({Centre(ctl("txtLungo"))}), (QStringList{words("abcd", 18), "efghi zz"}));
}

// Every run of the page's own lines is a paragraph in the same way, lines
// at tab columns and centred ones too, rows skipped by their condition
// aside: the law reference under a title flows from its first column, each
// further line at the second's. A rule of underscores ends at the edge,
// whole on its row. 104 characters to the edge, 110 in the plain scale.
TEST_F(ScriptTest, OwnLinesFlowAsOneParagraphAndRulesEndAtTheEdge)
{
    const auto words = [](const char *w, int n) { return QString(w).append(' ').repeated(n).trimmed(); };
    const std::vector<Step> tabs = {Tab(5, words("abcd", 21)), Line("mai").when(ticked("chkMai")),
                                    Tab(22, "efgh fine")};
    const std::vector<Step> centred = {ScalePlain(), Centre(words("abcd", 23)), Centre("efgh fine")};
    EXPECT_EQ(run(tabs), (QStringList{words("abcd", 21), "efgh fine"}));
    EXPECT_EQ(run(centred), (QStringList{words("abcd", 23), "efgh fine"}));

    rec.pageArea = QSizeF(12000, 16000);
    EXPECT_EQ(run(tabs), (QStringList{words("abcd", 20), "abcd efgh fine"}));
    const QList<PrintedText> &t = rec.last().pages.at(0).texts;
    EXPECT_EQ(t[0].pos.x(), 600 + 4 * 100);
    EXPECT_EQ(t[1].pos.x(), 600 + 21 * 100);
    EXPECT_EQ(run(centred), (QStringList{words("abcd", 22), "abcd efgh fine"}));
    EXPECT_EQ(rec.last().pages.at(0).texts.at(1).pos.x(), (11000 - 14 * 100) / 2);
    EXPECT_EQ(run({ScalePlain(), Centre(words("abcd", 22) + " fine")}), (QStringList{words("abcd", 21), "abcd fine"}));

    // A rule, of underscores or of dots, is no paragraph's: it gives up
    // length at the edge and flows with no words; nor does a list's
    // numbered item go on the item before.
    const QString x100 = rep('x', 100);
    const struct {
        std::vector<Step> rows;
        QStringList lines;
    } rules[] = {
        {{Line(rep('_', 110))}, {rep('_', 104)}},
        {{Tab(70, rep('_', 43))}, {rep('_', 35)}},
        {{ScalePlain(), Centre(rep('_', 120))}, {rep('_', 110)}},
        {{Line(rep('.', 110))}, {rep('.', 104)}},
        {{Line(x100 + " yyyy"), Line(rep('.', 50))}, {x100, "yyyy", rep('.', 50)}},
        {{Line(x100 + " yyyy"), Line("2. zzz")}, {x100, "yyyy", "2. zzz"}},
    };
    for (const auto &r : rules)
        EXPECT_EQ(run(r.rows), r.lines);
}

// A box laid out by places whose typed lines take more than their own
// rises on its page instead of passing the foot; inside its frame typed
// text goes on at the frame's edge.
TEST_F(ScriptTest, ABlockRaisedToFitStaysOnItsPageAndWithinItsFrame)
{
    const double cm = 1440 / 2.54;
    rec.area = QSizeF(21 * cm, 28 * cm);
    auto box = [](const Content &typed) {
        return PageScript{
            PageSetup(10, Bold, Scale::Centimetres),
            Line("").noEnd(),
            Block("Riquadro",
                  {Place(2, 24, "titolo"), Place(2.3, 25, typed), Place(2.3, 26, "firma"), Rect(2, 27, 12, 23.5)})
                .raisedToFit()
                .within(12 - 0.3),
            EndDoc(),
        };
    };
    // Ordinary values: where they are written.
    src.texts = {{"txtNome", "Mario Rossi"}};
    ASSERT_TRUE(printScript(box(ctl("txtNome")), src, QStringLiteral("Prova")));
    const PrintedPage &fits = rec.last().pages.at(0);
    EXPECT_NEAR(fits.texts.at(0).pos.y(), 24 * cm, 1e-6);
    EXPECT_NEAR(fits.shapes.at(0).from.y(), 27 * cm, 1e-6);

    // 120 words, seven to a line of 9.4 cm: 18 lines, 6.2 cm more than the
    // 1 cm left above the foot.
    src.texts = {{"txtNome", QString("parola ").repeated(120)}};
    ASSERT_TRUE(printScript(box(ctl("txtNome")), src, QStringLiteral("Prova")));
    ASSERT_EQ(rec.last().pages.size(), 1);
    const PrintedPage &page = rec.last().pages.at(0);
    const QRectF frame = QRectF(page.shapes.at(0).from, page.shapes.at(0).to).normalized();
    EXPECT_NEAR(frame.bottom(), 28 * cm, 1e-6); // raised just enough
    EXPECT_LT(frame.top(), 23.5 * cm - 5 * cm);
    EXPECT_EQ(page.texts.first().text, "titolo");
    EXPECT_EQ(page.texts.last().text, "firma");
    for (const PrintedText &t : page.texts) {
        SCOPED_TRACE(t.text.toStdString());
        EXPECT_GE(t.pos.x(), frame.left());
        EXPECT_LE(t.pos.x() + t.width, frame.right() - 0.3 * cm + 1e-6);
        EXPECT_GE(t.pos.y(), frame.top());
        EXPECT_LE(t.pos.y() + 240, frame.bottom() + 1e-6);
    }
    QString words;
    for (const PrintedText &t : page.texts)
        words += t.text + ' ';
    EXPECT_EQ(words.count("parola"), 120);

    // Taller than the page: it rises no higher than the page's top, where
    // its frame's top then stands.
    src.texts = {{"txtNome", QString("parola ").repeated(1000)}};
    ASSERT_TRUE(printScript(box(ctl("txtNome")), src, QStringLiteral("Prova")));
    EXPECT_NEAR(rec.last().pages.at(0).texts.at(0).pos.y(), 0.5 * cm, 1e-6);
}
