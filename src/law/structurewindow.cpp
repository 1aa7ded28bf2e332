/*
 * Builds a fixed-size window with a picture and title, seven clickable chapter rows and a
 * read-only outline box, and switches the outline when a row is used. The constructor makes the
 * parts in turn and then links them for the keyboard, which needs the rows and the close icon to
 * exist already. Mouse and keyboard both end in showChapterOutline, which recolours the rows,
 * fetches the text by chapter number and moves the focus. Text enters and leaves the box with CR
 * LF, while the box itself works with plain line feeds.
 */
#include "law/structurewindow.h"

#include "law/structure.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>

namespace zp {
namespace {

// The bytes run blue, green, red from the highest down, so 0xC00000 is dark blue and 0x0000C0 dark
// red.
const QColor kRowNormal = bgr(0xC00000);
const QColor kRowChosen = bgr(0x0000C0);
const QColor kPanel = bgr(0xC0FFFF);

} // namespace

StructureWindow::StructureWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::lawStructure());
    setWindowTitle(QStringLiteral("Struttura del Testo Unico del 20 febbraio 2001"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(9840), tw(7275));
    fillBackground(this, Qt::white);
    buildHeading();
    buildChapterRows();
    buildOutlinePanel();
    buildClose();
    // Has to follow the build steps: it uses the close icon, the captions and the outline panel.
    setUpKeys();
    centreOnScreen(this);
}

// The gazette's front page and the title of the decree.
void StructureWindow::buildHeading()
{
    gazette_ = new QLabel(this);
    gazette_->setObjectName(QStringLiteral("imgGazzetta"));
    placeTw(gazette_, 180, 180, 2760, 6915);
    // The picture is asked for at the label's own size, so the label has to be placed first. The
    // chapter bullets and the close icon depend on the same order.
    gazette_->setPixmap(picture(Picture::Gazette, gazette_->size()));
    gazette_->setToolTip(QStringLiteral(" Gazzetta Ufficiale della Repubblica Italiana n. 42 del 20 febbraio 2001 "));

    title_ = new QLabel(QStringLiteral("DECRETO DEL PRESIDENTE DELLA REPUBBLICA RECANTE IL TESTO UNICO DELLE "
                                       "DISPOSIZIONI LEGISLATIVE E REGOLAMENTARI IN MATERIA DI DOCUMENTAZIONE "
                                       "AMMINISTRATIVA"),
                        this);
    title_->setObjectName(QStringLiteral("lblTitolo"));
    placeTw(title_, 3180, 180, 6480, 960);
    title_->setWordWrap(true);
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(designFont(Face::Arial, 9.75));
}

// One row per chapter in a framed box: a bullet and a caption, each opening
// the chapter's outline when clicked.
void StructureWindow::buildChapterRows()
{
    auto *fraCapi = new QFrame(this);
    fraCapi->setObjectName(QStringLiteral("fraCapi"));
    placeTw(fraCapi, 3180, 1260, 6480, 2400);
    fraCapi->setFrameShape(QFrame::Box);
    // The selector names this one frame because QLabel is a QFrame too: a rule for plain QFrame
    // would also draw the border round the labels inside.
    fraCapi->setStyleSheet(QStringLiteral("QFrame#fraCapi { border: 2px groove #808080; }"));
    for (int n = 1; n <= kChapterCount; ++n) {
        // Two digits with a leading zero, so the object names run from imgCapo01 and lblCapo01 to
        // imgCapo07 and lblCapo07.
        const QString suffix = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // Rows are 315 twips apart: the seventh starts at 180 + 6 * 315 = 2070, and its caption
        // ends at 2310, inside the frame's 2400.
        const int y = 180 + (n - 1) * 315;
        auto *img = new QLabel(fraCapi);
        img->setObjectName(QStringLiteral("imgCapo") + suffix);
        placeTw(img, 240, y, 195, 195);
        img->setPixmap(picture(Picture::ChapterBullet, img->size()));
        auto *lbl = new QLabel(chapterCaption(n), fraCapi);
        lbl->setObjectName(QStringLiteral("lblCapo") + suffix);
        placeTw(lbl, 540, y - 15, 5760, 255);
        lbl->setTextFormat(Qt::PlainText);
        lbl->setFont(designFont(Face::MsSansSerif, 8.25, false, true));
        setTextColour(lbl, kRowNormal);
        for (QLabel *w : {img, lbl}) {
            w->setCursor(Qt::PointingHandCursor);
            // The number is captured by value, as the loop variable is gone by the time a click
            // arrives.
            onMouseUp(w, [this, n] { showChapterOutline(n); });
        }
        onLabelKey(lbl, [this, n] { showChapterOutline(n); });
        // Both lists are filled in chapter order, so chapter n stands at index n - 1;
        // showChapterOutline relies on this.
        chapterIcons_.append(img);
        chapterCaptions_.append(lbl);
    }
}

