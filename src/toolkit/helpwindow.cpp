/*
 * Builds the help window once, in its constructor, and afterwards only swaps the topic in it. The
 * title label and the text box are the sole store of the topic: setTopic writes them, and printing
 * reads them back through title() and text(). The buttons act through signals, while the guide's
 * icon and caption are plain labels whose mouse events pass through the window's event filter. The
 * build steps must come before the steps for link, keys and commands, which use the widgets they
 * create.
 */
#include "toolkit/helpwindow.h"

#include "platform/programfolder.h"
#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/desktopwait.h"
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

// Sets the roles for labels and frames (WindowText, Window) together with those for text boxes
// (Text, Base), so one call suits either kind. Without the automatic fill, a label would not paint
// its background.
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
    // The children sit at fixed places without a layout, so the window must keep this size.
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

HelpWindow::~HelpWindow() = default;

bool HelpWindow::openingGuide() const
{
    // The window keeps no flag of its own; the waiting state is looked up with the window as its
    // key, the same object openGuide passes along.
    return waitsForDesktop(this);
}

// The banner and the topic's title under it.
void HelpWindow::buildBanner()
{
    banner_ = new PictureButton(this, PictureButton::Press::None);
    banner_->setObjectName(QStringLiteral("cmdLogo"));
    banner_->setDesignGeometryTw(180, 180, 8430, 960);
    // The picture is drawn to the button's size, so the geometry has to be set first. The same
    // order holds for the icon and the two command buttons further down.
    banner_->setPixmaps(bannerPicture(banner_->size(), QStringLiteral("Guida in linea"), bgr(0xE0E0E0)));
    // The banner has no action: it lets every mouse event through.
    banner_->setAttribute(Qt::WA_TransparentForMouseEvents);
    banner_->setCursor(Qt::ArrowCursor);

    title_ = new QLabel(QStringLiteral(" Argomento"), this);
    title_->setObjectName(QStringLiteral("lblTitolo"));
    placeTw(title_, 180, 1215, 8430, 375);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(designFont(Face::Verdana, 9.75, true));
    setColours(title_, bgr(0x00FFFF), bgr(0x800000));
}

// The topic's text, read-only on its dark frame.
void HelpWindow::buildText()
{
    textFrame_ = new QFrame(this);
    textFrame_->setObjectName(QStringLiteral("picTesto"));
    placeTw(textFrame_, 180, 1665, 8430, 4830);
    setColours(textFrame_, Qt::white, bgr(0x800000));

    text_ = new QPlainTextEdit(textFrame_);
    text_->setObjectName(QStringLiteral("txtTesto"));
    // Relative to the frame, not the window. Across, 90 + 8205 = 8295 of the frame's 8430 twips;
    // down, 90 + 4605 = 4695 of 4830. That leaves 135 twips of the frame showing at the right and
    // at the bottom.
    placeTw(text_, 90, 90, 8205, 4605);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setFont(designFont(Face::Verdana, 8.25));
    setColours(text_, Qt::white, bgr(0x800000));
    // The scroll bar keeps the usual colours: the box's white would draw its
    // arrows white on white.
    QScrollBar *bar = text_->verticalScrollBar();
    const QPalette usual = QApplication::palette(bar);
    QPalette barColours = bar->palette();
    // Puts back the same four roles that setColours changes. They are copied group by group
    // because the usual colours can differ between an active, an inactive and a disabled window.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base})
            barColours.setColor(g, r, usual.color(g, r));
    bar->setPalette(barColours);
    // Read-only: Tab leads on to the buttons instead of being typed.
    text_->setTabChangesFocus(true);
    // Stands in the box until the first setTopic replaces it.
    text_->setPlainText(QStringLiteral("Guida in linea\n"));
}

