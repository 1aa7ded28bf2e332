// From the main window to each declaration window and back.
#include "declarations/catalogue/catalogue.h"
#include "declarations/window/declarationwindow.h"
#include "shell/mainwindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QListWidget>
#include <QTest>

namespace zp {
namespace {

using RoadTest = ZpTest;

// Walks each declaration type from its row in the main list to its window and back, with real
// mouse events. The declaration window must take the main window's place, and a press and release
// on its close caption must bring the main window back. Each round closes the main window at its
// end, so the next one opens it afresh.
TEST_F(RoadTest, EveryTypeOpensFromTheMainListAndClosesBackToIt)
{
    const QString main = windowname::main();
    for (const DeclarationType &t : allDeclarationTypes()) {
        SCOPED_TRACE(t.windowName.toStdString());
        auto *m = qobject_cast<MainWindow *>(WindowRegistry::show(main));
        ASSERT_TRUE(m);
        settle();
        QListWidget *list = child<QListWidget>(m, "lstCert");
        // The row found in the texts is used as the row of the widget, so both must have the same
        // order. A text not found gives -1 and stops the test.
        const int row = int(mainListTexts().indexOf(t.listText));
        ASSERT_GE(row, 0);
        // Scrolling comes before the rectangle is read, since a row out of view would put the
        // click outside the viewport.
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();
        auto *w = qobject_cast<DeclarationWindow *>(WindowRegistry::existing(t.windowName));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(WindowRegistry::existing(main));

        QWidget *caption = w->control(QStringLiteral("lblClose"));
        QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(5, 5));
        settle();
        EXPECT_FALSE(WindowRegistry::existing(t.windowName));
        QWidget *back = WindowRegistry::existing(main);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isVisible());
        back->close();
        settle();
    }
}

} // namespace
} // namespace zp
