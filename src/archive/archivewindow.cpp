/*
 * Shows one person's record in a window of four pages of boxes, and lets the user step through,
 * add, change, delete and print records. Tables of rows say where each box, frame and side button
 * stands; the build methods turn them into widgets, and a map from field to box then carries text
 * both ways. The number label tells the mode: empty means a new record that a save appends, a
 * number means a stored one changed in place. Loading a record keeps its bytes and the texts the
 * boxes then show, so that a save can tell a changed field from an untouched one and a stored
 * record that is no longer the one shown. Failures in reading leave an empty new record on screen,
 * with the reason told where one is known.
 */
#include "archive/archivewindow.h"

#include "archive/journalnotice.h"
#include "archive/model/archivefile.h"
#include "archive/recordsheet.h"
#include "archive/weblinks.h"
#include "help/archivetopics.h"
#include "platform/fileproblem.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/attachment.h"
#include "toolkit/boxvalue.h"
#include "toolkit/captions.h"
#include "toolkit/desktopwait.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/plaintext.h"
#include "toolkit/provinces.h"
#include "toolkit/provincetypeahead.h"
#include "toolkit/registry.h"
#include "toolkit/scaling.h"
#include "toolkit/siglabox.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace zp {
namespace {

using F = ArchiveField;

const QString kTitleNew = QStringLiteral("Zelvano Pro - Inserimento nuova scheda");
const QString kTitleOpen = QStringLiteral("Zelvano Pro - Archivio Dati");
const QColor kRest(0xFF, 0xFF, 0xFF); // the platform's text-box background

// The second paragraph of a failed change: what stopped it when that is
// known, else the command's own advice.
QString orAdvice(const std::optional<FileProblem> &why, const QString &advice)
{
    return why ? describe(*why) : advice;
}

// The notice of a change made, and whether it is known to be on the disk.
QString doneText(const QString &text, const WriteOutcome &outcome)
{
    // A change that went through but is not confirmed on the disk still counts as done here; the
    // warning follows the notice as a paragraph of its own.
    return outcome.synced() ? text : text + QStringLiteral("\r\n\r\n") + notSyncedWarning();
}

QFont boxFont()
{
    return designFont(Face::Verdana, 8.25, true);
}
QFont labelFont()
{
    return designFont(Face::MsSansSerif, 8.25);
}

QPushButton *iconButton(QWidget *parent, const char *name, Picture icon, const QString &tip, int x, int y, int w = 420,
                        int h = 375)
{
    // The picture is drawn at 32 by 32 and then shown in a square taken from the button's height,
    // less 6 pixels, so a wider button such as 480 by 420 keeps its icon square.
    auto *b = pictureButton(parent, name, x, y, w, h, picture(icon, QSize(32, 32)), tip);
    b->setIconSize(QSize(tw(h) - 6, tw(h) - 6));
    // A click takes the focus, so the box being left (the web address)
    // is tidied before the button acts.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoDefault(false);
    return b;
}

QLabel *label(QWidget *parent, const QString &text, int x, int y, int w, int h = 255)
{
    auto *l = new QLabel(text, parent);
    l->setFont(labelFont());
    l->setWordWrap(true);
    placeTw(l, x, y, w, h);
    return l;
}

// The boxes as the window shows them, in tab order: the four pages, then the
// attachment under them. Each row maps a field of the record to its box. Places are in twips; a label stands 30 twips below
// its box's top unless placed apart.
enum class Kind { Line, Lines, Province, Path };
// The values index both kFrames and the local array in buildBoxes. A new frame goes before
// FrameCount, with its row at the same place in kFrames.
enum Frame { NoFrame, Pension, IdCard, OtherDoc, Licence, CreditCard, FrameCount };
// Pages are numbered 0 to 3, so this value matches none of them and buildBoxes passes the row by;
// buildAttachmentRow makes that box itself.
constexpr int kUnderPages = 4; // the attachment row, below the pages

// The members with defaults stand so that a plain one-line box can leave them out. A labelY of -1
// asks for the usual place beside the box; a row that sets it must also spell out h and kind,
// which come before it.
struct BoxRow {
    F field;
    const char *control; // the box's name
    int page;            // an ArchiveWindow::Page or kUnderPages
    Frame frame;
    const char *label; // UTF-8, "" for none
    int labelX, labelW;
    int x, y, w, h = 315;
    Kind kind = Kind::Line;
    int labelY = -1, labelH = 255;
};

constexpr auto A = ArchiveWindow::Anagrafe;
constexpr auto R = ArchiveWindow::Recapiti;
constexpr auto Q = ArchiveWindow::Fatti;
constexpr auto D = ArchiveWindow::Documenti;

// The order of the rows is the order in which the boxes are made and the one Tab follows. Places
// count from the box's parent, which is the frame where there is one: the pension category at
// 1400, 300 in a frame at 240, 4600 stands at 1640, 4900 on its page. A field needs exactly one
// row, since the lookup stops at the first.
const BoxRow kBoxes[] = {
    {F::Surname, "txtCognome", A, NoFrame, "Cognome", 240, 1900, 2200, 240, 4200},
    {F::GivenName, "txtNome", A, NoFrame, "Nome", 240, 1900, 2200, 660, 4200},
    {F::BirthPlace, "txtLuogoNasc", A, NoFrame, "Luogo di nascita", 240, 1900, 2200, 1080, 4200},
    {F::BirthDate, "txtDataNasc", A, NoFrame, "Data di nascita", 240, 1900, 2200, 1500, 2000},
    {F::Street, "txtIndirizzo", A, NoFrame, "Indirizzo di residenza", 240, 1900, 2200, 1920, 4200},
    {F::HouseNumber, "txtNum", A, NoFrame, "N.", 6560, 360, 6960, 1920, 1500},
    {F::Town, "txtCitta", A, NoFrame, "Città", 240, 1900, 2200, 2340, 3000},
    {F::Province, "txtProv", A, NoFrame, "Prov.", 5340, 600, 5980, 2340, 900, 315, Kind::Province},
    {F::PostCode, "txtCAP", A, NoFrame, "CAP", 7000, 450, 7460, 2340, 1000},
    {F::Country, "txtStato", A, NoFrame, "Stato", 240, 1900, 2200, 2760, 3000},
    {F::TaxCode, "txtCodFisc", A, NoFrame, "Codice fiscale", 240, 1900, 2200, 3180, 3000},
    {F::VatNumber, "txtIVA", A, NoFrame, "Partita IVA", 240, 1900, 2200, 3600, 3000},
    {F::Company, "txtAzi", A, NoFrame, "Azienda", 240, 1900, 2200, 4020, 5000},
    {F::Notes, "txtNot", A, NoFrame, "Note", 240, 1900, 2200, 4440, 6300, 1900, Kind::Lines},

    {F::Email, "txtEMail", R, NoFrame, "E-mail", 480, 1500, 2100, 480, 5400},
    {F::HomePhone, "txtTelCasa", R, NoFrame, "Tel. casa", 480, 1500, 2100, 1200, 5400},
    {F::OfficePhone, "txtTelUff", R, NoFrame, "Tel. ufficio", 480, 1500, 2100, 1920, 5400},
    {F::Fax, "txtFax", R, NoFrame, "Fax", 480, 1500, 2100, 2640, 5400},
    {F::MobilePhone, "txtCello", R, NoFrame, "Tel. cellulare", 480, 1500, 2100, 3360, 5400},
    {F::WebPage, "txtWeb", R, NoFrame, "Pagina Web", 480, 1500, 2100, 4080, 5400},

    {F::MaritalStatus, "txtCivile", Q, NoFrame, "Stato civile", 240, 2400, 2700, 240, 5900},
    {F::MilitaryService, "txtLeva", Q, NoFrame, "Obblighi di leva", 240, 2400, 2700, 600, 5900},
    {F::FamilyStatus, "txtFamiglia", Q, NoFrame, "Stato di famiglia", 240, 2400, 2700, 960, 5900, 1000, Kind::Lines},
    {F::ProfessionalOrder, "txtPrf", Q, NoFrame, "Ordine professionale", 240, 2400, 2700, 2080, 5900},
    {F::PublicRegisters, "txtAlbo", Q, NoFrame, "Albi pubblici", 240, 2400, 2700, 2440, 5900},
    {F::Associations, "txtAssocia", Q, NoFrame, "Associazioni", 240, 2400, 2700, 2800, 5900},
    {F::EducationTitle, "txtStudio", Q, NoFrame, "Titolo di studio", 240, 2400, 2700, 3160, 5900},
    {F::ExamsPassed, "txtEsami", Q, NoFrame, "Esami sostenuti", 240, 2400, 2700, 3520, 5900, 1000, Kind::Lines},
    {F::PensionCategory, "txtPensione", Q, Pension, "Categoria", 120, 1200, 1400, 300, 6800},
    {F::PensionOffice, "txtSede", Q, Pension, "Sede", 120, 1200, 1400, 680, 3200},
    {F::PensionCertificateNumber, "txtNumCert", Q, Pension, "Certificato n.", 4750, 1300, 6100, 680, 2100},
    {F::ProfessionalQualifications, "txtQualifiche", Q, NoFrame, "Titoli e qualifiche professionali", 240, 2400, 2700,
     5800, 5900, 315, Kind::Line, 5760, 450},

    {F::IdCardNumber, "txtNumIden", D, IdCard, "Numero", 120, 800, 1550, 360, 2400},
    {F::IdCardIssuer, "txtEnteIden", D, IdCard, "Comune", 4100, 900, 5600, 360, 2700},
    {F::IdCardIssueDate, "txtDataRilIden", D, IdCard, "Data di rilascio", 120, 1400, 1550, 860, 1800},
    {F::IdCardExpiryDate, "txtDataScadeIden", D, IdCard, "Data di scadenza", 4100, 1450, 5600, 860, 1800},
    {F::OtherDocTypeAndNumber, "txtNumAltroDoc", D, OtherDoc, "Tipo e numero", 120, 1300, 1550, 360, 3200},
    {F::OtherDocIssuer, "txtEnteRilAltroDoc", D, OtherDoc, "Ente di rilascio", 4900, 1300, 6250, 360, 2100},
    {F::OtherDocIssueDate, "txtDataRilAltroDoc", D, OtherDoc, "Data: Rilascio", 120, 1300, 1550, 860, 1800},
    {F::OtherDocExpiryDate, "txtDataScadeAltroDoc", D, OtherDoc, "Scad.", 4900, 600, 6250, 860, 1800},
    {F::DrivingLicenceNumber, "txtNumPat", D, Licence, "Numero", 120, 800, 1550, 360, 2400},
    {F::DrivingLicenceIssuer, "txtEntePat", D, Licence, "Prefettura", 4100, 900, 5600, 360, 2700},
    {F::DrivingLicenceIssueDate, "txtDataRilPat", D, Licence, "Data di rilascio", 120, 1400, 1550, 860, 1800},
    {F::DrivingLicenceExpiryDate, "txtDataScadePat", D, Licence, "Data di scadenza", 4100, 1450, 5600, 860, 1800},
    {F::CreditCardNumber, "txtNumCredit", D, CreditCard, "Numero", 120, 800, 1550, 360, 2400},
    {F::CreditCardType, "txtCarta", D, CreditCard, "Tipo", 4100, 900, 5600, 360, 2700},
    {F::CreditCardExpiry, "txtScadeCredit", D, CreditCard, "Scadenza", 120, 1400, 1550, 860, 1800},

    {F::AttachedFile, "txtAllegato", kUnderPages, NoFrame, "File allegato :", 120, 1300, 1440, 7560, 6600, 315,
     Kind::Path},
};

// Goes through the table from the top. The field must have a row: reaching the end is undefined
// behaviour, not an error return, so a field added to the record needs its row here before any box
// is asked for.
const BoxRow &boxRow(F field)
{
    for (const BoxRow &row : kBoxes)
        if (row.field == field)
            return row;
    Q_UNREACHABLE();
}

// The frames that group boxes on a page.
struct FrameRow {
    const char *title; // UTF-8
    int x, y, w, h;
};

// Indexed by Frame, so the empty first row must stay to hold the place of NoFrame. The places are
// on the page, and the boxes inside count from the frame's own corner.
const FrameRow kFrames[FrameCount] = {
    {},
    {" Pensione : ", 240, 4600, 8360, 1080},
    {" Carta di identità : ", 240, 120, 8520, 1440},
    {" Altro documento : ", 240, 1680, 8520, 1440},
    {" Patente di guida : ", 240, 3240, 8520, 1440},
    {" Carta di credito : ", 240, 4800, 8520, 1440},
};

// The buttons beside a box, made right after it. Phone numbers have
// pictures that dial; the others are push buttons.
struct SideButton {
    // The place counts from the same parent as the field's box, so a button beside a framed box is
    // measured within that frame. `picture` chooses the widget class, and with it how
    // connectCommands finds and connects the button.
    F field;
    const char *name;
    Picture icon;
    const char *tip; // UTF-8
    int x, y;
    bool picture = false;
};

// The names are looked up again in connectCommands. Rows marked true are connected there by a
// loop, to dial their field; a row without the mark needs a connection written by hand.
const SideButton kSideButtons[] = {
    {F::BirthDate, "cmdCalcolaEta", Picture::ArchiveAge, " Calcola età ", 4300, 1470},
    {F::TaxCode, "cmdCheckCF", Picture::ArchiveCheck, " Controlla ", 5300, 3150},
    {F::VatNumber, "cmdCheckIva", Picture::ArchiveCheck, " Controlla ", 5300, 3570},
    {F::Email, "cmdEmail", Picture::ArchiveMail, " Scrivi ", 7700, 450},
    {F::HomePhone, "imgTelCasa", Picture::ArchivePhone, " Chiama ", 7700, 1155, true},
    {F::OfficePhone, "imgTelUff", Picture::ArchiveOffice, " Chiama ", 7700, 1875, true},
    {F::Fax, "imgFax", Picture::ArchiveFax, " Chiama ", 7700, 2595, true},
    {F::MobilePhone, "imgCello", Picture::ArchiveMobile, " Chiama ", 7700, 3315, true},
    {F::WebPage, "cmdWeb", Picture::ArchiveWeb, " Visita ", 7700, 4050},
    {F::CreditCardExpiry, "cmdCheckCreditp", Picture::ArchiveCheck, " Controlla ", 3500, 830},
};

// A box with its label, as its row says.
QWidget *makeBox(QWidget *parent, const BoxRow &row)
{
    // An empty label makes no widget at all. Otherwise the label stands 30 twips lower than the
    // box, 270 for a box at 240, unless the row gives its own height: the long label of the
    // professional qualifications starts at 5760 beside a box at 5800, with 450 twips for its
    // wrapped text.
    if (*row.label) {
        QLabel *l = label(parent, QString::fromUtf8(row.label), row.labelX, row.labelY < 0 ? row.y + 30 : row.labelY,
                          row.labelW, row.labelH);
        if (row.kind == Kind::Path)
            l->setObjectName(QStringLiteral("lblAllegato"));
    }
    const ArchiveFieldInfo &info = fieldInfo(row.field);
    QWidget *box = nullptr;
    switch (row.kind) {
    case Kind::Line: {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(row.control));
        e->setFont(boxFont());
        e->setMaxLength(info.width);
        box = e;
        break;
    }
    case Kind::Lines: {
        auto *e = new QPlainTextEdit(parent);
        e->setObjectName(QLatin1String(row.control));
        e->setFont(boxFont());
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Without this, Tab would type a tab character into the text instead of going on to the
        // next box.
        e->setTabChangesFocus(true);
        // At most the field's width as stored, only what the file can hold.
        guardTextEntry(e, info.width);
        box = e;
        break;
    }
    case Kind::Province: {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(row.control));
        c->setEditable(true);
        // An editable combo box would otherwise add what was typed to its list when Enter is
        // pressed; the list must hold the province codes alone.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setFont(boxFont());
        // The combo box's own completer is taken away because buildKeys attaches a type-ahead to
        // this box, and two of them would both act on the same keys.
        c->setCompleter(nullptr);
        // A pasted "Roma" is no "RO" (Rovigo): a sigla is taken whole or refused.
        holdSigla(c);
        box = c;
        break;
    }
    case Kind::Path: {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(row.control));
        // Read-only: a chosen path is kept whole here and cut to the field's
        // width only when the record is saved.
        e->setReadOnly(true);
        e->setFont(designFont(Face::Arial, 8.25));
        box = e;
        break;
    }
    }
    // The path box keeps its default colours, and buildKeys leaves it out of the focus highlight
    // too. The other boxes get the resting colour that is also passed to addFocusHighlight.
    if (row.kind != Kind::Path)
        setBoxColours(box, bgr(0x800000), kRest);
    placeTw(box, row.x, row.y, row.w, row.h);
    return box;
}

