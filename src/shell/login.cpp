/*
 * Asks for the password before the main window opens. The factories registered at the end read the
 * stored password and hand it to the window, which keeps it in stored_; check() compares the typed
 * text with it and either puts the main window in this one's place or clears the box for another
 * try. Two side ways lead out: the link to the password change window and the help icon, which
 * blinks for about a second at the start.
 */
#include "shell/login.h"

#include "password/passwordstore.h"
#include "platform/services.h"
#include "platform/text.h"
#include "shell/passwordchange.h"
#include "shell/passwordhelp.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace zp {

// The order of the builders matters: buildLinks() hands panel_ to the link's hover, buildTimer()
// serves the two help labels, and connectControls() needs the box and the button.
LoginWindow::LoginWindow(const QString &stored, QWidget *parent)
    : QWidget(parent)
    , stored_(stored)
{
    setObjectName(windowname::login());
    setWindowTitle(QStringLiteral("Zelvano Pro - Accesso"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(5655), tw(5745));
    // The window's own font, so that no control is first laid out in the
    // platform's (a font the window would load for nothing).
    setFont(designFont(Face::Verdana, 8.25));
    fillBackground(this, bgr(0xC0C0C0));
    buildBanners();
    buildPasswordBox();
    buildLinks();
    buildTimer();
    connectControls();
    centreOnScreen(this);
}

void LoginWindow::buildBanners()
{
    // The banners are painted with the window, not kept as pictures.
    auto *cmdLogo = new BannerBox(QString(), this);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));
    cmdLogo->setGeometry(twRect(240, 210, 5175, 735));
    cmdLogo->setEnabled(false);
    auto *cmdInfo = new BannerBox(QStringLiteral("Accesso riservato agli utenti autorizzati"), this);
    cmdInfo->setObjectName(QStringLiteral("cmdInfo"));
    cmdInfo->setGeometry(twRect(240, 1110, 5175, 1515));
    cmdInfo->setEnabled(false);
}

// The white panel: the prompt, the key, the password box and "Entra".
void LoginWindow::buildPasswordBox()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("picContainer"));
    panel_->setGeometry(twRect(240, 2790, 5175, 1455));
    fillBackground(panel_, Qt::white);

    prompt_ = new QLabel(QStringLiteral("Immettere la password di accesso:"), panel_);
    prompt_->setObjectName(QStringLiteral("lblInfo"));
    prompt_->setGeometry(twRect(180, 210, 3015, 195));
    prompt_->setFont(designFont(Face::Verdana, 8.25));
    auto *imgTitle04 = new QLabel(panel_);
    imgTitle04->setObjectName(QStringLiteral("imgTitle04"));
    imgTitle04->setGeometry(twRect(210, 600, 525, 510));
    imgTitle04->setPixmap(picture(Picture::Key, imgTitle04->size()));

    password_ = new QLineEdit(panel_);
    password_->setObjectName(QStringLiteral("txtPW"));
    password_->setGeometry(twRect(900, 720, 2895, 360));
    password_->setEchoMode(QLineEdit::Password);
    password_->setFont(designFont(Face::Verdana, 9.75)); // the bullets at the size of the design's
    addFocusHighlight(password_, Qt::white);

    enter_ = new QPushButton(QStringLiteral("Entra"), panel_);
    enter_->setObjectName(QStringLiteral("cmdAccedi"));
    enter_->setGeometry(twRect(3930, 720, 975, 360));
    enter_->setFont(designFont(Face::Arial, 9));
    // The box starts empty and textChanged comes only on a change, so the button has to start
    // disabled here.
    enter_->setEnabled(false);
    enter_->setAutoDefault(false);
    enter_->setCursor(Qt::PointingHandCursor);
}

