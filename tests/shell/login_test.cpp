/*
 * Drives the login and password change windows through their own widgets, with key and mouse
 * clicks, then checks the messages, the focus, which windows survive and what the password store
 * holds. Windows come from the window registry by name, and the store has to be on disk before a
 * login is asked for, because the login reads it. Messages and quit requests collect in the
 * fixture's fake, so tests that loop clear it each round to keep the counts to one action. Where a
 * click or Return may close a window, settle() runs before the test looks at whether the window is
 * gone.
 */
#include "password/passwordstore.h"
#include "password/scrambler.h"
#include "platform/profilefile.h"
#include "shell/login.h"
#include "shell/passwordchange.h"
#include "support/child.h"
#include "support/defaultstore.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>
#include <unistd.h>

using namespace zp;

class LoginTest : public ZpTest
{
protected:
    // Returns null when the registry yields no window, or one of another class, since qobject_cast
    // passes null through. The missing store test relies on that; the others assert on the result
    // before using it.
    LoginWindow *login()
    {
        auto *w = qobject_cast<LoginWindow *>(WindowRegistry::show(windowname::login()));
        if (w) {
            // Qt gives keyboard focus only inside the active window, so without this the later
            // hasFocus() checks could fail even when the window behaves.
            QApplication::setActiveWindow(w);
            child<QLineEdit>(w, "txtPW")->setFocus();
        }
        return w;
    }
    void type(LoginWindow *w, const QString &text)
    {
        // Clearing first makes the text replace what an earlier call left instead of being added
        // to it. The key clicks then pass through the box's own input handling, as a user's would.
        child<QLineEdit>(w, "txtPW")->clear();
        QTest::keyClicks(child<QLineEdit>(w, "txtPW"), text);
    }
};

