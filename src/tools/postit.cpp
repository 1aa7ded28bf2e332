#include "tools/postit.h"

#include "platform/profilefile.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/idioms.h"
#include "toolkit/onelinebox.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/toolpictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace zp {

namespace {
const QString kSection = QStringLiteral("Post-It");
const QString kKey = QStringLiteral("Appunto");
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
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->resize(tw(2760), tw(3180));
    keepCentred(this, Picture1);

    auto *shape = new QFrame(Picture1);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(Picture1->rect());
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The icon, the prompt and the note's box on its white ground.
void PostItWindow::buildNote()
{
    auto *imgIco = new QLabel(Picture1);
    imgIco->setObjectName(QStringLiteral("imgIco"));
    placeTw(imgIco, 60, 60, 360, 360);
    imgIco->setPixmap(toolIcon(ToolIcon::PostIt, imgIco->size()));
    auto *lblTesto = new QLabel(QStringLiteral("Inserire un appunto:"), Picture1);
    lblTesto->setObjectName(QStringLiteral("lblTesto"));
    placeTw(lblTesto, 480, 120, 2220, 270);

    auto *picTesto = new QFrame(Picture1);
    picTesto->setObjectName(QStringLiteral("picTesto"));
    fillBackground(picTesto, Qt::white);
    placeTw(picTesto, 60, 480, 2640, 2100);

    txtTesto = new QPlainTextEdit(picTesto);
    txtTesto->setObjectName(QStringLiteral("txtTesto"));
    txtTesto->setFont(designFont(QStringLiteral("Times New Roman"), 12));
    txtTesto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTesto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTesto->setFrameShape(QFrame::NoFrame);
    txtTesto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setBoxColours(txtTesto, bgr(0x800000), Qt::white);
    placeTw(txtTesto, 60, 60, 2520, 1980);
}

// The three icons under the note and the caption that answers a copy.
void PostItWindow::buildCommands()
{
    auto icon = [this](const QString &name, ToolIcon kind, int x, const QString &tip) {
        auto *b = new PictureButton(Picture1, PictureButton::Press::None);
        b->setObjectName(name);
        b->setDesignGeometryTw(x, 2700, 360, 360);
        b->setPixmap(toolIcon(kind, b->size()));
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    imgNuovo = icon(QStringLiteral("imgNuovo"), ToolIcon::NewSheet, 120, QStringLiteral(" Nuovo "));
    imgCopia = icon(QStringLiteral("imgCopia"), ToolIcon::Copy, 600, QStringLiteral(" Copia "));
    imgCanc = icon(QStringLiteral("imgCanc"), ToolIcon::Close, 2280, QStringLiteral(" Chiudi "));

    lblOK = new QLabel(Picture1);
    lblOK->setObjectName(QStringLiteral("lblOK"));
    setTextColour(lblOK, Qt::red);
    placeTw(lblOK, 1020, 2745, 1200, 270);
}

// What the note takes: typed characters up to its limit, no line break.
void PostItWindow::setUpTyping()
{
    addFocusHighlight(txtTesto, Qt::white);
    // Enter adds no line break: the note is one paragraph that wraps.
    onEnter(txtTesto, [] {});
    filterTypedCharacters(txtTesto, [this](QChar c) -> std::optional<QChar> {
        if (c.isPrint() && txtTesto->toPlainText().size() >= kMaxNote && !txtTesto->textCursor().hasSelection())
            return std::nullopt;
        return c;
    });
    connect(txtTesto, &QPlainTextEdit::textChanged, this, &PostItWindow::keepToOneLine);
}

// The icons, and the mouse moving anywhere on the note clearing the caption.
void PostItWindow::connectCommands()
{
    connect(imgCopia, &PictureButton::clicked, this, [this] {
        const QString note = trimBlanks(txtTesto->toPlainText());
        if (!note.isEmpty()) {
            services().setClipboardText(note);
            lblOK->setText(QStringLiteral("COPIATO !"));
        } else {
            lblOK->setText(QStringLiteral("Nessun appunto !"));
        }
    });
    connect(imgNuovo, &PictureButton::clicked, this, [this] {
        txtTesto->clear();
        txtTesto->setFocus();
    });
    connect(imgCanc, &PictureButton::clicked, this, &QWidget::close);
    for (QWidget *w : {static_cast<QWidget *>(this), Picture1, txtTesto->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// On top, at 50, 50 with an outer size of 200 x 240 pixels, with the stored note.
void PostItWindow::placeAndLoad()
{
    move(50, 50);
    resize(200, 240);
    fixing_ = true; // the stored note is shown as it stands (up to 255 characters)
    txtTesto->setPlainText(readSetting(kSection, kKey).left(255));
    fixing_ = false;
    kept_ = txtTesto->toPlainText();
}

void PostItWindow::keepToOneLine()
{
    if (fixing_)
        return;
    // Pasted text is held to what typing allows: one line, 250 characters,
    // and only what the settings file can hold.
    const QString t = txtTesto->toPlainText();
    QString fixed = oneLineText(t).left(kMaxNote);
    if (const QString bad = nonCp1252Characters(fixed); !bad.isEmpty()) {
        tellUnstorable(this, bad);
        fixed = kept_;
    }
    if (fixed == t) {
        kept_ = t;
        return;
    }
    fixing_ = true;
    QTextCursor c = txtTesto->textCursor();
    const int pos = qMin(c.position(), int(fixed.size()));
    txtTesto->setPlainText(fixed);
    c = txtTesto->textCursor();
    c.setPosition(pos);
    txtTesto->setTextCursor(c);
    fixing_ = false;
    kept_ = fixed;
}

bool PostItWindow::eventFilter(QObject *, QEvent *e)
{
    if (e->type() == QEvent::MouseMove && !lblOK->text().isEmpty())
        lblOK->clear();
    return false;
}

void PostItWindow::closeEvent(QCloseEvent *e)
{
    ToolWindow::closeEvent(e); // the launcher first
    writeSetting(kSection, kKey, trimBlanks(txtTesto->toPlainText()));
}

} // namespace zp
