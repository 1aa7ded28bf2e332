#pragma once
// A province box that completes what is typed, driven key by key: presses
// and releases apart, in every order a person's fingers and a busy machine
// bring them, with turns of the events and small waits between. Whatever the
// order, the box holds what its sentence says it holds, no completion comes
// back after a refusal, and the next letter is taken.
#include "support/fakeservices.h"
#include "support/testenv.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zp {

// One step of a row: a key pressed or let go, or the events let run.
struct KeyStep {
    enum What { Press, Release, Turn, Settle } what;
    Qt::Key key = Qt::Key_unknown;
};

// What the box holds, said as its sentence says it.
inline QString heldAsSaid(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("La casella resta vuota.")
                          : QStringLiteral("La casella tiene \"%1\".").arg(text);
}

// Runs each row `runs` times on `box`, emptied first, with 0 to 2 ms waits
// after each step in turn, and checks what the box then holds against what it
// said: one sentence, naming the text the box holds, nothing selected in it
// (no completion came back), and a letter typed next taken in.
inline void expectBoxHoldsWhatItSays(QComboBox *box, FakeServices &fake, int runs)
{
    using K = KeyStep;
    const K pressR{K::Press, Qt::Key_R}, releaseR{K::Release, Qt::Key_R};
    const K pressX{K::Press, Qt::Key_X}, releaseX{K::Release, Qt::Key_X};
    const K turn{K::Turn}, settled{K::Settle};
    const struct {
        const char *what;
        std::vector<KeyStep> steps;
        QString typedFirst; // typed and completed before the row's steps
    } rows[] = {
        {"x let go at once", {pressX, releaseX}, u"r"_qs},
        {"x let go after one turn of the events", {pressX, turn, releaseX}, u"r"_qs},
        {"x let go after its refusal was said", {pressX, settled, releaseX}, u"r"_qs},
        {"x let go after two turns", {pressX, turn, turn, releaseX}, u"r"_qs},
        {"r still down when x is refused, r up first", {pressR, pressX, releaseR, releaseX}, QString()},
        {"r still down when x is refused, x up first", {pressR, pressX, releaseX, releaseR}, QString()},
        {"r let go after the refusal was said", {pressR, pressX, settled, releaseR, releaseX}, QString()},
        {"r let go after one turn", {pressR, turn, pressX, turn, releaseR, turn, releaseX}, QString()},
    };
    QLineEdit *edit = box->lineEdit();
    for (int run = 0; run < runs; ++run) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(r.what) + ", run " + std::to_string(run));
            box->setEditText(QString());
            box->setFocus();
            settle();
            if (!r.typedFirst.isEmpty()) {
                QTest::keyClicks(QApplication::focusWidget(), r.typedFirst);
                settle();
                ASSERT_TRUE(edit->hasSelectedText()) << edit->text().toStdString();
            }
            fake.messages.clear();
            int wait = run % 3;
            for (const KeyStep &s : r.steps) {
                switch (s.what) {
                case K::Press:
                    QTest::keyPress(QApplication::focusWidget(), s.key);
                    break;
                case K::Release:
                    QTest::keyRelease(QApplication::focusWidget(), s.key);
                    break;
                case K::Turn:
                    QCoreApplication::processEvents();
                    break;
                case K::Settle:
                    settle();
                    break;
                }
                if (wait > 0)
                    QTest::qWait(wait);
                wait = (wait + 1) % 3;
            }
            settle();
            ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().contains(u"\"RX\" non è la sigla di una provincia"_qs))
                << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().endsWith(heldAsSaid(edit->text()))) << edit->text().toStdString();
            EXPECT_EQ(edit->text(), u"R"_qs);
            EXPECT_FALSE(edit->hasSelectedText()) << edit->selectedText().toStdString();
            // The box is not full: the next letter goes in, unsaid.
            edit->end(false);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
            settle();
            EXPECT_EQ(edit->text(), u"RM"_qs);
            EXPECT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
        }
    }
}

// Every first letter typed, then every sigla of `sigle` pasted with Ctrl+V:
// where the letter was completed, or refused, the box holds the sigla
// pasted and says nothing of it; where the box kept the letter alone, the
// paste is too long, said, and the letter stays. Nothing is left selected.
inline void expectEveryPastedSiglaIsTheBoxs(QComboBox *box, FakeServices &fake, const QStringList &sigle)
{
    QLineEdit *edit = box->lineEdit();
    int wrong = 0;
    for (int letter = Qt::Key_A; letter <= Qt::Key_Z; ++letter)
        for (const QString &sigla : sigle) {
            box->setEditText(QString());
            box->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter));
            settle();
            const bool completed = edit->hasSelectedText();
            const QString kept = completed || edit->text().isEmpty() ? sigla : edit->text();
            fake.messages.clear();
            QApplication::clipboard()->setText(sigla);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            settle();
            if (edit->text() == kept && !edit->hasSelectedText() && fake.messages.size() == (kept == sigla ? 0 : 1))
                continue;
            // A few are shown: one wrong answer tells the fault.
            if (++wrong <= 5)
                ADD_FAILURE() << QKeySequence(letter).toString().toStdString() << " then " << sigla.toStdString()
                              << ": the box holds " << edit->text().toStdString() << ", "
                              << edit->selectedText().toStdString() << " selected, " << fake.lastText().toStdString();
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace zp
