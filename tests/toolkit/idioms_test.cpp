/*
 * Tries the toolkit's small input helpers on real widgets: focus colour and Enter order, the
 * picture button that sinks when pressed, captions that light up or appear under the mouse, and
 * the registry of open windows. Each test builds a little window, shows it, sends keys or mouse
 * events, and reads back colours, positions, visibility or signals. The tests of the close and
 * print captions share CaptionWindow for the layout and moveOver for moves with no button down.
 */
#include "support/testenv.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/picturebutton.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace zp;

namespace {
QColor base(QWidget *w)
{
    // Base is the palette role Qt paints behind the text of an edit box.
    return w->palette().color(QPalette::Base);
}
} // namespace

TEST_F(ZpTest, FocusHighlightLeavesExactlyOneYellowBox)
{
    QWidget win;
    auto *a = new QLineEdit(&win);
    auto *b = new QLineEdit(&win);
    auto *c = new QLineEdit(&win);
    for (auto *e : {a, b, c})
        addFocusHighlight(e, Qt::white);
    // The order is a ring: Enter in the last box goes back to the first, as the keys below show.
    setEnterOrder({a, b, c});
    win.show();
    // A box reports hasFocus only while its window is the active one.
    QApplication::setActiveWindow(&win);
    a->setFocus();
    settle();
    EXPECT_EQ(base(a), kFocusColour);
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(base(a), QColor(Qt::white));
    EXPECT_EQ(base(b), kFocusColour);
    QTest::keyClick(b, Qt::Key_Enter);  // keypad Enter too
    QTest::keyClick(c, Qt::Key_Return); // the ring closes
    EXPECT_TRUE(a->hasFocus());
    // Counting all the boxes, not just looking at the focused one, would catch a colour left
    // behind in a box the focus has passed through.
    int yellow = 0;
    for (auto *e : {a, b, c})
        yellow += base(e) == kFocusColour;
    EXPECT_EQ(yellow, 1);
}

TEST_F(ZpTest, EnterInMultiLineBoxMovesWithoutNewLine)
{
    QWidget win;
    auto *memo = new QPlainTextEdit(&win);
    auto *next = new QLineEdit(&win);
    setEnterNext(memo, next);
    win.show();
    QApplication::setActiveWindow(&win);
    memo->setFocus();
    QTest::keyClicks(memo->viewport(), "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
    // The key has to be taken before the box sees it; otherwise the text would end in a line
    // break.
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("ab"));
}

TEST_F(ZpTest, ShiftPictureButtonNeverDrifts)
{
    QWidget win;
    // Declared after its parent, the button is destroyed first and leaves the parent's list of
    // children, so the parent does not delete it again.
    PictureButton pic(&win);
    pic.setDesignGeometryTw(270, 3090, 225, 225);
    QSignalSpy clicks(&pic, &PictureButton::clicked);
    win.show();
    // A place that was restored wrongly would be off by more each round, so three rounds make a
    // small drift visible.
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(&pic, Qt::LeftButton);
        // The place and the shift are converted to pixels separately and then added; converting
        // 290 at once could round differently.
        EXPECT_EQ(pic.pos(), QPoint(tw(270) + tw(20), tw(3090) + tw(20)));
        QTest::mouseRelease(&pic, Qt::LeftButton);
        EXPECT_EQ(pic.pos(), QPoint(tw(270), tw(3090)));
    }
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ZpTest, CaptionHoverWritesColourOnlyOnChange)
{
    QWidget win;
    auto *pic1 = new QLabel(&win);
    auto *cap1 = new QLabel(QStringLiteral("Stampa"), &win);
    auto *cap2 = new QLabel(QStringLiteral("Chiudi"), &win);
    win.resize(400, 400);
    pic1->setGeometry(10, 10, 40, 40);
    cap1->setGeometry(60, 10, 60, 20);
    cap2->setGeometry(10, 100, 60, 20);
    CaptionHoverGroup group(&win);
    group.addMember(cap1, {pic1});
    group.addMember(cap2, {});
    // The bare window belongs to the group too: a move over it is what puts the last caption back
    // to normal.
    group.addSurface(&win);
    win.show();
    int paletteChanges = 0;
    struct Counter : QObject {
        int *n;
        explicit Counter(int *count)
            : n(count)
        { }
        // Returning false lets the event go on to the label, so counting does not disturb what is
        // counted.
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::PaletteChange)
                ++*n;
            return false;
        }
    } counter(&paletteChanges);
    // Installed once the window is set up and shown, so only the changes made by the moves below
    // are counted.
    cap1->installEventFilter(&counter);
    // Five moves inside one picture, at x 1 to 5, may set the caption's colour only the first
    // time.
    for (int i = 0; i < 5; ++i)
        QTest::mouseMove(pic1, QPoint(1 + i, 1));
    EXPECT_EQ(textColour(cap1), kCaptionHighlight);
    EXPECT_EQ(paletteChanges, 1);
    QTest::mouseMove(cap2, QPoint(2, 2));
    EXPECT_EQ(textColour(cap1), kCaptionNormal);
    EXPECT_EQ(textColour(cap2), kCaptionHighlight);
    QTest::mouseMove(&win, QPoint(300, 300));
    EXPECT_EQ(textColour(cap2), kCaptionNormal);
}