// Makes one of two widget classes with the same name and tip. The class matters beyond its looks:
// connectCommands searches by class as well as by name, so changing `picture` in a row also
// changes which lookup finds it.
void makeSideButton(QWidget *parent, const SideButton &s)
{
    const QString tip = QString::fromUtf8(s.tip);
    if (!s.picture) {
        iconButton(parent, s.name, s.icon, tip, s.x, s.y);
        return;
    }
    auto *b = new PictureButton(parent);
    b->setObjectName(QLatin1String(s.name));
    b->setPixmaps(picture(s.icon, QSize(tw(420), tw(420))));
    b->setDesignGeometryTw(s.x, s.y, 420, 420);
    b->setToolTip(tip);
}

} // namespace

// The order counts: the boxes and menus exist before the window is sized and scaled, the heights
// are matched after the scaling, and the first page is chosen last, once its boxes and buttons can
// take focus and state.
ArchiveWindow::ArchiveWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(windowname::archive());
    setWindowTitle(kTitleOpen);
    build();
    buildMenus();

    // Form load: the province list (the box keeps it sorted), the fitting to
    // the screen, then every single-line box as high as the province box.
    QStringList codes = provinceCodes();
    codes.sort();
    province_->clear();
    province_->addItems(codes);
    // Filling an empty combo box makes its first item current, which would give a new record a
    // province nobody chose. The index is cleared and the edit text emptied as well.
    province_->setCurrentIndex(-1);
    province_->setEditText(QString());
    // The design size is that of the contents. The menu bar takes its height out of the main
    // window, so it is added here or the bottom row would lose that much.
    resize(tw(11880), tw(8310) + menuBar()->sizeHint().height());
    scaleFormToScreen(this, currentScreenSize());
    // Must come after the scaling, because it copies the province box's height as it then stands.
    matchBoxHeights();
    showPage(Anagrafe);
    setWindowState(Qt::WindowMaximized);
}

