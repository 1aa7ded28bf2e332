/*
 * Builds a window that lists archive entries by name or by one of four phone kinds and hands the
 * picked one to the archive window. The constructor makes the widgets first, then connects them,
 * then fills the list. `shown_` holds the kind on show: buildPhoneList() sets it, while the hover
 * code, the lookup and the printing go by it. Double click, Enter and a click on the hint all lead
 * to pickSelected(), which opens the archive afresh and closes the window once the record is
 * found. Mouse moves arrive through eventFilter(), which clears the hover marks.
 */
#include "archive/recordlist.h"

#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/journalnotice.h"
#include "platform/entryrule.h"
#include "platform/services.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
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

const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);

QFont arial975()
{
    return designFont(Face::Arial, 9.75);
}
QFont verdana825()
{
    return designFont(Face::Verdana, 8.25);
}

// The captions under the print and close icons.
QFont captionFont()
{
    QFont f = verdana825();
    f.setUnderline(true);
    return f;
}

// The label belongs to `parent`; the pointer goes back so that the caller can hide it, give it a
// cursor or watch its events. Position and size are in twips.
QLabel *textLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour, const QFont &font,
                  int x, int y, int w, int h)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    setTextColour(l, colour);
    placeTw(l, x, y, w, h);
    return l;
}

// The colour goes into the style sheet as #rrggbb, so kGreen becomes #00ff00, and is also kept as
// a property, where it can be read without parsing the sheet.
void setBorder(QFrame *f, const QColor &c)
{
    f->setStyleSheet(QStringLiteral("QFrame { border: 2px solid %1; background: transparent; }").arg(c.name()));
    f->setProperty("borderColour", c);
}

} // namespace

RecordListWindow::RecordListWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::recordList());
    setWindowTitle(QStringLiteral("Zelvano Pro - Ricerca scheda"));
    setFixedSize(tw(6750), tw(6510));
    fillBackground(this, Qt::black);
    trackMouse(this);
    installEventFilter(this);

    buildHeader();
    buildPhoneIcons();
    buildSearch();
    // Filled in two steps, by buildPrint() and buildClose(), and complete only after both;
    // connectCommands() then hands it on whole.
    CloseAndPrintCaptions::Parts commands;
    commands.window = this;
    buildPrint(commands);
    buildClose(commands);
    connectCommands(commands);
    load();
}

// The logo, the call to choose an icon and the frame around the icons.
void RecordListWindow::buildHeader()
{
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(picture(Picture::ArchiveLogo, QSize(tw(5850), tw(1590))));
    placeTw(logo, 225, 90, 5850, 1590);
    textLabel(this, "Label4", QStringLiteral("Selezionare un'icona per visualizzare l'elenco corrispondente:"),
              QColor(255, 255, 0), arial975(), 360, 1605, 5535, 375);
    auto *shape5 = new QFrame(this);
    shape5->setObjectName(QStringLiteral("Shape5"));
    // Lets the mouse through to the window, so the large frame never hides a move from it.
    shape5->setAttribute(Qt::WA_TransparentForMouseEvents);
    setBorder(shape5, QColor(255, 255, 0));
    placeTw(shape5, 360, 1965, 6015, 975);
}

// The four phone-list icons, each with its green frame shown on hover.
void RecordListWindow::buildPhoneIcons()
{
    const struct {
        const char *icon, *frame;
        Picture art;
        const char *tip;
        // In twips: the left edge of the frame, the left edge of the icon, and the icon's side,
        // used as both width and height.
        int fx, ix, iw;
    } kinds[4] = {
        {"picCasa", "Shape1", Picture::ArchivePhone, " Telefono Casa ", 480, 600, 495},
        {"picUfficio", "Shape2", Picture::ArchiveOffice, " Telefono Ufficio ", 2160, 2280, 495},
        {"picFax", "Shape3", Picture::ArchiveFax, " Fax ", 3840, 3960, 495},
        {"picCello", "Shape4", Picture::ArchiveMobile, " Cellulare ", 5520, 5640, 480},
    };
    for (int i = 0; i < 4; ++i) {
        auto *f = new QFrame(this);
        f->setObjectName(QLatin1String(kinds[i].frame));
        f->setAttribute(Qt::WA_TransparentForMouseEvents); // a move over a frame is one over the window
        setBorder(f, kGreen);
        // Each icon sits 120 twips inside its frame: for the first, 480 + 120 = 600 across and
        // 2085 + 120 = 2205 down. Moving a frame means moving its icon by as much.
        placeTw(f, kinds[i].fx, 2085, 735, 735);
        f->hide();
        frames_[i] = f;
        auto *b = new PictureButton(this);
        b->setObjectName(QLatin1String(kinds[i].icon));
        b->setPixmaps(picture(kinds[i].art, QSize(tw(kinds[i].iw), tw(kinds[i].iw))));
        b->setDesignGeometryTw(kinds[i].ix, 2205, kinds[i].iw, kinds[i].iw);
        b->setToolTip(QLatin1String(kinds[i].tip));
        icons_[i] = b;
        // The order of the table is the order of the kinds, from 1. picFax at index 2 gives kind
        // 3, and buildPhoneList() takes the 1 off again to find frame 2, so the rows can't be
        // reordered alone.
        const ListKind kind = ListKind(i + 1);
        connect(b, &PictureButton::clicked, this, [this, kind] { buildPhoneList(kind); });
        connect(b, &PictureButton::hovered, this, [this, i] {
            // With a phone list on show, the red frame marks its icon and hovering must not move
            // it.
            if (shown_ != ListKind::Default)
                return;
            for (int k = 0; k < 4; ++k) {
                // The frame may still be red from an earlier phone list, so green is set again
                // before it shows.
                if (k == i)
                    setBorder(frames_[k], kGreen);
                frames_[k]->setVisible(k == i);
            }
        });
    }
}

