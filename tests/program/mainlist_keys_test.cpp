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