// The pages come first as parents of the boxes, and the boxes before buildKeys, which looks them
// up in boxes_. connectCommands goes last because it finds the buttons by name and they must all
// exist by then.
void ArchiveWindow::build()
{
    buildPages();
    for (Page page : {Anagrafe, Recapiti, Fatti, Documenti})
        buildBoxes(page);
    buildCommandPanel();
    buildArrows();
    buildAttachmentRow();
    buildKeys();
    connectCommands();
}

// Makes the centred container, the four page buttons and the four pages. The three arrays run in
// the order of Page, since the loop index is cast to a Page and also serves as index into pages_
// and pageButtons_.
void ArchiveWindow::buildPages()
{
    auto *surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("surface"));
    fillBackground(surface, bgr(0xC0C0C0));
    setCentralWidget(surface);

    container_ = new QWidget(surface);
    container_->setObjectName(QStringLiteral("Picture1"));
    fillBackground(container_, bgr(0xE0E0E0));
    placeTw(container_, 0, 0, 11880, 8310);
    keepCentred(surface, container_);

    const char *buttonNames[4] = {"cmdAnagrafe", "cmdRecapiti", "cmdQualita", "cmdDocumenti"};
    const char *pageNames[4] = {"picAnagrafe", "picRecapiti", "picFatti", "picDocumenti"};
    const Picture art[4] = {Picture::ArchivePeople, Picture::ArchiveContacts, Picture::ArchiveFacts,
                            Picture::ArchiveDocuments};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(container_);
        b->setObjectName(QLatin1String(buttonNames[i]));
        b->setIcon(QIcon(picture(art[i], QSize(tw(2160), tw(540)))));
        b->setIconSize(QSize(tw(2160), tw(540)));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        // Neither a click nor Tab puts the focus on a page button; showPage places it in a box of
        // the page it opens.
        b->setFocusPolicy(Qt::NoFocus);
        // A step of 2250 for a width of 2200 leaves 50 twips between the buttons, which start at
        // 120, 2370, 4620 and 6870.
        placeTw(b, 120 + i * 2250, 90, 2200, 600);
        pageButtons_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { showPage(Page(i)); });

        auto *p = new QWidget(container_);
        p->setObjectName(QLatin1String(pageNames[i]));
        fillBackground(p, bgr(0xC0C0C0));
        // All four pages lie on the same rectangle; showPage keeps one of them shown and hides the
        // rest.
        placeTw(p, 120, 780, 9000, 6600);
        pages_[i] = p;
    }
}

// Makes the boxes of one page, in table order. A frame is made when the first row that names it
// comes up and is then shared by the later ones. The array of frames lives for one call, so the
// rows of a frame must all be on one page, or a second frame of that title would appear.
void ArchiveWindow::buildBoxes(Page page)
{
    QWidget *frames[FrameCount] = {};
    for (const BoxRow &row : kBoxes) {
        if (row.page != page)
            continue;
        QWidget *parent = pages_[page];
        if (row.frame != NoFrame) {
            // A reference to the slot, so that the assignment below stores the new frame for the
            // rows that follow.
            QWidget *&frame = frames[row.frame];
            if (!frame) {
                const FrameRow &f = kFrames[row.frame];
                auto *g = new QGroupBox(QString::fromUtf8(f.title), parent);
                g->setFont(labelFont());
                placeTw(g, f.x, f.y, f.w, f.h);
                frame = g;
            }
            parent = frame;
        }
        addBox(parent, row.field);
    }
}

// Makes the box, enters it in boxes_ and then makes its side buttons in the same parent. Making a
// box elsewhere would leave it out of the map, and loading, saving, focus and printing all reach
// the boxes through that map.
void ArchiveWindow::addBox(QWidget *parent, ArchiveField field)
{
    QWidget *box = makeBox(parent, boxRow(field));
    boxes_.insert(field, box);
    // The cast holds because the row of this field has Kind::Province, for which makeBox creates a
    // combo box.
    if (field == F::Province)
        province_ = static_cast<QComboBox *>(box);
    for (const SideButton &s : kSideButtons)
        if (s.field == field)
            makeSideButton(parent, s);
}