// The surname search box, the list and the double-click hint.
void RecordListWindow::buildSearch()
{
    textLabel(this, "Label3", QStringLiteral("Digitare le prime lettere del COGNOME nel riquadro sottostante:"),
              QColor(0, 255, 255), arial975(), 360, 3045, 6015, 375);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Text1"));
    setBoxKind(search_, BoxKind::HandedOn); // only read, to search
    search_->setFont(verdana825());
    placeTw(search_, 360, 3420, 6015, 300);
    list_ = new ArchiveListBox(this);
    list_->setObjectName(QStringLiteral("List1"));
    list_->setFont(verdana825());
    setBoxColours(list_, QColor(0, 0, 128), QColor(255, 255, 224));
    placeTw(list_, 360, 3825, 6015, 1620);
    // A list view gets its mouse events on its viewport, so tracking and the filter go there and
    // not on the list itself.
    trackMouse(list_->viewport());
    list_->viewport()->installEventFilter(this);

    hint_ = textLabel(this, "lblClick", QStringLiteral("Fare doppio clic sulla voce selezionata"), QColor(255, 255, 0),
                      arial975(), 1680, 5565, 3375, 240);
    hint_->setCursor(Qt::PointingHandCursor);
    hint_->hide();
    trackMouse(hint_);
    hint_->installEventFilter(this);
}

void RecordListWindow::buildPrint(CloseAndPrintCaptions::Parts &commands)
{
    commands.print = new PictureButton(this);
    commands.print->setObjectName(QStringLiteral("Picture2"));
    commands.print->setPixmaps(picture(Picture::ArchivePrint, QSize(tw(480), tw(480))));
    commands.print->setDesignGeometryTw(360, 5580, 480, 480);
    commands.printCaption =
        textLabel(this, "Label2", QStringLiteral("Stampa"), Qt::white, captionFont(), 270, 6075, 675, 195);
    commands.printCaption->setCursor(Qt::PointingHandCursor);
    commands.printCaption->hide();
}

// The close icon, its pressed face and its caption.
void RecordListWindow::buildClose(CloseAndPrintCaptions::Parts &commands)
{
    commands.close = new QLabel(this);
    commands.close->setObjectName(QStringLiteral("Picture1"));
    commands.close->setPixmap(picture(Picture::ArchiveClose, QSize(tw(480), tw(480))));
    commands.close->setCursor(Qt::PointingHandCursor);
    placeTw(commands.close, 5895, 5580, 480, 480);
    trackMouse(commands.close);
    commands.closePressed = new QLabel(this);
    commands.closePressed->setObjectName(QStringLiteral("Picture3"));
    commands.closePressed->setPixmap(picture(Picture::ArchiveClose, QSize(tw(480), tw(480)), true));
    commands.closePressed->setCursor(Qt::PointingHandCursor);
    // Same place as the plain icon and made after it, so it lies on top and covers it once shown.
    placeTw(commands.closePressed, 5895, 5580, 480, 480);
    commands.closePressed->hide();
    trackMouse(commands.closePressed);
    commands.closeCaption =
        textLabel(this, "Label1", QStringLiteral("Chiudi"), Qt::white, captionFont(), 5850, 6075, 555, 195);
    commands.closeCaption->setCursor(Qt::PointingHandCursor);
    commands.closeCaption->hide();
}

