// The line that says the letters left out of a box: near the box, in its
// window, over nothing, taking no focus, no key and no click; counted on,
// heard by a screen reader, and gone once the user moves on to another
// control or the box's text is replaced.
#include "platform/entryrule.h"
#include "platform/widgets/lostletters.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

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

TEST(LostLetters, TheSentenceSaysTheCountAndWhatToDo)
{
    const struct {
        int count;
        LostKind kind;
        const char *said;
    } cases[] = {
        {1, LostKind::Letters, "Una lettera non inserita: controllare il testo digitato."},
        {2, LostKind::Letters, "2 lettere non inserite: controllare il testo digitato."},
        {300, LostKind::Letters, "300 lettere non inserite: controllare il testo digitato."},
        {1, LostKind::Characters, "Un carattere non inserito: controllare il testo digitato."},
        {5, LostKind::Characters, "5 caratteri non inseriti: controllare il testo digitato."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lostLettersSentence(c.count, c.kind), QString::fromUtf8(c.said)) << c.count;
}

// The free place nearest the box, on a grid of four pixels: beside it where
// nothing stands there, past what stands between, in the narrower shape
// where only that fits, nowhere in a window full to its edges.
TEST(LostLetters, TheFreePlaceNearestTheBox)
{
    const QRect area(0, 0, 400, 300);
    const QRect box(20, 20, 200, 20);
    const struct {
        const char *what;
        QList<QRect> taken;
        QList<QSize> sizes;
        QRect expected;
    } cases[] = {
        {"under the box", {box}, {{150, 20}}, QRect(20, 44, 150, 20)},
        {"past a row under it", {box, QRect(0, 44, 400, 30)}, {{150, 20}}, QRect(224, 20, 150, 20)},
        {"the narrower shape beside it", {box, QRect(0, 44, 400, 256)}, {{300, 20}, {160, 40}}, QRect(224, 0, 160, 40)},
        {"nowhere", {QRect(0, 0, 400, 300)}, {{150, 20}}, QRect()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QRect place = freePlace(area, c.taken, box, c.sizes);
        EXPECT_EQ(place, c.expected);
        for (const QRect &t : c.taken)
            EXPECT_FALSE(place.intersects(t.adjusted(-2, -2, 2, 2)));
    }
}

// Said beside the box and over nothing, it keeps counting while the user
// types on, and every key typed after it lands in the box; a click on the
// other box moves there, and the line goes at once.
TEST(LostLetters, SaidBesideTheBoxOverNothingTakingNoKeyAndGoneOnceTheUserMovesOn)
{
    TwoBoxes w;
    tellLetterLeftOut(w.surname);
    LostLettersNotice *notice = noticeOf(w.window.get());
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->box(), w.surname);
    for (QWidget *control : {static_cast<QWidget *>(w.surname), static_cast<QWidget *>(w.name)})
        EXPECT_FALSE(notice->geometry().intersects(control->geometry()));
    EXPECT_EQ(notice->text(), lostLettersSentence(1));
    EXPECT_TRUE(w.surname->hasFocus());

    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("mario rossi"));
    tellLetterLeftOut(w.surname);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" bis"));
    EXPECT_EQ(w.surname->text(), QStringLiteral("mario rossi bis"));
    EXPECT_EQ(noticeOf(w.window.get()), notice);
    EXPECT_EQ(notice->count(), 2);
    EXPECT_EQ(notice->text(), lostLettersSentence(2));
    // What a screen reader reads of it.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(notice);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->text(QAccessible::Name), lostLettersSentence(2));

    QPointer<LostLettersNotice> line = notice;
    QTest::mouseClick(w.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, w.name->geometry().center());
    EXPECT_TRUE(w.name->hasFocus());
    EXPECT_TRUE(!line || !line->isVisible());
}

// Only a box that takes text had somewhere for the letter to go: a loss
// while a button, a check box, a radio button or a box that is read only
// has the focus is not said. A box for digits or a code says characters.
TEST(LostLetters, SaidOnlyOfABoxThatTakesText)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *readOnly = new QLineEdit(&window);
    readOnly->setReadOnly(true);
    const QList<QWidget *> none = {new QPushButton(QStringLiteral("Stampa"), &window),
                                   new QCheckBox(QStringLiteral("Sì"), &window),
                                   new QRadioButton(QStringLiteral("No"), &window), readOnly};
    for (QWidget *w : none)
        column->addWidget(w);
    auto *digits = new QLineEdit(&window);
    digits->setProperty(kBoxKindProperty, int(BoxKind::Digits));
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    auto *note = new QPlainTextEdit(&window);
    for (QWidget *w : {static_cast<QWidget *>(digits), static_cast<QWidget *>(combo), static_cast<QWidget *>(note)})
        column->addWidget(w);
    window.resize(400, 400);
    window.show();
    for (QWidget *w : none) {
        tellLetterLeftOut(w);
        EXPECT_FALSE(noticeOf(&window)) << w->metaObject()->className();
    }
    tellLetterLeftOut(digits);
    ASSERT_TRUE(noticeOf(&window));
    EXPECT_EQ(noticeOf(&window)->text(), lostLettersSentence(1, LostKind::Characters));
    for (QWidget *w : {static_cast<QWidget *>(combo), static_cast<QWidget *>(note)}) {
        tellLetterLeftOut(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(noticeOf(&window));
        EXPECT_EQ(noticeOf(&window)->box(), w);
        EXPECT_EQ(noticeOf(&window)->text(), lostLettersSentence(1));
    }
}

