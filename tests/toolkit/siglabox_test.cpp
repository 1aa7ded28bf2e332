// A province box judged once for one thing the user does: left for another
// control of its window by the user, and not when another window, a menu or
// another program takes the focus for a while; and the guard's own promises
// around it: each typed key's sentence, a mend made before the next event or
// said, a refusal Qt did not hold left unsaid.
#include "support/testenv.h"
#include "toolkit/onelinebox.h"
#include "toolkit/siglabox.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace zp {
namespace {

using SiglaBoxTest = ZpTest;

// A window with a province box, a box after it, a label whose Alt+N takes
// the focus to that box, a button whose action waits for a sigla and one
// that closes the window.
struct Form {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit *sigla = new QLineEdit(window.get());
    QLineEdit *other = new QLineEdit(window.get());
    QPushButton *save = new QPushButton(QStringLiteral("Salva"), window.get());
    QPushButton *close = new QPushButton(QStringLiteral("Chiudi"), window.get());
    int saved = 0;

    Form()
    {
        auto *label = new QLabel(QStringLiteral("&Nome"), window.get());
        label->setBuddy(other);
        auto *layout = new QVBoxLayout(window.get());
        layout->addWidget(sigla);
        layout->addWidget(label);
        layout->addWidget(other);
        layout->addWidget(save);
        layout->addWidget(close);
        QObject::connect(save, &QPushButton::clicked, [this] { saved += siglaBoxesReady(window.get()) ? 1 : 0; });
        QObject::connect(close, &QPushButton::clicked, window.get(), &QWidget::close);
        holdSigla(sigla);
        guardTextEntries(window.get());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        sigla->setFocus();
        settle();
    }
};

// Another window of the program (a message, a tool) active for a while, its
// own box taking the focus, then the form again.
void anotherWindowForAWhile(Form &f)
{
    QWidget message;
    auto *answer = new QLineEdit(&message);
    message.show();
    message.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
    settle();
    EXPECT_TRUE(answer->hasFocus());
    message.close();
    f.window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
}

TEST_F(SiglaBoxTest, ABoxHoldingNoSiglaIsSaidOnceWhenTheUserMovesToAnotherControl)
{
    const QString said = QStringLiteral("\"R\" non è la sigla di una provincia");
    const struct {
        const char *what;
        bool typed; // the user typed "r"; else the program wrote "R"
        std::function<void(Form &)> act;
        int sentences;
        const char *words = "La casella tiene \"R\" finché non lo si corregge";
    } rows[] = {
        {"Tab", true, [](Form &f) { QTest::keyClick(f.sigla, Qt::Key_Tab); }, 1},
        {"Shift+Tab", true, [](Form &f) { QTest::keyClick(f.sigla, Qt::Key_Backtab, Qt::ShiftModifier); }, 1},
        {"a click on another box", true, [](Form &f) { QTest::mouseClick(f.other, Qt::LeftButton); }, 1},
        {"a shortcut to another box", true, [](Form &f) { QTest::keyClick(f.sigla, Qt::Key_N, Qt::AltModifier); }, 1},
        {"left, back and left again with the same text", true,
         [](Form &f) {
             QTest::keyClick(f.sigla, Qt::Key_Tab);
             settle();
             QTest::mouseClick(f.sigla, Qt::LeftButton);
             QTest::keyClick(f.sigla, Qt::Key_Tab);
         },
         1},
        {"another window of the program, a message say, for a while", true, anotherWindowForAWhile, 0},
        {"another program active for a while", true,
         [](Form &f) {
             QApplication::setActiveWindow(nullptr);
             settle();
             f.window->activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
         },
         0},
        {"a menu popped up and closed", true,
         [](Form &f) {
             QMenu menu(f.window.get());
             menu.addAction(QStringLiteral("Voce"));
             menu.popup(f.sigla->mapToGlobal(QPoint(2, 2)));
             settle();
             menu.close();
         },
         0},
        {"the window closed", true, [](Form &f) { f.window->close(); }, 0},
        {"a click on a button that closes the window", true,
         [](Form &f) { QTest::mouseClick(f.close, Qt::LeftButton); }, 0},
        {"a click on a button whose action waits for a sigla", true,
         [](Form &f) { QTest::mouseClick(f.save, Qt::LeftButton); }, 1, "prima di proseguire"},
        {"a button pressed, held while events go on, then let go", true,
         [this](Form &f) {
             QTest::mousePress(f.save, Qt::LeftButton);
             settle();
             EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
             QTest::mouseRelease(f.save, Qt::LeftButton);
         },
         1, "prima di proseguire"},
        {"a text the program wrote, left by Tab", false, [](Form &f) { QTest::keyClick(f.sigla, Qt::Key_Tab); }, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Form f;
        if (r.typed)
            QTest::keyClick(f.sigla, Qt::Key_R);
        else
            f.sigla->setText(QStringLiteral("R"));
        settle();
        ASSERT_EQ(f.sigla->text(), QStringLiteral("R"));
        fake.messages.clear();
        r.act(f);
        settle();
        ASSERT_EQ(fake.messages.size(), r.sentences) << fake.lastText().toStdString();
        if (r.sentences) {
            EXPECT_TRUE(fake.lastText().contains(said)) << fake.lastText().toStdString();
            EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(r.words))) << fake.lastText().toStdString();
        }
        EXPECT_EQ(f.sigla->text(), QStringLiteral("R"));
        EXPECT_EQ(f.saved, 0);
    }
}

