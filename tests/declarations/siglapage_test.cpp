// A province left half typed on one sheet page, and Stampa asked from
// another: in every declaration with a province box and more than one
// page, by every way Stampa is asked, the province's page comes back with
// the focus in its box, so that the next letter lands there.
#include "declarations/catalogue/catalogue.h"
#include "declarations/declfixture.h"

#include <functional>

namespace zp {
namespace {

using SiglaPageTest = DeclarationTest;

TEST_F(SiglaPageTest, StampaFromAnotherPageShowsTheHalfTypedProvince)
{
    const struct {
        const char *how;
        std::function<void(DeclarationWindow *)> ask;
    } asks[] = {
        {"a click on the icon",
         [](DeclarationWindow *w) { QTest::mouseClick(w->control(u"picStampa"_qs), Qt::LeftButton); }},
        {"a click on the caption",
         [](DeclarationWindow *w) { QTest::mouseClick(w->control(u"lblStampa"_qs), Qt::LeftButton); }},
        {"Enter on the icon",
         [](DeclarationWindow *w) {
             w->control(u"picStampa"_qs)->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w->control(u"picStampa"_qs), Qt::Key_Return);
         }},
    };
    int cases = 0;
    for (const DeclarationType &t : allDeclarationTypes())
        for (const FieldSpec &f : t.fields)
            for (const QString &page : t.pages) {
                if (!f.sigla || page == f.page)
                    continue;
                for (const auto &a : asks) {
                    SCOPED_TRACE(t.windowName.toStdString() + " " + f.name.toStdString() + " from " + page.toStdString()
                                 + " by " + a.how);
                    ++cases;
                    DeclarationWindow *w = open(t.windowName);
                    ASSERT_TRUE(w);
                    w->showPage(f.page);
                    auto *box = edit(w, f.name);
                    ASSERT_TRUE(box);
                    box->setFocus();
                    QTest::keyClick(box, Qt::Key_R);
                    w->showPage(page);
                    settle();
                    ASSERT_FALSE(box->isVisible());
                    fake.messages.clear();
                    const qsizetype printed = printer.documents.size();
                    a.ask(w);
                    settle();
                    ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
                    EXPECT_TRUE(fake.lastText().contains(u"\"R\" non è la sigla di una provincia"_qs))
                        << fake.lastText().toStdString();
                    EXPECT_EQ(w->currentPage(), f.page);
                    EXPECT_TRUE(box->isVisible());
                    EXPECT_TRUE(box->hasFocus());
                    EXPECT_EQ(printer.documents.size(), printed);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
                    EXPECT_EQ(box->text(), u"RM"_qs);
                    closeWindow(w);
                }
            }
    // The two-page declarations with a province box are there to be tried.
    EXPECT_GT(cases, 0);
}

} // namespace
} // namespace zp
