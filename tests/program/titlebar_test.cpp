// The title-bar buttons each window asks the window manager for: the fixed
// dialogs a title and at most a close button at a size that cannot change,
// the module windows that open maximised a sizable frame with all three
// buttons.
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QTest>

using namespace zp;

namespace {

// Shows windows from the registry one after another and compares the flags and size limits each
// ends up with against the frame a table gives it. The two fixed frames share their checks and
// differ in the close button alone; the sizable one has checks of its own. Each window is closed
// before the next is shown.
enum class Frame { FixedDialog, FixedDialogWithoutClose, Sizable };

} // namespace

TEST_F(ZpTest, EachWindowAsksForTheTitleBarButtonsItsFrameHas)
{
    installDefaultStore();
    const struct {
        QString window;
        Frame frame;
    } windows[] = {
        {windowname::login(), Frame::FixedDialog},
        {windowname::passwordChange(), Frame::FixedDialog},
        {windowname::help(), Frame::FixedDialog},
        {windowname::email(), Frame::FixedDialog},
        {windowname::findCity(), Frame::FixedDialog},
        {windowname::euro(), Frame::FixedDialog},
        {windowname::age(), Frame::FixedDialog},
        {windowname::backupStart(), Frame::FixedDialogWithoutClose},
        {windowname::backupArchive(), Frame::FixedDialogWithoutClose},
        {windowname::backupSettings(), Frame::FixedDialogWithoutClose},
        {windowname::restoreArchive(), Frame::FixedDialogWithoutClose},
        {windowname::restoreSettings(), Frame::FixedDialogWithoutClose},
        {windowname::archive(), Frame::Sizable},
        {windowname::law(), Frame::Sizable},
        {windowname::tools(), Frame::Sizable},
        {QStringLiteral("frmNascita"), Frame::Sizable},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window.toStdString());
        QWidget *shown = WindowRegistry::show(w.window);
        ASSERT_TRUE(shown);
        // The platform window must exist before its flags are read: `windowHandle()` is null for a
        // widget that has none yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        // What the platform window is given, after every change of flags.
        const Qt::WindowFlags f = shown->windowHandle()->flags();
        // Qt has no flag for a fixed size; equal minimum and maximum sizes leave the user nothing
        // to drag.
        const bool fixedSize = shown->minimumSize() == shown->maximumSize();
        if (w.frame == Frame::Sizable) {
            EXPECT_TRUE(f & Qt::WindowMinimizeButtonHint);
            EXPECT_TRUE(f & Qt::WindowMaximizeButtonHint);
            EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
            EXPECT_FALSE(fixedSize);
        } else {
            // Window types share bits, Qt::Dialog containing that of Qt::Window, so a plain `f &
            // Qt::Dialog` would hold for an ordinary window too. The type is masked out and
            // compared whole.
            const Qt::WindowType type = Qt::WindowType(int(f & Qt::WindowType_Mask));
            EXPECT_TRUE(type == Qt::Dialog || type == Qt::Tool) << int(type);
            EXPECT_TRUE(f & Qt::WindowTitleHint);
            EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
            // One check for both fixed frames: the button must be there for FixedDialog and
            // missing for FixedDialogWithoutClose. The cast turns the flag's bit into true or
            // false before comparing.
            EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), w.frame == Frame::FixedDialog);
            EXPECT_TRUE(fixedSize) << shown->minimumWidth() << "x" << shown->minimumHeight() << " to "
                                   << shown->maximumWidth() << "x" << shown->maximumHeight();
        }
        shown->close();
        settle();
    }
}
