// Picture buttons the keyboard can reach: Tab stops on them, a dotted frame
// shows the focus, Enter and the space bar work them as a click does.
#include "support/focusframe.h"
#include "support/testenv.h"
#include "support/xkeys.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/picturebutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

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
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 1; }, 10000)) << clicked;

    for (int tap = 0; tap < 2; ++tap) {
        t += 300;
        sendSpace(button, QEvent::KeyPress, t);
        sendSpace(button, QEvent::KeyRelease, t + 80);
        QTest::qWait(100);
    }
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 3; }, 10000)) << clicked;
    t += 300;
    for (quint64 tap : {t, t + 25}) {
        sendSpace(button, QEvent::KeyPress, tap);
        sendSpace(button, QEvent::KeyRelease, tap + 15);
    }
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked == 5; }, 10000)) << clicked;
}

namespace {

// One control of each kind a key works, and how often each was worked.
struct Controls {
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("Avanti >>"), &window);
    QCheckBox *check = new QCheckBox(QStringLiteral("Maschio"), &window);
    QRadioButton *option = new QRadioButton(QStringLiteral("Crea"), &window);
    PictureButton *picture = new PictureButton(&window, PictureButton::Press::None);
    QLabel *link = new QLabel(QStringLiteral("Visualizza guida in formato PDF"), &window);
    QLineEdit *line = new QLineEdit(&window);
    QPlainTextEdit *lines = new QPlainTextEdit(&window);
    QPlainTextEdit *movesOn = new QPlainTextEdit(&window);
    int pressed = 0;

    Controls()
    {
        QVBoxLayout *column = new QVBoxLayout(&window);
        for (QWidget *w : std::initializer_list<QWidget *>{button, check, option, picture, link, line, lines, movesOn})
            column->addWidget(w);
        QPixmap p(40, 40);
        p.fill(Qt::white);
        picture->setPixmaps(p);
        picture->setKeyboardReachable(true);
        const auto press = [this] { ++pressed; };
        QObject::connect(button, &QPushButton::clicked, press);
        QObject::connect(check, &QCheckBox::clicked, press);
        QObject::connect(option, &QRadioButton::clicked, press);
        QObject::connect(picture, &PictureButton::clicked, press);
        onLabelKey(link, press);
        onEnter(movesOn, press);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }
    // What the keys did to `w`: its presses, the blanks or lines typed.
    int worked(QWidget *w) const
    {
        if (w == line)
            return int(line->text().count(QLatin1Char(' ')));
        if (w == lines)
            return lines->blockCount() - 1 + int(lines->toPlainText().count(QLatin1Char(' ')));
        return pressed;
    }
};

} // namespace

