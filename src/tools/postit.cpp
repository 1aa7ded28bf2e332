#include "tools/postit.h"

#include "platform/profilefile.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/widgets/windowplace.h"
#include "toolkit/captions.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/plaintext.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace zp {

namespace {
const QString kSection = QStringLiteral("Post-It");
const QString kKey = QStringLiteral("Appunto");
const QString kNothingToCopy = QStringLiteral("Nessun appunto !");

// A face standing in for the design's may run wider: the label's font is
// narrowed, then made smaller, until `text` fits the label whole.
void fitToWidth(QLabel *label, const QString &text)
{
    QFont f = label->font();
    const auto fits = [&] { return QFontMetrics(f).horizontalAdvance(text) <= label->contentsRect().width(); };
    for (int stretch = 98; stretch >= 80 && !fits(); stretch -= 2)
        f.setStretch(stretch);
    for (int px = QFontInfo(f).pixelSize() - 1; px >= 8 && !fits(); --px)
        f.setPixelSize(px);
    label->setFont(f);
}
} // namespace

PostItWindow::PostItWindow(QWidget *parent)
    : ToolWindow(QStringLiteral("Post-It"), Return::Always, parent)
{
    setObjectName(windowname::postIt());
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setCentredOnShow(false); // it places itself
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
    buildSurface();
    buildNote();
    buildCommands();
    setUpTyping();
    connectCommands();
    placeAndLoad();
}

// The framed surface, kept in the middle of the window.
void PostItWindow::buildSurface()
{
    note_ = new QFrame(this);
    note_->setObjectName(QStringLiteral("Picture1"));
    note_->resize(tw(2760), tw(3180));
    keepCentred(this, note_);

    auto *shape = new QFrame(note_);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(note_->rect());
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The icon, the prompt and the note's box on its white ground.
void PostItWindow::buildNote()
{
    auto *imgIco = new QLabel(note_);
    imgIco->setObjectName(QStringLiteral("imgIco"));
    placeTw(imgIco, 60, 60, 360, 360);
    imgIco->setPixmap(picture(Picture::ToolPostIt, imgIco->size()));
    auto *lblTesto = new QLabel(QStringLiteral("Inserire un appunto:"), note_);
    lblTesto->setObjectName(QStringLiteral("lblTesto"));
    placeTw(lblTesto, 480, 120, 2220, 270);

    auto *picTesto = new QFrame(note_);
    picTesto->setObjectName(QStringLiteral("picTesto"));
    fillBackground(picTesto, Qt::white);
    placeTw(picTesto, 60, 480, 2640, 2100);

    text_ = new QPlainTextEdit(picTesto);
    text_->setObjectName(QStringLiteral("txtTesto"));
    text_->setFont(designFont(Face::TimesNewRoman, 12));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBoxColours(text_, bgr(0x800000), Qt::white);
    placeTw(text_, 60, 60, 2520, 1980);
}

// The three icons under the note and the caption that answers a copy.
void PostItWindow::buildCommands()
{
    auto icon = [this](const QString &name, Picture kind, int x, const QString &tip) {
        return iconButton(note_, name, kind, x, 2700, 360, 360, tip);
    };
    clear_ = icon(QStringLiteral("imgNuovo"), Picture::ToolNewSheet, 120, QStringLiteral(" Nuovo "));
    copy_ = icon(QStringLiteral("imgCopia"), Picture::ToolCopy, 600, QStringLiteral(" Copia "));
    close_ = icon(QStringLiteral("imgCanc"), Picture::ToolClose, 2280, QStringLiteral(" Chiudi "));

    copied_ = new QLabel(note_);
    copied_->setObjectName(QStringLiteral("lblOK"));
    setTextColour(copied_, Qt::red);
    placeTw(copied_, 1020, 2745, 1245, 270); // up to the close icon
    fitToWidth(copied_, kNothingToCopy);
}

// What the note takes: typed characters up to its limit, no line break.
void PostItWindow::setUpTyping()
{
    addFocusHighlight(text_, Qt::white);
    // Enter adds no line break: the note is one paragraph that wraps.
    onEnter(text_, [] {});
    filterTypedCharacters(text_, [this](QChar c) -> std::optional<QChar> {
        if (c.isPrint() && text_->toPlainText().size() >= kMaxNote && !text_->textCursor().hasSelection())
            return std::nullopt;
        return c;
    });
}

// The icons, and the mouse moving anywhere on the note clearing the caption.
void PostItWindow::connectCommands()
{
    connect(copy_, &PictureButton::clicked, this, [this] {
        const QString note = trimBlanks(plainTextOf(text_));
        if (!note.isEmpty()) {
            services().setClipboardText(note);
            copied_->setText(QStringLiteral("COPIATO !"));
        } else {
            copied_->setText(kNothingToCopy);
        }
    });
    connect(clear_, &PictureButton::clicked, this, [this] {
        text_->clear();
        text_->setFocus();
    });
    connect(close_, &PictureButton::clicked, this, &QWidget::close);
    for (QWidget *w : {static_cast<QWidget *>(this), note_, text_->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// On top, at 50, 50 with an outer size of 200 x 240 pixels, with the stored note.
void PostItWindow::placeAndLoad()
{
    setOuterGeometry(this, QRect(50, 50, 200, 240), expectedFrame(this));
    // The stored note is shown as it stands (up to 255 characters); only
    // then is the note held to what typing allows: one line, 250
    // characters, and only what the settings file can hold.
    text_->setPlainText(readSetting(kSection, kKey).left(255));
    guardTextEntry(text_, kMaxNote, true);
}

bool PostItWindow::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::MouseMove && !copied_->text().isEmpty())
        copied_->clear();
    return false;
}

void PostItWindow::closeEvent(QCloseEvent *e)
{
    ToolWindow::closeEvent(e); // the launcher first
    writeSetting(kSection, kKey, trimBlanks(plainTextOf(text_)));
}

} // namespace zp
