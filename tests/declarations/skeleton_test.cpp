// Skeleton features that the later declaration types build on: further
// sheet pages with their switching pictures or text links, labels with a
// look of their own and rectangles on a page.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "toolkit/captions.h"
#include "toolkit/twips.h"

#include <QFontMetrics>

namespace zp {
namespace {

using SkeletonTest = DeclarationTest;

// The birth declaration with a second page, picDue, that holds one box. One picture link leads
// there and another leads back, and the two differ in where they send the focus and in which mouse
// action they obey.
DeclarationType twoPageType()
{
    // t is a copy, so the changes below reach no other test that asks for the birth declaration.
    DeclarationType t = birthDeclaration();
    t.pages << QStringLiteral("picDue");
    FieldSpec &f = t.field(QStringLiteral("txtNumIsc"), 240, 240, 2000, 285);
    // The page is set after the field is made. The reference belongs to t's own list, so finish
    // with it before adding another field.
    f.page = QStringLiteral("picDue");
    f.bordered = true;
    // The values go by position, so they must keep the member order of PageLinkSpec. Here the
    // sixth names the box that gets the focus after the switch; the empty caption near the end
    // makes this a picture link, not a text one.
    t.pageLinks.append({QStringLiteral("imgGoUp"),
                        firstPage(),
                        QPoint(7440, 5700),
                        QStringLiteral(" Avanti "),
                        QStringLiteral("picDue"),
                        QStringLiteral("txtNumIsc"),
                        false,
                        true,
                        QString(),
                        {}});
    // The sixth value is empty, so going back sets no focus, and the two flags are the reverse of
    // those above. The test works this link with the right button.
    t.pageLinks.append({QStringLiteral("imgTorna"),
                        QStringLiteral("picDue"),
                        QPoint(60, 5700),
                        QStringLiteral(" Indietro "),
                        firstPage(),
                        QString(),
                        true,
                        false,
                        QString(),
                        {}});
    t.clearOrder << QStringLiteral("txtNumIsc");
    // Emptying the boxes alone would leave the user on picDue; with this set, clear() also returns
    // to the first page.
    t.clearShowsFirstPage = true;
    return t;
}

TEST_F(SkeletonTest, PicturesSwitchTheSheetPagesAndVuotaBringsTheFirstBack)
{
    // The window must live on the heap, because WA_DeleteOnClose deletes it when it is closed at
    // the end.
    auto *w = new DeclarationWindow(twoPageType());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->currentPage(), firstPage());
    // isHidden() asks about the page itself; isVisible() would also be false for a page whose
    // window is not shown.
    EXPECT_TRUE(w->control(QStringLiteral("picDue"))->isHidden());

    click(w, QStringLiteral("imgGoUp"));
    EXPECT_EQ(w->currentPage(), QStringLiteral("picDue"));
    EXPECT_TRUE(w->control(QStringLiteral("Picture1"))->isHidden());
    EXPECT_EQ(focusName(w), QStringLiteral("txtNumIsc"));

    // Back on the release of any button, setting no focus.
    QTest::mousePress(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->currentPage(), firstPage());

