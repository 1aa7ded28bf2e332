// Where the focus goes when the user cancels the insufficient-data box: to
// the field the type names, on its page, or nowhere when it names none.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"

namespace zp {
namespace {

using CancelFocusTest = DeclarationTest;

const QString kSecond = QStringLiteral("picDue");

// The birth declaration with a second page holding one more required box.
DeclarationType twoPages()
{
    DeclarationType t = birthDeclaration();
    t.pages << kSecond;
    FieldSpec &f = t.field(QStringLiteral("txtNumIsc"), 240, 240, 2000, 285);
    f.page = kSecond;
    t.required << QStringLiteral("txtNumIsc");
    t.clearOrder << QStringLiteral("txtNumIsc");
    return t;
}

TEST_F(CancelFocusTest, CancelPutsTheFocusWhereTheTypeSays)
{
    struct Case {
        const char *name;
        std::optional<QString> focusAfterCancel; // unset: the type says nothing
        QString expectedFocus;
        QString expectedPage;
    };
    const QList<Case> cases = {
        {"default", std::nullopt, "txtCognome", firstPage()},
        {"own field on the other page", QStringLiteral("txtNumIsc"), "txtNumIsc", kSecond},
        {"own field on the shown page", QStringLiteral("txtQua"), "txtQua", firstPage()},
        {"nowhere", QString(), "txtNome", firstPage()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DeclarationType t = twoPages();
        if (c.focusAfterCancel)
            t.focusAfterCancel = *c.focusAfterCancel;
        auto *w = new DeclarationWindow(t);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->control(QStringLiteral("txtNome"))->setFocus();

        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        EXPECT_EQ(focusName(w), c.expectedFocus);
        EXPECT_EQ(w->currentPage(), c.expectedPage);
        EXPECT_EQ(printer.documents.size(), 0);
        w->close();
        settle();
    }
}

// With no field to go to, the page in view stays, whichever it is.
TEST_F(CancelFocusTest, WithNoFieldTheSecondPageAndItsFocusStay)
{
    DeclarationType t = twoPages();
    t.focusAfterCancel.clear();
    auto *w = new DeclarationWindow(t);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->showPage(kSecond);
    w->control(QStringLiteral("txtNumIsc"))->setFocus();

    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(w->currentPage(), kSecond);
    EXPECT_EQ(focusName(w), QStringLiteral("txtNumIsc"));
    w->close();
    settle();
}

} // namespace
} // namespace zp