TEST_F(LoginTest, MissingOrBlankStoreEndsWithOneMessage)
{
    // Three ways to have no usable password: no file, a key holding only blanks, and the right key
    // under the wrong section. The null entry must stay first, because later rounds leave a file
    // behind and the missing case could no longer occur.
    for (const QByteArray &content : {QByteArray(), QByteArray("[Uninstall]\r\nSettings=   \r\n"),
                                      QByteArray("garbage\r\n[Other]\r\nSettings=x\r\n")}) {
        fake.messages.clear();
        fake.quitCalls = 0;
        // Only a default-built QByteArray is null; an empty but non-null one would still be
        // written as an empty file.
        if (!content.isNull())
            writeProgramFile(QStringLiteral("unins000.dll"), content);
        EXPECT_EQ(login(), nullptr);
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.messages[0].title, QStringLiteral("Programma non installato correttamente"));
        EXPECT_EQ(fake.messages[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(fake.messages[0].text.endsWith(QStringLiteral("\r\n\r\nIl programma verrà ora terminato.")));
        EXPECT_EQ(fake.quitCalls, 1);
    }
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndTheBoxEmptied)
{
    installDefaultStore();
    LoginWindow *w = login();
    ASSERT_TRUE(w);
    EXPECT_FALSE(child(w, "cmdAccedi")->isEnabled());
    // Three spaces leave the button disabled, so a box of blanks counts as empty.
    type(w, QStringLiteral("   "));
    EXPECT_FALSE(child(w, "cmdAccedi")->isEnabled());
    QTest::keyClick(child<QLineEdit>(w, "txtPW"), Qt::Key_Return); // blank: nothing happens
    EXPECT_TRUE(fake.messages.isEmpty());
    type(w, QStringLiteral("sbagliata"));
    EXPECT_TRUE(child(w, "cmdAccedi")->isEnabled());
    QTest::keyClick(child<QLineEdit>(w, "txtPW"), Qt::Key_Return);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Accesso negato"));
    EXPECT_EQ(fake.lastText(), QStringLiteral("Password errata."));
    // After a refusal the user can retype at once: the box is empty, it has the focus, and the
    // button is disabled again because nothing is typed.
    EXPECT_EQ(child<QLineEdit>(w, "txtPW")->text(), QString());
    EXPECT_FALSE(child(w, "cmdAccedi")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(w, "txtPW")->hasFocus());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(LoginTest, RightPasswordInAnyCaseOpensTheMainWindow)
{
    installDefaultStore();
    // Shared, not a local: the registry keeps the factory after the test, and a
    // later closing window may show the main window again.
    auto mainShown = std::make_shared<bool>(false);
    WindowRegistry::add(windowname::main(), [mainShown] {
        *mainShown = true;
        return new QWidget;
    });
    LoginWindow *w = login();
    ASSERT_TRUE(w);
    // QPointer turns null when the window is destroyed, so the last check proves deletion and not
    // mere hiding.
    QPointer<LoginWindow> guard(w);
    // Two blanks before, one after and mixed case: the login has to ignore all of these to accept
    // it.
    type(w, QStringLiteral("  SigilloMaestro "));
    QTest::mouseClick(child(w, "cmdAccedi"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(*mainShown);
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_TRUE(guard.isNull()); // closed and gone
}

TEST_F(LoginTest, HelpIconBlinksTenSwapsThenStops)
{
    installDefaultStore();
    LoginWindow *w = login();
    ASSERT_TRUE(w);
    // With the timer stopped, only the direct calls below advance the count; a tick from the event
    // loop would shift odd and even.
    child<QTimer>(w, "Timer1")->stop();
    for (int tick = 1; tick <= 10; ++tick) {
        w->blinkTick();
        // Odd ticks show the second picture and even ones hide it: tick 1 shows it, tick 2 hides
        // it, and tick 10 leaves it hidden.
        EXPECT_EQ(child(w, "picGuida2")->isHidden(), tick % 2 == 0) << tick;
        EXPECT_EQ(w->blinks(), tick);
    }
    // The timer must be running again before the eleventh call, or the isActive() check would pass
    // just because the test stopped it above.
    child<QTimer>(w, "Timer1")->start();
    w->blinkTick();
    EXPECT_FALSE(child<QTimer>(w, "Timer1")->isActive());
    EXPECT_FALSE(child(w, "picGuida")->isHidden());
    EXPECT_TRUE(child(w, "picGuida2")->isHidden());
}

// Builds on the login fixture because the two windows hand over to each other, and some tests here
// need login() and type() as well.
class PasswordChangeTest : public LoginTest
{
protected:
    PasswordChangeWindow *change()
    {
        auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::passwordChange()));
        if (w)
            QApplication::setActiveWindow(w);
        return w;
    }
    // Old, new and new again.
    static std::array<QLineEdit *, 3> boxes(PasswordChangeWindow *w)
    {
        return {child<QLineEdit>(w, "txtOldPW"), child<QLineEdit>(w, "txtNewPW"), child<QLineEdit>(w, "txtConfirmNew")};
    }
    void fill(PasswordChangeWindow *w, const QString &o, const QString &n, const QString &c)
    {
        const auto b = boxes(w);
        // Spelling out std::pair in the first element fixes the list's type, so the other two can
        // be plain braces. The pairing depends on the order boxes() returns.
        for (auto [box, text] : {std::pair{b[0], o}, {b[1], n}, {b[2], c}}) {
            box->clear();
            box->setFocus();
            // Key clicks know only ASCII; other characters arrive as typed input.
            bool ascii = true;
            // For example, the é in "perché123" has code 233, so that whole text goes in through
            // insert().
            for (QChar ch : text)
                ascii = ascii && ch.unicode() < 128;
            if (ascii)
                QTest::keyClicks(box, text);
            else
                box->insert(text);
        }
    }
};

TEST_F(PasswordChangeTest, ChecksRunInOrder)
{
    installDefaultStore();
    // Kept to compare byte for byte at the end: none of the refused changes may touch the store.
    const QByteArray before = readProgramFile(QStringLiteral("unins000.dll"));
    // One attempt per row: the three texts, the expected message title, whether the window stays
    // open and which box then has the focus, null when the window closes.
    struct Case {
        const char *old, *neu, *confirm, *title;
        bool staysOpen;
        const char *focus;
    };
    // Needs its own variable, because the rows keep only c_str() pointers and the string must
    // outlive them.
    const std::string longOne(256, 'x');
    // Each row has a single thing wrong, so the title tells which check fired. The first pair
    // differs only in case, so the confirmation is compared exactly. " corta7 " has 8 characters
    // with its blanks but 6 without.
    const Case cases[] = {
        {"sigillomaestro", "nuovapassword", "NUOVAPASSWORD", "Aggiornamento non consentito", true, "txtNewPW"},
        {"sigillomaestro", " corta7 ", " corta7 ", "Password non valida", true, "txtNewPW"},
        {"sigillomaestro", "perché123", "perché123", "Password non valida", true, "txtNewPW"},
        {"sigillomaestro", longOne.c_str(), longOne.c_str(), "Password non valida", true, "txtNewPW"},
        {"vecchiasbagliata", "nuovapassword", "nuovapassword", "Modifica password non consentita", false, nullptr},
    };
    for (const Case &c : cases) {
        fake.messages.clear();
        PasswordChangeWindow *w = change();
        ASSERT_TRUE(w);
        QPointer<PasswordChangeWindow> guard(w);
        fill(w, QString::fromUtf8(c.old), QString::fromUtf8(c.neu), QString::fromUtf8(c.confirm));
        // The button is enabled even for bad values, so the refusal comes from the click and not
        // from a disabled button.
        ASSERT_TRUE(child(w, "cmdOK")->isEnabled());
        QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
        settle();
        ASSERT_EQ(fake.messages.size(), 1) << c.neu;
        EXPECT_EQ(fake.lastTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(!guard.isNull(), c.staysOpen) << c.neu;
        if (guard && c.focus) {
            EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                      QString::fromUtf8(c.focus));
        }
        if (guard)
            guard->close();
        settle();
    }
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), before);
}

