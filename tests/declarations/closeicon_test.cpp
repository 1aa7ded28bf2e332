// The close icon of a declaration window, clicked as the window system
// delivers a click (press and release at one place, no move between):
// the window closes on the click itself.
#include "declfixture.h"
#include "toolkit/windownames.h"

#include <QPointer>
#include <QWindow>

namespace zp {
namespace {

class CloseIconTest : public DeclarationTest
{ };

TEST_F(CloseIconTest, AClickWithoutMovingClosesTheWindow)
{
    for (const char *target : {"picClose01", "lblClose"}) {
        SCOPED_TRACE(target);
        DeclarationWindow *w = open(QStringLiteral("frmNascita"));
        ASSERT_TRUE(w);
        QPointer<DeclarationWindow> alive(w);
        QWidget *icon = w->control(QString::fromLatin1(target));
        const QPoint at = icon->mapTo(w, icon->rect().center());
        QWindow *window = w->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        settle();
        EXPECT_TRUE(closed(QStringLiteral("frmNascita")));
        EXPECT_TRUE(alive.isNull() || !alive->isVisible());
        WindowRegistry::close(windowname::main());
        settle();
    }
}

} // namespace
} // namespace zp
