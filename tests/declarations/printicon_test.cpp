// The pressed "Stampa" icon moves by its type's own offset.
#include "declfixture.h"
#include "toolkit/picturebutton.h"
#include "toolkit/twips.h"

namespace zp {
namespace {

using PrintIconTest = DeclarationTest;

// The icon and the caption are separate controls: the signals come from lblStampa, yet it is
// picStampa whose position is measured.
TEST_F(PrintIconTest, PressedPrintIconMovesByItsTypesOffset)
{
    struct Case {
        const char *window;
        int right;
    };
    for (const Case &c : {Case{"frmPolitici", 10}, Case{"frmNascita", 20}}) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = open(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        QWidget *icon = w->control(QStringLiteral("picStampa"));
        auto *caption = qobject_cast<PictureButton *>(w->control(QStringLiteral("lblStampa")));
        ASSERT_TRUE(icon && caption);
        // Taken before the press, so only the shift counts: 10 across and 20 down for frmPolitici,
        // both put through tw(), and none left after the release.
        const QPoint home = icon->pos();
        emit caption->pressed();
        EXPECT_EQ(icon->pos() - home, QPoint(tw(c.right), tw(20)));
        emit caption->released();
        EXPECT_EQ(icon->pos(), home);
        closeWindow(w);
    }
}

} // namespace
} // namespace zp