void ArchiveWindow::buildCommandPanel()
{
    auto *panel = new QWidget(container_);
    panel->setObjectName(QStringLiteral("picControlli"));
    fillBackground(panel, bgr(0xC0C0C0));
    placeTw(panel, 9240, 780, 2520, 3300);
    auto *captions = new CaptionHoverGroup(this);
    const struct {
        const char *name;
        const char *caption;
        Picture icon;
        int x, y;
    } commands[] = {
        {"imgNuovo", "Nuovo", Picture::ArchiveNew, 360, 150},
        {"imgSalva", "Salva", Picture::ArchiveSave, 1560, 150},
        {"imgStampa", "Stampa", Picture::ArchivePrint, 360, 1200},
        {"imgTrova", "Trova", Picture::ArchiveFind, 1560, 1200},
    };
    for (const auto &c : commands) {
        auto *b = new PictureButton(panel);
        b->setObjectName(QLatin1String(c.name));
        b->setPixmaps(picture(c.icon, QSize(tw(540), tw(540))));
        b->setDesignGeometryTw(c.x, c.y, 540, 540);
        auto *cap = new QLabel(QLatin1String(c.caption), panel);
        // Skips the three letters "img" of the picture's name, so imgNuovo gets the caption
        // lblNuovo. A command added here needs a prefix of that length.
        cap->setObjectName(QLatin1String("lbl") + QLatin1String(c.name + 3));
        cap->setFont(labelFont());
        cap->setAlignment(Qt::AlignHCenter);
        // The caption reaches 300 twips past the 540 wide picture on both sides, 1140 in all,
        // which keeps the centred text under the picture's middle: for x = 360 it runs from 60 to
        // 1200, with the middle at 630 for both.
        placeTw(cap, c.x - 300, c.y + 600, 1140, 255);
        captions->addMember(cap, {b});
    }
    captions->addSurface(panel);
    captions->addSurface(container_);
    binEmpty_ = new PictureButton(panel);
    binEmpty_->setObjectName(QStringLiteral("imgVuoto"));
    binEmpty_->setPixmaps(picture(Picture::ArchiveBinEmpty, QSize(32, 32)));
    binEmpty_->setDesignGeometryTw(1020, 2460, 480, 480);
    binEmpty_->setToolTip(QStringLiteral(" Elimina "));
    binFull_ = new QLabel(panel);
    binFull_->setObjectName(QStringLiteral("imgPieno"));
    binFull_->setPixmap(picture(Picture::ArchiveBinFull, QSize(32, 32)));
    placeTw(binFull_, 1020, 2460, 480, 480);
    // The full bin covers the same spot as the empty one. deleteRecord shows it in place of the
    // other while it tells of a deletion, and then swaps them back.
    binFull_->hide();

    // More than a display: the text of this label is where the window keeps the current record's
    // number. Empty means a new record, and saveRecord, deleteRecord and currentNumber all go by
    // it, so it should be written through setPosition.
    position_ = new QLabel(container_);
    position_->setObjectName(QStringLiteral("lblPosizione"));
    position_->setFont(boxFont());
    position_->setAlignment(Qt::AlignCenter);
    placeTw(position_, 9240, 4170, 2520, 300);
}

// The two outer arrows are push buttons and the two inner ones picture buttons, which is why
// connectCommands looks them up in two ways.
void ArchiveWindow::buildArrows()
{
    auto *arrows = new QWidget(container_);
    arrows->setObjectName(QStringLiteral("picFrecce"));
    fillBackground(arrows, bgr(0xC0C0C0));
    placeTw(arrows, 9240, 4560, 2520, 630);
    iconButton(arrows, "cmdPrimo", Picture::ArchiveFirst, QStringLiteral(" Prima scheda "), 120, 105, 480, 420);
    auto *imgIndietro = new PictureButton(arrows);
    imgIndietro->setObjectName(QStringLiteral("imgIndietro"));
    imgIndietro->setPixmaps(picture(Picture::ArchivePrev, QSize(tw(420), tw(420))));
    imgIndietro->setDesignGeometryTw(750, 105, 420, 420);
    imgIndietro->setToolTip(QStringLiteral(" Scheda precedente "));
    auto *imgAvanti = new PictureButton(arrows);
    imgAvanti->setObjectName(QStringLiteral("imgAvanti"));
    imgAvanti->setPixmaps(picture(Picture::ArchiveNext, QSize(tw(420), tw(420))));
    imgAvanti->setDesignGeometryTw(1350, 105, 420, 420);
    imgAvanti->setToolTip(QStringLiteral(" Scheda successiva "));
    iconButton(arrows, "cmdUltimo", Picture::ArchiveLast, QStringLiteral(" Ultima scheda "), 1920, 105, 480, 420);
}

void ArchiveWindow::buildAttachmentRow()
{
    // Parented to the container and not to a page, so the attachment stays in view whichever page
    // is open.
    addBox(container_, F::AttachedFile);
    iconButton(container_, "cmdTrova", Picture::ArchiveFolder, QString(), 8100, 7530);
    iconButton(container_, "cmdAvvia", Picture::ArchiveRun, QString(), 8580, 7530);
    iconButton(container_, "cmdGuida", Picture::ArchiveHelp, QStringLiteral(" Guida "), 10320, 7440, 600, 600);
    iconButton(container_, "cmdEsci", Picture::ArchiveExit, QStringLiteral(" Chiudi "), 11040, 7440, 600, 600);
}

// Sets up how the keyboard moves through the boxes and what it may type. It needs the complete
// map: a field without a box would give a null pointer to the calls below.
void ArchiveWindow::buildKeys()
{
    // Field entry: focus colour, Enter order, capitals, province rule, web address.
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        if (it.key() != F::AttachedFile)
            addFocusHighlight(it.value(), kRest);
    auto b = [this](F f) { return boxes_.value(f); };
    setEnterOrder({b(F::Surname), b(F::GivenName), b(F::BirthPlace), b(F::BirthDate), b(F::Street), b(F::HouseNumber),
                   b(F::Town)},
                  false);
    // The first page's Enter order is in two parts around the province box. The town leads into it
    // by this link, and the rule attached to it next is given the post code box, where the second
    // part begins.
    setEnterNext(b(F::Town), province_);
    attachProvinceKeyRule(province_, b(F::PostCode));
    attachProvinceTypeAhead(province_);
    setEnterOrder({b(F::PostCode), b(F::Country), b(F::TaxCode), b(F::VatNumber), b(F::Company), b(F::Notes)}, false);
    setEnterOrder({b(F::MaritalStatus), b(F::MilitaryService), b(F::FamilyStatus)}, false);
    setEnterOrder(
        {b(F::ProfessionalOrder), b(F::PublicRegisters), b(F::Associations), b(F::EducationTitle), b(F::ExamsPassed)},
        false);
    // This run ends with the marital status, the first box of the page, and so leads from the
    // bottom of the page back to its top.
    setEnterOrder({b(F::PensionCategory), b(F::PensionOffice), b(F::PensionCertificateNumber),
                   b(F::ProfessionalQualifications), b(F::MaritalStatus)},
                  false);
    setEnterOrder({b(F::Email), b(F::HomePhone), b(F::OfficePhone), b(F::Fax), b(F::MobilePhone), b(F::WebPage)});
    setEnterOrder({b(F::IdCardNumber), b(F::IdCardIssuer), b(F::IdCardIssueDate), b(F::IdCardExpiryDate),
                   b(F::OtherDocTypeAndNumber), b(F::OtherDocIssuer), b(F::OtherDocIssueDate), b(F::OtherDocExpiryDate),
                   b(F::DrivingLicenceNumber), b(F::DrivingLicenceIssuer), b(F::DrivingLicenceIssueDate),
                   b(F::DrivingLicenceExpiryDate), b(F::CreditCardNumber), b(F::CreditCardType),
                   b(F::CreditCardExpiry)});
    // These two boxes are the ones eventFilter knows by field; a filter installed on another box
    // would do nothing there without a branch of its own.
    b(F::TaxCode)->installEventFilter(this);
    b(F::WebPage)->installEventFilter(this);

    // Tab walks the boxes in the table's order; the buttons beside the boxes
    // come after them all.
    for (size_t i = 0; i + 1 < std::size(kBoxes); ++i)
        QWidget::setTabOrder(b(kBoxes[i].field), b(kBoxes[i + 1].field));
}

