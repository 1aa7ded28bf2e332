#include "shell/aboutwindow.h"

#include "platform/services.h"
#include "toolkit/idioms.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/registry.h"
#include "toolkit/shellart.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace zp {
namespace {

QLabel *picture(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    placeTw(l, x, y, w, h);
    return l;
}

} // namespace

AboutWindow::AboutWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::about());
    setWindowTitle(QStringLiteral("Informazioni su Zelvano Pro 5.0 © Quirvanda"));
    setFixedSize(tw(8400), tw(7935));
    fillBackground(this, bgr(0xC0C0C0));
    setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    buildPictures();
    buildContacts();
    buildClose();
    setUpLinks();
    centreOnScreen(this);
}

// The sunken panel with the banner, the logo, the picture and the words
// about the program.
void AboutWindow::buildPictures()
{
    imgStemma = picture(this, "imgStemma", 120, 120, 8160, 7695);
    imgStemma->setFrameShape(QFrame::Panel);
    imgStemma->setFrameShadow(QFrame::Sunken);

    Image1 = picture(imgStemma, "Image1", 1260, 120, 6765, 1650);
    Image1->setPixmap(drawBanner(Image1->size(), QStringLiteral("Autocertificazioni D.P.R. 445/2000"), bgr(0xC0C0C0)));
    imgLogo = picture(imgStemma, "imgLogo", 180, 120, 1035, 1635);
    imgLogo->setScaledContents(true);
    imgLogo->setPixmap(drawLogoMark(QSize(69, 109), bgr(0xC0C0C0)));
    cmdFoto = picture(imgStemma, "cmdFoto", 120, 1860, 2085, 4005);
    cmdFoto->setPixmap(drawPanel(cmdFoto->size()));
    cmdFoto->setFrameShape(QFrame::Panel);
    cmdFoto->setFrameShadow(QFrame::Raised);

    auto *about = new QLabel(imgStemma);
    placeTw(about, 2400, 1980, 5600, 3800);
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    about->setFont(verdana(8.25));
    about->setText(QStringLiteral("Zelvano Pro 5.0\n\nDichiarazioni sostitutive di certificazione e dell'atto "
                                  "di notorietà secondo il D.P.R. 445/2000.\n\n© Quirvanda"));
}

// The frame of the author's web and e-mail links.
void AboutWindow::buildContacts()
{
    fraConnect = new QGroupBox(QStringLiteral("Recapiti dell'autore:"), imgStemma);
    fraConnect->setObjectName(QStringLiteral("fraConnect"));
    placeTw(fraConnect, 120, 5940, 3930, 1575);
    fraConnect->setFont(verdana(8.25));
    {
        QPalette p = fraConnect->palette();
        p.setColor(QPalette::WindowText, bgr(0xC00000));
        fraConnect->setPalette(p);
    }

    imgWeb = picture(fraConnect, "imgWeb", 300, 360, 480, 480);
    imgWeb->setPixmap(drawIcon(SmallIcon::Web, imgWeb->size()));
    imgWeb->setToolTip(QStringLiteral(" Visita sito Web "));
    lblSitoWeb = picture(fraConnect, "lblSitoWeb", 1020, 540, 2550, 195);
    lblSitoWeb->setText(AboutContacts::webAddress);
    lblSitoWeb->setFont(verdana(8.25, false, true));
    imgEmail = picture(fraConnect, "imgEmail", 300, 960, 480, 480);
    imgEmail->setPixmap(drawIcon(SmallIcon::Mail, imgEmail->size()));
    imgEmail->setToolTip(QStringLiteral(" Invia e-mail "));
    lblEmail = picture(fraConnect, "lblEmail", 1020, 1140, 2535, 195);
    lblEmail->setText(AboutContacts::secondEmail);
    lblEmail->setFont(verdana(8.25, false, true));
    for (QLabel *l : {lblSitoWeb, lblEmail})
        setTextColour(l, kCaptionNormal);
}

// "Chiudi" on its own picture.
void AboutWindow::buildClose()
{
    picChiudi = new QWidget(imgStemma);
    picChiudi->setObjectName(QStringLiteral("picChiudi"));
    placeTw(picChiudi, 4200, 6900, 3810, 615);
    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), picChiudi);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    placeTw(cmdChiudi, 120, 80, 3570, 405);
    cmdChiudi->setFont(verdana(8.25));
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
}

// Pointing at a link lights it and darkens the other; the window, the frame
// and the outer picture darken both; the banner and the close button darken
// only the web link. A click on a link is caught by the window's filter.
void AboutWindow::setUpLinks()
{
    hover_ = new CaptionHoverGroup(this);
    hover_->addMember(lblEmail, {imgEmail, lblEmail});
    hover_->addMember(lblSitoWeb, {imgWeb, lblSitoWeb});
    for (QWidget *s :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(fraConnect), static_cast<QWidget *>(imgStemma)})
        hover_->addSurface(s);
    addLinkHover(lblSitoWeb, kCaptionHighlight, kCaptionNormal, {Image1, cmdChiudi});

    for (QLabel *w : {imgWeb, lblSitoWeb, imgEmail, lblEmail}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    cmdChiudi->setCursor(Qt::PointingHandCursor);
}

void AboutWindow::sendEmail(const QString &address, const QString &subject)
{
    close();
    QWidget *mail = WindowRegistry::instance(windowname::email());
    if (!mail || !setControlText(mail, QStringLiteral("txtIndirizzo"), address)
        || !setControlText(mail, QStringLiteral("txtOggetto"), subject)) {
        critical(QStringLiteral("Zelvano Pro 1.0 - Invio e-mail fallito"), noMailClientSentence());
        return;
    }
    showModal(mail);
}

void AboutWindow::openWebSite()
{
    services().openUrl(AboutContacts::webAddress);
}

bool AboutWindow::eventFilter(QObject *o, QEvent *e)
{
    const bool link = o == imgWeb || o == lblSitoWeb || o == imgEmail || o == lblEmail;
    if (link && e->type() == QEvent::MouseButtonPress)
        return true; // keep the release on the link
    if (link && e->type() == QEvent::MouseButtonRelease) {
        if (o == imgEmail)
            sendEmail(AboutContacts::firstEmail, QStringLiteral("Zelvano Pro 1.0 (Quirvanda)"));
        else if (o == lblEmail)
            sendEmail(AboutContacts::secondEmail, QStringLiteral("Zelvano Pro 5.0 (Quirvanda)"));
        else
            openWebSite();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
