/*
 * Shows the archived persons in a modal dialog and copies the chosen one into the window that
 * opened it. The opener sets the caller, a filler and the code in the hidden label before the
 * dialog shows; a pick then looks the filler up by that label. The list holds only entry texts, so
 * a pick reads the archive again to find the whole record, and the caller's boxes are written only
 * once that has succeeded. Picture captions, the hint and mouse moves are handled together with
 * the CloseAndPrintCaptions object.
 */
#include "import/findcity.h"

#include "archive/archivelistbox.h"
#include "archive/journalnotice.h"
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "platform/entryrule.h"
#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/modal.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace zp {
namespace {

// Takes the rectangle as it is: the callers convert from twips with twRect() first. The object
// name matters too, as controls are addressed by it, lblMemory among them.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r, unsigned colour,
              bool underline = false)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(designFont(Face::Verdana, 8.25, false, underline));
    setTextColour(l, bgr(colour));
    return l;
}

} // namespace

void openImportDialog(QWidget *caller, const QString &callerCode, const ImportFiller &filler)
{
    // The registry hands back a general widget. If it is null or of another class the cast gives
    // null, and the request ends without a window.
    auto *dlg = qobject_cast<FindCity *>(WindowRegistry::instance(windowname::findCity()));
    if (!dlg)
        return;
    dlg->setCaller(caller);
    dlg->addFiller(callerCode, filler);
    // The caller says who it is in the dialog's label; a pick reads it there.
    setControlText(dlg, QStringLiteral("lblMemory"), callerCode);
    // Last, because a pick needs the caller, the filler and the code all in place.
    showModal(dlg);
}

// The order of the build steps matters. The print and close steps fill `commands`, which
// connectCommands() passes on, and load() needs the list, the hint and the search box to exist.
FindCity::FindCity(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(windowname::findCity());
    setWindowTitle(QStringLiteral("Zelvano Pro - Ricerca scheda"));
    setWindowFlags(kFixedDialogFlags);
    setFixedSize(tw(7050), tw(5355));
    fillBackground(this, bgr(0xC0C0C0));
    trackMouse(this);

    buildHeader();
    buildSearch();
    CloseAndPrintCaptions::Parts commands;
    commands.window = this;
    buildPrint(commands);
    buildClose(commands);
    buildCallerCode();
    connectCommands(commands);
    load();
}

// The banner and the call to type a surname.
void FindCity::buildHeader()
{
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setGeometry(twRect(1170, 90, 4200, 1110));
    logo_->setPixmap(bannerPicture(logo_->size()));

    label(this, "lblInfo", QStringLiteral("Digitare le prime lettere del COGNOME nel riquadro sottostante:"),
          twRect(180, 1260, 5505, 195), 0xC00000);
}

// The surname search box and the list in their frame, and the double-click hint.
void FindCity::buildSearch()
{
    searchFrame_ = new QFrame(this);
    searchFrame_->setObjectName(QStringLiteral("fraContainer"));
    searchFrame_->setGeometry(twRect(180, 1500, 6675, 2820));
    searchFrame_->setFrameShape(QFrame::StyledPanel);

    search_ = new QLineEdit(searchFrame_);
    setBoxKind(search_, BoxKind::HandedOn); // only read, to search
    search_->setObjectName(QStringLiteral("Text1"));
    search_->setGeometry(twRect(225, 300, 6210, 315));
    search_->setFont(designFont(Face::Verdana, 8.25));

    list_ = new ArchiveListBox(searchFrame_);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setGeometry(twRect(225, 780, 6210, 1815));
    list_->setFont(designFont(Face::Verdana, 8.25));
    setBoxColours(list_, bgr(0x800000), bgr(0xE0FFFF));
    // Mouse events of an item view arrive at its viewport, not at the view itself, so both the
    // tracking and the filter go there.
    trackMouse(list_->viewport());
    list_->viewport()->installEventFilter(this);

    hint_ = label(this, "lblClick", QStringLiteral("Fare doppio clic sulla voce selezionata"),
                  twRect(1860, 4380, 3285, 195), 0x0000C0);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setCursor(Qt::PointingHandCursor);
    hint_->hide();
    trackMouse(hint_);
    // A QLabel has no click signal, so eventFilter() turns a button release on the hint into a
    // pick.
    hint_->installEventFilter(this);
}