// Finds the buttons by object name and class and ties them to the window's methods. A misspelt
// name or the wrong class gives a null sender; Qt then prints a warning and makes no connection,
// so the button would do nothing when clicked.
void ArchiveWindow::connectCommands()
{
    auto button = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    auto picture = [this](const char *name) { return findChild<PictureButton *>(QLatin1String(name)); };
    connect(picture("imgNuovo"), &PictureButton::clicked, this, &ArchiveWindow::newRecord);
    connect(picture("imgSalva"), &PictureButton::clicked, this, &ArchiveWindow::saveRecord);
    connect(picture("imgStampa"), &PictureButton::clicked, this, &ArchiveWindow::printRecordSheet);
    connect(picture("imgTrova"), &PictureButton::clicked, this, &ArchiveWindow::showRecordList);
    connect(binEmpty_, &PictureButton::clicked, this, &ArchiveWindow::deleteRecord);
    connect(button("cmdPrimo"), &QPushButton::clicked, this, &ArchiveWindow::showFirst);
    connect(button("cmdUltimo"), &QPushButton::clicked, this, &ArchiveWindow::showLast);
    connect(picture("imgAvanti"), &PictureButton::clicked, this, &ArchiveWindow::showNext);
    connect(picture("imgIndietro"), &PictureButton::clicked, this, &ArchiveWindow::showPrevious);
    connect(button("cmdTrova"), &QPushButton::clicked, this, &ArchiveWindow::chooseAttachedFile);
    connect(button("cmdAvvia"), &QPushButton::clicked, this, &ArchiveWindow::openAttachedFile);
    connect(button("cmdGuida"), &QPushButton::clicked, this, &ArchiveWindow::showArchiveHelp);
    connect(button("cmdEsci"), &QPushButton::clicked, this, &QWidget::close);
    connect(button("cmdWeb"), &QPushButton::clicked, this, &ArchiveWindow::openWebPage);
    connect(button("cmdEmail"), &QPushButton::clicked, this, &ArchiveWindow::openEmail);
    // `s.picture` is the row's mark, not the lambda above. The field is copied into the slot, so
    // each phone button dials its own number.
    for (const SideButton &s : kSideButtons)
        if (s.picture)
            connect(picture(s.name), &PictureButton::clicked, this, [this, f = s.field] { dialNumber(f); });
    // The middle text is the object name of the input box inside the tool window, which openTool
    // fills from the field given last. It must match that window's own naming.
    connect(button("cmdCalcolaEta"), &QPushButton::clicked, this,
            [this] { openTool(windowname::age(), QStringLiteral("ff"), F::BirthDate); });
    connect(button("cmdCheckCF"), &QPushButton::clicked, this,
            [this] { openTool(windowname::taxCodeCheck(), QStringLiteral("txtCarta"), F::TaxCode); });
    connect(button("cmdCheckIva"), &QPushButton::clicked, this,
            [this] { openTool(windowname::vatCheck(), QStringLiteral("txtIva"), F::VatNumber); });
    // The button stands beside the expiry box, but what it hands to the tool is the card number.
    connect(button("cmdCheckCreditp"), &QPushButton::clicked, this,
            [this] { openTool(windowname::cardCheck(), QStringLiteral("txtCarta"), F::CreditCardNumber); });
}

void ArchiveWindow::buildMenus()
{
    // `slot` is left generic because the entries pass methods of this window as well as
    // QWidget::close. The menu entries call the same methods as the buttons, so the checks belong
    // in those methods and not here.
    auto item = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key, auto slot) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        // An empty key leaves the entry without a shortcut, as for deleting the whole archive,
        // which can then be reached from the menu alone.
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *m = menuBar()->addMenu(QStringLiteral("&Gestione schede"));
    m->setObjectName(QStringLiteral("mnuFunzioni"));
    item(m, "mnuNuovo", QStringLiteral("&Nuovo"), QKeySequence(QStringLiteral("Ctrl+N")), &ArchiveWindow::newRecord);
    item(m, "mnuSalva", QStringLiteral("&Salva"), QKeySequence(QStringLiteral("Ctrl+S")), &ArchiveWindow::saveRecord);
    item(m, "mnuStampa", QStringLiteral("Stam&pa"), QKeySequence(QStringLiteral("Ctrl+P")),
         &ArchiveWindow::printRecordSheet);
    m->addSeparator();
    item(m, "mnuElimina", QStringLiteral("E&limina"), QKeySequence(QStringLiteral("Ctrl+L")),
         &ArchiveWindow::deleteRecord);
    m->addSeparator();
    item(m, "mnuChiudi", QStringLiteral("C&hiudi"), QKeySequence(QStringLiteral("Ctrl+H")), &QWidget::close);

    m = menuBar()->addMenu(QStringLiteral("Visuali&zza"));
    m->setObjectName(QStringLiteral("mnuVisualizza"));
    item(m, "mnuDimensioni", QStringLiteral("&Dimensioni archivio"), QKeySequence(QStringLiteral("Ctrl+D")),
         &ArchiveWindow::showArchiveSize);
    m->addSeparator();
    item(m, "mnuPrecedente", QStringLiteral("Record p&recedente"), QKeySequence(QStringLiteral("Ctrl+R")),
         &ArchiveWindow::showPrevious);
    item(m, "mnuSuccessivo", QStringLiteral("Record successiv&o"), QKeySequence(QStringLiteral("Ctrl+O")),
         &ArchiveWindow::showNext);
    m->addSeparator();
    item(m, "mnuPrimo", QStringLiteral("Pri&mo record"), QKeySequence(QStringLiteral("Ctrl+M")),
         &ArchiveWindow::showFirst);
    item(m, "mnuUltimo", QStringLiteral("&Ultimo record"), QKeySequence(QStringLiteral("Ctrl+U")),
         &ArchiveWindow::showLast);
    m->addSeparator();
    item(m, "mnuTrova", QStringLiteral("&Trova record"), QKeySequence(QStringLiteral("Ctrl+T")),
         &ArchiveWindow::showRecordList);
    m->addSeparator();
    item(m, "mnuCaput", QStringLiteral("Elimina archivio"), QKeySequence(), &ArchiveWindow::deleteArchive);

    m = menuBar()->addMenu(QStringLiteral("&?"));
    m->setObjectName(QStringLiteral("mnuHelp"));
    item(m, "mnuHowTo", QStringLiteral("Guida di in linea"), QKeySequence(Qt::Key_F1), &ArchiveWindow::showArchiveHelp);
    m->addSeparator();
    item(m, "mnuInfo", QStringLiteral("Informazioni su..."), QKeySequence(), &ArchiveWindow::showAbout);
}

// Touches the single-line boxes alone, the attachment's included; the multi-line boxes and the
// province box itself are no QLineEdit and keep their height. The width is passed back unchanged.
void ArchiveWindow::matchBoxHeights()
{
    const int h = province_->height();
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->resize(e->width(), h);
}

void ArchiveWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // Only the first show puts the focus in the surname box. On later ones it stays where the user
    // left it.
    if (firstShow_) {
        firstShow_ = false;
        boxes_.value(F::Surname)->setFocus(Qt::OtherFocusReason);
    }
}