    // A field of the hidden page is written all the same.
    w->setText(QStringLiteral("txtNumIsc"), QStringLiteral("123"));
    // The second page is brought up first, so that the return to the first page can only come from
    // clear().
    click(w, QStringLiteral("imgGoUp"));
    w->clear();
    EXPECT_EQ(w->currentPage(), firstPage());
    EXPECT_EQ(w->text(QStringLiteral("txtNumIsc")), QString());
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    // Cancel in the insufficient-data box brings the surname's page back.
    click(w, QStringLiteral("imgGoUp"));
    // The answer must be waiting before printCommand() asks. The sheet was emptied just above,
    // which is what brings the insufficient-data box up.
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(w->currentPage(), firstPage());
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    // Closing also gives the window up for deletion, so w must not be used after this.
    w->close();
    settle();
}

TEST_F(SkeletonTest, TextLinksSwitchThePagesWithTheirOwnCaptionFontAndColour)
{
    DeclarationType t = birthDeclaration();
    t.pages << QStringLiteral("picDue");
    t.field(QStringLiteral("txtAltro"), 240, 240, 2000, 285).page = QStringLiteral("picDue");
    // Family, size in points, bold, colour and underline, in that order; nullopt leaves the
    // underline to the label's style.
    const TextLook red{QStringLiteral("Courier New"), 12, true, QColor(255, 0, 0), std::nullopt};
    t.pageLinks.append({.name = QStringLiteral("lblAvanti"),
                        .onPage = firstPage(),
                        .place = QPoint(6600, 5700),
                        .tooltip = {},
                        .showsPage = QStringLiteral("picDue"),
                        .focusAfter = QStringLiteral("txtAltro"),
                        .caption = QStringLiteral("Avanti  >>"),
                        .look = red});
    t.pageLinks.append({.name = QStringLiteral("lblIndietro"),
                        .onPage = QStringLiteral("picDue"),
                        .place = QPoint(6600, 5700),
                        .tooltip = {},
                        .showsPage = firstPage(),
                        .focusAfter = QStringLiteral("txtCognome"),
                        .caption = QStringLiteral("<<  Indietro"),
                        .look = {}});
    DeclarationWindow w(t);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    auto *ahead = qobject_cast<QLabel *>(w.control(QStringLiteral("lblAvanti")));
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->text(), QStringLiteral("Avanti  >>"));
    EXPECT_EQ(ahead->font().family(), QStringLiteral("Courier New"));
    // 12 points at 96 dots per inch are 12 x 96 / 72 = 16 pixels.
    EXPECT_EQ(ahead->font().pixelSize(), 16);
    EXPECT_TRUE(ahead->font().bold());
    EXPECT_EQ(textColour(ahead), QColor(255, 0, 0));
    EXPECT_EQ(ahead->pos(), QPoint(tw(6600), tw(5700)));
    EXPECT_GE(ahead->width(), QFontMetrics(ahead->font()).horizontalAdvance(ahead->text()));
    // Nothing of its own: the sheet's wording font, in black.
    auto *back = qobject_cast<QLabel *>(w.control(QStringLiteral("lblIndietro")));
    ASSERT_TRUE(back);
    // Compared with a label of the same sheet and not with a named font, so the check still holds
    // if the wording style changes.
    EXPECT_EQ(back->font(), w.control(QStringLiteral("lblIo"))->font());
    EXPECT_EQ(textColour(back), QColor(0, 0, 0));

    QTest::mouseClick(ahead, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.currentPage(), QStringLiteral("picDue"));
    EXPECT_EQ(focusName(&w), QStringLiteral("txtAltro"));
    // This link lies on picDue, so it can be clicked only after the first one has brought that
    // page up.
    QTest::mouseClick(back, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.currentPage(), firstPage());
    EXPECT_EQ(focusName(&w), QStringLiteral("txtCognome"));
}