// The print picture and its caption.
void FindCity::buildPrint(CloseAndPrintCaptions::Parts &commands)
{
    commands.print = new PictureButton(this);
    commands.print->setObjectName(QStringLiteral("Picture2"));
    // The geometry comes before the pictures, since their size is read from the button.
    commands.print->setDesignGeometryTw(180, 4500, 480, 480);
    commands.print->setPixmaps(picture(Picture::Print, commands.print->size()));
    commands.printCaption = label(this, "Label2", QStringLiteral("Stampa"), twRect(75, 4995, 675, 195), 0xC00000, true);
    commands.printCaption->setAlignment(Qt::AlignCenter);
    commands.printCaption->setCursor(Qt::PointingHandCursor);
    commands.printCaption->hide();
    trackMouse(commands.printCaption);
}

// The close picture, its pressed face and its caption.
void FindCity::buildClose(CloseAndPrintCaptions::Parts &commands)
{
    commands.close = new QLabel(this);
    commands.close->setObjectName(QStringLiteral("Picture1"));
    commands.close->setGeometry(twRect(6390, 4500, 480, 480));
    commands.close->setPixmap(picture(Picture::Exit, commands.close->size()));
    commands.close->setCursor(Qt::PointingHandCursor);
    trackMouse(commands.close);
    commands.closePressed = new QLabel(this);
    commands.closePressed->setObjectName(QStringLiteral("Picture3"));
    // The pressed face lies exactly over the normal one and starts hidden, so showing it covers
    // the picture without any shift.
    commands.closePressed->setGeometry(commands.close->geometry());
    commands.closePressed->setPixmap(picture(Picture::Exit, commands.closePressed->size(), true));
    commands.closePressed->setCursor(Qt::PointingHandCursor);
    commands.closePressed->hide();
    trackMouse(commands.closePressed);
    commands.closeCaption =
        label(this, "Label1", QStringLiteral("Chiudi"), twRect(6345, 4995, 555, 195), 0xC00000, true);
    commands.closeCaption->setAlignment(Qt::AlignCenter);
    commands.closeCaption->setCursor(Qt::PointingHandCursor);
    commands.closeCaption->hide();
    trackMouse(commands.closeCaption);
}

// The caller's code, kept in a hidden label.
void FindCity::buildCallerCode()
{
    // The text given here is only a start value: openImportDialog() overwrites it with the
    // caller's code.
    callerCode_ =
        label(this, "lblMemory", QStringLiteral("Sigla Form Chiamante"), twRect(2565, 4905, 1875, 195), 0x0000FF);
    callerCode_->hide();
}

void FindCity::connectCommands(const CloseAndPrintCaptions::Parts &commands)
{
    captions_ = new CloseAndPrintCaptions(commands);
    connect(captions_, &CloseAndPrintCaptions::printRequested, this, &FindCity::printList);
    connect(search_, &QLineEdit::textChanged, this, &FindCity::typeAhead);
    onEnter(search_, [this] { importSelected(); });
    // The hint follows the selection: it shows while an entry is selected and goes when none is.
    connect(list_, &ArchiveListBox::entrySelectionChanged, this,
            [this] { hint_->setVisible(!selectedText().isEmpty()); });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { importSelected(); });
    setTabOrder(search_, list_);
}

// The list read afresh, the focus in the search box, centred on the screen.
void FindCity::load()
{
    buildList();
    search_->setFocus();
    centreOnScreen(this);
}

