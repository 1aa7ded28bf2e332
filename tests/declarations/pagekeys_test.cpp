// Every declaration of two sheet pages can be filled from the keyboard
// alone: Tab leads from a page's last box to its page link, and Enter or the
// space bar on the link turns the page.
#include "declarations/catalogue/catalogue.h"
#include "declarations/declfixture.h"

#include <QApplication>

namespace zp {
namespace {

using PageKeysTest = DeclarationTest;

QString focusedName()
{
    QWidget *f = QApplication::focusWidget();
    if (f && qobject_cast<QComboBox *>(f->parentWidget()))
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}

TEST_F(PageKeysTest, TabReachesThePageLinkAndTheKeyTurnsThePage)
{
    int tried = 0;
    for (const DeclarationType &t : allDeclarationTypes()) {
        if (t.pageLinks.isEmpty())
            continue;
        SCOPED_TRACE(t.windowName.toStdString());
        ++tried;
        DeclarationWindow *w = open(t.windowName);
        ASSERT_TRUE(w);
        for (const PageLinkSpec &link : t.pageLinks) {
            SCOPED_TRACE(link.name.toStdString());
            w->showPage(link.onPage);
            QString last;
            for (const FieldSpec &f : t.fields)
                if (f.page == link.onPage)
                    last = f.name;
            ASSERT_FALSE(last.isEmpty());
            w->control(last)->setFocus();
            ASSERT_EQ(focusedName(), last);
            // A multi-line box keeps Tab for itself only when typing; the
            // window's Tab leaves it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(focusedName(), link.name);
            QTest::keyClick(QApplication::focusWidget(), link.forward ? Qt::Key_Return : Qt::Key_Space);
            settle();
            EXPECT_EQ(w->currentPage(), link.showsPage);
            if (!link.focusAfter.isEmpty()) {
                EXPECT_EQ(focusedName(), link.focusAfter);
            }
        }
        w->close();
        settle();
    }
    EXPECT_GE(tried, 3);
}

} // namespace
} // namespace zp
