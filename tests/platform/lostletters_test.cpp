// The line that says the letters left out of a box: beside the box, in its
// window, taking no focus, no key and no click; counted on, and gone once
// the user moves on to another control.
#include "platform/widgets/lostletters.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace zp;

namespace {

LostLettersNotice *noticeOf(QWidget *window)
{
    return window->findChild<LostLettersNotice *>();
}

// A window of two boxes, one over the other, the first focused.
struct TwoBoxes {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *surname = new QLineEdit(window.get());
    QLineEdit *name = new QLineEdit(window.get());

    TwoBoxes()
    {
        auto *column = new QVBoxLayout(window.get());
        column->addWidget(surname);
        column->addWidget(name);
        column->addStretch();
        window->resize(480, 300);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        surname->setFocus();
    }
};

TEST(LostLetters, TheSentenceSaysTheCountAndTheBox)
{
    EXPECT_EQ(lostLettersSentence(1),
              QStringLiteral("Una lettera digitata non è stata inserita in questa casella: il tasto che la portava ha "
                             "cambiato significato prima che il programma potesse leggerlo, e il programma non "
                             "inserisce una lettera di cui non è certo. Controllare il testo digitato e inserire di "
                             "nuovo ciò che manca."));
    EXPECT_TRUE(lostLettersSentence(2).startsWith(QStringLiteral("2 lettere digitate non sono state inserite in "
                                                                 "questa casella: i tasti che le portavano")));
    EXPECT_TRUE(lostLettersSentence(300).startsWith(QStringLiteral("300 lettere digitate")));
}

// Said under the box, it keeps counting while the user types on, and every
// key typed after it lands in the box; a click on it reaches the control
// beneath, which takes the focus, and the line goes.
TEST(LostLetters, SaidBesideTheBoxTakingNoKeyAndGoneOnceTheUserMovesOn)
{
    TwoBoxes w;
    tellLetterLeftOut(w.surname);
    LostLettersNotice *notice = noticeOf(w.window.get());
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->box(), w.surname);
    EXPECT_GE(notice->y(), w.surname->geometry().bottom());
    EXPECT_EQ(notice->text(), lostLettersSentence(1));
    EXPECT_TRUE(w.surname->hasFocus());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mario rossi"));
    tellLetterLeftOut(w.surname);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" bis"));
    EXPECT_EQ(w.surname->text(), QStringLiteral("mario rossi bis"));
    EXPECT_EQ(noticeOf(w.window.get()), notice);
    EXPECT_EQ(notice->count(), 2);
    EXPECT_EQ(notice->text(), lostLettersSentence(2));

    // The line lies over the name box: a click there is the box's.
    const QPoint overName = w.name->geometry().center();
    ASSERT_TRUE(notice->geometry().contains(overName));
    QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, overName);
    EXPECT_TRUE(w.name->hasFocus());
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !noticeOf(w.window.get()); }, 1000));
}

// A loss in another box is that box's, counted from one; focus going to
// another window keeps it, and it goes with its window.
TEST(LostLetters, OneBoxAtATimeAndGoneWithTheWindow)
{
    TwoBoxes w;
    tellLetterLeftOut(w.surname);
    w.name->setFocus();
    tellLetterLeftOut(w.name);
    QApplication::processEvents();
    LostLettersNotice *notice = noticeOf(w.window.get());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->box(), w.name);
    EXPECT_EQ(notice->count(), 1);
    EXPECT_EQ(w.window->findChildren<LostLettersNotice *>().size(), 1);

    QWidget other;
    auto *box = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(noticeOf(w.window.get()), notice);

    QPointer<LostLettersNotice> gone = notice;
    w.window.reset();
    EXPECT_TRUE(gone.isNull());
}

} // namespace
