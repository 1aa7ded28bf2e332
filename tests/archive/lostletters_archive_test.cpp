// The line that says letters were left out of a box goes with the record it
// spoke of: another record shown, or a new one begun, replaces the box's
// text.
#include "archivefixture.h"
#include "platform/widgets/lostletters.h"

#include <QPointer>

namespace zp {
namespace {

using LostLettersArchiveTest = ArchiveTest;

TEST_F(LostLettersArchiveTest, TheLineGoesWithTheRecordItSpokeOf)
{
    writeArchive({"A", "B"});
    ArchiveWindow *w = open();
    for (const char *action : {"mnuSuccessivo", "mnuSuccessivo", "mnuPrecedente", "mnuNuovo"}) {
        SCOPED_TRACE(action);
        QWidget *surname = w->box(F::Surname);
        surname->setFocus();
        tellLetterLeftOut(surname);
        const QPointer<LostLettersNotice> notice = w->findChild<LostLettersNotice *>();
        ASSERT_TRUE(notice);
        ASSERT_TRUE(notice->isVisible());
        trigger(w, action);
        settle();
        EXPECT_TRUE(notice.isNull());
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}

} // namespace
} // namespace zp
