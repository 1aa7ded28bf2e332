/*
 * Sends mouse events to the about window's controls, looked up by object name, and checks what
 * follows: the colours of the two link captions, the e-mail window filled in, the site opened or a
 * message shown. The fixture opens the window through its registry name, and the tests ask the
 * same registry afterwards whether it is still open. Messages and opened addresses are read from
 * the fixture's fake, so a test must act first and compare the recorded lists after.
 */
#include "shell/aboutwindow.h"
#include "support/child.h"
#include "support/testenv.h"
#include "support/windows.h"
#include "toolkit/captions.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zp;

namespace {

class AboutWindowTest : public ZpTest
{
protected:
    AboutWindow *open() { return showWindow<AboutWindow>(windowname::about()); }
    // An e-mail window with its two boxes.
    static void registerMailWindow()
    {
        // The boxes are children of w and go with it; w itself has no parent, so it is handed over
        // to whoever calls the factory. The object names matter, as the e-mail test finds the
        // boxes by them.
        WindowRegistry::add(windowname::email(), [] {
            auto *w = new QWidget;
            auto *to = new QLineEdit(w);
            to->setObjectName(QStringLiteral("txtIndirizzo"));
            auto *subject = new QLineEdit(w);
            subject->setObjectName(QStringLiteral("txtOggetto"));
            return w;
        });
    }
};

} // namespace

TEST_F(AboutWindowTest, HoverTable)
{
    AboutWindow *w = open();
    ASSERT_TRUE(w);
    const QColor red = kCaptionHighlight, black = kCaptionNormal;
    EXPECT_EQ(textColour(child(w, "lblEmail")), black);
    EXPECT_EQ(textColour(child(w, "lblSitoWeb")), black);
    QWidget *frame = child(w, "fraConnect");
    QWidget *banner = child(w, "imgStemma");
    struct Step {
        const char *over;
        QWidget *widget;
        QPoint at;
        QColor email;
        QColor web;
    };
    const QPoint corner(2, 2);
    // The rows are one continuous walk over a single window, so each expected pair depends on the
    // row before. Image1 shows it: after imgEmail the e-mail caption stays red, while after
    // lblSitoWeb both end black, because it resets only the web caption. Reordering or dropping a
    // row changes what later rows should expect.
    const Step steps[] = {
        {"imgEmail", child(w, "imgEmail"), corner, red, black},
        {"Image1 darkens only the web link", child(w, "Image1"), corner, red, black},
        {"imgWeb", child(w, "imgWeb"), corner, black, red},
        {"cmdChiudi darkens the web link", child(w, "cmdChiudi"), corner, black, black},
        {"lblEmail", child(w, "lblEmail"), corner, red, black},
        {"fraConnect", frame, QPoint(frame->width() - 4, frame->height() - 4), black, black},
        {"lblSitoWeb", child(w, "lblSitoWeb"), corner, black, red},
        {"Image1 again", child(w, "Image1"), corner, black, black},
        {"imgEmail again", child(w, "imgEmail"), corner, red, black},
        {"imgStemma", banner, QPoint(banner->width() - 4, banner->height() - 4), black, black},
        {"lblSitoWeb again", child(w, "lblSitoWeb"), corner, black, red},
        {"the window", w, QPoint(1, 1), black, black},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.over);
        QTest::mouseMove(s.widget, s.at);
        settle();
        EXPECT_EQ(textColour(child(w, "lblEmail")), s.email);
        EXPECT_EQ(textColour(child(w, "lblSitoWeb")), s.web);
    }
}

TEST_F(AboutWindowTest, EmailLinksCloseTheWindowAndPrepareTheMessage)
{
    registerMailWindow();
    struct Case {
        const char *link;
        QString address;
        QString subject;
    };
    // The picture and the label lead to different addresses and subjects, so each row also proves
    // that the right link was served.
    const Case cases[] = {
        {"imgEmail", AboutContacts::firstEmail, QStringLiteral("Zelvano Pro 1.0 (Quirvanda)")},
        {"lblEmail", AboutContacts::secondEmail, QStringLiteral("Zelvano Pro 5.0 (Quirvanda)")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.link);
        // Opened anew for each case, since the link closes it.
        AboutWindow *w = open();
        QWidget *link = w->findChild<QWidget *>(QString::fromLatin1(c.link));
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
        settle();
        EXPECT_FALSE(WindowRegistry::existing(windowname::about()));
        QWidget *mail = WindowRegistry::existing(windowname::email());
        ASSERT_TRUE(mail);
        EXPECT_TRUE(mail->isVisible());
        EXPECT_EQ(controlText(mail, QStringLiteral("txtIndirizzo")), c.address);
        EXPECT_EQ(controlText(mail, QStringLiteral("txtOggetto")), c.subject);
        EXPECT_TRUE(fake.messages.isEmpty());
        // Closed so that the next pass cannot find this window, still holding the first address.
        mail->close();
        settle();
    }
}

TEST_F(AboutWindowTest, EmailLinkWithoutAnEmailWindowReportsIt)
{
    // A factory that is already registered gives way to one returning null; either way the link
    // finds no e-mail window.
    if (WindowRegistry::has(windowname::email()))
        WindowRegistry::add(windowname::email(), [] { return static_cast<QWidget *>(nullptr); });
    AboutWindow *w = open();
    QTest::mouseClick(child(w, "imgEmail"), Qt::LeftButton);
    settle();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro 1.0 - Invio e-mail fallito"));
    EXPECT_EQ(
        fake.lastText(),
        QStringLiteral(
            "Non è stato possibile individuare il software predefinito per la gestione della posta elettronica."));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Critical);
    // The about window closes even when no message could be prepared.
    EXPECT_FALSE(WindowRegistry::existing(windowname::about()));
}

TEST_F(AboutWindowTest, WebLinksOpenTheSiteAndTheWindowStays)
{
    AboutWindow *w = open();
    EXPECT_EQ(child<QLabel>(w, "lblSitoWeb")->text(), AboutContacts::webAddress);
    EXPECT_EQ(child<QLabel>(w, "lblEmail")->text(), AboutContacts::secondEmail);
    QTest::mouseClick(child(w, "imgWeb"), Qt::LeftButton);
    // The right button opens the site as well, hence the same address twice below.
    QTest::mouseClick(child(w, "lblSitoWeb"), Qt::RightButton);
    settle();
    EXPECT_EQ(fake.openedUrls, QStringList({AboutContacts::webAddress, AboutContacts::webAddress}));
    // Comparing the pointer rules out a window closed and opened again.
    EXPECT_EQ(WindowRegistry::existing(windowname::about()), w);
    EXPECT_TRUE(w->isVisible());
    fake.desktopSucceeds = false; // a failing browser is passed over silently
    QTest::mouseClick(child(w, "imgWeb"), Qt::LeftButton);
    EXPECT_TRUE(fake.messages.isEmpty());
}

TEST_F(AboutWindowTest, ContactsStayOnTheExampleDomain)
{
    for (const QString &c : {AboutContacts::firstEmail, AboutContacts::secondEmail, AboutContacts::webAddress})
        EXPECT_TRUE(c.contains(QStringLiteral("example.org"))) << c.toStdString();
}