// The password change link and the help icon, in its two blinking pictures.
void LoginWindow::buildLinks()
{
    changeLink_ = new QLabel(QStringLiteral("Cambia password"), this);
    changeLink_->setObjectName(QStringLiteral("lblCambia"));
    changeLink_->setGeometry(twRect(240, 4380, 1530, 195));
    changeLink_->setFont(designFont(Face::Verdana, 8.25, false, true));
    changeLink_->setCursor(Qt::PointingHandCursor);
    setTextColour(changeLink_, kLinkNormal);
    addLinkHover(changeLink_, kLinkHighlight, kLinkNormal, {this, panel_});
    onMouseUp(changeLink_, [this] { openPasswordChange(); });

    help_ = new QLabel(this);
    help_->setObjectName(QStringLiteral("picGuida"));
    helpLit_ = new QLabel(this);
    helpLit_->setObjectName(QStringLiteral("picGuida2"));
    // The two labels lie on the same spot. `lit++ == 1` is false for help_ (0) and true for
    // helpLit_ (1), so the second gets the lit picture, and showing one while hiding the other
    // looks like a blink.
    int lit = 0;
    for (QLabel *g : {help_, helpLit_}) {
        g->setGeometry(twRect(5280, 4410, 135, 180));
        g->setPixmap(picture(lit++ == 1 ? Picture::HelpLit : Picture::Help, g->size()));
        g->setToolTip(QStringLiteral(" Guida "));
        g->setCursor(Qt::PointingHandCursor);
        onMouseUp(g, [this] { showHelpTopic(); });
    }
    helpLit_->hide();
}

// The help icon's blink.
void LoginWindow::buildTimer()
{
    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName(QStringLiteral("Timer1"));
    blinkTimer_->setInterval(100);
    connect(blinkTimer_, &QTimer::timeout, this, &LoginWindow::blinkTick);
    blinkTimer_->start();
}

// "Entra" only with a password typed; Enter checks as it does.
void LoginWindow::connectControls()
{
    // Three blanks trim to nothing and leave the button off. A setText() that changes the text
    // sets this off too, so check() disables the button by clearing the box.
    connect(password_, &QLineEdit::textChanged, this,
            [this](const QString &t) { enter_->setEnabled(!trimBlanks(t).isEmpty()); });
    connect(enter_, &QPushButton::clicked, this, &LoginWindow::check);
    // With blanks alone Enter does nothing, where check() would bring up its message.
    onEnter(password_, [this] {
        if (!trimBlanks(password_->text()).isEmpty())
            check();
    });
    password_->setFocus();
}

void LoginWindow::check()
{
    if (trimBlanks(password_->text()).isEmpty()) {
        info(QStringLiteral("Accesso negato"), QStringLiteral("Non è stata immessa nessuna password."));
        password_->setFocus();
        return;
    }
    // The box itself is rewritten with the trimmed, converted text, and the comparison reads it
    // back from there. The stored password has to match that form, not the text as typed.
    password_->setText(upperAnsi(trimBlanks(password_->text())));
    if (passwordMatches(password_->text(), stored_)) {
        showInstead(this, windowname::main());
        return;
    }
    info(QStringLiteral("Accesso negato"), QStringLiteral("Password errata."));
    password_->setText(QString());
    password_->setFocus();
}

// Swaps the two help labels. Counting from 0 with the plain icon up, swap 1 shows the lit one,
// swap 2 the plain one, and so on to swap 10; the tick after that stops the timer. At 100 ms a
// tick that is about one second of blinking, with the plain icon left standing.
void LoginWindow::blinkTick()
{
    if (blinks_ >= 10) {
        blinkTimer_->stop();
        helpLit_->hide();
        help_->show();
        return;
    }
    // isHidden() tells the label's own state, whereas isVisible() would also be false while the
    // window isn't shown.
    if (!helpLit_->isHidden()) {
        if (!help_->isHidden())
            return;
        help_->show();
        helpLit_->hide();
    } else {
        helpLit_->show();
        help_->hide();
    }
    ++blinks_;
}

void LoginWindow::showHelpTopic()
{
    showHelp(passwordHelpTitle(), passwordHelpParagraphs());
}

void LoginWindow::openPasswordChange()
{
    showInstead(this, windowname::passwordChange());
}

void registerLoginWindows()
{
    // The return type is spelled out because nullptr and a LoginWindow pointer would give the
    // lambda two. If the store can't be loaded, no window is made and the caller gets null.
    WindowRegistry::add(windowname::login(), []() -> QWidget * {
        QString stored;
        if (!loadStoreOrEnd(&stored))
            return nullptr;
        return new LoginWindow(stored);
    });
    // Reads the store itself rather than sharing the login window's copy, so the window starts
    // from what is stored when this factory runs.
    WindowRegistry::add(windowname::passwordChange(), []() -> QWidget * {
        QString stored;
        if (!loadStoreOrEnd(&stored))
            return nullptr;
        return new PasswordChangeWindow(stored);
    });
}

} // namespace zp