// Tidies the web address when its box loses the focus, and turns small letters typed in the tax
// code into capitals. The focus event is passed on afterwards, since the box still has to handle
// it; a converted key is not, or the letter would be entered twice.
bool ArchiveWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == boxes_.value(F::WebPage) && e->type() == QEvent::FocusOut) {
        auto *web = static_cast<QLineEdit *>(o);
        const QString n = normaliseWebAddress(web->text());
        // Set only when it differs, because setText moves the cursor and clears the undo history
        // even for an equal text.
        if (n != web->text())
            web->setText(n);
    } else if (o == boxes_.value(F::TaxCode) && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // One plain letter from a to z: "r" goes in as "R". Digits, capitals and keys without text
        // go on to the box, and so do Ctrl and Alt combinations, which must keep working as
        // shortcuts. insert() replaces a selection and respects the maximum length, just as typing
        // does.
        if (t.size() == 1 && t.at(0) >= QLatin1Char('a') && t.at(0) <= QLatin1Char('z')
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            static_cast<QLineEdit *>(o)->insert(t.toUpper());
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void ArchiveWindow::closeEvent(QCloseEvent *e)
{
    // The main window comes back first, so the program never has no window.
    WindowRegistry::show(windowname::main());
    e->accept();
}

// Gives a box's text in the form the record stores. In a multi-line box each line end becomes two
// characters, so "a", line end, "b" counts as four. setBoxText does the reverse; the two must stay
// a pair, as saving compares texts read through this method.
QString ArchiveWindow::boxText(ArchiveField f) const
{
    QWidget *w = boxes_.value(f);
    // A multi-line box is stored with CR LF, its no-break spaces kept.
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return plainTextOf(t).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return boxValue(w).toString();
}

// Turns stored CR LF into the single line feed the multi-line box works with, the reverse of
// boxText. The other kinds of box get the text as it is.
void ArchiveWindow::setBoxText(ArchiveField f, const QString &text)
{
    QWidget *w = boxes_.value(f);
    QString value = text;
    if (qobject_cast<QPlainTextEdit *>(w))
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setBoxValue(w, value);
}

// Fills all the boxes first and remembers their texts after, so that what is remembered belongs
// wholly to this record. Number, caption and shownBytes_ are left to the caller.
void ArchiveWindow::loadRecord(const ArchiveRecord &r)
{
    for (const auto &info : archiveFields())
        setBoxText(info.field, r.field(info.field));
    rememberFilled(r);
}

// Reads the texts back from the boxes instead of taking them from the record, because a box may
// show a stored text in a slightly different form. Compared with what the box really held, such a
// difference does not look like an edit.
void ArchiveWindow::rememberFilled(const ArchiveRecord &r)
{
    filledFrom_ = r;
    for (const auto &info : archiveFields())
        filledTexts_.insert(info.field, boxText(info.field));
}

// Builds the record to be saved field by field. A box that still shows the text it was filled with
// has its field copied from the record it came from; a changed one is set from its text. If just
// the town was edited, just the town is set anew, and what the file held in the other fields is
// kept as it was.
ArchiveRecord ArchiveWindow::recordFromBoxes() const
{
    ArchiveRecord r;
    for (const auto &info : archiveFields()) {
        const QString text = boxText(info.field);
        // A field that was never remembered counts as changed and is taken from its box.
        if (const auto it = filledTexts_.constFind(info.field); it != filledTexts_.cend() && *it == text)
            r.copyField(info.field, filledFrom_);
        else
            r.setField(info.field, text);
    }
    return r;
}

void ArchiveWindow::showStoredRecord(int number, const ArchiveRecord &r)
{
    // The bytes as read from the file, not as rebuilt from the boxes: saveRecord compares the
    // stored record with them, and deleteRecord passes them along with the number.
    shownBytes_ = r.bytes();
    loadRecord(r);
    setPosition(number);
    setCurrentCaption();
}

// Reads the number back from the label, without the leading blank setPosition puts there. An empty
// label gives 0, which stands for a new record.
int ArchiveWindow::currentNumber() const
{
    return trimBlanks(position_->text()).toInt();
}

// A number of 0 or less empties the label and so makes the window hold a new record; 12 is written
// as " 12".
void ArchiveWindow::setPosition(int number)
{
    position_->setText(number > 0 ? QLatin1Char(' ') + QString::number(number) : QString());
}

void ArchiveWindow::setCurrentCaption()
{
    // Read from the boxes, so it has to be called after they are filled, and again after a save,
    // which may have changed the name.
    setWindowTitle(QStringLiteral("Zelvano Pro - Scheda corrente: ") + trimBlanks(boxText(F::GivenName))
                   + QLatin1Char(' ') + trimBlanks(boxText(F::Surname)));
}

// Shows one page, puts the focus in its first box and disables its button, which marks it as the
// open one. The page is made visible before the focus is set, as a hidden box cannot take it.
void ArchiveWindow::showPage(Page page)
{
    for (int i = 0; i < 4; ++i)
        pages_[i]->setVisible(i == page);
    // One field for each page, in the order of Page, which is used as the index.
    static const F first[4] = {F::Surname, F::Email, F::MaritalStatus, F::IdCardNumber};
    boxes_.value(first[page])->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 4; ++i)
        pageButtons_[i]->setEnabled(i != page);
}

// Finds the page by ancestry, so a box inside a frame counts too. A box outside the pages, such as
// the attachment, leaves the open page as it is.
void ArchiveWindow::showPageOf(const QWidget *box)
{
    for (int i = 0; i < 4; ++i)
        if (pages_[i]->isAncestorOf(box))
            showPage(Page(i));
}

ArchiveWindow::Page ArchiveWindow::currentPage() const
{
    // isHidden tells whether the page itself was hidden by showPage. isVisible would also be false
    // for the open page whenever the window as a whole is not on screen.
    for (int i = 0; i < 4; ++i)
        if (!pages_[i]->isHidden())
            return Page(i);
    return Anagrafe;
}

// Empties the boxes by loading a blank record, which also becomes the one later edits are compared
// with. Clearing the number and the bytes makes the next save append. The reading methods come
// here as well when they have no record to show.
void ArchiveWindow::newRecord()
{
    loadRecord(ArchiveRecord());
    setPosition(0);
    shownBytes_.clear();
    setWindowTitle(kTitleNew);
    showPage(Anagrafe);
}

// Checks the boxes, then takes one of two ways. Without a number the record is written after the
// last one and gets its number. With a number the stored record is read again and overwritten only
// if it still equals shownBytes_. Either way the window's number, bytes and remembered texts
// change only once the outcome is known, so what was typed survives a failure.
void ArchiveWindow::saveRecord()
{
    // A province the user left half typed is said before the record is
    // written, with its page shown, and the record waits for it.
    if (!siglaBoxesReady(this, [this](QWidget *box) { showPageOf(box); }))
        return;
    // One of the two names is enough; with neither there is nothing to find the person by in the
    // list, and the file is not even opened.
    if (!holdsText(boxText(F::Surname)) && !holdsText(boxText(F::GivenName))) {
        info(QStringLiteral("Zelvano Pro - Salvataggio non applicabile"),
             QStringLiteral("Per procedere al salvataggio della scheda corrente è necessario inserire "
                            "almeno il cognome o il nome della persona che si vuole archiviare."));
        return;
    }
    ArchiveFile archive;
    // Why: the save's own reason, else what stopped the opening.
    auto failed = [&archive](const SaveOutcome &outcome = WriteOutcome::Failed) {
        tellArchiveNotices(archive.notices());
        services().beep();
        services().message(
            QStringLiteral("Zelvano Pro - Messaggio di Errore"),
            QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\n")
                + (outcome.failure
                       ? describe(*outcome.failure)
                       : orAdvice(archive.failure(),
                                  QStringLiteral("Accertarsi che il file di archivio (Archivio.zlv) sia "
                                                 "presente nella directory del programma e che i suoi permessi "
                                                 "ne consentano la scrittura."))),
            MsgIcon::None);
    };
    const ArchiveRecord record = recordFromBoxes();
    if (!archive.openForChange(showArchiveNotices))
        return failed();
    if (position_->text().isEmpty()) {
        const std::optional<int> stored = archive.count();
        // An unknown count must not pass for 0, or the new record would be aimed at number 1. With
        // 41 records stored the new one becomes number 42.
        if (!stored)
            return failed();
        const int n = *stored + 1;
        const SaveOutcome saved = archive.write(n, record);
        // A record the file kept though the disk did not confirm it: shown
        // as the archive holds it, so that saving again changes it in place.
        const auto kept = saved.mayBeSaved ? archive.read(n) : std::nullopt;
        // Closed after the read above and before the messages below, so the file is not held open
        // while the user reads them. The notices can still be asked for afterwards.
        archive.close();
        // The record counts as perhaps saved only if the whole of it reads back as written. If
        // nothing or something else stands at that number, the window stays on a new record and
        // the failure is told.
        if (kept && kept->bytes() == record.bytes())
            return maybeSaved(n, *saved.failure, true, archive.notices());
        if (!saved)
            return failed(saved);
        tellArchiveNotices(archive.notices());
        // The number is shown only once the record is really there.
        setPosition(n);
        shownBytes_ = record.bytes();
        rememberFilled(record);
        info(QStringLiteral("Zelvano Pro - Salvataggio terminato"),
             doneText(QStringLiteral("La scheda n. ") + position_->text()
                          + QStringLiteral(" è stata inserita in archivio."),
                      saved));
        setCurrentCaption();
        return;
    }
    const int n = currentNumber();
    const auto stored = archive.read(n);
    // A read the disk refused says nothing of the record: it stays the one
    // shown, and the reason is said.
    if (!stored && archive.failure()) {
        archive.close();
        return failed();
    }
    // Guards another person's record. Say number 7 is shown and another instance deletes number 3:
    // number 7 now holds the former number 8, its bytes differ from shownBytes_, and writing here
    // would replace the wrong person.
    if (!stored || stored->bytes() != shownBytes_) {
        archive.close();
        tellArchiveNotices(archive.notices());
        services().beep();
        services().message(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                           QStringLiteral("Impossibile salvare le modifiche."), MsgIcon::Exclamation);
        // The record is gone (the file shrank) or is no longer the one shown
        // (another instance deleted one before it): keep what was typed, as a
        // new person the next Save appends.
        setPosition(0);
        // The boxes and the texts remembered for them are left alone, so the next save still
        // copies the untouched fields from the record they came from.
        shownBytes_.clear();
        setWindowTitle(kTitleNew);
        return;
    }
    const SaveOutcome saved = archive.write(n, record);
    archive.close();
    // No reading back is needed as for an append: the number was there before the write, and
    // saving again will compare with whatever the file then holds.
    if (saved.mayBeSaved)
        return maybeSaved(n, *saved.failure, false, archive.notices());
    if (!saved)
        return failed(saved);
    tellArchiveNotices(archive.notices());
    // The next save compares the file with these bytes. Left at the old ones, a second save of the
    // same record would take this window's own change for somebody else's.
    shownBytes_ = record.bytes();
    rememberFilled(record);
    info(QStringLiteral("Zelvano Pro - Salvataggio terminato"),
         doneText(QStringLiteral("Le modifiche apportate alla scheda n. ") + position_->text()
                      + QStringLiteral(" sono state inserite in archivio."),
                  saved));
    setCurrentCaption();
}

// Makes the window show the record as held by the archive, though the write was not confirmed. The
// record is built from the boxes, which have not changed since the write, and must be built before
// rememberFilled replaces what it is compared with. With number and bytes set, another save goes
// to the same record.
void ArchiveWindow::maybeSaved(int number, const FileFailure &why, bool appended, const ArchiveNotices &notices)
{
    tellArchiveNotices(notices);
    const ArchiveRecord kept = recordFromBoxes();
    shownBytes_ = kept.bytes();
    rememberFilled(kept);
    setPosition(number);
    setCurrentCaption();
    services().beep();
    // The number is put into the first paragraph alone, before the reason is joined on, so a
    // percent sign in the reason is not taken for a place to fill.
    services().message(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                       (appended ? QStringLiteral("La scheda potrebbe essere stata salvata: è nell'archivio come "
                                                  "scheda n. %1, ma il disco non ha confermato di averla registrata "
                                                  "e non è stato possibile toglierla.\r\n\r\n")
                                 : QStringLiteral("Le modifiche alla scheda n. %1 potrebbero essere state salvate: "
                                                  "sono nell'archivio, ma il disco non ha confermato di averle "
                                                  "registrate e non è stato possibile annullarle.\r\n\r\n"))
                               .arg(number)
                           + describe(why)
                           + QStringLiteral("\r\n\r\nLa scheda è mostrata come è nell'archivio: salvandola di nuovo "
                                            "si aggiorna la stessa scheda, senza aggiungerne un'altra."),
                       MsgIcon::Exclamation);
}

// Deletes the stored record shown, after a question, and then steps back by one: after number 5
// the window shows number 4. After number 1 the step is held at 1, which is now the record that
// followed, and an archive left empty gives a new record. A failed delete leaves the window as it
// was.
void ArchiveWindow::deleteRecord()
{
    if (position_->text().isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Nessuna scheda corrente"),
             QStringLiteral("La cancellazione può essere effettuata soltanto su una scheda già presente in archivio."
                            "\r\n\r\nSe si vuole semplicemente vuotare tutti i campi di testo, fare clic su Nuovo."));
        return;
    }
    if (!askYesNo(QStringLiteral("Zelvano Pro - Elimina scheda"),
                  QStringLiteral("Si vuole proprio cancellare la scheda n. ") + position_->text()
                      + QStringLiteral(" ?")))
        return;
    ArchiveNotices told;
    // Both the number and the bytes shown are passed, since a number alone may by now belong to
    // another record.
    const WriteOutcome removed = ArchiveFile::removeRecord(currentNumber(), shownBytes_, &told, showArchiveNotices);
    tellArchiveNotices(told);
    if (!removed) {
        services().beep();
        info(QStringLiteral("Zelvano Pro - Impossibile cancellare la scheda"),
             QStringLiteral("Il Sistema non permette di cancellare i dati.\r\n\r\n")
                 + orAdvice(removed.failure(),
                            QStringLiteral("Verificare che il file di archivio (Archivio.zlv) sia presente nella "
                                           "directory del programma e che i suoi permessi ne consentano la "
                                           "scrittura.")));
        return;
    }
    // The delete is told first: a read of the record shown next that fails
    // is said after it, never as if the delete had failed.
    const auto unread = stepQuietly(-1);
    binEmpty_->hide();
    binFull_->show();
    info(QStringLiteral("Zelvano Pro - Scheda eliminata"),
         doneText(QStringLiteral("La cancellazione è terminata con successo."), removed));
    binFull_->hide();
    binEmpty_->show();
    // Told last, after the notice of the deletion and with the bin picture already back to empty.
    if (unread)
        tellArchiveUnread(*unread);
}