// The shadowed panel with the outline, the prompt in it until a row is chosen.
void StructureWindow::buildOutlinePanel()
{
    // Created before the panel, so that the panel, a later sibling, is stacked above it. The
    // offset of 90 twips right and down leaves only a strip showing as the shadow.
    auto *shpOmbra = new QFrame(this);
    shpOmbra->setObjectName(QStringLiteral("shpOmbra"));
    placeTw(shpOmbra, 3270, 3930, 6480, 2460);
    fillBackground(shpOmbra, bgr(0x808080));

    outlineFrame_ = new QFrame(this);
    outlineFrame_->setObjectName(QStringLiteral("picInfo"));
    placeTw(outlineFrame_, 3180, 3840, 6480, 2460);
    fillBackground(outlineFrame_, kPanel);
    outlineFrame_->setFrameShape(QFrame::Box);
    outlineFrame_->setFocusPolicy(Qt::StrongFocus);

    outline_ = new QTextEdit(outlineFrame_);
    outline_->setObjectName(QStringLiteral("txtCapi"));
    placeTw(outline_, 90, 90, 6300, 2280);
    outline_->setReadOnly(true);
    outline_->setAcceptRichText(false);
    outline_->setFrameShape(QFrame::NoFrame);
    outline_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outline_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outline_->setFont(designFont(Face::MsSansSerif, 8.25, true));
    setBoxColours(outline_, bgr(0x0000FF), kPanel);
    // The centring is set as the document's default and not on its paragraphs, so it also holds
    // for each text put in later.
    QTextOption centred = outline_->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    outline_->document()->setDefaultTextOption(centred);
    setOutline(outlinePrompt());
}

// The close icon, which the keyboard reaches too.
void StructureWindow::buildClose()
{
    close_ = new PictureButton(this, PictureButton::Press::None);
    close_->setObjectName(QStringLiteral("cmdChiudi"));
    close_->setDesignGeometryTw(9180, 6615, 480, 480);
    close_->setPixmap(picture(Picture::Exit, close_->size()));
    close_->setToolTip(QStringLiteral(" Chiudi "));
    close_->setKeyboardReachable(true);
    connect(close_, &PictureButton::clicked, this, &QWidget::close);
}

// The rows come after the close icon, and the window opens with the focus
// on the outline panel as before, no row framed.
void StructureWindow::setUpKeys()
{
    // Each call links one pair, so the chain runs from the close icon through captions 1 to 7.
    QWidget *previous = close_;
    for (QLabel *lbl : std::as_const(chapterCaptions_)) {
        setTabOrder(previous, lbl);
        previous = lbl;
    }
    outlineFrame_->setFocus();
}

void StructureWindow::setOutline(const QString &text)
{
    QString shown = text;
    // The box's plain text separates lines with a single line feed; outlineText turns them back
    // into CR LF for its callers.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    outline_->setPlainText(shown);
    // A long outline, such as chapter II with its eight sections, is shown from its first line.
    outline_->moveCursor(QTextCursor::Start);
}

QString StructureWindow::outlineText() const
{
    QString t = outline_->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// A number outside 1..7 matches no row and has an empty outline, so every row turns dark blue and
// the box is emptied.
void StructureWindow::showChapterOutline(int chapter)
{
    for (int i = 0; i < chapterCaptions_.size(); ++i)
        setTextColour(chapterCaptions_[i], i + 1 == chapter ? kRowChosen : kRowNormal);
    setOutline(chapterOutline(chapter));
    // Focus goes to the frame round the text and not to the text box, the same place it has when
    // the window opens.
    outlineFrame_->setFocus(Qt::OtherFocusReason);
}

} // namespace zp
