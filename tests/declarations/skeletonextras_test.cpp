// Skeleton abilities beyond the first declaration types: an option click
// that turns a combo's text into another word, and pointer moves over a
// multi-line box that count as moves over the sheet.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "toolkit/captions.h"

#include <QPointer>

namespace zp {
namespace {

using SkeletonExtrasTest = DeclarationTest;

// The birth declaration with a colour combo whose options narrow its list
// and turn the colour chosen into its light or dark shade.
DeclarationType shadeType()
{
    DeclarationType t = birthDeclaration();
    FieldSpec &combo = t.field(QStringLiteral("cboTinta"), 240, 5000, 2000, 315);
    combo.kind = FieldKind::Combo;
    combo.items = {"rosa", "rosso", "celeste", "blu"};
    t.clearOrder << QStringLiteral("cboTinta");
    t.enterNext.append({QStringLiteral("cboTinta"), QStringLiteral("txtQua")});
    OptionGroupSpec g;
    g.container = QStringLiteral("picTinta");
    g.place = QRect(240, 4600, 1560, 400);
    g.focusAfter.clear();
    g.options = {{QStringLiteral("optChiaro"),
                  QStringLiteral("chiaro"),
                  QPoint(60, 60),
                  {},
                  {{QStringLiteral("cboTinta"), {"rosa", "celeste"}}},
                  {{QStringLiteral("cboTinta"), {{"rosso", "rosa"}, {"blu", "celeste"}, {"rosa", "rosa"}}}}},
                 {QStringLiteral("optScuro"),
                  QStringLiteral("scuro"),
                  QPoint(800, 60),
                  {},
                  {{QStringLiteral("cboTinta"), {"rosso", "blu"}}},
                  {{QStringLiteral("cboTinta"), {{"rosa", "rosso"}, {"celeste", "blu"}, {"rosso", "rosso"}}}}}};
    t.optionGroups.append(g);
    return t;
}

TEST_F(SkeletonExtrasTest, AnOptionClickTurnsTheComboTextByItsTable)
{
    DeclarationWindow w(shadeType());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto *combo = qobject_cast<QComboBox *>(w.control(QStringLiteral("cboTinta")));
    ASSERT_TRUE(combo);
    auto click = [&w](const char *option) {
        QTest::mouseClick(w.control(QString::fromLatin1(option)), Qt::LeftButton, {}, QPoint(5, 5));
    };

    struct Case {
        const char *before, *option, *after;
    };
    const QList<Case> cases = {
        {"rosso", "optChiaro", "rosa"},                                                   // a word of the other kind
        {"rosa", "optChiaro", "rosa"},                                                    // already of the chosen kind
        {"celeste", "optScuro", "blu"}, {"", "optScuro", ""}, {"verde", "optChiaro", ""}, // typed, in no table
        {"Rosso", "optChiaro", ""},                                                       // the match is exact
        {"rosso ", "optChiaro", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.option);
        combo->lineEdit()->setFocus();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QString::fromUtf8(c.before));
        click(c.option);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.after));
        EXPECT_EQ(comboItems(combo),
                  QByteArray(c.option) == "optChiaro" ? QStringList({"rosa", "celeste"})
                                                      : QStringList({"rosso", "blu"}));
    }
    // The group sends the focus nowhere; Vuota empties the text, not the list.
    EXPECT_EQ(focusName(&w), QStringLiteral("optChiaro"));
    w.clear();
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(comboItems(combo), QStringList({"rosa", "celeste"}));
}

TEST_F(SkeletonExtrasTest, MovesOverAMultiLineBoxCountAsMovesOverTheSheet)
{
    DeclarationType t = birthDeclaration();
    FieldSpec &note = t.field(QStringLiteral("txtNote"), 240, 5000, 4000, 900);
    note.kind = FieldKind::MultiLine;
    t.hoverSurfaces << QStringLiteral("txtNote");
    auto *w = new DeclarationWindow(t);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtNote")));
    ASSERT_TRUE(box);

    QTest::mouseMove(w->control(QStringLiteral("lblStampa")), QPoint(5, 5));
    EXPECT_EQ(textColour(w->control(QStringLiteral("lblStampa"))), QColor(255, 0, 0));
    QTest::mouseMove(box->viewport(), QPoint(8, 8));
    EXPECT_EQ(textColour(w->control(QStringLiteral("lblStampa"))), QColor(0, 0, 0));

    // A pressed close icon closes the window on the next move over the box.
    QPointer<DeclarationWindow> alive(w);
    QTest::mousePress(w->control(QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(box->viewport(), QPoint(12, 12));
    settle();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
} // namespace zp
