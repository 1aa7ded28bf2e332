// Where the windows centred on the screen open, frame and title bar
// counted; the keyboard on their command buttons, and the keys right after
// an Enter that opens one window from another.
#include "platform/widgets/qtservices.h"
#include "support/child.h"
#include "support/defaultstore.h"
#include "support/realdisplay.h"
#include "support/testenv.h"
#include "support/xkeys.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>

using namespace zp;

namespace {

// Where `w` stands with its frame, as the window system has it now.
QRect outside(const QWidget &w)
{
    return w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
}

QPoint middle(const QRect &r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}

// Waits until the place of `w` with its frame has held for a fifth of a
// second (while the window manager frames a window the window system may
// say for an instant that it is elsewhere); whether it held.
bool settledPlace(const QWidget &w, bool managed)
{
    QRect last;
    QElapsedTimer held;
    return QTest::qWaitFor(
        [&] {
            const QRect now = outside(w);
            if ((managed && now == w.geometry()) || now != last || !held.isValid())
                held.start();
            last = now;
            return held.elapsed() >= 200;
        },
        5000);
}

} // namespace

// Each window that opens centred on the screen has its frame centred on the
// screen's free area, wholly on it, when it is first shown and when it is
// shown again: the first the program shows too, whose frame nobody knows
// before the window manager puts it on, and the main window and the
// declarations, which cover the screen but for a few pixels.
TEST_F(ZpTest, WindowsOpenWithTheirFrameCentredOnTheScreen)
{
    installDefaultStore();
    const bool managed = QGuiApplication::platformName() != QStringLiteral("offscreen");
    const QString windows[] = {windowname::login(),          windowname::main(),      QStringLiteral("frmNascita"),
                               windowname::findCity(),       windowname::logo(),      windowname::taxCodeCheck(),
                               windowname::vatCheck(),       windowname::cardCheck(), windowname::taxCodeCalculator(),
                               windowname::euro(),           windowname::age(),       windowname::backupStart(),
                               windowname::passwordChange(), windowname::help(),      windowname::recordList()};
    for (const QString &name : windows) {
        QWidget *w = WindowRegistry::show(name);
        ASSERT_TRUE(w) << name.toStdString();
        for (const char *showing : {"first showing", "shown again"}) {
            SCOPED_TRACE(name.toStdString() + ", " + showing);
            if (w->isHidden())
                w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            EXPECT_TRUE(settledPlace(*w, managed));
            const QRect area = w->screen()->availableGeometry();
            const QRect frame = outside(*w);
            const QPoint off = middle(frame) - middle(area);
            const std::string at = std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " "
                + std::to_string(frame.width()) + "x" + std::to_string(frame.height());
            EXPECT_TRUE(area.contains(frame)) << at;
            EXPECT_LE(std::abs(off.x()), 1) << at;
            EXPECT_LE(std::abs(off.y()), 1) << at;
            w->hide();
            settle();
        }
        w->close();
        settle();
    }
}

// The same under a window manager, on X servers of the test's own: of a
// large screen and of one of 800 x 600.
TEST(WindowPlaces, WindowsOpenWithTheirFrameCentredUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    for (const char *screen : {"1280x1024", "800x600"}) {
        SCOPED_TRACE(screen);
        const FramedRun run =
            runUnderWindowManager(QStringLiteral("ZpTest.WindowsOpenWithTheirFrameCentredOnTheScreen"), screen);
        if (!run.skipped.empty())
            GTEST_SKIP() << run.skipped;
        EXPECT_TRUE(run.passed()) << run.said;
    }
}

