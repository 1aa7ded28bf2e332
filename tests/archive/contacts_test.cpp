// Calls, web page, e-mail and attachment buttons of the archive
// window, and the e-mail window's mailto: link.
#include "archive/archivefixture.h"
#include "archive/archivewindow.h"
#include "archive/emailwindow.h"
#include "archive/weblinks.h"
#include "support/standinlauncher.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

namespace zp {
namespace {

using F = ArchiveField;

TEST(ArchiveLinks, Mailto)
{
    const struct {
        const char *to, *subject, *body, *cc, *bcc, *link;
    } cases[] = {
        {"", "", "", "", "", "mailto:"},
        {"", "S", "", "C", "", "mailto:?Subject=S&CC=C"},
        {"R", "", "", "", "B", "mailto:R?BCC=B"},
        {"a@b.it", "x & y? #1 = 2", "riga\r\nriga", "", "",
         "mailto:a@b.it?Subject=x%20%26%20y%3F%20%231%20%3D%202&Body=riga%0D%0Ariga"},
        {" R ", "", "", "", "", "mailto:%20R%20"},
        {"", "", "", "", "", "mailto:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(mailtoLink(c.to, c.subject, c.body, c.cc, c.bcc), c.link);
    }
    EXPECT_EQ(mailtoLink("", u"città"_qs, "", "", ""), "mailto:?Subject=citt%C3%A0");
}

TEST(ArchiveLinks, TelAndWeb)
{
    EXPECT_EQ(telLink(" 06/123.45 67 "), "tel:061234567");
    EXPECT_EQ(telLink("+39 (06) 1*2#"), "tel:+39061*2%23");
    EXPECT_EQ(telLink("abc"), "");
    // An extension is never glued onto the number, however it is written; a
    // word before it is dropped. A slash or bracket before the number itself
    // only parts it from its area code.
    const struct {
        const char *typed, *link;
    } extensions[] = {
        {"+39 06;ext=9", "tel:+3906"},
        {"+39 06 ;ext=9", "tel:+3906"},
        {"+39 06 int. 9", "tel:+3906"},
        {"+39 06 x9", "tel:+3906"},
        {"+39 06 interno 9", "tel:+3906"},
        {"0612345678;ext=9", "tel:0612345678"},
        {"0612345678,9", "tel:0612345678"},
        {"06 1234 / 9", "tel:061234"},
        {"06 12345678 (9)", "tel:0612345678"},
        {"06 12345678 (int. 9)", "tel:0612345678"},
        {"06/12345678", "tel:0612345678"},
        {"(06) 12345678", "tel:0612345678"},
        {"+39 (0)6 12345678", "tel:+390612345678"},
        {"Tel. 06 1234", "tel:061234"},
        {";ext=9", ""}, // an extension alone is no number
        {",9", ""},
    };
    for (const auto &c : extensions)
        EXPECT_EQ(telLink(c.typed), c.link) << c.typed;
    const struct {
        const char *typed, *after;
    } web[] = {
        {"example.it", "http://example.it"}, {"www.x.it", "www.x.it"},     {"HTTP://x", "http:///HTTP://x"},
        {"  http://x", "http://http://x"},   {"http://x  ", "http://x  "}, {"ftp://f", "ftp://f"},
    };
    for (const auto &c : web) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(webButtonAddress(c.typed), QString(c.after).replace("http:///", "http://"));
    }
}

using ContactsTest = ArchiveContactsTest;

TEST_F(ContactsTest, Calls)
{
    const struct {
        const char *button;
        F box;
        const char *missing;
    } calls[] = {
        {"imgTelCasa", F::HomePhone, "Non è stato specificato il numero di telefono casa."},
        {"imgTelUff", F::OfficePhone, "Non è stato specificato il numero di telefono ufficio."},
        {"imgFax", F::Fax, "Non è stato specificato il numero di fax."},
        {"imgCello", F::MobilePhone, "Non è stato specificato il numero di cellulare."},
    };
    for (const auto &c : calls) {
        SCOPED_TRACE(c.button);
        w->setBoxText(c.box, "   ");
        click(c.button);
        EXPECT_EQ(fake.lastText(), QString::fromUtf8(c.missing));
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Dati incompleti");
        EXPECT_EQ(QApplication::focusWidget(), w->box(c.box));
        w->setBoxText(c.box, " 06 12.34 ");
        click(c.button);
        settle();
        EXPECT_EQ(fake.openedUrls.last(), "tel:061234");
    }
    EXPECT_EQ(fake.openedUrls.size(), 4);
    for (const char *typed : {"0612345678;ext=9", "0612345678,9", "06 12345678 (9)"}) {
        w->setBoxText(F::OfficePhone, typed);
        click("imgTelUff");
        settle();
        EXPECT_EQ(fake.openedUrls.last(), "tel:0612345678") << typed;
    }
    EXPECT_EQ(fake.messages.size(), 4); // the four missing numbers: every call was taken
}

// A call goes by the desktop's answer: a handler that takes the link (or is
// still running) dials in silence; none, and it is said. A second click
// while the first link is with the desktop dials nothing more.
TEST_F(ContactsTest, CallGoesByTheDesktopsAnswer)
{
    const struct {
        int answer;
        bool taken;
    } cases[] = {{0, true}, {3, false}, {StandInLauncher::kKeepsRunning, true}};
    w->setBoxText(F::MobilePhone, "333 1234567");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        StandInLauncher launcher(c.answer);
        fake.realDesktop = true;
        fake.messages.clear();
        click("imgCello");
        click("imgCello");
        EXPECT_TRUE(fake.messages.isEmpty()); // nothing said before the answer
        ASSERT_TRUE(QTest::qWaitFor([&] { return !launcher.given().isEmpty(); }, 5000));
        QTest::qWait(int(fake.desktopPatience.count()) + 300);
        settle();
        EXPECT_EQ(launcher.given(), QStringList{"tel:3331234567"});
        if (c.taken) {
            EXPECT_TRUE(fake.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastText(), "Impossibile stabilire una connessione telefonica.");
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
    }
}

TEST_F(ContactsTest, WebPage)
{
    click("cmdWeb");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Attenzione!");
    EXPECT_TRUE(fake.openedUrls.isEmpty());
    w->setBoxText(F::WebPage, "example.it");
    w->findChild<QAbstractButton *>("cmdWeb")->click();
    EXPECT_EQ(w->boxText(F::WebPage), "http://example.it");
    EXPECT_EQ(fake.openedUrls.last(), "http://example.it");
    w->setBoxText(F::WebPage, "www.x.it");
    w->findChild<QAbstractButton *>("cmdWeb")->click();
    EXPECT_EQ(w->boxText(F::WebPage), "www.x.it");
    EXPECT_EQ(fake.openedUrls.last(), "http://www.x.it");
    fake.desktopSucceeds = false;
    const int before = fake.messages.size();
    w->findChild<QAbstractButton *>("cmdWeb")->click();
    EXPECT_EQ(fake.messages.size(), before); // nothing is reported
}

TEST_F(ContactsTest, WebButtonClickedWhileTheAddressIsTypedActsOnItTidied)
{
    QWidget *web = w->box(F::WebPage);
    QTest::mouseClick(web, Qt::LeftButton);
    QTest::keyClicks(web, "  www.x.it");
    click("cmdWeb");
    EXPECT_EQ(w->boxText(F::WebPage), "www.x.it");
    EXPECT_EQ(fake.openedUrls.last(), "http://www.x.it");
}

TEST_F(ContactsTest, EmailWindowGetsTheTrimmedAddressAndSends)
{
    click("cmdEmail");
    EXPECT_EQ(fake.lastText(), "Specificare l'indirizzo e-mail del destinatario prima di premere questo pulsante.");
    w->setBoxText(F::Email, "  a@b.it ");
    click("cmdEmail");
    QWidget *mail = WindowRegistry::existing(windowname::email());
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_EQ(controlText(mail, "txtIndirizzo"), "a@b.it");
    EXPECT_EQ(w->boxText(F::Email), "  a@b.it ");

    // Enter walks the ring and adds no line break to the text.
    auto *body = mail->findChild<QPlainTextEdit *>("txtCorpo");
    body->setFocus();
    QTest::keyClicks(body, "ciao");
    QTest::keyClick(body, Qt::Key_Return);
    EXPECT_EQ(body->toPlainText(), "ciao");
    EXPECT_EQ(mail->focusWidget()->objectName(), "txtIndirizzo");

    setControlText(mail, "txtOggetto", "A&B");
    fake.desktopSucceeds = false;
    QTest::mouseClick(mail->findChild<QWidget *>("cmdInvia"), Qt::LeftButton);
    settle();
    EXPECT_EQ(fake.lastTitle(), "Invio e-mail fallito");
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Critical);
    EXPECT_TRUE(WindowRegistry::existing(windowname::email()));
    EXPECT_EQ(controlText(mail, "txtOggetto"), "A&B");

