#include "toolkit/helpwindow.h"

#include "platform/programfolder.h"
#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/fonts.h"
#include "toolkit/helpprint.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

namespace zp {
namespace {

void setColours(QWidget *w, const QColor &text, const QColor &back)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(windowname::help());
    setWindowTitle(QStringLiteral(" Guida in linea"));
    setFixedSize(tw(8805), tw(7335));
    setColours(this, Qt::black, bgr(0xE0E0E0));
    buildBanner();
    buildText();
    buildPdfLink();
    buildCommands();
    watchPdfLink();
    setUpKeys();
    connectCommands();
    centreOnScreen(this);
}

// The banner and the topic's title under it.
void HelpWindow::buildBanner()
{
    cmdLogo = new PictureButton(this, PictureButton::Press::None);
    cmdLogo->setObjectName(QStringLiteral("cmdLogo"));
    cmdLogo->setDesignGeometryTw(180, 180, 8430, 960);
    cmdLogo->setPixmaps(bannerPicture(cmdLogo->size(), QStringLiteral("Guida in linea"), bgr(0xE0E0E0)));
    // The banner has no action: it lets every mouse event through.
    cmdLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    cmdLogo->setCursor(Qt::ArrowCursor);

    lblTitolo = new QLabel(QStringLiteral(" Argomento"), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    placeTw(lblTitolo, 180, 1215, 8430, 375);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setFont(designFont(Face::Verdana, 9.75, true));
    setColours(lblTitolo, bgr(0x00FFFF), bgr(0x800000));
}

// The topic's text, read-only on its dark frame.
void HelpWindow::buildText()
{
    picTesto = new QFrame(this);
    picTesto->setObjectName(QStringLiteral("picTesto"));
    placeTw(picTesto, 180, 1665, 8430, 4830);
    setColours(picTesto, Qt::white, bgr(0x800000));

    txtTesto = new QPlainTextEdit(picTesto);
    txtTesto->setObjectName(QStringLiteral("txtTesto"));
    placeTw(txtTesto, 90, 90, 8205, 4605);
    txtTesto->setReadOnly(true);
    txtTesto->setFrameShape(QFrame::NoFrame);
    txtTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTesto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTesto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtTesto->setFont(designFont(Face::Verdana, 8.25));
    setColours(txtTesto, Qt::white, bgr(0x800000));
    // The scroll bar keeps the usual colours: the box's white would draw its
    // arrows white on white.
    QScrollBar *bar = txtTesto->verticalScrollBar();
    const QPalette usual = QApplication::palette(bar);
    QPalette barColours = bar->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base})
            barColours.setColor(g, r, usual.color(g, r));
    bar->setPalette(barColours);
    // Read-only: Tab leads on to the buttons instead of being typed.
    txtTesto->setTabChangesFocus(true);
    txtTesto->setPlainText(QStringLiteral("Guida in linea\n"));
}

// The user guide's link: its icon and caption.
void HelpWindow::buildPdfLink()
{
    imgPDF = new QLabel(this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    placeTw(imgPDF, 180, 6795, 240, 240);
    imgPDF->setPixmap(picture(Picture::Pdf, imgPDF->size()));

    lblPDF = new QLabel(QStringLiteral("Visualizza guida in formato PDF"), this);
    lblPDF->setObjectName(QStringLiteral("lblPDF"));
    placeTw(lblPDF, 540, 6840, 2700, 195);
    lblPDF->setFont(designFont(Face::Verdana, 8.25, false, true));
    setTextColour(lblPDF, kLinkNormal);
}

// "Stampa" and "Chiudi", drawn as captions that sink when pressed.
void HelpWindow::buildCommands()
{
    cmdStampa = new PictureButton(this, PictureButton::Press::Swap);
    cmdStampa->setObjectName(QStringLiteral("cmdStampa"));
    cmdStampa->setDesignGeometryTw(4545, 6660, 2145, 480);
    cmdStampa->setPixmaps(captionButtonPicture(QStringLiteral("Stampa"), cmdStampa->size()),
                          captionButtonPicture(QStringLiteral("Stampa"), cmdStampa->size(), true));

    cmdChiudi = new PictureButton(this, PictureButton::Press::Swap);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setDesignGeometryTw(6930, 6660, 1695, 480);
    cmdChiudi->setPixmaps(captionButtonPicture(QStringLiteral("Chiudi"), cmdChiudi->size()),
                          captionButtonPicture(QStringLiteral("Chiudi"), cmdChiudi->size(), true));
}

// The guide's link opens on the release, by the window's filter.
void HelpWindow::watchPdfLink()
{
    for (QWidget *w : {static_cast<QWidget *>(imgPDF), static_cast<QWidget *>(lblPDF)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
}

void HelpWindow::setUpKeys()
{
    // The keyboard reaches the buttons too, so it can close the window.
    cmdStampa->setKeyboardReachable(true);
    cmdChiudi->setKeyboardReachable(true);
    setTabOrder(txtTesto, cmdStampa);
    setTabOrder(cmdStampa, cmdChiudi);
    onLabelKey(lblPDF, [this] { openGuide(); });
    setTabOrder(txtTesto, lblPDF);
}

void HelpWindow::connectCommands()
{
    connect(cmdChiudi, &PictureButton::clicked, this, &QWidget::close);
    connect(cmdStampa, &PictureButton::clicked, this, &HelpWindow::printTopic);
}

void HelpWindow::setTopic(const QString &title, const QString &text)
{
    lblTitolo->setText(title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtTesto->setPlainText(shown);
}

QString HelpWindow::title() const
{
    return lblTitolo->text();
}

QString HelpWindow::text() const
{
    QString t = txtTesto->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void HelpWindow::printTopic()
{
    printHelpTopicAsked(title(), text());
}

void HelpWindow::openGuide()
{
    setTextColour(lblPDF, kLinkNormal);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The desktop's launcher reports success even for a missing file: the
    // seam checks that the file is there before handing it over.
    const bool opened = services().openFile(ProgramFolder::file(QStringLiteral("Guida.pdf")));
    QGuiApplication::restoreOverrideCursor();
    if (!opened)
        exclamation(QStringLiteral("Attenzione: impossibile aprire il file"),
                    QStringLiteral("File della guida non trovato."));
}

bool HelpWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == imgPDF || o == lblPDF) {
        if (e->type() == QEvent::MouseButtonPress) {
            setTextColour(lblPDF, kLinkHighlight);
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            openGuide();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