// The login and the change of password take one rule: a store that gives
// back the password only in other letters or with a blank before it opens
// neither, where the change once let it through.
TEST_F(PasswordChangeTest, LoginAndChangeAcceptTheSamePasswords)
{
    WindowRegistry::add(windowname::main(), [] { return new QWidget; });
    const QString typed = QStringLiteral("sigillomaestro");
    const QString key = QStringLiteral("SIGILLOMAESTRO");
    // Closing the change brings the login back: every window goes, so the
    // next login reads the store afresh.
    auto closeAll = [] {
        // One pass is not enough, as the login that appears when the change window closes needs a
        // further pass to close it.
        for (int round = 0; round < 3; ++round) {
            WindowRegistry::closeAll();
            settle();
        }
    };
    // The field opens is the one answer expected three times: from passwordMatches(), from the
    // login and from the change.
    const struct {
        const char *what;
        QString stored;
        bool opens;
    } cases[] = {
        {"its own store", storedFormOf(typed), true},
        {"gives it back in small letters", scramblePassword(key, typed), false},
        {"gives it back after a blank", scramblePassword(key, QStringLiteral(" ") + key), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(passwordMatches(typed, c.stored), c.opens);

        // Written anew each round, since a successful change replaces the store. Reading it back
        // shows the text survives the file unaltered, so a refusal below is due to the password
        // rule.
        ASSERT_TRUE(writeStoredPassword(c.stored));
        ASSERT_EQ(readStoredPassword(), c.stored);
        fake.messages.clear();
        LoginWindow *l = login();
        ASSERT_TRUE(l);
        QPointer<LoginWindow> loginAlive(l);
        type(l, typed);
        QTest::keyClick(child<QLineEdit>(l, "txtPW"), Qt::Key_Return);
        settle();
        EXPECT_EQ(loginAlive.isNull(), c.opens);
        // A login that opens says nothing, while a refused one leaves a message.
        EXPECT_EQ(fake.messages.isEmpty(), c.opens);
        closeAll();

        fake.messages.clear();
        PasswordChangeWindow *w = change();
        ASSERT_TRUE(w);
        // The new password is valid and confirmed, so only the old one can decide the outcome.
        fill(w, typed, QStringLiteral("nuovapassword"), QStringLiteral("nuovapassword"));
        QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
        settle();
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastText(),
                  c.opens ? QStringLiteral("Password aggiornata con successo.")
                          : QStringLiteral("Vecchia password errata."));
        closeAll();
    }
}