    fake.desktopSucceeds = true;
    QTest::mouseClick(mail->findChild<QWidget *>("cmdInvia"), Qt::LeftButton);
    settle();
    EXPECT_EQ(fake.openedUrls.last(), "mailto:a@b.it?Subject=A%26B&Body=ciao");
    EXPECT_FALSE(WindowRegistry::existing(windowname::email()));
}

// Invia waits for the desktop's answer, saying so: a mail program that
// takes the link closes the window; none (xdg-open answers 3) keeps it with
// its five texts and says so. Until the answer the window takes no input.
// A launcher still running at the patience has the window step aside with
// its texts kept; failing after all, it gives the window back with them and
// says so.
TEST_F(ContactsTest, InviaGoesByTheDesktopsAnswer)
{
    const struct {
        int answer, afterMs;
        bool taken, stepsAside;
    } cases[] = {{0, 0, true, false},
                 {3, 0, false, false},
                 {3, 2500, false, true},
                 {StandInLauncher::kKeepsRunning, 0, true, true}};
    const char *boxes[] = {"txtIndirizzo", "txtCC", "txtCCN", "txtOggetto", "txtCorpo"};
    const auto textsOf = [&boxes](QWidget *mail) {
        QStringList texts;
        for (const char *box : boxes)
            texts << controlText(mail, box);
        return texts;
    };
    const QStringList typed = {"a@b.it", "c@d.it", "", "Saluti", "ciao"};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " after " + std::to_string(c.afterMs));
        StandInLauncher launcher(c.answer, c.afterMs);
        fake.realDesktop = true;
        fake.messages.clear();
        w->setBoxText(F::Email, "a@b.it");
        click("cmdEmail");
        QWidget *mail = WindowRegistry::existing(windowname::email());
        ASSERT_TRUE(mail);
        const QString title = mail->windowTitle();
        QWidget *subject = mail->findChild<QWidget *>("txtOggetto");
        subject->setFocus();
        QTest::keyClicks(subject, "Saluti");
        QTest::keyClicks(mail->findChild<QWidget *>("txtCorpo"), "ciao");
        QTest::keyClicks(mail->findChild<QWidget *>("txtCC"), "c@d.it");
        QTest::mouseClick(mail->findChild<QWidget *>("cmdInvia"), Qt::LeftButton);
        EXPECT_TRUE(mail->isVisible());
        EXPECT_EQ(mail->windowTitle(), title + " - apertura del programma di posta in corso...");
        ASSERT_TRUE(QGuiApplication::overrideCursor());
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTest::keyClicks(subject, "!"); // not while the desktop has the link
        const QPointer<EmailWindow> sending(static_cast<EmailWindow *>(mail));
        if (c.stepsAside) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !sending->isVisible(); }, 5000));
            EXPECT_TRUE(sending->sending());
            EXPECT_EQ(textsOf(mail), typed);
            EXPECT_EQ(mail->windowTitle(), title);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(fake.messages.isEmpty());
            if (c.answer == StandInLauncher::kKeepsRunning) {
                mail->close();
                settle();
                continue;
            }
        }
        // A mail taken closes the window, which goes once its close is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sending || !sending->sending(); }, 5000 + c.afterMs));
        settle();
        EXPECT_EQ(launcher.given(), QStringList{"mailto:a@b.it?Subject=Saluti&Body=ciao&CC=c@d.it"});
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        if (c.taken) {
            EXPECT_TRUE(fake.messages.isEmpty());
            EXPECT_FALSE(WindowRegistry::existing(windowname::email()));
            continue;
        }
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), "Invio e-mail fallito");
        EXPECT_EQ(fake.lastText(),
                  "Non è stato possibile individuare il software predefinito per la gestione della posta elettronica.");
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Critical);
        ASSERT_EQ(WindowRegistry::existing(windowname::email()), mail);
        EXPECT_TRUE(mail->isVisible());
        EXPECT_EQ(mail->windowTitle(), title);
        EXPECT_EQ(textsOf(mail), typed);
        QTest::keyClicks(subject, "!");
        EXPECT_EQ(controlText(mail, "txtOggetto"), "Saluti!");
        mail->close();
        settle();
    }
}

