// Picture buttons the keyboard can reach: Tab stops on them, a dotted frame
// shows the focus, Enter and the space bar work them as a click does.
#include "support/focusframe.h"
#include "support/testenv.h"
#include "toolkit/picturebutton.h"

#include <QImage>
#include <QLineEdit>
#include <QTest>

using namespace zp;

namespace {

struct Form {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    PictureButton *button = new PictureButton(&window, PictureButton::Press::None);
    QLineEdit *after = new QLineEdit(&window);
    int released = 0;
    int clicked = 0;

    explicit Form(bool reachable)
    {
        window.resize(300, 100);
        box->setGeometry(10, 10, 100, 20);
        button->setGeometry(120, 10, 40, 40);
        QPixmap p(40, 40);
        p.fill(Qt::white);
        button->setPixmaps(p);
        after->setGeometry(170, 10, 100, 20);
        button->setKeyboardReachable(reachable);
        QObject::connect(button, &PictureButton::released, [this] { ++released; });
        QObject::connect(button, &PictureButton::clicked, [this] { ++clicked; });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        box->setFocus();
    }
};

} // namespace

TEST_F(ZpTest, KeyboardReachablePictureButtonTakesTabAndWorksWithEnterAndSpace)
{
    Form f(true);
    EXPECT_FALSE(showsFocusFrame(f.button));
    QTest::keyClick(f.box, Qt::Key_Tab);
    ASSERT_TRUE(f.button->hasFocus());
    EXPECT_TRUE(showsFocusFrame(f.button));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int clicks;
    } cases[] = {
        {Qt::Key_Return, {}, 1}, {Qt::Key_Enter, Qt::KeypadModifier, 1},   {Qt::Key_Space, {}, 1},
        {Qt::Key_A, {}, 0},      {Qt::Key_Return, Qt::ControlModifier, 0}, {Qt::Key_Space, Qt::AltModifier, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.key));
        f.released = f.clicked = 0;
        QTest::keyClick(f.button, c.key, c.mods);
        EXPECT_EQ(f.released, c.clicks);
        EXPECT_EQ(f.clicked, c.clicks);
    }
    QTest::keyClick(f.button, Qt::Key_Tab);
    EXPECT_TRUE(f.after->hasFocus());
    EXPECT_FALSE(showsFocusFrame(f.button));
}

TEST_F(ZpTest, PictureButtonStaysOutOfTheKeyboardsWayUnlessAsked)
{
    Form f(false);
    QTest::keyClick(f.box, Qt::Key_Tab);
    EXPECT_TRUE(f.after->hasFocus());
    f.button->setFocus();
    QTest::keyClick(f.button, Qt::Key_Return);
    EXPECT_EQ(f.clicked, 0);
    // The mouse works it either way.
    QTest::mouseClick(f.button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.clicked, 1);
}
