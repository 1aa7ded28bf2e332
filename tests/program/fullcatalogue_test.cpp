// The main list and the catalogue match one to one: every entry of the
// list opens a declaration window of the catalogue, and every type of the
// catalogue has its entry.
#include "declarations/catalogue/catalogue.h"
#include "declarations/window/declarationwindow.h"
#include "shell/mainwindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QListWidget>
#include <QSet>
#include <QTest>

namespace zp {
namespace {

using FullCatalogueTest = ZpTest;

// Expected size of the list, of the map from texts to windows and of the set of opened windows, so
// a new declaration type means raising it here.
constexpr int kTypes = 43;

TEST_F(FullCatalogueTest, EveryEntryOfTheMainListOpensADeclarationOfTheCatalogue)
{
    const QList<DeclarationType> types = allDeclarationTypes();

    const QStringList entries = mainListTexts();
    ASSERT_EQ(entries.size(), kTypes);
    QHash<QString, QString> windowOf; // list text -> window
    for (const DeclarationType &t : types) {
        EXPECT_TRUE(entries.contains(t.listText)) << "no entry for " << t.windowName.toStdString();
        EXPECT_FALSE(windowOf.contains(t.listText)) << "two types for " << t.listText.toStdString();
        windowOf.insert(t.listText, t.windowName);
    }
    // Inserting a key that is already there replaces its value, so two types sharing a list text
    // would leave the map one short.
    EXPECT_EQ(windowOf.size(), kTypes);

    const QString main = windowname::main();
    QSet<QString> opened;
    for (int row = 0; row < entries.size(); ++row) {
        SCOPED_TRACE(entries.at(row).toStdString());
        // Looked up anew for each row, because opening a declaration takes the main window away.
        auto *m = qobject_cast<MainWindow *>(WindowRegistry::show(main));
        ASSERT_TRUE(m);
        settle();
        QListWidget *list = child<QListWidget>(m, "lstCert");
        ASSERT_EQ(list->count(), kTypes);
        EXPECT_EQ(list->item(row)->text(), entries.at(row));
        list->scrollToItem(list->item(row));
        // The rectangle depends on the scroll position and is in viewport coordinates, so the row
        // is scrolled into view first and the clicks go to the viewport.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        settle();
        const QString window = windowOf.value(entries.at(row));
        // A missing type is reported without ending the test; closing the main window here lets
        // the next row start from the same state.
        if (window.isEmpty()) {
            ADD_FAILURE() << "the catalogue has no type for this entry";
            m->close();
            settle();
            continue;
        }
        EXPECT_FALSE(WindowRegistry::existing(main));
        auto *w = qobject_cast<DeclarationWindow *>(WindowRegistry::existing(window));
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->type().listText, entries.at(row));
        opened.insert(window);
        w->close();
        settle();
        QWidget *back = WindowRegistry::existing(main);
        ASSERT_TRUE(back);
        back->close();
        settle();
    }
    // A set counts a window once, so the sizes agree only if the entries opened that many
    // different windows.
    EXPECT_EQ(opened.size(), kTypes);
}

} // namespace
} // namespace zp