// A mail too long for one argument of the mail program is said as that,
// the window kept with its texts.
TEST_F(ContactsTest, InviaSaysAMailTooLongToHandOver)
{
    StandInLauncher launcher(0);
    fake.realDesktop = true;
    w->setBoxText(F::Email, "a@b.it");
    click("cmdEmail");
    QWidget *mail = WindowRegistry::existing(windowname::email());
    ASSERT_TRUE(mail);
    // Each è is six bytes in the link (%C3%A8): 22,000 of them are past
    // 128 KiB.
    const QString body(22000, QChar(0xE8));
    setControlText(mail, "txtCorpo", body);
    QTest::mouseClick(mail->findChild<QWidget *>("cmdInvia"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !static_cast<EmailWindow *>(mail)->sending(); }, 5000));
    settle();
    EXPECT_TRUE(launcher.given().isEmpty());
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), "Invio e-mail fallito");
    EXPECT_EQ(fake.lastText(), "Il testo è troppo lungo per essere passato al programma di posta elettronica.");
    EXPECT_TRUE(mail->isVisible());
    EXPECT_EQ(controlText(mail, "txtCorpo"), body);
    mail->close();
    settle();
}

// A second Invia before the answer sends nothing more; a window closed
// before the answer stays silent.
TEST_F(ContactsTest, InviaPendingSendsOnceAndAWindowClosedMeanwhileSaysNothing)
{
    fake.holdHandOffs = true;
    w->setBoxText(F::Email, "a@b.it");
    click("cmdEmail");
    QWidget *mail = WindowRegistry::existing(windowname::email());
    ASSERT_TRUE(mail);
    QWidget *send = mail->findChild<QWidget *>("cmdInvia");
    QTest::mouseClick(send, Qt::LeftButton);
    static_cast<EmailWindow *>(mail)->send();
    EXPECT_EQ(fake.openedUrls, QStringList{"mailto:a@b.it"});
    EXPECT_EQ(fake.heldHandOffs(), 1);
    mail->close();
    settle();
    EXPECT_FALSE(WindowRegistry::existing(windowname::email()));
    EXPECT_TRUE(fake.answerHandOff(HandOff::NotTaken));
    settle();
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(ContactsTest, Attachment)
{
    click("cmdTrova");
    EXPECT_EQ(fake.chooserTitles.last(), "Selezionare un file da allegare alla presente scheda :");
    EXPECT_EQ(w->boxText(F::AttachedFile), ""); // cancelled
    writeProgramFile("doc.txt", "x");
    fake.openFileAnswers = {programFile("doc.txt")};
    click("cmdTrova");
    EXPECT_EQ(w->boxText(F::AttachedFile), programFile("doc.txt"));
    click("cmdAvvia");
    EXPECT_EQ(fake.openedFiles.last(), programFile("doc.txt"));
    EXPECT_TRUE(fake.messages.isEmpty());
    QFile::remove(programFile("doc.txt"));
    click("cmdAvvia");
    EXPECT_EQ(fake.lastText(), "Percorso del file allegato non valido.");
    EXPECT_EQ(fake.lastTitle(), "Attenzione :");
    EXPECT_EQ(w->boxText(F::AttachedFile), programFile("doc.txt"));
}

TEST_F(ContactsTest, AttachmentRefusesAPathLongerThanItsFieldAndReportsOnlyAMissingFile)
{
    // A path the record could only keep cut is refused; the box keeps the
    // previous one. One of exactly 250 characters is taken.
    w->setBoxText(F::AttachedFile, "/prima.txt");
    fake.openFileAnswers = {"/" + QString(250, 'a')};
    click("cmdTrova");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - File allegato non valido");
    EXPECT_EQ(w->boxText(F::AttachedFile), "/prima.txt");
    fake.messages.clear();
    fake.openFileAnswers = {"/" + QString(249, 'a')};
    click("cmdTrova");
    EXPECT_TRUE(fake.messages.isEmpty());
    EXPECT_EQ(w->recordFromBoxes().field(F::AttachedFile), "/" + QString(249, 'a'));

    // An existing file the desktop cannot open is not reported.
    writeProgramFile("doc.xyz", "x");
    w->setBoxText(F::AttachedFile, programFile("doc.xyz"));
    fake.desktopSucceeds = false;
    click("cmdAvvia");
    EXPECT_TRUE(fake.messages.isEmpty());
    w->setBoxText(F::AttachedFile, "");
    click("cmdAvvia");
    EXPECT_EQ(fake.lastText(), "Percorso del file allegato non valido.");
}

} // namespace
} // namespace zp
