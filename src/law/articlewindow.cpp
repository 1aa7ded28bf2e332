#include "law/articlewindow.h"

#include "law/statute.h"
#include "platform/services.h"
#include "toolkit/fonts.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QLabel>
#include <QPlainTextEdit>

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
    picContainer = new QWidget(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    placeTw(picContainer, 120, 120, 8760, 6630);
    fillBackground(picContainer, Qt::white);

    imgRep = new QLabel(picContainer);
    imgRep->setObjectName(QStringLiteral("imgRep"));
    placeTw(imgRep, 3900, 90, 960, 960);
    imgRep->setPixmap(picture(Picture::LawEmblem, imgRep->size()));

    lblArt = new QLabel(QStringLiteral("Art. 1"), picContainer);
    lblArt->setObjectName(QStringLiteral("lblArt"));
    placeTw(lblArt, 120, 1080, 8520, 495);
    lblArt->setTextFormat(Qt::PlainText);
    lblArt->setAlignment(Qt::AlignCenter);
    lblArt->setFont(designFont(Face::TimesNewRoman, 20.25, true));

    // Long titles take two lines.
    lblTitolo = new QLabel(QStringLiteral("Definizioni"), picContainer);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    placeTw(lblTitolo, 120, 1620, 8520, 600);
    lblTitolo->setTextFormat(Qt::PlainText);
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setWordWrap(true);
    lblTitolo->setFont(designFont(Face::Arial, 12, true));
}

// The wording, read-only, always with its vertical scroll bar.
void ArticleWindow::buildText()
{
    txtArt = new QPlainTextEdit(picContainer);
    txtArt->setObjectName(QStringLiteral("txtArt"));
    placeTw(txtArt, 240, 2325, 8280, 4140);
    txtArt->setReadOnly(true);
    txtArt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtArt->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtArt->setFont(designFont(Face::Arial, 9.75));
    setBoxColours(txtArt, bgr(0x800000), bgr(0xE0E0E0));
}

// Copy and close, under the sheet, reached from the keyboard too.
void ArticleWindow::buildCommands()
{
    imgCopia = new PictureButton(this, PictureButton::Press::None);
    imgCopia->setObjectName(QStringLiteral("imgCopia"));
    imgCopia->setDesignGeometryTw(120, 6885, 480, 480);
    imgCopia->setPixmap(picture(Picture::LawCopy, imgCopia->size()));
    imgCopia->setToolTip(QStringLiteral(" Copia "));
    imgCopia->setKeyboardReachable(true);

    imgCanc = new PictureButton(this, PictureButton::Press::None);
    imgCanc->setObjectName(QStringLiteral("imgCanc"));
    imgCanc->setDesignGeometryTw(8400, 6885, 480, 480);
    imgCanc->setPixmap(picture(Picture::Exit, imgCanc->size()));
    imgCanc->setToolTip(QStringLiteral(" Chiudi "));
    imgCanc->setKeyboardReachable(true);

    connect(imgCopia, &PictureButton::clicked, this, &ArticleWindow::copyArticle);
    connect(imgCanc, &PictureButton::clicked, this, &QWidget::close);
}

void ArticleWindow::setArticle(const QString &caption, const QString &title, const QString &text)
{
    lblArt->setText(caption);
    lblTitolo->setText(title);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txtArt->setPlainText(shown);
}

QString ArticleWindow::articleText() const
{
    QString t = txtArt->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void ArticleWindow::copyArticle()
{
    const std::optional<QString> copied = articleClipboardText(lblArt->text(), lblTitolo->text(), articleText());
    if (!copied)
        return;
    services().setClipboardText(*copied);
    // The confirmation only when the clipboard really holds the article.
    if (services().clipboardText() == *copied)
        info(copyDoneTitle(), articleCopyDoneText(lblArt->text()));
    else
        exclamation(copyFailedTitle(), articleCopyFailedText(lblArt->text()));
}

} // namespace zp