namespace {

// Makes `window` the active one and tabs through it until the command
// button `name` has the focus; null when it never does.
QPushButton *tabTo(QWidget *window, const char *name)
{
    auto *button = window ? window->findChild<QPushButton *>(QString::fromLatin1(name)) : nullptr;
    if (!button)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    for (int i = 0; i < 60 && QApplication::focusWidget() != button; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget() == button ? button : nullptr;
}

// Whether the window `name` is up once the events are through.
bool shown(const QString &name)
{
    settle();
    QWidget *w = WindowRegistry::existing(name);
    return w && w->isVisible();
}

// The backup wizard's first page, its first option chosen, with the focus
// on "Avanti >>"; null where it cannot be had.
QPushButton *wizardsNext()
{
    QWidget *start = WindowRegistry::show(windowname::backupStart());
    auto *option = start ? start->findChild<QWidget *>(QStringLiteral("optBakZlv")) : nullptr;
    if (!option)
        return nullptr;
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(5, option->height() / 2));
    return tabTo(start, "cmdAvanti");
}

} // namespace

// Enter, or the keypad's, on a focused command button presses it, in every
// window: the backup wizard's "Avanti >>" and "Chiudi", the VAT check's
// "Chiudi".
TEST_F(ZpTest, EnterPressesTheFocusedCommandButton)
{
    installDefaultStore();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

        QPushButton *next = wizardsNext();
        ASSERT_TRUE(next);
        QTest::keyClick(next, key, modifiers);
        EXPECT_TRUE(shown(windowname::backupArchive()));

        QPushButton *close = tabTo(WindowRegistry::existing(windowname::backupArchive()), "cmdEsci");
        ASSERT_TRUE(close);
        QTest::keyClick(close, key, modifiers);
        EXPECT_FALSE(shown(windowname::backupArchive()));
        EXPECT_TRUE(shown(windowname::main()));

        QPushButton *vatClose = tabTo(WindowRegistry::show(windowname::vatCheck()), "cmdChiudi");
        ASSERT_TRUE(vatClose);
        // With Ctrl the key is another one; the repeats of a key held down
        // press nothing.
        QTest::keyClick(vatClose, key, modifiers | Qt::ControlModifier);
        EXPECT_TRUE(shown(windowname::vatCheck()));
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(vatClose, &held);
        EXPECT_TRUE(shown(windowname::vatCheck()));
        QKeyEvent lifted(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(vatClose, &lifted);
        QTest::keyClick(vatClose, key, modifiers);
        EXPECT_FALSE(shown(windowname::vatCheck()));
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }
}

// Enter held down presses the button it went down on, and nothing more
// until it is let go, whatever Qt marks as a repeat: the backup wizard's
// "Avanti >>" opens the next page, whose "Chiudi", given the focus while
// the key is held, the repeats do not press.
TEST_F(ZpTest, EnterHeldDownPressesOnce)
{
    installDefaultStore();
    ASSERT_TRUE(wizardsNext());
    sendX(QApplication::activeWindow(), QEvent::KeyPress, Qt::Key_Return, 100000);
    EXPECT_TRUE(shown(windowname::backupArchive()));
    ASSERT_TRUE(tabTo(WindowRegistry::existing(windowname::backupArchive()), "cmdEsci"));
    holdX(Qt::Key_Return, 100000, 102000);
    EXPECT_TRUE(shown(windowname::backupArchive()));
    // Let go and pressed again, it presses "Chiudi".
    tapX(Qt::Key_Return, 102090);
    EXPECT_FALSE(shown(windowname::backupArchive()));
    for (QWidget *w : QApplication::topLevelWidgets())
        w->close();
    settle();
}