TEST_F(ZpTest, ClosedWindowIsNotHandedOutAgainBeforeItIsDeleted)
{
    WindowRegistry::add(QStringLiteral("frmProva"), [] { return new QWidget; });
    QWidget *first = WindowRegistry::show(QStringLiteral("frmProva"));
    ASSERT_TRUE(first);
    EXPECT_EQ(WindowRegistry::instance(QStringLiteral("frmProva")), first);
    first->close(); // deleted later, at the next turn of the event loop
    // No events have run since the close, so the old window still exists, yet the registry must
    // already deny it.
    EXPECT_EQ(WindowRegistry::existing(QStringLiteral("frmProva")), nullptr);
    QWidget *second = WindowRegistry::show(QStringLiteral("frmProva"));
    // The first window is not deleted yet, so the second cannot have been given its address and
    // the comparison holds.
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    settle();
    // The first window has now been deleted; its end must not remove the entry that belongs to the
    // second.
    EXPECT_EQ(WindowRegistry::existing(QStringLiteral("frmProva")), second);
}

namespace {

// A window with the close and print pictures and their captions, as the list
// windows lay them out.
struct CaptionWindow {
    // The widgets below are children of this window, which deletes them. It is declared first
    // because their initialisers already need it.
    QWidget win;
    PictureButton *print = new PictureButton(&win);
    QLabel *printCaption = new QLabel(QStringLiteral("Stampa"), &win);
    QLabel *close = new QLabel(&win);
    QLabel *closePressed = new QLabel(&win);
    QLabel *closeCaption = new QLabel(QStringLiteral("Chiudi"), &win);
    CloseAndPrintCaptions *captions = nullptr;

    CaptionWindow()
    {
        win.resize(300, 200);
        print->setDesignGeometryTw(300, 300, 480, 480);
        printCaption->setGeometry(10, 60, 60, 15);
        close->setGeometry(200, 20, 32, 32);
        closePressed->setGeometry(close->geometry());
        closeCaption->setGeometry(200, 60, 60, 15);
        // The window starts with the mouse over nothing: no captions, and the pressed picture
        // hidden in the same place as the plain one.
        for (QLabel *l : {printCaption, closePressed, closeCaption})
            l->hide();
        // Qt sends moves with no button down only to widgets that track the mouse.
        for (QWidget *w : {close, closePressed})
            trackMouse(w);
        captions = new CloseAndPrintCaptions({&win, print, printCaption, close, closePressed, closeCaption});
        win.show();
        settle();
    }
};

// A move of the mouse over `w`, with no button down.
void moveOver(QWidget *w)
{
    // The event goes straight to the widget, past the real pointer, so it also reaches a widget
    // that is hidden.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

TEST_F(ZpTest, CaptionsShowOverTheirPicturesAndHideOverTheSurface)
{
    CaptionWindow w;
    moveOver(w.close);
    moveOver(w.print);
    EXPECT_TRUE(w.closeCaption->isVisible());
    EXPECT_TRUE(w.printCaption->isVisible());
    // False says that no close was pending: the move only hides the captions, and the window
    // stays.
    EXPECT_FALSE(w.captions->surfaceMoved());
    EXPECT_FALSE(w.closeCaption->isVisible());
    EXPECT_FALSE(w.printCaption->isVisible());
    EXPECT_TRUE(w.win.isVisible());
}

TEST_F(ZpTest, ClosePressedOnItsCaptionClosesOnTheReleaseThere)
{
    CaptionWindow w;
    moveOver(w.close);
    QTest::mousePress(w.closeCaption, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(w.captions->closePressed());
    // While the close is pending the plain picture is hidden.
    EXPECT_TRUE(w.close->isHidden());
    QTest::mouseRelease(w.closeCaption, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_FALSE(w.win.isVisible());
}

TEST_F(ZpTest, ClosePressedOnItsPictureClosesOnTheNextMove)
{
    // Either move completes the close, one over the pressed picture or one over the surface, so
    // each is tried in a window of its own.
    for (const bool overSurface : {false, true}) {
        CaptionWindow w;
        QTest::mousePress(w.close, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(w.captions->closePressed());
        // A release on the caption without a press there closes nothing.
        QTest::mouseRelease(w.closeCaption, Qt::LeftButton, {}, QPoint(3, 3));
        EXPECT_TRUE(w.win.isVisible());
        // surfaceMoved returns true when the move was the one that closed the window.
        if (overSurface)
            EXPECT_TRUE(w.captions->surfaceMoved());
        else
            moveOver(w.closePressed);
        EXPECT_FALSE(w.win.isVisible()) << overSurface;
    }
}

TEST_F(ZpTest, PrintCaptionSinksThePictureAndPrintsOnAReleaseOverIt)
{
    CaptionWindow w;
    QSignalSpy prints(w.captions, &CloseAndPrintCaptions::printRequested);
    const QPoint home = w.print->designPlace();
    QTest::mousePress(w.printCaption, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(w.print->pos(), home + QPoint(tw(20), tw(20)));
    QTest::mousePress(w.printCaption, Qt::RightButton, {}, QPoint(3, 3));
    // Each press sinks the picture once more, whatever the button, so two presses give twice the
    // shift.
    EXPECT_EQ(w.print->pos(), home + 2 * QPoint(tw(20), tw(20)));
    QTest::mouseRelease(w.printCaption, Qt::LeftButton, {}, QPoint(-50, 3));
    // One release brings it all the way home, however many presses came before. At x -50 it lies
    // outside the caption, so nothing is printed.
    EXPECT_EQ(w.print->pos(), home);
    EXPECT_EQ(prints.count(), 0);
    QTest::mousePress(w.printCaption, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(w.printCaption, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(prints.count(), 1);
    // A click on the picture itself asks for printing through the same signal, and like the
    // caption it leaves the window open.
    QTest::mouseClick(w.print, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(prints.count(), 2);
    EXPECT_TRUE(w.win.isVisible());
}