TEST_F(SkeletonTest, ALabelMayHaveItsOwnFontAndColourOverItsStyle)
{
    DeclarationType t = birthDeclaration();
    struct Case {
        QString name;
        TextLook look;
    };
    // A look that sets all but the underline, one that sets only the size, and one that sets
    // nothing. An empty family, an invalid colour and nullopt each mean that the style's own value
    // stays.
    const QList<Case> cases = {
        {QStringLiteral("lblTutto"), {QStringLiteral("Courier New"), 14, false, QColor(0, 128, 0), std::nullopt}},
        {QStringLiteral("lblSoloPunti"), {QString(), 6, std::nullopt, QColor(), std::nullopt}},
        {QStringLiteral("lblNiente"), {}},
    };
    for (const Case &c : cases)
        t.label(c.name, QStringLiteral("testo"), 240, 5900).look = c.look;
    // label() adds at the end of the list, so labels.last() on the next line is this very label.
    t.label(QStringLiteral("lblTitoloRosso"), QStringLiteral("titolo"), 240, 5600).style = LabelStyle::Title;
    t.labels.last().look.colour = QColor(255, 0, 0);
    // The window is never shown: fonts and colours must already be in place once it is built.
    DeclarationWindow w(t);
    const QFont wording = w.control(QStringLiteral("lblIo"))->font();

    const QWidget *all = w.control(QStringLiteral("lblTutto"));
    EXPECT_EQ(all->font().family(), QStringLiteral("Courier New"));
    // 14 points come to 18.67 pixels at 96 dots per inch, so the expected value is left to ptToPx
    // and its rounding.
    EXPECT_EQ(all->font().pixelSize(), ptToPx(14));
    EXPECT_FALSE(all->font().bold()); // the wording style is bold: off by its own weight
    EXPECT_EQ(textColour(all), QColor(0, 128, 0));

    const QWidget *size = w.control(QStringLiteral("lblSoloPunti"));
    EXPECT_EQ(size->font().family(), wording.family());
    EXPECT_EQ(size->font().pixelSize(), ptToPx(6));
    EXPECT_EQ(size->font().bold(), wording.bold());
    EXPECT_EQ(textColour(size), textColour(w.control(QStringLiteral("lblIo"))));

    EXPECT_EQ(w.control(QStringLiteral("lblNiente"))->font(), wording);
    // A colour of its own wins over the title's navy blue.
    EXPECT_EQ(textColour(w.control(QStringLiteral("lblTitoloRosso"))), QColor(255, 0, 0));
    // The untouched title stays navy, which shows that the red above comes from that label's own
    // colour.
    EXPECT_EQ(textColour(w.control(QStringLiteral("lblTitolo"))), QColor(0, 0, 128));
}

TEST_F(SkeletonTest, RectanglesAreDrawnOnTheirOwnPage)
{
    DeclarationType t = birthDeclaration();
    t.pages << QStringLiteral("picDue");
    // Clear of every control of the first page: the bottom left corner.
    t.rectangle(150, 6000, 1500, 195).colour = QColor(0, 0, 255);
    // The same place on the other page, with no colour set: it must come out black, and the blue
    // one must not show there.
    t.rectangle(150, 6000, 1500, 195, QStringLiteral("picDue"));
    DeclarationWindow w(t);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.showPage(QStringLiteral("picDue"));
    // Each page is grabbed while it is the one on show. The points below are used as image pixels,
    // which holds at a device pixel ratio of 1.
    const QImage second = w.control(QStringLiteral("picDue"))->grab().toImage();
    w.showPage(firstPage());
    const QImage first = w.control(firstPage())->grab().toImage();

    // QRect's right and bottom are the last pixels inside it, so the outline must lie wholly
    // within r. At 15 twips to a pixel r starts at 10,400 and is 100 x 13, which puts its bottom
    // right corner at 109,412.
    const QRect r = twRect(150, 6000, 1500, 195);
    for (const auto &[image, colour] : {std::pair{first, QColor(0, 0, 255)}, std::pair{second, QColor(0, 0, 0)}}) {
        // Every corner and the middle of every edge; white inside and outside.
        for (const QPoint &p :
             {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), QPoint(r.center().x(), r.top()),
              QPoint(r.center().x(), r.bottom()), QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y())})
            EXPECT_EQ(image.pixelColor(p), colour) << p.x() << "," << p.y();
        // The middle, 59,406 by the same numbers, shows that the rectangle is not filled; the
        // point two pixels past the corner, 111,414, shows that it does not spill over.
        EXPECT_EQ(image.pixelColor(r.center()), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(r.bottomRight() + QPoint(2, 2)), QColor(Qt::white));
    }
}

} // namespace
} // namespace zp