void ArchiveWindow::deleteArchive()
{
    if (!askYesNo(
            QStringLiteral("Zelvano Pro - Eliminazione Archivio"),
            QStringLiteral("ATTENZIONE!\r\n\r\nLa cancellazione dell'archivio comporterà la perdita di tutti i dati. "
                           "\r\n\r\nSi vuole proprio eliminare l'archivio corrente per crearne uno nuovo?")))
        return;
    ArchiveNotices told;
    const WriteOutcome removed = ArchiveFile::removeFile(&told, showArchiveNotices);
    tellArchiveNotices(told);
    if (!removed) {
        services().beep();
        exclamation(
            QStringLiteral("Zelvano Pro - Impossibile cancellare"),
            QStringLiteral("Il Sistema non permette di eliminare l'archivio.\r\n\r\n")
                + orAdvice(removed.failure(), QStringLiteral("Il file potrebbe non esistere o essere protetto.")));
        return;
    }
    info(QStringLiteral("Zelvano Pro - Cancellazione terminata"),
         doneText(QStringLiteral("Il nuovo archivio verrà creato automaticamente salvando la prima scheda."), removed));
    // The record shown went with the file. Clearing its number makes the next save append instead
    // of looking for a record that no longer exists.
    newRecord();
}

void ArchiveWindow::showArchiveSize()
{
    std::optional<FileProblem> unopened;
    const auto length = ArchiveFile::length(&unopened);
    if (!length) {
        exclamation(QStringLiteral("Zelvano Pro - Accesso negato"),
                    QStringLiteral("Impossibile misurare il file di archivio.")
                        + (unopened ? QStringLiteral("\r\n\r\n") + describe(*unopened) : QString()));
        return;
    }
    // The division is whole, so an incomplete record at the end of the file is not counted. The
    // path is joined on after the numbers are filled in, so a percent sign in it stays as it is.
    info(QStringLiteral("Zelvano Pro"),
         QStringLiteral("Il file di archivio misura %1 byte e contiene %2 record.\r\n\r\nIl suo percorso è ")
                 .arg(*length)
                 .arg(*length / kArchiveRecordLength)
             + ArchiveFile::path());
}

