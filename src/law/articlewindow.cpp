/*
 * Builds a fixed-size window that shows one article and puts it, whole or in part, on the
 * clipboard. The constructor makes the sheet first, because the heading and the text box are its
 * children, and the buttons last, because that step also hooks the text box. Text comes in through
 * setArticle with CR LF breaks, is held by the box with bare line feeds, and gets its CR LF back
 * on the way out. Both ways of copying write through services(), and the box's own copy key is
 * caught so that it takes the same path.
 */
#include "law/articlewindow.h"

#include "law/statute.h"
#include "platform/services.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace zp {

ArticleWindow::ArticleWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::lawArticles());
    setWindowTitle(QStringLiteral("Testo Unico del 20 febbraio 2001"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(9000), tw(7485));
    fillBackground(this, bgr(0xC0C0C0));
    buildHeading();
    buildText();
    buildCommands();
    centreOnScreen(this);
}

// The white sheet with the emblem, the article's number and its title.
void ArticleWindow::buildHeading()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("picContainer"));
    placeTw(panel_, 120, 120, 8760, 6630);
    fillBackground(panel_, Qt::white);

    emblem_ = new QLabel(panel_);
    emblem_->setObjectName(QStringLiteral("imgRep"));
    placeTw(emblem_, 3900, 90, 960, 960);
    // The picture is asked for at the label's current size, so the label has to be placed before
    // this line; the two buttons below follow the same order.
    emblem_->setPixmap(picture(Picture::LawEmblem, emblem_->size()));

    caption_ = new QLabel(QStringLiteral("Art. 1"), panel_);
    caption_->setObjectName(QStringLiteral("lblArt"));
    placeTw(caption_, 120, 1080, 8520, 495);
    // Without a fixed format QLabel guesses whether a string is markup; this way whatever
    // setArticle passes is shown literally.
    caption_->setTextFormat(Qt::PlainText);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFont(designFont(Face::TimesNewRoman, 20.25, true));

    // Long titles take two lines.
    title_ = new QLabel(QStringLiteral("Definizioni"), panel_);
    title_->setObjectName(QStringLiteral("lblTitolo"));
    placeTw(title_, 120, 1620, 8520, 600);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    title_->setWordWrap(true);
    title_->setFont(designFont(Face::Arial, 12, true));
}

// The wording, read-only, always with its vertical scroll bar.
void ArticleWindow::buildText()
{
    text_ = new QPlainTextEdit(panel_);
    text_->setObjectName(QStringLiteral("txtArt"));
    placeTw(text_, 240, 2325, 8280, 4140);
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Nothing is lost at the sides, as QPlainTextEdit wraps lines at its own width by default.
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setFont(designFont(Face::Arial, 9.75));
    setBoxColours(text_, bgr(0x800000), bgr(0xE0E0E0));
}

// Copy and close, under the sheet, reached from the keyboard too.
void ArticleWindow::buildCommands()
{
    copy_ = new PictureButton(this, PictureButton::Press::None);
    copy_->setObjectName(QStringLiteral("imgCopia"));
    copy_->setDesignGeometryTw(120, 6885, 480, 480);
    copy_->setPixmap(picture(Picture::LawCopy, copy_->size()));
    copy_->setToolTip(QStringLiteral(" Copia "));
    copy_->setKeyboardReachable(true);

    close_ = new PictureButton(this, PictureButton::Press::None);
    close_->setObjectName(QStringLiteral("imgCanc"));
    close_->setDesignGeometryTw(8400, 6885, 480, 480);
    close_->setPixmap(picture(Picture::Exit, close_->size()));
    close_->setToolTip(QStringLiteral(" Chiudi "));
    close_->setKeyboardReachable(true);

    connect(copy_, &PictureButton::clicked, this, &ArticleWindow::copyArticle);
    connect(close_, &PictureButton::clicked, this, &QWidget::close);
    // The text box would copy its selection past the services, and nothing
    // at all without one.
    text_->installEventFilter(this);
}

void ArticleWindow::setArticle(const QString &caption, const QString &title, const QString &text)
{
    caption_->setText(caption);
    title_->setText(title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text_->setPlainText(shown);
}

QString ArticleWindow::articleText() const
{
    // toPlainText parts lines with a bare line feed, so the replacement cannot double a CR:
    // "a\n\nb" comes out as "a\r\n\r\nb".
    QString t = text_->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void ArticleWindow::copyArticle()
{
    // Built from what the window shows, not from the statute, so it matches the last setArticle
    // call.
    const std::optional<QString> copied = articleClipboardText(caption_->text(), title_->text(), articleText());
    if (!copied)
        return;
    // The clipboard is read back and compared in full, so any difference, even in the line breaks
    // alone, leads to the failure message.
    services().setClipboardText(*copied);
    // The confirmation only when the clipboard really holds the article.
    if (services().clipboardText() == *copied)
        info(copyDoneTitle(), articleCopyDoneText(caption_->text()));
    else
        exclamation(copyFailedTitle(), articleCopyFailedText(caption_->text()));
}

void ArticleWindow::copySelection()
{
    // Going through the fragment gives line feeds between paragraphs; selectedText() would give
    // U+2029 instead, which the replacement below would not find.
    QString selected = text_->textCursor().selection().toPlainText();
    if (selected.isEmpty()) {
        info(nothingSelectedTitle(), nothingSelectedText());
        return;
    }
    selected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    services().setClipboardText(selected);
}

bool ArticleWindow::eventFilter(QObject *o, QEvent *e)
{
    // The type is tested before the cast, since only key events are QKeyEvents. Returning true
    // stops the box from running its own copy afterwards; other keys still reach it.
    if (o == text_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->matches(QKeySequence::Copy)) {
        copySelection();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void ArticleWindow::keyPressEvent(QKeyEvent *e)
{
    // The mask ignores the keypad flag only, so Escape with Shift, Ctrl or Alt does not close.
    // Keys come here when the focused child leaves them unhandled, which is how Ctrl+C works from
    // the buttons too.
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier))
        close();
    else if (e->matches(QKeySequence::Copy))
        copySelection();
    else
        QWidget::keyPressEvent(e);
}

} // namespace zp
