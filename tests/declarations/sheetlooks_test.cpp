// Skeleton abilities the later declaration types use: a sheet without sex
// options, boxes whose text sits right, underlined text links, and page
// blocks that write the declarant's words themselves.
#include "declarations/catalogue/blocks.h"
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "platform/printer.h"

namespace zp {
namespace {

using SheetLooksTest = DeclarationTest;

// The existence declaration without its options, with a right-aligned
// amount box and an underlined link to a second page.
DeclarationType plainType()
{
    DeclarationType t = existenceDeclaration();
    // With no option group left, the window builds neither frmSesso nor optMaschio, and nothing
    // can ever swap the design wording of the labels for a masculine or feminine form.
    t.optionGroups.clear();
    FieldSpec &amount = t.field(QStringLiteral("txtImporto"), 240, 5000, 2000, 315);
    amount.align = Qt::AlignRight;
    amount.bordered = true;
    // clear() has to know the added box by name: the test types 12,50 into it and expects it empty
    // afterwards.
    t.clearOrder << amount.name;
    t.pages << QStringLiteral("picSeconda");
    // No width is given, so the label takes the size of its caption. In the look, false turns bold
    // off and the last true underlines.
    PageLinkSpec link{.name = QStringLiteral("lblAvanti"),
                      .onPage = firstPage(),
                      .place = QPoint(6780, 5820),
                      .tooltip = {},
                      .showsPage = QStringLiteral("picSeconda"),
                      .focusAfter = {},
                      .caption = QStringLiteral("Avanti  >>"),
                      .look = {QStringLiteral("Arial"), 9.75, false, QColor(255, 0, 0), true}};
    // This replaces the whole list, so pageLinks.first() is lblAvanti for a caller that goes on
    // from here.
    t.pageLinks = {link};
    return t;
}

TEST_F(SheetLooksTest, ATypeWithoutOptionsBuildsClearsAndPrints)
{
    DeclarationWindow w(plainType());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.control(QStringLiteral("frmSesso")));
    EXPECT_FALSE(w.control(QStringLiteral("optMaschio")));
    auto *amount = qobject_cast<QLineEdit *>(w.control(QStringLiteral("txtImporto")));
    ASSERT_TRUE(amount);
    // alignment() holds the vertical flag as well, so only the horizontal bits can be compared
    // with AlignRight.
    EXPECT_EQ(amount->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(amount->hasFrame());
    auto *link = qobject_cast<QLabel *>(w.control(QStringLiteral("lblAvanti")));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->font().underline());
    EXPECT_FALSE(link->font().bold());

    QTest::keyClicks(amount, QStringLiteral("12,50"));
    w.clear();
    EXPECT_EQ(amount->text(), QString());
    EXPECT_TRUE(w.printBlank());
    EXPECT_TRUE(w.printFilled());
    // With no option chosen ever, the labels print their design wording.
    EXPECT_TRUE(printer.last().lines().join(' ').contains(QStringLiteral("Il/La sottoscritto/a ")));
}

TEST_F(SheetLooksTest, PageBlocksCanWriteTheDeclarantsWordsThemselves)
{
    // A source made of plain maps stands in for a window. The surname is given in small letters to
    // show that the paragraph prints it in capitals, NERI, while Ada stays as it is.
    MapSource src;
    src.captions = {"lblIo", "lblNasc"};
    src.texts = {{"lblIo", "Il/La sottoscritto/a"},
                 {"lblNasc", "nato/a a"},
                 {"txtCognome", "neri"},
                 {"txtNome", "Ada"},
                 {"txtLuogoNasc", "Como"}};
    const QString own = DeclarantParagraph("La sottoscritta", "nata a").evaluate(src);
    EXPECT_TRUE(own.startsWith(QStringLiteral("La sottoscritta NERI Ada, nata a Como il ")));
    // From the first " il " on, the paragraph must equal the usual one, so the two arguments
    // change the opening words only. The search is case sensitive and wants a space before, so it
    // passes over the "Il/La" at the start.
    EXPECT_EQ(
        own.mid(own.indexOf(QStringLiteral(" il "))),
        DeclarantParagraph().evaluate(src).mid(DeclarantParagraph().evaluate(src).indexOf(QStringLiteral(" il "))));

    PrintRecorder recorder;
    // Each call prints one whole script, from PageSetup to EndDoc, through a fresh Printer into
    // the shared recorder, so last() is the document just run.
    auto lines = [&](const PageScript &s) {
        Printer p(recorder.makeSink());
        runScript(s, p, src);
        return recorder.last().lines();
    };
    const QStringList consent = lines({PageSetup(14), ConsentBlock("La sottoscritta"), EndDoc()});
    EXPECT_EQ(consent.value(0),
              QStringLiteral("La sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));
    // Only the first line carries the given words; the rest must match the consent block of the
    // filled form.
    EXPECT_EQ(consent.mid(1), lines({PageSetup(14), ConsentBlock(Form::Filled), EndDoc()}).mid(1));

    const QStringList intro = lines({PageSetup(14), BlankIntro(QStringLiteral("La sottoscritta ...")), EndDoc()});
    const QStringList usual = lines({PageSetup(14), BlankIntro(), EndDoc()});
    EXPECT_EQ(intro.value(0), QStringLiteral("La sottoscritta ..."));
    EXPECT_EQ(intro.mid(1), usual.mid(1));
}

TEST_F(SheetLooksTest, ATextLinkSetsItsCaptionWithinTheWidthItIsGiven)
{
    DeclarationType t = plainType();
    // A copy, not a reference, so the first link stays as it was; the new name lets control() tell
    // the two labels apart.
    PageLinkSpec wide = t.pageLinks.first();
    wide.name = QStringLiteral("lblAvantiDestra");
    wide.width = 2400;
    wide.align = Qt::AlignRight;
    t.pageLinks << wide;
    DeclarationWindow w(t);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *fitted = qobject_cast<QLabel *>(w.control(QStringLiteral("lblAvanti")));
    auto *right = qobject_cast<QLabel *>(w.control(QStringLiteral("lblAvantiDestra")));
    ASSERT_TRUE(fitted && right);
    // Both start at the one place; the wide one reaches further and keeps
    // its caption at its right end.
    EXPECT_EQ(right->x(), fitted->x());
    EXPECT_GT(right->width(), fitted->width());
    EXPECT_EQ(right->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Without a width of its own the label is exactly as wide as its size hint.
    EXPECT_EQ(fitted->width(), fitted->sizeHint().width());
}

} // namespace
} // namespace zp
