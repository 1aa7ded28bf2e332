// The main list opens a declaration from the keyboard: Enter does what a
// double-click does.
#include "shell/mainwindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QListWidget>
#include <QTest>

using namespace zp;

TEST_F(ZpTest, EnterOnTheMainListOpensTheSelectedDeclaration)
{
    const QString main = windowname::main();
    auto *m = qobject_cast<MainWindow *>(WindowRegistry::show(main));
    ASSERT_TRUE(m);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    QListWidget *list = child<QListWidget>(m, "lstCert");
    list->setFocus();
    // Nothing chosen yet: Enter leaves the main window where it is.
    ASSERT_TRUE(list->selectedItems().isEmpty());
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    ASSERT_EQ(WindowRegistry::existing(main), m);

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedItems().size(), 1);
    const QString entry = list->selectedItems().first()->text();
    const QString window = DeclarationRegistry::windowFor(entry);
    ASSERT_FALSE(window.isEmpty());
    QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_FALSE(WindowRegistry::existing(main));
    QWidget *w = WindowRegistry::existing(window);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    w->close();
    settle();
    if (QWidget *back = WindowRegistry::existing(main))
        back->close();
    settle();
}

// A list that opens with nothing selected steps from its top: the first Down,
// Up or Home selects the first entry, End the last; from there the keys step
// as usual. The main list and the law reader's, each freshly opened.
TEST_F(ZpTest, TheFirstKeyInAFreshListStepsFromTheTop)
{
    const struct {
        QString window, list;
    } lists[] = {
        {windowname::main(), QStringLiteral("lstCert")},
        {windowname::law(), QStringLiteral("lstArticoli")},
    };
    const struct {
        Qt::Key key;
        bool last;
    } keys[] = {{Qt::Key_Down, false}, {Qt::Key_Up, false}, {Qt::Key_Home, false}, {Qt::Key_End, true}};
    for (const auto &l : lists) {
        for (const auto &k : keys) {
            SCOPED_TRACE(l.list.toStdString() + " key " + std::to_string(k.key));
            QWidget *w = WindowRegistry::show(l.window);
            ASSERT_TRUE(w);
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            QListWidget *list = child<QListWidget>(w, l.list.toLatin1().constData());
            ASSERT_GT(list->count(), 2);
            list->setFocus();
            ASSERT_TRUE(list->selectedItems().isEmpty());
            QTest::keyClick(list, k.key);
            ASSERT_EQ(list->selectedItems().size(), 1);
            EXPECT_EQ(list->selectedItems().first(), list->item(k.last ? list->count() - 1 : 0));
            EXPECT_EQ(list->currentItem(), list->selectedItems().first());
            if (!k.last) {
                QTest::keyClick(list, Qt::Key_Down);
                EXPECT_EQ(list->currentRow(), 1);
                EXPECT_TRUE(list->currentItem()->isSelected());
                QTest::keyClick(list, Qt::Key_Home);
                EXPECT_EQ(list->currentRow(), 0);
                EXPECT_TRUE(list->currentItem()->isSelected());
            }
            w->close();
            settle();
        }
    }
}
