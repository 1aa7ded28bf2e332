// A guarded line box at the edges of what it takes: an accent typed after
// its letter, a cut that would split a character outside the basic plane,
// a key one past a full box.
#include "support/testenv.h"
#include "toolkit/onelinebox.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace zp {
namespace {

using TextGuardTest = ZpTest;

// A guarded box of `kind`, `limit` characters long (0: Qt's own), with the
// focus.
std::unique_ptr<QLineEdit> guardedBox(BoxKind kind, int limit = 0)
{
    auto box = std::make_unique<QLineEdit>();
    if (limit > 0)
        box->setMaxLength(limit);
    setBoxKind(box.get(), kind);
    guardTextEntry(box.get());
    box->show();
    box->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(box.get()));
    box->setFocus();
    return box;
}

// A key that types `text`, as an input method or a dead key gives it.
void typeKey(QLineEdit *box, const QString &text)
{
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, Qt::NoModifier);
}

// An accent typed after its letter composes with it: the file stores "é",
// though it has no byte for the accent alone.
TEST_F(TextGuardTest, AnAccentTypedAfterItsLetterIsJudgedWithIt)
{
    auto box = guardedBox(BoxKind::Stored);
    QTest::keyClicks(box.get(), "caffe");
    typeKey(box.get(), u"\u0301"_qs);
    settle();
    EXPECT_EQ(box->text(), u"caffé"_qs);
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
}

// A paste cut to the box's limit keeps whole characters: the one whose half
// would fit is left out, and the cut is said.
TEST_F(TextGuardTest, ACutNeverSplitsACharacterOutsideTheBasicPlane)
{
    auto box = guardedBox(BoxKind::Printed, 3);
    QApplication::clipboard()->setText(u"ab\U0001D49Cc"_qs); // a script A, two units
    QTest::keyClick(box.get(), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(box->text(), u"ab"_qs);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), u"Zelvano Pro - Testo troncato"_qs);
}

// A key one past a full box is dropped as Qt drops it, unsaid; a box with
// words of its own for its limit says them.
TEST_F(TextGuardTest, AKeyOnePastAFullBoxIsDroppedUnsaid)
{
    for (const bool ownWords : {false, true}) {
        SCOPED_TRACE(ownWords ? "own words" : "Qt's way");
        fake.messages.clear();
        auto box = std::make_unique<QLineEdit>();
        box->setMaxLength(2);
        if (ownWords)
            sayCutAs(box.get(), u"Dati"_qs, u"Non più di due cifre."_qs);
        guardTextEntry(box.get());
        box->show();
        box->setFocus();
        QTest::keyClicks(box.get(), "123");
        settle();
        EXPECT_EQ(box->text(), u"12"_qs);
        if (!ownWords) {
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastText(), u"Non più di due cifre."_qs);
    }
}

} // namespace
} // namespace zp
