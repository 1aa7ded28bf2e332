// Qt's own inline completion of editable combo boxes would finish what the
// user types into a listed entry ("1" becoming "10"). No combo of the program
// has it: a box that completes does so by a rule of the program's own.
#include "support/testenv.h"
#include "toolkit/registry.h"

#include <QComboBox>

using namespace zp;

class ComboCompletionTest : public ZpTest
{ };

TEST_F(ComboCompletionTest, NoEditableComboOfAnyWindowUsesQtCompletion)
{
    QStringList names = WindowRegistry::names();
    names.sort();
    ASSERT_GT(names.size(), 20);
    int editable = 0;
    for (const QString &name : names) {
        QWidget *w = WindowRegistry::instance(name);
        if (!w)
            continue;
        for (QComboBox *c : w->findChildren<QComboBox *>()) {
            if (!c->isEditable())
                continue;
            ++editable;
            EXPECT_EQ(c->completer(), nullptr) << name.toStdString() << " " << c->objectName().toStdString();
        }
        WindowRegistry::closeAll();
        settle();
    }
    EXPECT_GT(editable, 3);
}
