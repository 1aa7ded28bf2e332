// Picture buttons the keyboard can reach: Tab stops on them, a dotted frame
// shows the focus, Enter and the space bar work them as a click does.
#include "support/focusframe.h"
#include "support/testenv.h"
#include "toolkit/picturebutton.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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

namespace {

// Sends `to` a press or a release of the space bar at `time`, with Qt's
// repeat mark when `marked`.
void sendSpace(QWidget *to, QEvent::Type type, quint64 time, bool marked = false)
{
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), marked);
    e.setTimestamp(time);
    QApplication::sendEvent(to, &e);
}

} // namespace

// The space bar held down on a button presses it once, when it is let go,
// whatever Qt marks as a repeat: a release and a press at one time, or a
// press marked alone, are the key still down. Two taps are two presses,
// however brisk.
TEST_F(ZpTest, SpaceHeldDownOnAButtonPressesItOnce)
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Avanti >>"), &window);
    int clicked = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicked] { ++clicked; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    button->setFocus();

    quint64 t = 100000;
    sendSpace(button, QEvent::KeyPress, t);
    for (t += 660; t < 101000; t += 40) {
        sendSpace(button, QEvent::KeyRelease, t);
        sendSpace(button, QEvent::KeyPress, t);
        QTest::qWait(5);
    }
    for (; t < 101400; t += 40)
        sendSpace(button, QEvent::KeyPress, t, true);
    QTest::qWait(100);
    EXPECT_EQ(clicked, 0);
    sendSpace(button, QEvent::KeyRelease, t);
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 1; }, 1000)) << clicked;

    for (int tap = 0; tap < 2; ++tap) {
        t += 300;
        sendSpace(button, QEvent::KeyPress, t);
        sendSpace(button, QEvent::KeyRelease, t + 80);
        QTest::qWait(100);
    }
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 3; }, 1000)) << clicked;
    t += 300;
    for (quint64 tap : {t, t + 25}) {
        sendSpace(button, QEvent::KeyPress, tap);
        sendSpace(button, QEvent::KeyRelease, tap + 15);
    }
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 5; }, 1000)) << clicked;
}