// The line goes with the text it speaks of: the box's text replaced by the
// program (another record, a form emptied) or emptied by the user; typing
// on keeps it.
TEST(LostLetters, GoneWhenTheBoxsTextIsReplacedOrEmptied)
{
    const struct {
        const char *what;
        std::function<void(QLineEdit *, QComboBox *, QPlainTextEdit *)> act;
        int box; // 0 the line, 1 the combo, 2 the note
        bool stays;
    } cases[] = {
        {"typing on", [](QLineEdit *l, QComboBox *, QPlainTextEdit *) { QTest::keyClicks(l, QStringLiteral("xy")); }, 0,
         true},
        {"typing on in a note",
         [](QLineEdit *, QComboBox *, QPlainTextEdit *n) { QTest::keyClicks(n, QStringLiteral("xy")); }, 2, true},
        {"another text", [](QLineEdit *l, QComboBox *, QPlainTextEdit *) { l->setText(QStringLiteral("Bianchi")); }, 0,
         false},
        {"emptied by the form", [](QLineEdit *l, QComboBox *, QPlainTextEdit *) { l->clear(); }, 0, false},
        {"emptied by the user",
         [](QLineEdit *l, QComboBox *, QPlainTextEdit *) {
             QTest::keyClick(l, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClick(l, Qt::Key_Backspace);
         },
         0, false},
        {"another item", [](QLineEdit *, QComboBox *c, QPlainTextEdit *) { c->setCurrentIndex(1); }, 1, false},
        {"another note", [](QLineEdit *, QComboBox *, QPlainTextEdit *n) { n->setPlainText(QStringLiteral("altro")); },
         2, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *line = new QLineEdit(QStringLiteral("Rossi"), &window);
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({QStringLiteral("Roma"), QStringLiteral("Milano")});
        auto *note = new QPlainTextEdit(QStringLiteral("nota"), &window);
        column->addWidget(line);
        column->addWidget(combo);
        column->addWidget(note);
        window.resize(400, 300);
        window.show();
        QWidget *box = c.box == 0 ? static_cast<QWidget *>(line)
            : c.box == 1          ? static_cast<QWidget *>(combo)
                                  : static_cast<QWidget *>(note);
        box->setFocus();
        tellLetterLeftOut(box);
        QPointer<LostLettersNotice> notice = noticeOf(&window);
        ASSERT_TRUE(notice);
        c.act(line, combo, note);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(!notice.isNull(), c.stays);
    }
}

// Focus going to another window keeps the line, its object too; the box
// hidden (another page) or destroyed takes it away, and so does the window.
TEST(LostLetters, OneBoxAtATimeKeptAcrossWindowsAndGoneWithTheBoxOrTheWindow)
{
    TwoBoxes w;
    tellLetterLeftOut(w.surname);
    w.name->setFocus();
    tellLetterLeftOut(w.name);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(noticeOf(w.window.get()), notice);
    EXPECT_TRUE(notice->isVisible());

    const struct {
        const char *what;
        std::function<void(QLineEdit *)> act;
    } endings[] = {
        {"hidden", [](QLineEdit *b) { b->hide(); }},
        {"destroyed", [](QLineEdit *b) { delete b; }},
    };
    for (const auto &e : endings) {
        SCOPED_TRACE(e.what);
        auto *third = new QLineEdit(w.window.get());
        third->show();
        tellLetterLeftOut(third);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<LostLettersNotice> said = noticeOf(w.window.get());
        ASSERT_TRUE(said);
        ASSERT_EQ(said->box(), third);
        e.act(third);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(said.isNull());
    }

    tellLetterLeftOut(w.surname);
    QPointer<LostLettersNotice> gone = noticeOf(w.window.get());
    ASSERT_TRUE(gone);
    w.window.reset();
    EXPECT_TRUE(gone.isNull());
}

// A window with no free place says it in its title, and gives the title
// back when the line goes.
TEST(LostLetters, AWindowFullToItsEdgesSaysItInItsTitle)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Calcolo"));
    auto *box = new QLineEdit(QStringLiteral("12"), &window);
    box->setGeometry(0, 0, 300, 40);
    window.resize(300, 40);
    window.show();
    tellLetterLeftOut(box);
    LostLettersNotice *notice = noticeOf(&window);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->inTitle());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calcolo - ") + lostLettersSentence(1));
    box->clear();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Calcolo"));
}

} // namespace
