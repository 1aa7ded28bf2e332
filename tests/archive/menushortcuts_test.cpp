// A menu's shortcut does what the menu says even while a text box has the
// focus: the box's own editing keys (Ctrl+U deletes the line) give way.
#include "archive/archivewindow.h"
#include "support/people.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace zp {
namespace {

using F = ArchiveField;

class MenuShortcutsTest : public ZpTest
{ };

TEST_F(MenuShortcutsTest, MenuKeysWinOverTheFocusedBoxsEditingKeys)
{
    writeProgramFile("Archivio.zlv",
                     person("Primo", "Anna").bytes() + person("Secondo", "Bruno").bytes()
                         + person("Terzo", "Carla").bytes());
    auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    auto *position = w->findChild<QLabel *>("lblPosizione");
    surname->setFocus();
    surname->setText("Verdi");
    surname->setCursorPosition(2);

    struct Case {
        Qt::Key key;
        const char *position, *surname;
    };
    const Case cases[] = {
        {Qt::Key_U, " 3", "Terzo"},   // last record; the box's own Ctrl+U empties the line
        {Qt::Key_U, " 3", "Terzo"},   // a second press changes nothing either
        {Qt::Key_M, " 1", "Primo"},   // first record
        {Qt::Key_O, " 2", "Secondo"}, // next
        {Qt::Key_R, " 1", "Primo"},   // previous
    };
    for (const Case &c : cases) {
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::ControlModifier);
        EXPECT_EQ(position->text(), c.position) << QKeySequence(c.key | Qt::ControlModifier).toString().toStdString();
        EXPECT_EQ(surname->text(), c.surname);
        EXPECT_EQ(w->boxText(F::GivenName).isEmpty(), false);
        EXPECT_EQ(QApplication::focusWidget(), surname);
    }
}

// Which keys a text box claims depends on the desktop (Ctrl+U only under
// X11 key bindings); Ctrl+Z is a line edit's undo everywhere. A menu item
// given that key still gets it.
TEST_F(MenuShortcutsTest, AMenuItemOnABoxsOwnKeyGetsTheKey)
{
    auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    int runs = 0;
    QAction *extra = w->findChild<QMenu *>("mnuVisualizza")->addAction("extra");
    extra->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QObject::connect(extra, &QAction::triggered, [&] { ++runs; });
    auto *surname = qobject_cast<QLineEdit *>(w->box(F::Surname));
    surname->setFocus();
    QTest::keyClicks(surname, "Verdi");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(surname->text(), "Verdi");
    // Without the item the key is the box's own again.
    extra->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(surname->text(), "");
}

} // namespace
} // namespace zp