void FindCity::addFiller(const QString &callerCode, const ImportFiller &filler)
{
    // A second filler for the same code replaces the first, so reopening the dialog from one
    // window does not pile up entries.
    fillers_.insert(callerCode, filler);
}

void FindCity::buildList()
{
    // A rebuilt list starts with the hint hidden; a later selection brings it back.
    buildArchiveList(list_);
    hint_->hide();
}

QString FindCity::selectedText() const
{
    return list_->selectedText();
}

void FindCity::typeAhead()
{
    surnameTypeAhead(search_, list_, hint_);
}

void FindCity::importSelected()
{
    // The filler is that of the code the label holds, letter case and all:
    // for a code without one a pick writes nothing.
    const ImportFiller filler = fillers_.value(callerCode_->text());
    // A filler with an afterWrites but no writes also stops here: its function does not run and
    // the dialog stays open.
    if (filler.writes.isEmpty())
        return;
    const QString chosen = selectedText();
    if (chosen.isEmpty())
        return;
    std::optional<FoundRecord> found;
    std::optional<FileProblem> unread;
    ArchiveNotices told;
    {
        // The inner block destroys the archive object before any message is shown, so it is not
        // held while the user reads. What is needed later is copied out into `found`, `unread` and
        // `told`.
        ArchiveFile archive;
        if (archive.open())
            found = findRecordByEntryText(archive, chosen);
        // Asked after a failed open as well as after a search without result. If `unread` stays
        // empty too, the archive gave no failure and the entry is simply not there.
        if (!found)
            unread = archive.failure();
        told = archive.notices();
    }
    // Told ahead of the outcome, so the notices appear whether the record was found or not.
    tellArchiveNotices(told);
    // A read that failed says nothing of the record: said, and nothing written.
    if (unread)
        return tellArchiveUnread(*unread);
    if (!found) {
        // The archive changed on disk since the list was read: write nothing.
        info(QStringLiteral("Zelvano Pro - Ricerca scheda"),
             QStringLiteral("La scheda selezionata non è più presente nell'archivio.\r\n\r\n"
                            "L'elenco viene aggiornato: selezionare nuovamente la scheda desiderata."));
        // Rebuilding comes first, then the search text still in the box is applied to the new
        // list, so the user need not type it again.
        buildList();
        typeAhead();
        return;
    }
    // The record was read whole: only now is the caller touched.
    for (const auto &[control, text] : importTexts(filler.writes, found->record))
        setControlText(caller_, control, text);
    // The guarded pointer turns null when the caller's window is destroyed, and afterWrites may
    // rely on that window.
    if (filler.afterWrites && caller_)
        filler.afterWrites();
    // Reached only after a completed import; the earlier returns leave the dialog open for another
    // pick.
    close();
}

void FindCity::printList()
{
    printArchiveList(list_, QStringLiteral("Zelvano Pro - Stampa elenco schede"), ListKind::Default);
}

void FindCity::mouseMoveEvent(QMouseEvent *e)
{
    // Moves over a child reach the dialog too: only its own background counts.
    if (childAt(e->position().toPoint())) {
        QWidget::mouseMoveEvent(e);
        return;
    }
    // True means the move has been dealt with; otherwise it goes on to the base class.
    if (captions_->surfaceMoved())
        return;
    QWidget::mouseMoveEvent(e);
}

bool FindCity::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    // The result decides whether the list still sees the move: true keeps it from the viewport.
    // The filter is installed before `captions_` is made, so `captions_` must not be used here for
    // events that can arrive during construction.
    if (t == QEvent::MouseMove && o == list_->viewport())
        return captions_->surfaceMoved();
    if (t == QEvent::MouseButtonRelease && o == hint_) {
        // A click: the button goes up over the hint it went down on.
        if (hint_->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
            importSelected();
        // Swallowed even when the button goes up outside the hint. The pressed label keeps the
        // mouse, so such a release still arrives here, and it counts as a cancelled click.
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