// Comes after the build steps, whose widgets it connects, and before load(), which therefore has
// to hide the hint again.
void RecordListWindow::connectCommands(const CloseAndPrintCaptions::Parts &commands)
{
    captions_ = new CloseAndPrintCaptions(commands);
    connect(captions_, &CloseAndPrintCaptions::printRequested, this, &RecordListWindow::printList);
    connect(list_, &ArchiveListBox::entrySelectionChanged, hint_, &QWidget::show);
    connect(list_, &QAbstractItemView::doubleClicked, this, [this] { pickSelected(); });
    connect(search_, &QLineEdit::textChanged, this, [this] { surnameTypeAhead(search_, list_, hint_); });
    onEnter(search_, [this] { pickSelected(); });
}

// Centred on the screen, the default list.
void RecordListWindow::load()
{
    centreOnScreen(this);
    buildArchiveList(list_);
    // The connections are already in place, so a selection signalled while the list fills would
    // have shown the hint; hiding it comes last.
    hint_->hide();
}

void RecordListWindow::buildPhoneList(ListKind kind)
{
    // Index of the icon's frame. A kind numbered outside 1 to 4 matches no frame, and all four are
    // hidden.
    const int k = int(kind) - 1;
    for (int i = 0; i < 4; ++i) {
        if (i == k)
            setBorder(frames_[i], kRed);
        frames_[i]->setVisible(i == k);
    }
    shown_ = kind;
    {
        // Filling the list is no selection of the user's: the hint stays as it is.
        const QSignalBlocker block(list_);
        buildArchiveList(list_, kind);
    }
    // Clearing a box that held text emits textChanged, which runs surnameTypeAhead() once more; by
    // now it works on the new list. The blocker above covers the list's signals, not the box's.
    search_->clear();
    search_->setFocus(Qt::OtherFocusReason);
}

void RecordListWindow::pickSelected()
{
    const QString text = list_->selectedText();
    // Enter can be pressed with nothing selected: the archive is then not even opened.
    if (text.isEmpty())
        return;
    ArchiveFile archive;
    const bool opened = archive.open();
    // Told whether or not the opening succeeded, and ahead of the error message.
    tellArchiveNotices(archive.notices());
    if (!opened) {
        services().beep();
        exclamation(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                    QStringLiteral("Impossibile aprire l'archivio.")
                        + (archive.failure() ? QStringLiteral("\r\n\r\n") + describe(*archive.failure()) : QString()));
        return;
    }
    // The list knows the record behind the entry: read it straight.
    const auto found = findRecordByEntryText(archive, text, shown_, list_->selectedRecord());
    // Closed before any message or the archive window's work, so the file is not held open while
    // the user reads. What follows needs just `found` and the failure.
    archive.close();
    // An empty result has two meanings: with a failure the archive could not be read, without one
    // the entry is no longer there. The failure is tested first, so a read error is not reported
    // as a missing record.
    if (!found && archive.failure())
        return tellArchiveUnread(*archive.failure());
    if (!found) {
        // The archive changed under the list: nothing is loaded.
        services().beep();
        exclamation(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                    QStringLiteral("La scheda selezionata non è più presente in archivio."));
        return;
    }
    // Where the registry has no archive window, none is made for the record, and this window
    // closes all the same.
    if (auto *archiveWindow = qobject_cast<ArchiveWindow *>(WindowRegistry::existing(windowname::archive())))
        archiveWindow->showStoredRecord(found->number, found->record);
    close();
}

void RecordListWindow::printList()
{
    printArchiveList(list_, QStringLiteral("Zelvano Pro - Stampa lista schede"), shown_);
}

// Called for moves over the window's bare surface or the list. The captions get the move first; if
// they take it, the frames stay as they are.
void RecordListWindow::surfaceMoved()
{
    if (captions_->surfaceMoved())
        return;
    // Clears the green hover frame. With a phone list on show the visible frame is the red one,
    // which has to stay.
    if (shown_ == ListKind::Default)
        for (QFrame *f : frames_)
            f->hide();
}

bool RecordListWindow::eventFilter(QObject *o, QEvent *e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseMove) {
        if (o == this || o == list_->viewport()) {
            // Moves over a child reach the window too: only its own surface counts.
            if (o == this && childAt(static_cast<QMouseEvent *>(e)->position().toPoint()))
                return false;
            // Reached over the transparent frames as well, since childAt() skips widgets that let
            // the mouse through.
            surfaceMoved();
        } else if (o == hint_ && captions_->closePressed()) {
            // A move onto the hint while the captions report the close icon as pressed closes the
            // window, and the event ends here.
            close();
            return true;
        }
        return false;
    }
    // A plain label has no clicked signal, so the button's release over the hint stands in for
    // one. The event stops here, as pickSelected() may have closed the window.
    if (t == QEvent::MouseButtonRelease && o == hint_) {
        pickSelected();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace zp
