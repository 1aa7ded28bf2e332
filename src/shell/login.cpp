#include "shell/login.h"

#include "password/passwordstore.h"
#include "password/scrambler.h"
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
namespace {

QLabel *hiddenLabel(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
}

} // namespace

LoginWindow::LoginWindow(const QString &stored, QWidget *parent)
    : QWidget(parent)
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
    buildHiddenLabels(stored);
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
    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setGeometry(twRect(240, 2790, 5175, 1455));
    fillBackground(picContainer, Qt::white);

    lblInfo = new QLabel(QStringLiteral("Immettere la password di accesso:"), picContainer);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(twRect(180, 210, 3015, 195));
    lblInfo->setFont(designFont(Face::Verdana, 8.25));
    auto *imgTitle04 = new QLabel(picContainer);
    imgTitle04->setObjectName(QStringLiteral("imgTitle04"));
    imgTitle04->setGeometry(twRect(210, 600, 525, 510));
    imgTitle04->setPixmap(picture(Picture::Key, imgTitle04->size()));

    txtPW = new QLineEdit(picContainer);
    txtPW->setObjectName(QStringLiteral("txtPW"));
    txtPW->setGeometry(twRect(900, 720, 2895, 360));
    txtPW->setEchoMode(QLineEdit::Password);
    txtPW->setFont(designFont(Face::Verdana, 9.75)); // the bullets at the size of the design's
    addFocusHighlight(txtPW, Qt::white);

    cmdAccedi = new QPushButton(QStringLiteral("Entra"), picContainer);
    cmdAccedi->setObjectName(QStringLiteral("cmdAccedi"));
    cmdAccedi->setGeometry(twRect(3930, 720, 975, 360));
    cmdAccedi->setFont(designFont(Face::Arial, 9));
    cmdAccedi->setEnabled(false);
    cmdAccedi->setAutoDefault(false);
    cmdAccedi->setCursor(Qt::PointingHandCursor);
}

// Never shown: the stored password, what the typed one unscrambles to, the
// blink count.
void LoginWindow::buildHiddenLabels(const QString &stored)
{
    lblPwDark = hiddenLabel(picContainer, "lblPwDark", stored);
    lblPwClear = hiddenLabel(picContainer, "lblPwClear");
    lblConta = hiddenLabel(this, "lblConta", QStringLiteral("0"));
}

// The password change link and the help icon, in its two blinking pictures.
void LoginWindow::buildLinks()
{
    lblCambia = new QLabel(QStringLiteral("Cambia password"), this);
    lblCambia->setObjectName(QStringLiteral("lblCambia"));
    lblCambia->setGeometry(twRect(240, 4380, 1530, 195));
    lblCambia->setFont(designFont(Face::Verdana, 8.25, false, true));
    lblCambia->setCursor(Qt::PointingHandCursor);
    setTextColour(lblCambia, kLinkNormal);
    addLinkHover(lblCambia, kLinkHighlight, kLinkNormal, {this, picContainer});
    onMouseUp(lblCambia, [this] { openPasswordChange(); });

    picGuida = new QLabel(this);
    picGuida->setObjectName(QStringLiteral("picGuida"));
    picGuida2 = new QLabel(this);
    picGuida2->setObjectName(QStringLiteral("picGuida2"));
    int lit = 0;
    for (QLabel *g : {picGuida, picGuida2}) {
        g->setGeometry(twRect(5280, 4410, 135, 180));
        g->setPixmap(picture(lit++ == 1 ? Picture::HelpLit : Picture::Help, g->size()));
        g->setToolTip(QStringLiteral(" Guida "));
        g->setCursor(Qt::PointingHandCursor);
        onMouseUp(g, [this] { showHelpTopic(); });
    }
    picGuida2->hide();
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
    connect(txtPW, &QLineEdit::textChanged, this,
            [this](const QString &t) { cmdAccedi->setEnabled(!trimBlanks(t).isEmpty()); });
    connect(cmdAccedi, &QPushButton::clicked, this, &LoginWindow::check);
    onEnter(txtPW, [this] {
        if (!trimBlanks(txtPW->text()).isEmpty())
            check();
    });
    txtPW->setFocus();
}

void LoginWindow::check()
{
    lblPwClear->setText(QString());
    if (trimBlanks(txtPW->text()).isEmpty()) {
        info(QStringLiteral("Accesso negato"), QStringLiteral("Non è stata immessa nessuna password."));
        txtPW->setFocus();
        return;
    }
    txtPW->setText(upperAnsi(trimBlanks(txtPW->text())));
    lblPwClear->setText(unscramblePassword(txtPW->text(), lblPwDark->text()));
    if (txtPW->text() == lblPwClear->text()) {
        showInstead(this, windowname::main());
        return;
    }
    info(QStringLiteral("Accesso negato"), QStringLiteral("Password errata."));
    txtPW->setText(QString());
    txtPW->setFocus();
}

void LoginWindow::blinkTick()
{
    const int n = lblConta->text().toInt();
    if (n >= 10) {
        blinkTimer_->stop();
        picGuida2->hide();
        picGuida->show();
        return;
    }
    if (!picGuida2->isHidden()) {
        if (!picGuida->isHidden())
            return;
        picGuida->show();
        picGuida2->hide();
    } else {
        picGuida2->show();
        picGuida->hide();
    }
    lblConta->setText(QString::number(n + 1));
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
    WindowRegistry::add(windowname::login(), []() -> QWidget * {
        QString stored;
        if (!loadStoreOrEnd(&stored))
            return nullptr;
        return new LoginWindow(stored);
    });
    WindowRegistry::add(windowname::passwordChange(), []() -> QWidget * {
        QString stored;
        if (!loadStoreOrEnd(&stored))
            return nullptr;
        return new PasswordChangeWindow(stored);
    });
}

} // namespace zp