// Keys as X sends them, held and tapped, on every kind of control: a key that
// presses a control presses it once each time it goes down, whatever its
// class; in a text box the space bar, and Enter in a multi-line box with no
// use of its own for it, type at every repeat as a held key types. A held
// key is X's press, its wait of 660 ms, then a release and a press at one
// time every 40 ms up to its release at 1 s: 9 repeats.
TEST_F(ZpTest, HeldAndTappedKeysPressEveryKindOfControlOncePerPress)
{
    Controls f;
    enum class Keys { Held, TwoTaps };
    const struct {
        const char *what;
        QWidget *control;
        Qt::Key key;
        Keys keys;
        int worked;
    } cases[] = {
        {"held space on a push button", f.button, Qt::Key_Space, Keys::Held, 1},
        {"held space on a check box", f.check, Qt::Key_Space, Keys::Held, 1},
        {"held space on an option", f.option, Qt::Key_Space, Keys::Held, 1},
        {"held space on a picture button", f.picture, Qt::Key_Space, Keys::Held, 1},
        {"held space on a clickable label", f.link, Qt::Key_Space, Keys::Held, 1},
        {"held Enter on a picture button", f.picture, Qt::Key_Return, Keys::Held, 1},
        {"held Enter on a clickable label", f.link, Qt::Key_Return, Keys::Held, 1},
        {"held Enter on a push button", f.button, Qt::Key_Return, Keys::Held, 1},
        {"two taps of the space bar on a picture button", f.picture, Qt::Key_Space, Keys::TwoTaps, 2},
        {"two taps of the space bar on a clickable label", f.link, Qt::Key_Space, Keys::TwoTaps, 2},
        {"two taps of Enter on a clickable label", f.link, Qt::Key_Return, Keys::TwoTaps, 2},
        {"held space in a text box", f.line, Qt::Key_Space, Keys::Held, 10},
        {"held space in a multi-line box", f.lines, Qt::Key_Space, Keys::Held, 10},
        {"held Enter in a multi-line box", f.lines, Qt::Key_Return, Keys::Held, 10},
        {"held Enter in a multi-line box that moves on", f.movesOn, Qt::Key_Return, Keys::Held, 1},
    };
    quint64 t = 100000;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        f.pressed = 0;
        f.line->clear();
        f.lines->clear();
        c.control->setFocus();
        t += 2000;
        if (c.keys == Keys::Held) {
            sendX(&f.window, QEvent::KeyPress, c.key, t);
            holdX(c.key, t, t + 1000);
        } else {
            tapX(c.key, t);
            tapX(c.key, t + 150);
        }
        // A button presses once its release is let go.
        QTest::qWait(60);
        EXPECT_TRUE(QTest::qWaitFor([&] { return f.worked(c.control) >= c.worked; }, 10000));
        EXPECT_EQ(f.worked(c.control), c.worked);
    }
}

// The space bar's release is held back a moment, since X's press of a
// repeat may come a little after the release it goes with: a press 20 ms
// late is still the key held down, while a lone release presses the button
// within 100 ms. A key that comes in that moment finds the button pressed.
// An attempt the busy machine stalls past the wait tells nothing and is
// made again.
TEST_F(ZpTest, TheSpaceBarsReleaseWaitsForItsRepeatAMomentOnly)
{
    Controls f;
    quint64 t = 100000;
    f.button->setFocus();
    int heldTold = 0;
    qint64 fastest = 1000;
    for (int attempt = 0; attempt < 10 && (heldTold == 0 || fastest >= 100); ++attempt) {
        SCOPED_TRACE(attempt);
        t += 2000;
        f.pressed = 0;
        sendX(&f.window, QEvent::KeyPress, Qt::Key_Space, t);
        sendX(&f.window, QEvent::KeyRelease, Qt::Key_Space, t + 700);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 20)
            QApplication::processEvents();
        const qint64 late = clock.elapsed();
        const int before = f.pressed;
        sendX(&f.window, QEvent::KeyPress, Qt::Key_Space, t + 700);
        if (late <= 25) {
            ++heldTold;
            EXPECT_EQ(before, 0) << "let go " << late << " ms after the release";
        }
        QTest::qWait(60);
        EXPECT_EQ(f.pressed, before);
        f.pressed = 0;
        QElapsedTimer sinceRelease;
        sinceRelease.start();
        sendX(&f.window, QEvent::KeyRelease, Qt::Key_Space, t + 800);
        if (before == 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return f.pressed == 1; }, 10000));
            fastest = std::min(fastest, sinceRelease.elapsed());
        }
        QTest::qWait(60);
    }
    EXPECT_GT(heldTold, 0);
    EXPECT_LT(fastest, 100);

    // Space on an option, then Tab at once: the option is chosen before the
    // focus leaves it.
    f.option->setAutoExclusive(false);
    f.option->setChecked(false);
    bool chosenWhereFocused = false;
    QObject::connect(f.option, &QRadioButton::toggled,
                     [&] { chosenWhereFocused = QApplication::focusWidget() == f.option; });
    f.option->setFocus();
    t += 2000;
    tapX(Qt::Key_Space, t);
    QTest::keyClick(f.option, Qt::Key_Tab);
    EXPECT_TRUE(f.option->isChecked());
    EXPECT_TRUE(chosenWhereFocused);
    EXPECT_EQ(QApplication::focusWidget(), f.picture);
}
