/*
 * Builds a fixed-size window of pictures, text and contact links, and turns clicks on the links
 * into an e-mail or a web page. The constructor lays out ground_ first, since the panels made
 * after it are its children, and wires the links once their labels exist. From then on clicks come
 * in through eventFilter(), where a release on an icon or a link text leads to sendEmail() or
 * openWebSite(). The mail way closes this window before the mail window opens; the web way leaves
 * it up.
 */
#include "shell/aboutwindow.h"

#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/fonts.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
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

// Makes a named label at a place in twips within `parent`, which owns it. It shares its name with
// the toolkit's picture(), which takes a Picture and a size; the arguments tell the two apart. The
// label is placed at once, so callers can read its size() straight after to get a pixmap that
// fits.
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
    // ground_ lies 120 in from each edge: 120 + 8160 + 120 = 8400 across and 120 + 7695 + 120 =
    // 7935 down, so a change of size here needs one in buildPictures() too.
    setFixedSize(tw(8400), tw(7935));
    fillBackground(this, bgr(0xC0C0C0));
    setFont(designFont(Face::MsSansSerif, 8.25));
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
    ground_ = picture(this, "imgStemma", 120, 120, 8160, 7695);
    ground_->setFrameShape(QFrame::Panel);
    ground_->setFrameShadow(QFrame::Sunken);

    banner_ = picture(ground_, "Image1", 1260, 120, 6765, 1650);
    banner_->setPixmap(
        bannerPicture(banner_->size(), QStringLiteral("Autocertificazioni D.P.R. 445/2000"), bgr(0xC0C0C0)));
    logo_ = picture(ground_, "imgLogo", 180, 120, 1035, 1635);
    // The mark is made at a fixed 69 by 109, which is 1035 by 1635 twips at 15 to the pixel;
    // scaling the contents lets it fill the label at another ratio as well.
    logo_->setScaledContents(true);
    logo_->setPixmap(logoMarkPicture(QSize(69, 109), bgr(0xC0C0C0)));
    portrait_ = picture(ground_, "cmdFoto", 120, 1860, 2085, 4005);
    portrait_->setPixmap(picture(Picture::AboutPanel, portrait_->size()));
    portrait_->setFrameShape(QFrame::Panel);
    portrait_->setFrameShadow(QFrame::Raised);

    auto *about = new QLabel(ground_);
    placeTw(about, 2400, 1980, 5600, 3800);
    about->setWordWrap(true);
    about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    about->setFont(designFont(Face::Verdana, 8.25));
    about->setText(QStringLiteral("Zelvano Pro 5.0\n\nDichiarazioni sostitutive di certificazione e dell'atto "
                                  "di notorietà secondo il D.P.R. 445/2000.\n\n© Quirvanda"));
}

// The frame of the author's web and e-mail links.
void AboutWindow::buildContacts()
{
    contacts_ = new QGroupBox(QStringLiteral("Recapiti dell'autore:"), ground_);
    contacts_->setObjectName(QStringLiteral("fraConnect"));
    placeTw(contacts_, 120, 5940, 3930, 1575);
    contacts_->setFont(designFont(Face::Verdana, 8.25));
    {
        QPalette p = contacts_->palette();
        p.setColor(QPalette::WindowText, bgr(0xC00000));
        contacts_->setPalette(p);
    }

    webIcon_ = picture(contacts_, "imgWeb", 300, 360, 480, 480);
    webIcon_->setPixmap(picture(Picture::Web, webIcon_->size()));
    webIcon_->setToolTip(QStringLiteral(" Visita sito Web "));
    webLink_ = picture(contacts_, "lblSitoWeb", 1020, 540, 2550, 195);
    webLink_->setText(AboutContacts::webAddress);
    webLink_->setFont(designFont(Face::Verdana, 8.25, false, true));
    mailIcon_ = picture(contacts_, "imgEmail", 300, 960, 480, 480);
    mailIcon_->setPixmap(picture(Picture::Mail, mailIcon_->size()));
    mailIcon_->setToolTip(QStringLiteral(" Invia e-mail "));
    mailLink_ = picture(contacts_, "lblEmail", 1020, 1140, 2535, 195);
    mailLink_->setText(AboutContacts::secondEmail);
    mailLink_->setFont(designFont(Face::Verdana, 8.25, false, true));
    for (QLabel *l : {webLink_, mailLink_})
        setTextColour(l, kCaptionNormal);
}

// "Chiudi" on its own picture.
void AboutWindow::buildClose()
{
    closeBar_ = new QWidget(ground_);
    closeBar_->setObjectName(QStringLiteral("picChiudi"));
    placeTw(closeBar_, 4200, 6900, 3810, 615);
    close_ = new QPushButton(QStringLiteral("Chiudi"), closeBar_);
    close_->setObjectName(QStringLiteral("cmdChiudi"));
    placeTw(close_, 120, 80, 3570, 405);
    close_->setFont(designFont(Face::Verdana, 8.25));
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Pointing at a link lights it and darkens the other; the window, the frame
// and the outer picture darken both; the banner and the close button darken
// only the web link. A click on a link is caught by the window's filter.
void AboutWindow::setUpLinks()
{
    hover_ = new CaptionHoverGroup(this);
    hover_->addMember(mailLink_, {mailIcon_, mailLink_});
    hover_->addMember(webLink_, {webIcon_, webLink_});
    // The casts give the braced list one element type; a window, a group box and a label would
    // leave the loop none to deduce.
    for (QWidget *s :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(contacts_), static_cast<QWidget *>(ground_)})
        hover_->addSurface(s);
    addLinkHover(webLink_, kCaptionHighlight, kCaptionNormal, {banner_, close_});

    for (QLabel *w : {webIcon_, webLink_, mailIcon_, mailLink_}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    close_->setCursor(Qt::PointingHandCursor);
}

void AboutWindow::sendEmail(const QString &address, const QString &subject)
{
    // Closed first, so this window is off the screen before the mail window or the error comes up.
    // Nothing after this line uses a member of it.
    close();
    QWidget *mail = WindowRegistry::instance(windowname::email());
    // The chain stops at the first failure: with no mail window nothing is filled in, and if the
    // address can't be set the subject isn't tried. Each of the three ends in the message, with
    // this window already closed.
    if (!mail || !setControlText(mail, QStringLiteral("txtIndirizzo"), address)
        || !setControlText(mail, QStringLiteral("txtOggetto"), subject)) {
        critical(QStringLiteral("Zelvano Pro 1.0 - Invio e-mail fallito"), noMailClientSentence());
        return;
    }
    showModal(mail);
}

void AboutWindow::openWebSite()
{
    services().handOver(AboutContacts::webAddress, Handed::Link);
}

bool AboutWindow::eventFilter(QObject *o, QEvent *e)
{
    const bool link = o == webIcon_ || o == webLink_ || o == mailIcon_ || o == mailLink_;
    if (link && e->type() == QEvent::MouseButtonPress)
        return true; // keep the release on the link
    if (link && e->type() == QEvent::MouseButtonRelease) {
        // The icon and the text beside it write to different addresses with different subjects, so
        // they can't share a branch; the web icon and the web text do.
        if (o == mailIcon_)
            sendEmail(AboutContacts::firstEmail, QStringLiteral("Zelvano Pro 1.0 (Quirvanda)"));
        else if (o == mailLink_)
            sendEmail(AboutContacts::secondEmail, QStringLiteral("Zelvano Pro 5.0 (Quirvanda)"));
        else
            openWebSite();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