// Shows the first or the last record. A failure in opening, measuring or reading is told with its
// reason, and an archive without records gets a notice of its own; all of these end in a new
// record, so the boxes do not go on showing an earlier one.
void ArchiveWindow::showEnd(bool last)
{
    ArchiveFile archive;
    const bool opened = archive.open();
    tellArchiveNotices(archive.notices());
    // An opening that fails without a reason is not reported here; the count below decides what is
    // said.
    if (!opened && archive.failure()) {
        tellArchiveUnread(*archive.failure());
        return newRecord();
    }
    const std::optional<int> measured = archive.count();
    if (!measured) {
        tellArchiveUnread(*archive.failure());
        return newRecord();
    }
    const int n = *measured;
    if (n > 0) {
        // Records are numbered from 1, so the count is also the number of the last one.
        const int p = last ? n : 1;
        const auto r = archive.read(p);
        archive.close();
        if (r)
            return showStoredRecord(p, *r);
        // Measured but unreadable: said as an archive that cannot be
        // opened (one that shrank meanwhile has nothing to say).
        if (archive.failure())
            tellArchiveUnread(*archive.failure());
        return newRecord();
    }
    archive.close();
    exclamation(QStringLiteral("Zelvano Pro - Attenzione:"), QStringLiteral("L'archivio non contiene alcuna scheda."));
    newRecord();
}

void ArchiveWindow::step(int delta)
{
    if (const auto unread = stepQuietly(delta))
        tellArchiveUnread(*unread);
}

// Moves by `delta` from the current number and returns why the archive could not be read instead
// of saying it, so that deleteRecord can tell its own outcome first. No reason is returned when a
// record is shown or the archive is empty. Where nothing can be shown, the window is left on a new
// record.
std::optional<FileProblem> ArchiveWindow::stepQuietly(int delta)
{
    int p = currentNumber() + delta;
    ArchiveFile archive;
    const bool opened = archive.open();
    tellArchiveNotices(archive.notices());
    if (!opened) {
        newRecord();
        return archive.failure();
    }
    const std::optional<int> n = archive.count();
    if (!n) {
        newRecord();
        return archive.failure();
    }
    // Past either end the step stays on the end record: from 12 of 12 a step forward gives 13 and
    // then 12 again. A new record counts as 0, so both directions lead to number 1. The upper
    // limit is applied last, so an empty archive gives 0, not 1.
    if (p < 1)
        p = 1;
    if (p > *n)
        p = *n;
    auto r = archive.read(p);
    archive.close();
    if (!r) {
        // An empty archive starts a new record silently; a read the system
        // refused is said.
        newRecord();
        return archive.failure();
    }
    showStoredRecord(p, *r);
    return std::nullopt;
}

void ArchiveWindow::showFirst()
{
    showEnd(false);
}
void ArchiveWindow::showLast()
{
    showEnd(true);
}
void ArchiveWindow::showNext()
{
    step(+1);
}
void ArchiveWindow::showPrevious()
{
    step(-1);
}

void ArchiveWindow::printRecordSheet()
{
    // The sheet prints the province as the record would keep it: it waits
    // for a sigla as a save does.
    if (!siglaBoxesReady(this, [this](QWidget *box) { showPageOf(box); }))
        return;
    // The sheet takes the boxes as they stand, changes not yet saved included. For a new record
    // the number passed along is empty.
    SheetValues values;
    for (const auto &info : archiveFields())
        values.insert(info.field, boxText(info.field));
    // The qualified name is needed: the method of the same name hides the free function, and the
    // plain call would not reach it.
    zp::printRecordSheet(values, position_->text());
}

// Dials the number in the given phone box. The sentence for an empty box is chosen first, the
// mobile phone taking the default case. A box holding nothing but blanks counts as empty and gets
// the focus.
void ArchiveWindow::dialNumber(ArchiveField phone)
{
    QString missing;
    switch (phone) {
    case F::HomePhone:
        missing = QStringLiteral("Non è stato specificato il numero di telefono casa.");
        break;
    case F::OfficePhone:
        missing = QStringLiteral("Non è stato specificato il numero di telefono ufficio.");
        break;
    case F::Fax:
        missing = QStringLiteral("Non è stato specificato il numero di fax.");
        break;
    default:
        missing = QStringLiteral("Non è stato specificato il numero di cellulare.");
        break;
    }
    const QString number = trimBlanks(boxText(phone));
    if (number.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Dati incompleti"), missing);
        boxes_.value(phone)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Used twice, when no link can be made of the number and when the hand-over to the desktop
    // reports back, so the user reads the same sentence for both.
    const auto noCall = [] {
        info(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
             QStringLiteral("Impossibile stabilire una connessione telefonica."));
    };
    const QString link = telLink(number);
    if (link.isEmpty()) {
        noCall();
        return;
    }
    // One call at a time: a second click while the desktop has the first
    // link would dial twice.
    handOverSayingWait(this, link, Handed::Link, QStringLiteral("chiamata in corso"), [noCall](HandOff) { noCall(); });
}

void ArchiveWindow::openWebPage()
{
    auto *web = static_cast<QLineEdit *>(boxes_.value(F::WebPage));
    if (trimBlanks(web->text()).isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Attenzione!"),
             QStringLiteral(
                 "Specificare l'indirizzo del sito Web che si vuole visitare prima di premere questo pulsante."));
        web->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The completed address is written back to the box, so it is what a later save stores.
    const QString address = webButtonAddress(web->text());
    if (address != web->text())
        web->setText(address);
    // The desktop opens it or not; nothing is reported either way.
    QString url = trimBlanks(address);
    if (url.startsWith(QLatin1String("www.")))
        url.prepend(QStringLiteral("http://"));
    services().handOver(url, Handed::Link);
}

// Opens the mail window with the record's address already entered. If that window is not to be
// had, or has no box of the expected name, the user is told that mail cannot be sent, instead of
// being shown a window without the address.
void ArchiveWindow::openEmail()
{
    const QString address = trimBlanks(boxText(F::Email));
    if (address.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Attenzione!"),
             QStringLiteral("Specificare l'indirizzo e-mail del destinatario prima di premere questo pulsante."));
        boxes_.value(F::Email)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget *mail = WindowRegistry::instance(windowname::email());
    if (!mail || !setControlText(mail, QStringLiteral("txtIndirizzo"), address)) {
        critical(QStringLiteral("Zelvano Pro - Invio e-mail fallito"), noMailClientSentence());
        return;
    }
    showModal(mail);
}

void ArchiveWindow::chooseAttachedFile()
{
    const QString path = chooseAttachment(QStringLiteral("Selezionare un file da allegare alla presente scheda :"),
                                          fieldInfo(F::AttachedFile).width);
    // An empty path means that no file was chosen, and the attachment already in the box is kept.
    if (!path.isEmpty())
        setBoxText(F::AttachedFile, path);
}

void ArchiveWindow::openAttachedFile()
{
    // Only a file or folder that cannot be found is reported.
    const QString path = boxText(F::AttachedFile);
    // Folders pass this test as well as files. An empty box does not exist as a path, so it gets
    // the same message as one that cannot be found.
    if (!QFileInfo::exists(path))
        exclamation(QStringLiteral("Attenzione :"), QStringLiteral("Percorso del file allegato non valido."));
    else
        services().handOver(path, Handed::File);
}

// Puts a field's text into the named box of a tool window and shows the window over this one. The
// tool gets the box's present text, saved or not, and nothing is written back here when it closes.
void ArchiveWindow::openTool(const QString &window, const QString &input, ArchiveField from)
{
    QWidget *tool = WindowRegistry::instance(window);
    if (!tool)
        return; // that tool is not part of the program yet
    // The result is not looked at, unlike in openEmail: the tool still opens, and the value can be
    // typed there.
    setControlText(tool, input, boxText(from));
    showModal(tool);
}

void ArchiveWindow::showRecordList()
{
    // Without such a window in the registry the command does nothing and says nothing; showAbout
    // follows the same rule.
    if (QWidget *list = WindowRegistry::instance(windowname::recordList()))
        showModal(list);
}

void ArchiveWindow::showArchiveHelp()
{
    const HelpTopic topic = archiveHelpTopic();
    showHelp(topic.title, topic.paragraphs);
}

void ArchiveWindow::showAbout()
{
    if (QWidget *about = WindowRegistry::instance(windowname::about()))
        showModal(about);
}

} // namespace zp