TEST_F(PasswordChangeTest, MismatchEmptiesBothNewBoxes)
{
    installDefaultStore();
    PasswordChangeWindow *w = change();
    // The confirmation lacks the last letter.
    fill(w, QStringLiteral("sigillomaestro"), QStringLiteral("nuovapassword"), QStringLiteral("nuovapasswor"));
    QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    EXPECT_EQ(child<QLineEdit>(w, "txtNewPW")->text(), QString());
    EXPECT_EQ(child<QLineEdit>(w, "txtConfirmNew")->text(), QString());
    EXPECT_FALSE(child(w, "cmdOK")->isEnabled());
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Attenzione: il valore immesso nella casella di conferma non coincide con quello della "
                             "nuova password.\r\n\r\nSi prega di digitare nuovamente entrambi i valori."));
}

TEST_F(PasswordChangeTest, SuccessfulChangeLetsOnlyTheNewPasswordIn)
{
    installDefaultStore();
    PasswordChangeWindow *w = change();
    QPointer<PasswordChangeWindow> guard(w);
    fill(w, QStringLiteral(" sigillomaestro"), QStringLiteral("  Nuova Chiave "), QStringLiteral("  Nuova Chiave "));
    QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    settle();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Modifica completata"));
    EXPECT_EQ(fake.lastText(), QStringLiteral("Password aggiornata con successo."));
    EXPECT_TRUE(guard.isNull());
    // The login window is back and reads the new store.
    auto *login = qobject_cast<LoginWindow *>(WindowRegistry::existing(windowname::login()));
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->isVisible());
    const QString stored = readStoredPassword();
    EXPECT_TRUE(passwordMatches(QStringLiteral("nuova chiave"), stored));
    EXPECT_FALSE(passwordMatches(QStringLiteral("sigillomaestro"), stored));
    // The login that came back holds the new store: the new password opens it.
    WindowRegistry::add(windowname::main(), [] { return new QWidget; });
    QPointer<LoginWindow> loginAlive(login);
    type(login, QStringLiteral("nuova chiave"));
    QTest::keyClick(child<QLineEdit>(login, "txtPW"), Qt::Key_Return);
    settle();
    EXPECT_TRUE(loginAlive.isNull());
    // The change's message is still the last one, so the login added no refusal.
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Modifica completata"));
}

TEST_F(PasswordChangeTest, FailedWriteKeepsTheOldPassword)
{
    installDefaultStore();
    PasswordChangeWindow *w = change();
    QPointer<PasswordChangeWindow> guard(w);
    fill(w, QStringLiteral("sigillomaestro"), QStringLiteral("nuovapassword"), QStringLiteral("nuovapassword"));
    ProfileFile::setWritesFailForTesting(true);
    QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    // The switch is static and would outlast this test, so it goes off right after the click,
    // before an ASSERT can return early.
    ProfileFile::setWritesFailForTesting(false);
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Aggiornamento non riuscito"));
    EXPECT_EQ(fake.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(guard.isNull());
    EXPECT_TRUE(passwordMatches(QStringLiteral("sigillomaestro"), readStoredPassword()));
}

TEST_F(PasswordChangeTest, EnterCyclesAndShowHideSwitchesAllThree)
{
    installDefaultStore();
    PasswordChangeWindow *w = change();
    child<QLineEdit>(w, "txtConfirmNew")->setFocus();
    QTest::keyClicks(child<QLineEdit>(w, "txtConfirmNew"), "abc");
    // Return in the last box moves to the first instead of submitting, hence no message.
    QTest::keyClick(child<QLineEdit>(w, "txtConfirmNew"), Qt::Key_Return);
    EXPECT_TRUE(child<QLineEdit>(w, "txtOldPW")->hasFocus());
    EXPECT_TRUE(fake.messages.isEmpty());
    QTest::mouseClick(child(w, "picAsterischi"), Qt::LeftButton);
    for (QLineEdit *b : boxes(w))
        EXPECT_EQ(b->echoMode(), QLineEdit::Normal);
    QTest::mouseClick(child(w, "picAsterischi"), Qt::LeftButton);
    for (QLineEdit *b : boxes(w)) {
        EXPECT_EQ(b->echoMode(), QLineEdit::Password);
        // Hidden characters show as asterisks.
        EXPECT_EQ(b->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, b), int('*'));
    }
}