// The user guide's link: its icon and caption.
void HelpWindow::buildPdfLink()
{
    pdfIcon_ = new QLabel(this);
    pdfIcon_->setObjectName(QStringLiteral("imgPDF"));
    placeTw(pdfIcon_, 180, 6795, 240, 240);
    pdfIcon_->setPixmap(picture(Picture::Pdf, pdfIcon_->size()));

    pdfLink_ = new QLabel(QStringLiteral("Visualizza guida in formato PDF"), this);
    pdfLink_->setObjectName(QStringLiteral("lblPDF"));
    placeTw(pdfLink_, 540, 6840, 2700, 195);
    pdfLink_->setFont(designFont(Face::Verdana, 8.25, false, true));
    setTextColour(pdfLink_, kLinkNormal);
}

// "Stampa" and "Chiudi", drawn as captions that sink when pressed.
void HelpWindow::buildCommands()
{
    print_ = new PictureButton(this, PictureButton::Press::Swap);
    print_->setObjectName(QStringLiteral("cmdStampa"));
    print_->setDesignGeometryTw(4545, 6660, 2145, 480);
    print_->setPixmaps(captionButtonPicture(QStringLiteral("Stampa"), print_->size()),
                       captionButtonPicture(QStringLiteral("Stampa"), print_->size(), true));

    close_ = new PictureButton(this, PictureButton::Press::Swap);
    close_->setObjectName(QStringLiteral("cmdChiudi"));
    close_->setDesignGeometryTw(6930, 6660, 1695, 480);
    close_->setPixmaps(captionButtonPicture(QStringLiteral("Chiudi"), close_->size()),
                       captionButtonPicture(QStringLiteral("Chiudi"), close_->size(), true));
}

// The guide's link opens on the release, by the window's filter.
void HelpWindow::watchPdfLink()
{
    // Labels have no click signal, so both parts of the link hand their events to eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(pdfIcon_), static_cast<QWidget *>(pdfLink_)}) {
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
}

void HelpWindow::setUpKeys()
{
    // The keyboard reaches the buttons too, so it can close the window.
    print_->setKeyboardReachable(true);
    close_->setKeyboardReachable(true);
    setTabOrder(text_, print_);
    setTabOrder(print_, close_);
    onLabelKey(pdfLink_, [this] { openGuide(); });
    // Comes last on purpose: it slips the link in directly after the text, ahead of the buttons
    // chained above. Tab then goes from the text to the link, to "Stampa" and to "Chiudi".
    setTabOrder(text_, pdfLink_);
}

void HelpWindow::connectCommands()
{
    connect(close_, &PictureButton::clicked, this, &QWidget::close);
    connect(print_, &PictureButton::clicked, this, &HelpWindow::printTopic);
}

void HelpWindow::setTopic(const QString &title, const QString &text)
{
    title_->setText(title);
    QString shown = text;
    // The box works with single line feeds, and text() turns them back. "a\r\n\r\nb" is shown as
    // "a\n\nb" and read again as "a\r\n\r\nb", the form that printing splits at.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(shown);
}

QString HelpWindow::title() const
{
    return title_->text();
}

QString HelpWindow::text() const
{
    QString t = text_->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void HelpWindow::printTopic()
{
    printHelpTopicAsked(title(), text());
}

void HelpWindow::openGuide()
{
    // Takes back the highlight set by the mouse press. When the link is worked by key there was no
    // press, and the call changes nothing.
    setTextColour(pdfLink_, kLinkNormal);
    handOverSayingWait(this, ProgramFolder::ownFile(QStringLiteral("Guida.pdf")), Handed::File,
                       QStringLiteral("apertura della guida in corso"), [](HandOff) {
                           // The kind of failure is ignored, so whatever the reason, the user
                           // reads the same message.
                           exclamation(QStringLiteral("Attenzione: impossibile aprire il file"),
                                       QStringLiteral("File della guida non trovato."));
                       });
}

bool HelpWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == pdfIcon_ || o == pdfLink_) {
        if (e->type() == QEvent::MouseButtonPress) {
            // The highlight lasts from the press to the release, where openGuide removes it. Both
            // events are consumed here, so the labels do not handle them.
            setTextColour(pdfLink_, kLinkHighlight);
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