// The action asked of the window judges the box first, says it with the
// focus back in the box, and waits; a sigla, or an emptied box, lets it go.
TEST_F(SiglaBoxTest, AnActionOfTheWindowWaitsForASigla)
{
    Form f;
    QTest::keyClick(f.sigla, Qt::Key_R);
    QTest::mouseClick(f.other, Qt::LeftButton); // left: said once
    settle();
    ASSERT_EQ(fake.messages.size(), 1);
    fake.messages.clear();
    // Asked twice, said twice: the action waits each time.
    for (int i = 0; i < 2; ++i) {
        f.other->setFocus();
        EXPECT_FALSE(siglaBoxesReady(f.window.get()));
        settle();
        ASSERT_EQ(fake.messages.size(), i + 1);
        EXPECT_TRUE(fake.lastText().contains(QStringLiteral("prima di proseguire"))) << fake.lastText().toStdString();
        EXPECT_TRUE(f.sigla->hasFocus());
    }
    QTest::keyClick(f.sigla, Qt::Key_M);
    EXPECT_TRUE(siglaBoxesReady(f.window.get()));
    QTest::keyClick(f.sigla, Qt::Key_Backspace);
    QTest::keyClick(f.sigla, Qt::Key_Backspace);
    EXPECT_TRUE(siglaBoxesReady(f.window.get()));
    settle();
    EXPECT_EQ(fake.messages.size(), 2);
}

// Each key typed into a sigla is taken or refused with its own sentence.
TEST_F(SiglaBoxTest, EachKeyTypedIntoASiglaSaysWhyItIsRefused)
{
    const struct {
        const char *keys;
        QString kept;
        const char *said; // nullptr: nothing
    } rows[] = {
        {"rm", u"RM"_qs, nullptr},
        {"rma", u"RM"_qs, nullptr}, // a third letter: dropped as Qt drops it
        {"z", u""_qs, "Nessuna sigla di provincia comincia con \"Z\""},
        {"rz", u"R"_qs, "\"RZ\" non è la sigla di una provincia"},
        {"r5", u"R"_qs, "\"5\" non è una lettera"},
        {"r ", u"R"_qs, "lo spazio non è una lettera"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.keys);
        Form f;
        fake.messages.clear();
        QTest::keyClicks(f.sigla, QString::fromLatin1(r.keys));
        settle();
        EXPECT_EQ(f.sigla->text(), r.kept);
        if (!r.said) {
            EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(r.said))) << fake.lastText().toStdString();
        // It names what the box holds, as it holds it.
        const QString holds =
            r.kept.isEmpty() ? u"La casella resta vuota."_qs : u"La casella tiene \""_qs + r.kept + u"\"."_qs;
        EXPECT_TRUE(fake.lastText().endsWith(holds)) << fake.lastText().toStdString();
    }
    // Alt with a letter is a command: it types nothing in a sigla.
    Form f;
    fake.messages.clear();
    QTest::keyClick(f.sigla, Qt::Key_R, Qt::AltModifier);
    settle();
    EXPECT_EQ(f.sigla->text(), QString());
    EXPECT_TRUE(fake.messages.isEmpty());
}

// A paste of one character is judged as a paste, whole, never as a key
// typed: an "R" is no sigla, and a "5" no sigla either, rather than no letter.
TEST_F(SiglaBoxTest, AOneCharacterPasteIsJudgedWhole)
{
    for (const char *pasted : {"r", "R", "5"}) {
        SCOPED_TRACE(pasted);
        Form f;
        fake.messages.clear();
        QApplication::clipboard()->setText(QString::fromLatin1(pasted));
        QTest::keyClick(f.sigla, Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(f.sigla->text(), QString());
        ASSERT_EQ(fake.messages.size(), 1);
        const QString said =
            u"\""_qs + QString::fromLatin1(pasted).toUpper() + u"\" non è la sigla di una provincia"_qs;
        EXPECT_TRUE(fake.lastText().contains(said)) << fake.lastText().toStdString();
        EXPECT_TRUE(fake.lastText().endsWith(u"La casella resta vuota."_qs)) << fake.lastText().toStdString();
    }
}

// Ctrl+Z brings back an "R" the guard would refuse as a paste: Qt holds the
// text all the same, so the box says nothing of a refusal that did not hold.
TEST_F(SiglaBoxTest, ARefusalQtDidNotHoldIsNotSaid)
{
    Form f;
    QTest::keyClick(f.sigla, Qt::Key_R);
    QTest::keyClick(f.sigla, Qt::Key_Backspace);
    ASSERT_EQ(f.sigla->text(), QString());
    fake.messages.clear();
    QTest::keyClick(f.sigla, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(f.sigla->text(), QStringLiteral("R"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
}

// A paste the guard mends (its closing line break dropped) is made once the
// paste is over: before the next key, and not at all, saying so, where the
// box changed before it could be.
TEST_F(SiglaBoxTest, AMendIsMadeBeforeTheNextEventOrSaid)
{
    Form f;
    f.other->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("ab\n"));
    // The key's release is still to come: the next key is the next event.
    QTest::keyPress(f.other, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.other, Qt::Key_C);
    settle();
    EXPECT_EQ(f.other->text(), QStringLiteral("abc"));
    EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();

    f.other->setText(QString());
    QTest::keyPress(f.other, Qt::Key_V, Qt::ControlModifier);
    f.other->setText(QStringLiteral("9")); // the program writes before the mend is made
    settle();
    QTest::keyRelease(f.other, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.other->text(), QStringLiteral("9"));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Testo non inserito"));
}

} // namespace
} // namespace zp
