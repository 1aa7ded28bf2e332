// Skeleton features that the later declaration types build on: further
// sheet pages with their switching pictures, and the named hooks.
#include "declfixture.h"

#include "declarations/catalogue/catalogue.h"

namespace zp {
namespace {

using SkeletonTest = DeclarationTest;

DeclarationType twoPageType(QStringList *calls)
{
    DeclarationType t = birthDeclaration();
    t.pages << QStringLiteral("picDue");
    FieldSpec &f = t.field(QStringLiteral("txtNumIsc"), 240, 240, 2000, 285);
    f.page = QStringLiteral("picDue");
    f.bordered = true;
    t.pageLinks.append({QStringLiteral("imgGoUp"), kFirstPage, QPoint(7440, 5700), QStringLiteral(" Avanti "),
                        QStringLiteral("picDue"), QStringLiteral("txtNumIsc"), false, true});
    t.pageLinks.append({QStringLiteral("imgTorna"), QStringLiteral("picDue"), QPoint(60, 5700),
                        QStringLiteral(" Indietro "), kFirstPage, QString(), true, false});
    t.clearOrder << QStringLiteral("txtNumIsc");
    t.clearShowsFirstPage = true;
    t.hooks.cleared = [calls](DeclarationWindow &) { calls->append(QStringLiteral("cleared")); };
    t.hooks.closing = [calls](DeclarationWindow &w) { calls->append(QStringLiteral("closing ") + w.text(QStringLiteral("txtNumIsc"))); };
    return t;
}

TEST_F(SkeletonTest, PicturesSwitchTheSheetPagesAndVuotaBringsTheFirstBack)
{
    QStringList calls;
    auto *w = new DeclarationWindow(twoPageType(&calls));
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->currentPage(), kFirstPage);
    EXPECT_TRUE(w->control(QStringLiteral("picDue"))->isHidden());

    QTest::mouseClick(w->control(QStringLiteral("imgGoUp")), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->currentPage(), QStringLiteral("picDue"));
    EXPECT_TRUE(w->control(QStringLiteral("Picture1"))->isHidden());
    EXPECT_EQ(focusName(w), QStringLiteral("txtNumIsc"));

    // Back on the release of any button, setting no focus.
    QTest::mousePress(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->currentPage(), kFirstPage);

    // A field of the hidden page is written all the same.
    w->setText(QStringLiteral("txtNumIsc"), QStringLiteral("123"));
    QTest::mouseClick(w->control(QStringLiteral("imgGoUp")), Qt::LeftButton, {}, QPoint(5, 5));
    w->clear();
    EXPECT_EQ(w->currentPage(), kFirstPage);
    EXPECT_EQ(w->text(QStringLiteral("txtNumIsc")), QString());
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    EXPECT_EQ(calls, QStringList({"cleared"}));

    // Cancel in the insufficient-data box brings the surname's page back.
    QTest::mouseClick(w->control(QStringLiteral("imgGoUp")), Qt::LeftButton, {}, QPoint(5, 5));
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(w->currentPage(), kFirstPage);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    w->setText(QStringLiteral("txtNumIsc"), QStringLiteral("9"));
    w->close();
    settle();
    EXPECT_EQ(calls.last(), QStringLiteral("closing 9"));
}

TEST_F(SkeletonTest, ATypeMayBringItsOwnPrintCommand)
{
    DeclarationType t = birthDeclaration();
    int own = 0;
    t.hooks.printCommand = [&own](DeclarationWindow &w) {
        ++own;
        EXPECT_TRUE(w.requiredFieldMissing());
    };
    DeclarationWindow w(t);
    QTest::mouseClick(w.control(QStringLiteral("picStampa")), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(fake.messages.isEmpty());
}

} // namespace
} // namespace zp