namespace {

// What becomes of the release of an Enter that opens a window in place of
// another or over it.
enum class Release {
    Together, // it follows the press at once, to the window the press closed or a modal blocks
    Unheard,  // it goes to a window that is gone, or to none of the program's
    Held,     // the key is held, its repeats and release going to the new window
};

// Presses Enter at `time` on the active window, which opens another in its
// place or over it, and lets it go as `how` says; `then` runs once the
// other is the active window (within its modal loop where it has one).
// The time the key went up.
quint64 enterOpening(quint64 time, Release how, const std::function<void(quint64 up)> &then = {})
{
    QPointer<QWidget> old = QApplication::activeWindow();
    const quint64 up = time + (how == Release::Held ? 1000 : 20);
    // Qt passes on the release as soon as the press is through: at once, or
    // within the modal loop the press started.
    auto released = std::make_shared<bool>(how != Release::Together);
    const auto release = [old, up, released] {
        if (!std::exchange(*released, true))
            sendX(old, QEvent::KeyRelease, Qt::Key_Return, up);
    };
    QTimer::singleShot(0, [=] {
        release();
        if (!QTest::qWaitFor([old] { return QApplication::activeWindow() && QApplication::activeWindow() != old; }))
            ADD_FAILURE() << "no other window came up";
        if (how == Release::Held)
            holdX(Qt::Key_Return, time, up);
        if (then)
            then(up);
    });
    sendX(old, QEvent::KeyPress, Qt::Key_Return, time);
    release();
    settle();
    return up;
}

// The name of the control that has the focus, "" when none has.
QString focusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

const struct {
    const char *name;
    Release how;
} kReleases[] = {
    {"released together", Release::Together},
    {"released unheard", Release::Unheard},
    {"held", Release::Held},
};

} // namespace

// Typing right after an Enter that opened a window goes to that window,
// and so does the next Enter, however the first one's release came: log in
// with Enter, Down and Enter on the main list, and the declaration that
// opens takes "Rossi", Enter, "Mario" as the surname and the given name.
TEST_F(ZpTest, AnEnterThatOpensAWindowLeavesTheNextKeysToIt)
{
    installDefaultStore();
    quint64 t = 100000;
    for (const auto &c : kReleases) {
        SCOPED_TRACE(c.name);
        QWidget *login = WindowRegistry::show(windowname::login());
        ASSERT_TRUE(login);
        login->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(login));
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(kDefaultPassword));
        t = enterOpening(t + 10000, c.how);
        QWidget *main = WindowRegistry::existing(windowname::main());
        ASSERT_TRUE(main && main->isActiveWindow());
        ASSERT_EQ(focusName(), QStringLiteral("lstCert"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        t = enterOpening(t + 300, c.how);
        QWidget *declaration = QApplication::activeWindow();
        ASSERT_TRUE(declaration && declaration != main);
        ASSERT_EQ(focusName(), QStringLiteral("txtCognome"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rossi"));
        t = tapX(Qt::Key_Return, t + 300);
        ASSERT_EQ(focusName(), QStringLiteral("txtNome"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Mario"));
        EXPECT_EQ(child(declaration, "txtCognome")->property("text").toString(), QStringLiteral("Rossi"));
        EXPECT_EQ(child(declaration, "txtNome")->property("text").toString(), QStringLiteral("Mario"));
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }
}

// An Enter on a button that opens a modal dialog leaves the next Enter to
// the dialog: the backup wizard's "Avanti >>", then "Seleziona cartella",
// whose folder dialog Enter right after chooses the folder shown.
TEST_F(ZpTest, AnEnterThatOpensAModalDialogLeavesTheNextEnterToIt)
{
    installDefaultStore();
    QtServices real;
    quint64 t = 100000;
    for (const auto &c : kReleases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wizardsNext());
        t = enterOpening(t + 10000, c.how);
        QWidget *wizard = WindowRegistry::existing(windowname::backupArchive());
        ASSERT_TRUE(wizard && wizard->isActiveWindow());
        ASSERT_EQ(focusName(), QStringLiteral("cmdSelect"));
        setServices(&real);
        QString chose;
        t = enterOpening(t + 300, c.how, [&chose](quint64 up) {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            chose = dialog->directory().absolutePath();
            tapX(Qt::Key_Return, up + 300);
            if (dialog->isVisible()) {
                chose = QStringLiteral("nothing");
                dialog->reject();
            }
        });
        setServices(&fake);
        EXPECT_FALSE(chose.isEmpty());
        EXPECT_EQ(child<QLabel>(wizard, "lblCartella")->text(), chose);
        EXPECT_TRUE(child(wizard, "cmdAvanti")->isEnabled());
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        settle();
    }
}
