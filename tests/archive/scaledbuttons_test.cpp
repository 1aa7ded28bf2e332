// Picture buttons of a window stretched to a larger screen act on the first
// click and stay where the stretching put them.
#include "archive/archivewindow.h"
#include "support/testenv.h"
#include "toolkit/picturebutton.h"
#include "toolkit/registry.h"
#include "toolkit/scaling.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QTest>

namespace zp {
namespace {

class ScaledButtonsTest : public ZpTest
{ };

TEST_F(ScaledButtonsTest, ButtonsOfAWindowScaledBy1Point6ActOnTheFirstClickAndStayInPlace)
{
    auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    ASSERT_TRUE(w);
    settle();
    scaleFormToScreen(w, QSize(1280, 960));
    settle();
    w->setBoxText(ArchiveField::Surname, "Rossi");

    struct Case {
        const char *button, *title;
    };
    for (const Case c : {Case{"imgSalva", "Zelvano Pro - Salvataggio terminato"}, Case{"imgNuovo", nullptr}}) {
        SCOPED_TRACE(c.button);
        auto *b = w->findChild<PictureButton *>(c.button);
        ASSERT_TRUE(b);
        const QPoint place = b->pos();
        ASSERT_NE(place, b->designPlace()); // the window really was stretched
        fake.messages.clear();
        // The pointer stays where it went down; the picture moves under it.
        const QPoint pointer = b->mapToGlobal(b->rect().center());
        QTest::mousePress(b, Qt::LeftButton, {}, b->mapFromGlobal(pointer));
        EXPECT_EQ(b->pos(), place + QPoint(tw(20), tw(20)));
        QTest::mouseRelease(b, Qt::LeftButton, {}, b->mapFromGlobal(pointer));
        EXPECT_EQ(b->pos(), place);
        if (c.title) {
            EXPECT_EQ(fake.lastTitle(), c.title);
        }
    }
    // Nuovo acted too: the boxes are empty for a new person.
    EXPECT_EQ(w->windowTitle(), "Zelvano Pro - Inserimento nuova scheda");
    EXPECT_EQ(w->boxText(ArchiveField::Surname), "");
}

} // namespace
} // namespace zp
