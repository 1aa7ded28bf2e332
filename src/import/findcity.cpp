#include "import/findcity.h"

#include "archive/archivelistbox.h"
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "platform/services.h"
#include "toolkit/idioms.h"
#include "toolkit/modal.h"
#include "toolkit/pictures.h"
#include "toolkit/registry.h"
#include "toolkit/shellart.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace zp {
namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r, unsigned colour,
              bool underline = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(verdana(8.25, false, underline));
    setTextColour(l, bgr(colour));
    return l;
}

} // namespace

void openImportDialog(QWidget *caller, const ImportRequest &request)
{
    auto *dlg = qobject_cast<FindCity *>(WindowRegistry::instance(windowname::findCity()));
    if (!dlg)
        return;
    dlg->setCaller(caller);
    dlg->setRequest(request);
    showModal(dlg);
}

FindCity::FindCity(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(windowname::findCity());
    setWindowTitle(QStringLiteral("Zelvano Pro - Ricerca scheda"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(7050), tw(5355));
    fillBackground(this, bgr(0xC0C0C0));
    trackMouse(this);

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twRect(1170, 90, 4200, 1110));
    imgLogo->setPixmap(bannerPicture(imgLogo->size()));

    lblInfo = label(this, "lblInfo", QStringLiteral("Digitare le prime lettere del COGNOME nel riquadro sottostante:"),
                    twRect(180, 1260, 5505, 195), 0xC00000);

    fraContainer = new QFrame(this);
    fraContainer->setObjectName(QStringLiteral("fraContainer"));
    fraContainer->setGeometry(twRect(180, 1500, 6675, 2820));
    fraContainer->setFrameShape(QFrame::StyledPanel);

    Text1 = new QLineEdit(fraContainer);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twRect(225, 300, 6210, 315));
    Text1->setFont(verdana(8.25));

    List1 = new ArchiveListBox(fraContainer);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twRect(225, 780, 6210, 1815));
    List1->setFont(verdana(8.25));
    setBoxColours(List1, bgr(0x800000), bgr(0xE0FFFF));
    trackMouse(List1->viewport());
    List1->viewport()->installEventFilter(this);

    lblClick = label(this, "lblClick", QStringLiteral("Fare doppio clic sulla voce selezionata"),
                     twRect(1860, 4380, 3285, 195), 0x0000C0);
    lblClick->setAlignment(Qt::AlignCenter);
    lblClick->setCursor(Qt::PointingHandCursor);
    lblClick->hide();

    Picture2 = new PictureButton(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setDesignGeometryTw(180, 4500, 480, 480);
    Picture2->setPixmaps(drawIcon(SmallIcon::Print, Picture2->size()));
    Label2 = label(this, "Label2", QStringLiteral("Stampa"), twRect(75, 4995, 675, 195), 0xC00000, true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setCursor(Qt::PointingHandCursor);
    Label2->hide();

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twRect(6390, 4500, 480, 480));
    Picture1->setPixmap(drawIcon(SmallIcon::Exit, Picture1->size()));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setGeometry(Picture1->geometry());
    // The pressed twin: the same icon, sunk one pixel.
    QPixmap pressed(Picture3->size());
    pressed.fill(Qt::transparent);
    {
        QPainter p(&pressed);
        p.drawPixmap(1, 1, drawIcon(SmallIcon::Exit, Picture3->size() - QSize(1, 1)));
    }
    Picture3->setPixmap(pressed);
    Picture3->setCursor(Qt::PointingHandCursor);
    Picture3->hide();
    Label1 = label(this, "Label1", QStringLiteral("Chiudi"), twRect(6345, 4995, 555, 195), 0xC00000, true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setCursor(Qt::PointingHandCursor);
    Label1->hide();

    lblMemory =
        label(this, "lblMemory", QStringLiteral("Sigla Form Chiamante"), twRect(2565, 4905, 1875, 195), 0x0000FF);
    lblMemory->hide();

    for (QWidget *w :
         {static_cast<QWidget *>(lblClick), static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
          static_cast<QWidget *>(Picture1), static_cast<QWidget *>(Picture3), static_cast<QWidget *>(Picture2)}) {
        trackMouse(w);
        w->installEventFilter(this);
    }

    connect(Text1, &QLineEdit::textChanged, this, &FindCity::typeAhead);
    onEnter(Text1, [this] { importSelected(); });
    connect(List1, &ArchiveListBox::entrySelectionChanged, this,
            [this] { lblClick->setVisible(!selectedText().isEmpty()); });
    connect(List1, &QAbstractItemView::doubleClicked, this, [this] { importSelected(); });
    connect(Picture2, &PictureButton::clicked, this, &FindCity::printList);
    setTabOrder(Text1, List1);

    buildList();
    Text1->setFocus();
    centreOnScreen(this);
}

void FindCity::setRequest(const ImportRequest &request)
{
    request_ = request;
    lblMemory->setText(request.callerCode);
}

void FindCity::buildList()
{
    buildArchiveList(List1);
    lblClick->hide();
}

QString FindCity::selectedText() const
{
    return List1->selectedText();
}

void FindCity::typeAhead()
{
    surnameTypeAhead(Text1, List1, lblClick);
}

void FindCity::importSelected()
{
    if (request_.writes.isEmpty())
        return;
    const QString chosen = selectedText();
    if (chosen.isEmpty())
        return;
    std::optional<FoundRecord> found;
    {
        ArchiveFile archive;
        if (!archive.open())
            return;
        found = findRecordByEntryText(archive, chosen);
    }
    if (!found) {
        // The archive changed on disk since the list was read: write nothing.
        info(QStringLiteral("Zelvano Pro - Ricerca scheda"),
             QStringLiteral("La scheda selezionata non è più presente nell'archivio.\r\n\r\n"
                            "L'elenco viene aggiornato: selezionare nuovamente la scheda desiderata."));
        buildList();
        typeAhead();
        return;
    }
    // The record was read whole: only now is the caller touched.
    for (const auto &[control, text] : importTexts(request_.writes, found->record))
        setControlText(caller_, control, text);
    if (request_.afterWrites && caller_)
        request_.afterWrites();
    close();
}

void FindCity::printList()
{
    printArchiveList(List1, QStringLiteral("Zelvano Pro - Stampa elenco schede"));
}

void FindCity::hoverReset()
{
    if (Label1->isVisible())
        Label1->hide();
    if (Label2->isVisible())
        Label2->hide();
}

void FindCity::pressClose()
{
    Picture3->show();
    Picture1->hide();
}

void FindCity::mouseMoveEvent(QMouseEvent *e)
{
    // Moves over a child reach the dialog too: only its own background counts.
    if (childAt(e->position().toPoint())) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    if (!Picture3->isHidden()) {
        close();
        return;
    }
    hoverReset();
    QWidget::mouseMoveEvent(e);
}

bool FindCity::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseMove) {
        if (o == Picture3 || (o == List1->viewport() && !Picture3->isHidden())) {
            close();
            return true;
        }
        if (o == List1->viewport())
            hoverReset();
        else if (o == Picture1)
            Label1->show();
        else if (o == Picture2)
            Label2->show();
        return false;
    }
    if (t == QEvent::MouseButtonPress) {
        if (o == Picture1 || o == Label1) {
            closePressedOnCaption_ = o == Label1;
            pressClose();
            return true;
        }
        if (o == Label2) {
            // From where the icon is: a second button pressed moves it further.
            Picture2->move(Picture2->pos() + QPoint(tw(20), tw(20)));
            return true;
        }
    }
    if (t == QEvent::MouseButtonRelease) {
        if (o == Label1 && closePressedOnCaption_ && !Picture3->isHidden()) {
            close();
            return true;
        }
        if (o == Label2) {
            Picture2->move(Picture2->designPlace());
            if (Label2->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                printList();
            return true;
        }
        if (o == lblClick) {
            // A click: the button goes up over the hint it went down on.
            if (lblClick->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                importSelected();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
