#include "archive/archivewindow.h"

#include "app/attachment.h"
#include "app/helphandoff.h"
#include "app/idioms.h"
#include "app/modal.h"
#include "app/scaling.h"
#include "app/registry.h"
#include "app/twips.h"
#include "archive/archivefile.h"
#include "archive/icons.h"
#include "archive/plaintext.h"
#include "archive/provincetypeahead.h"
#include "archive/recordsheet.h"
#include "archive/weblinks.h"
#include "platform/services.h"
#include "platform/text.h"


#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

namespace zp {
namespace {

using F = ArchiveField;

const QString kTitleNew = QStringLiteral("Zelvano Pro - Inserimento nuova scheda");
const QString kTitleOpen = QStringLiteral("Zelvano Pro - Archivio Dati");
const QColor kRest = QColor(Qt::white);   // the platform's text-box background

QFont boxFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(ptToPx(8.25));
    f.setBold(true);
    return f;
}

QFont labelFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(ptToPx(8.25));
    return f;
}

void fill(QWidget *w, unsigned bgrColour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, bgr(bgrColour));
    w->setPalette(p);
}

// Characters with no Windows-1252 byte are refused as they are typed or pasted.
class Cp1252Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return isCp1252(input) ? Acceptable : Invalid;
    }
};

// A multi-line box holds at most `width` bytes as stored (a line break is
// CR LF, two bytes) and only Windows-1252 characters.
void limitPlainText(QPlainTextEdit *edit, int width)
{
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, width] {
        const QString text = plainTextOf(edit);
        QString kept;
        int bytes = 0;
        for (QChar c : text) {
            if (cp1252Byte(c) < 0 && c != QChar(QChar::ParagraphSeparator))
                continue;
            const int n = c == QLatin1Char('\n') ? 2 : 1;
            if (bytes + n > width)
                break;
            bytes += n;
            kept += c;
        }
        if (kept == text)
            return;
        QTextCursor cur = edit->textCursor();
        const int pos = std::min<int>(cur.position(), int(kept.size()));
        const QSignalBlocker block(edit);
        edit->setPlainText(kept);
        cur = edit->textCursor();
        cur.setPosition(pos);
        edit->setTextCursor(cur);
    });
}

QStringList archiveHelpParagraphs()
{
    return {
        QStringLiteral("La finestra dell'Archivio Dati permette di registrare informazioni anagrafiche, indirizzi, numeri di telefono, documenti, stati, fatti e qualità personali."),
        QStringLiteral("La sua funzione principale è quella di facilitare la compilazione dei modelli delle dichiarazioni grazie al fatto che i dati archiviati possono essere importati dalle schermate delle autocertificazioni, ma ovviamente può risultare utile anche come rubrica elettronica fine a se stessa."),
        QStringLiteral("I pulsanti presenti in questa finestra permettono di eseguire le seguenti funzioni per la gestione dei record:"),
        QStringLiteral("1. pulsante Nuovo: vuota i campi di testo e li prepara ad accogliere nuovi dati;"),
        QStringLiteral("2. pulsante Salva: effettua il salvataggio in archivio dei dati presenti sullo schermo;"),
        QStringLiteral("3. pulsante Stampa: stampa su carta i dati relativi al record corrente;"),
        QStringLiteral("4. pulsante Trova: visualizza la lista dei record presenti in archivio permettendo di selezionare un nominativo attraverso una ricerca rapida per cognome;"),
        QStringLiteral("5. icona Elimina: cancella il record corrente;"),
        QStringLiteral("6. icone frecce di scorrimento: permettono di sfogliare l'archivio scorrendo i record dal primo all'ultimo e viceversa oppure di posizionarsi in testa o in coda all'archivio;"),
        QStringLiteral("7. pulsante Guida: visualizza questa pagina della guida in linea di Zelvano Pro;"),
        QStringLiteral("8. pulsante Chiudi: consente di uscire dalla finestra dell'archivio e di tornare alla schermata principale."),
        QStringLiteral("E' possibile cancellare tutti i dati presenti in archivio utilizzando la voce Elimina archivio del menu Visualizza. Con questa operazione si cancella il file ARCHIVIO.ZLV presente nella directory del programma contenente tutti i dati archiviati dall'utente."),
        QStringLiteral("L'Archivio Dati permette di collegarsi alla pagina Internet del nominativo selezionato senza uscire dal programma e di lanciare automaticamente il software predefinito per la gestione della posta elettronica con la comodità di trovare già trascritto l'indirizzo e-mail nella relativa casella. E' anche possibile effettuare una chiamata telefonica via modem facendo clic sul bottone accanto alla casella del numero prescelto. Inoltre, i campi relativi ai numeri di partita IVA, codice fiscale e carta di credito sono affiancati da pulsanti che consentono di controllare la validità dei dati inseriti. Una finestra di messaggio ci informa sull'esito della verifica. Se il numero di partita IVA è esatto, ci verrà anche fornito l'indicazione dell'ufficio provinciale che lo ha rilasciato. Si può anche calcolare l'età esatta di un nominativo in archivio servendosi del pulsante affiancato al campo Data di nascita."),
        QStringLiteral("A ciascun nominativo in archivio l'utente può abbinare un file di qualsiasi genere. Per selezionare tale file bisogna servirsi del pulsante Trova mentre per lanciarlo è sufficiente fare clic sul pulsante Avvia. Il file verrà aperto con il programma ad esso associato in base alle impostazioni del Registro di Windows. Il percorso del file viene salvato in automatico quando si chiude la schermata di lavoro."),
    };
}

QPushButton *iconButton(QWidget *parent, const char *name, const QString &icon, const QString &tip,
                        int x, int y, int w = 420, int h = 375)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(archiveIcon(icon, 32)));
    b->setIconSize(QSize(tw(h) - 6, tw(h) - 6));
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    // A click takes the focus, so the box being left (the web address)
    // is tidied before the button acts.
    b->setFocusPolicy(Qt::StrongFocus);
    placeTw(b, x, y, w, h);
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

} // namespace

HelpTopic archiveHelpTopic()
{
    return {QStringLiteral("Gestione dell'Archivio Dati"), archiveHelpParagraphs()};
}

ArchiveWindow::ArchiveWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmArchivio"));
    setWindowTitle(kTitleOpen);
    build();
    buildMenus();

    // Form load: the province list (the box keeps it sorted), the fitting to
    // the screen, then every single-line box as high as the province box.
    QStringList codes = archiveProvinceCodes();
    codes.sort();
    province_->clear();
    province_->addItems(codes);
    province_->setCurrentIndex(-1);
    province_->setEditText(QString());
    resize(tw(11880), tw(8310) + menuBar()->sizeHint().height());
    scaleFormToScreen(this, currentScreenSize());
    matchBoxHeights();
    showPage(Anagrafe);
    setWindowState(Qt::WindowMaximized);
}

void ArchiveWindow::build()
{
    surface_ = new QWidget(this);
    surface_->setObjectName(QStringLiteral("surface"));
    fill(surface_, 0xC0C0C0);
    setCentralWidget(surface_);
    surface_->installEventFilter(this);

    container_ = new QWidget(surface_);
    container_->setObjectName(QStringLiteral("Picture1"));
    fill(container_, 0xE0E0E0);
    placeTw(container_, 0, 0, 11880, 8310);

    // Page buttons and pages.
    const char *buttonNames[4] = {"cmdAnagrafe", "cmdRecapiti", "cmdQualita", "cmdDocumenti"};
    const char *pageNames[4] = {"picAnagrafe", "picRecapiti", "picFatti", "picDocumenti"};
    const char *art[4] = {"people", "contacts", "facts", "documents"};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton(container_);
        b->setObjectName(QLatin1String(buttonNames[i]));
        b->setIcon(QIcon(archiveIcon(QLatin1String(art[i]), tw(2160), tw(540))));
        b->setIconSize(QSize(tw(2160), tw(540)));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        placeTw(b, 120 + i * 2250, 90, 2200, 600);
        pageButtons_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { showPage(Page(i)); });

        auto *p = new QWidget(container_);
        p->setObjectName(QLatin1String(pageNames[i]));
        fill(p, 0xC0C0C0);
        placeTw(p, 120, 780, 9000, 6600);
        pages_[i] = p;
    }

    auto addLine = [this](QWidget *page, F f, const QString &text, int lx, int y, int lw, int bx, int bw) {
        if (!text.isEmpty())
            label(page, text, lx, y + 30, lw);
        auto *e = new QLineEdit(page);
        e->setObjectName(QLatin1String(fieldInfo(f).control));
        e->setFont(boxFont());
        e->setMaxLength(fieldInfo(f).width);
        e->setValidator(new Cp1252Validator(e));
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, bgr(0x800000));
        e->setPalette(pal);
        placeTw(e, bx, y, bw, 315);
        boxes_.insert(f, e);
        return e;
    };
    auto addMulti = [this](QWidget *page, F f, const QString &text, int lx, int y, int lw, int bx, int bw, int bh) {
        label(page, text, lx, y + 30, lw);
        auto *e = new QPlainTextEdit(page);
        e->setObjectName(QLatin1String(fieldInfo(f).control));
        e->setFont(boxFont());
        e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        e->setTabChangesFocus(true);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, bgr(0x800000));
        e->setPalette(pal);
        limitPlainText(e, fieldInfo(f).width);
        placeTw(e, bx, y, bw, bh);
        boxes_.insert(f, e);
        return e;
    };

    // Personal data, in tab order.
    QWidget *pa = pages_[Anagrafe];
    addLine(pa, F::Surname, QStringLiteral("Cognome"), 240, 240, 1900, 2200, 4200);
    addLine(pa, F::GivenName, QStringLiteral("Nome"), 240, 660, 1900, 2200, 4200);
    addLine(pa, F::BirthPlace, QStringLiteral("Luogo di nascita"), 240, 1080, 1900, 2200, 4200);
    addLine(pa, F::BirthDate, QStringLiteral("Data di nascita"), 240, 1500, 1900, 2200, 2000);
    auto *cmdCalcolaEta = iconButton(pa, "cmdCalcolaEta", QStringLiteral("age"), QStringLiteral(" Calcola età "), 4300, 1470);
    addLine(pa, F::Street, QStringLiteral("Indirizzo di residenza"), 240, 1920, 1900, 2200, 4200);
    addLine(pa, F::HouseNumber, QStringLiteral("N."), 6560, 1920, 360, 6960, 1500);
    addLine(pa, F::Town, QStringLiteral("Città"), 240, 2340, 1900, 2200, 3000);
    label(pa, QStringLiteral("Prov."), 5340, 2370, 600);
    province_ = new QComboBox(pa);
    province_->setObjectName(QStringLiteral("txtProv"));
    province_->setEditable(true);
    province_->setInsertPolicy(QComboBox::NoInsert);
    province_->setFont(boxFont());
    {
        QPalette pal = province_->palette();
        pal.setColor(QPalette::Text, bgr(0x800000));
        province_->setPalette(pal);
    }
    province_->lineEdit()->setValidator(new Cp1252Validator(province_));
    province_->setCompleter(nullptr);
    placeTw(province_, 5980, 2340, 900, 315);
    boxes_.insert(F::Province, province_);
    addLine(pa, F::PostCode, QStringLiteral("CAP"), 7000, 2340, 450, 7460, 1000);
    addLine(pa, F::Country, QStringLiteral("Stato"), 240, 2760, 1900, 2200, 3000);
    addLine(pa, F::TaxCode, QStringLiteral("Codice fiscale"), 240, 3180, 1900, 2200, 3000);
    auto *cmdCheckCF = iconButton(pa, "cmdCheckCF", QStringLiteral("check"), QStringLiteral(" Controlla "), 5300, 3150);
    addLine(pa, F::VatNumber, QStringLiteral("Partita IVA"), 240, 3600, 1900, 2200, 3000);
    auto *cmdCheckIva = iconButton(pa, "cmdCheckIva", QStringLiteral("check"), QStringLiteral(" Controlla "), 5300, 3570);
    addLine(pa, F::Company, QStringLiteral("Azienda"), 240, 4020, 1900, 2200, 5000);
    addMulti(pa, F::Notes, QStringLiteral("Note"), 240, 4440, 1900, 2200, 6300, 1900);

    // Contacts.
    QWidget *pr = pages_[Recapiti];
    const struct { F f; const char *label; const char *button; const char *icon; const char *tip; } contacts[] = {
        {F::Email, "E-mail", "cmdEmail", "mail", " Scrivi "},
        {F::HomePhone, "Tel. casa", "imgTelCasa", "phone", " Chiama "},
        {F::OfficePhone, "Tel. ufficio", "imgTelUff", "office", " Chiama "},
        {F::Fax, "Fax", "imgFax", "fax", " Chiama "},
        {F::MobilePhone, "Tel. cellulare", "imgCello", "mobile", " Chiama "},
        {F::WebPage, "Pagina Web", "cmdWeb", "web", " Visita "},
    };
    QHash<F, QWidget *> contactButtons;
    for (int i = 0; i < 6; ++i) {
        const int y = 480 + i * 720;
        addLine(pr, contacts[i].f, QString::fromUtf8(contacts[i].label), 480, y, 1500, 2100, 5400);
        if (QByteArray(contacts[i].button).startsWith("img")) {
            auto *b = new PictureButton(pr);
            b->setObjectName(QLatin1String(contacts[i].button));
            b->setPixmaps(archiveIcon(QLatin1String(contacts[i].icon), tw(420)));
            b->setDesignGeometryTw(7700, y - 45, 420, 420);
            b->setToolTip(QLatin1String(contacts[i].tip));
            const F f = contacts[i].f;
            connect(b, &PictureButton::clicked, this, [this, f] { dialNumber(f); });
            contactButtons.insert(f, b);
        } else {
            contactButtons.insert(contacts[i].f,
                                  iconButton(pr, contacts[i].button, QLatin1String(contacts[i].icon),
                                             QLatin1String(contacts[i].tip), 7700, y - 30));
        }
    }

    // Facts and qualities.
    QWidget *pf = pages_[Fatti];
    addLine(pf, F::MaritalStatus, QStringLiteral("Stato civile"), 240, 240, 2400, 2700, 5900);
    addLine(pf, F::MilitaryService, QStringLiteral("Obblighi di leva"), 240, 600, 2400, 2700, 5900);
    addMulti(pf, F::FamilyStatus, QStringLiteral("Stato di famiglia"), 240, 960, 2400, 2700, 5900, 1000);
    addLine(pf, F::ProfessionalOrder, QStringLiteral("Ordine professionale"), 240, 2080, 2400, 2700, 5900);
    addLine(pf, F::PublicRegisters, QStringLiteral("Albi pubblici"), 240, 2440, 2400, 2700, 5900);
    addLine(pf, F::Associations, QStringLiteral("Associazioni"), 240, 2800, 2400, 2700, 5900);
    addLine(pf, F::EducationTitle, QStringLiteral("Titolo di studio"), 240, 3160, 2400, 2700, 5900);
    addMulti(pf, F::ExamsPassed, QStringLiteral("Esami sostenuti"), 240, 3520, 2400, 2700, 5900, 1000);
    auto *pension = new QGroupBox(QStringLiteral(" Pensione : "), pf);
    pension->setFont(labelFont());
    placeTw(pension, 240, 4600, 8360, 1080);
    addLine(pension, F::PensionCategory, QStringLiteral("Categoria"), 120, 300, 1200, 1400, 6800);
    addLine(pension, F::PensionOffice, QStringLiteral("Sede"), 120, 680, 1200, 1400, 3200);
    addLine(pension, F::PensionCertificateNumber, QStringLiteral("Certificato n."), 4750, 680, 1300, 6100, 2100);
    label(pf, QStringLiteral("Titoli e qualifiche professionali"), 240, 5760, 2400, 450);
    addLine(pf, F::ProfessionalQualifications, QString(), 240, 5800, 2400, 2700, 5900);

    // Documents.
    QWidget *pd = pages_[Documenti];
    auto frame = [pd](const QString &title, int y) {
        auto *g = new QGroupBox(title, pd);
        g->setFont(labelFont());
        placeTw(g, 240, y, 8520, 1440);
        return g;
    };
    QGroupBox *id = frame(QStringLiteral(" Carta di identità : "), 120);
    addLine(id, F::IdCardNumber, QStringLiteral("Numero"), 120, 360, 800, 1550, 2400);
    addLine(id, F::IdCardIssuer, QStringLiteral("Comune"), 4100, 360, 900, 5600, 2700);
    addLine(id, F::IdCardIssueDate, QStringLiteral("Data di rilascio"), 120, 860, 1400, 1550, 1800);
    addLine(id, F::IdCardExpiryDate, QStringLiteral("Data di scadenza"), 4100, 860, 1450, 5600, 1800);
    QGroupBox *other = frame(QStringLiteral(" Altro documento : "), 1680);
    addLine(other, F::OtherDocTypeAndNumber, QStringLiteral("Tipo e numero"), 120, 360, 1300, 1550, 3200);
    addLine(other, F::OtherDocIssuer, QStringLiteral("Ente di rilascio"), 4900, 360, 1300, 6250, 2100);
    addLine(other, F::OtherDocIssueDate, QStringLiteral("Data: Rilascio"), 120, 860, 1300, 1550, 1800);
    addLine(other, F::OtherDocExpiryDate, QStringLiteral("Scad."), 4900, 860, 600, 6250, 1800);
    QGroupBox *licence = frame(QStringLiteral(" Patente di guida : "), 3240);
    addLine(licence, F::DrivingLicenceNumber, QStringLiteral("Numero"), 120, 360, 800, 1550, 2400);
    addLine(licence, F::DrivingLicenceIssuer, QStringLiteral("Prefettura"), 4100, 360, 900, 5600, 2700);
    addLine(licence, F::DrivingLicenceIssueDate, QStringLiteral("Data di rilascio"), 120, 860, 1400, 1550, 1800);
    addLine(licence, F::DrivingLicenceExpiryDate, QStringLiteral("Data di scadenza"), 4100, 860, 1450, 5600, 1800);
    QGroupBox *card = frame(QStringLiteral(" Carta di credito : "), 4800);
    addLine(card, F::CreditCardNumber, QStringLiteral("Numero"), 120, 360, 800, 1550, 2400);
    addLine(card, F::CreditCardType, QStringLiteral("Tipo"), 4100, 360, 900, 5600, 2700);
    addLine(card, F::CreditCardExpiry, QStringLiteral("Scadenza"), 120, 860, 1400, 1550, 1800);
    auto *cmdCheckCreditp = iconButton(card, "cmdCheckCreditp", QStringLiteral("check"), QStringLiteral(" Controlla "), 3500, 830);

    // Command panel.
    auto *panel = new QWidget(container_);
    panel->setObjectName(QStringLiteral("picControlli"));
    fill(panel, 0xC0C0C0);
    placeTw(panel, 9240, 780, 2520, 3300);
    auto *captions = new CaptionHoverGroup(this);
    const struct { const char *name; const char *caption; const char *icon; int x, y; } commands[] = {
        {"imgNuovo", "Nuovo", "new", 360, 150},     {"imgSalva", "Salva", "save", 1560, 150},
        {"imgStampa", "Stampa", "print", 360, 1200}, {"imgTrova", "Trova", "find", 1560, 1200},
    };
    QHash<QString, PictureButton *> cmd;
    for (const auto &c : commands) {
        auto *b = new PictureButton(panel);
        b->setObjectName(QLatin1String(c.name));
        b->setPixmaps(archiveIcon(QLatin1String(c.icon), tw(540)));
        b->setDesignGeometryTw(c.x, c.y, 540, 540);
        auto *cap = new QLabel(QLatin1String(c.caption), panel);
        cap->setObjectName(QLatin1String("lbl") + QLatin1String(c.name + 3));
        cap->setFont(labelFont());
        cap->setAlignment(Qt::AlignHCenter);
        placeTw(cap, c.x - 300, c.y + 600, 1140, 255);
        captions->addMember(cap, {b});
        cmd.insert(QLatin1String(c.name), b);
    }
    captions->addSurface(panel);
    captions->addSurface(container_);
    binEmpty_ = new PictureButton(panel);
    binEmpty_->setObjectName(QStringLiteral("imgVuoto"));
    binEmpty_->setPixmaps(archiveIcon(QStringLiteral("binEmpty"), 32));
    binEmpty_->setDesignGeometryTw(1020, 2460, 480, 480);
    binEmpty_->setToolTip(QStringLiteral(" Elimina "));
    binFull_ = new QLabel(panel);
    binFull_->setObjectName(QStringLiteral("imgPieno"));
    binFull_->setPixmap(archiveIcon(QStringLiteral("binFull"), 32));
    placeTw(binFull_, 1020, 2460, 480, 480);
    binFull_->hide();

    position_ = new QLabel(container_);
    position_->setObjectName(QStringLiteral("lblPosizione"));
    QFont pf8(QStringLiteral("Verdana"));
    pf8.setPixelSize(ptToPx(8.25));
    pf8.setBold(true);
    position_->setFont(pf8);
    position_->setAlignment(Qt::AlignCenter);
    placeTw(position_, 9240, 4170, 2520, 300);

    auto *arrows = new QWidget(container_);
    arrows->setObjectName(QStringLiteral("picFrecce"));
    fill(arrows, 0xC0C0C0);
    placeTw(arrows, 9240, 4560, 2520, 630);
    auto *cmdPrimo = iconButton(arrows, "cmdPrimo", QStringLiteral("first"), QStringLiteral(" Prima scheda "), 120, 105, 480, 420);
    auto *imgIndietro = new PictureButton(arrows);
    imgIndietro->setObjectName(QStringLiteral("imgIndietro"));
    imgIndietro->setPixmaps(archiveIcon(QStringLiteral("prev"), tw(420)));
    imgIndietro->setDesignGeometryTw(750, 105, 420, 420);
    imgIndietro->setToolTip(QStringLiteral(" Scheda precedente "));
    auto *imgAvanti = new PictureButton(arrows);
    imgAvanti->setObjectName(QStringLiteral("imgAvanti"));
    imgAvanti->setPixmaps(archiveIcon(QStringLiteral("next"), tw(420)));
    imgAvanti->setDesignGeometryTw(1350, 105, 420, 420);
    imgAvanti->setToolTip(QStringLiteral(" Scheda successiva "));
    auto *cmdUltimo = iconButton(arrows, "cmdUltimo", QStringLiteral("last"), QStringLiteral(" Ultima scheda "), 1920, 105, 480, 420);

    // Attachment row and the bottom buttons.
    label(container_, QStringLiteral("File allegato :"), 120, 7590, 1300)->setObjectName(QStringLiteral("lblAllegato"));
    auto *att = new QLineEdit(container_);
    att->setObjectName(QStringLiteral("txtAllegato"));
    // Read-only: a chosen path is kept whole here and cut to the field's
    // width only when the record is saved.
    att->setReadOnly(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(ptToPx(8.25));
    att->setFont(arial);
    placeTw(att, 1440, 7560, 6600, 315);
    boxes_.insert(F::AttachedFile, att);
    auto *cmdTrova = iconButton(container_, "cmdTrova", QStringLiteral("folder"), QString(), 8100, 7530);
    auto *cmdAvvia = iconButton(container_, "cmdAvvia", QStringLiteral("run"), QString(), 8580, 7530);
    auto *cmdGuida = iconButton(container_, "cmdGuida", QStringLiteral("help"), QStringLiteral(" Guida "), 10320, 7440, 600, 600);
    auto *cmdEsci = iconButton(container_, "cmdEsci", QStringLiteral("exit"), QStringLiteral(" Chiudi "), 11040, 7440, 600, 600);

    // Field entry: focus colour, Enter order, capitals, province rule, web address.
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        if (it.key() != F::AttachedFile)
            addFocusHighlight(it.value(), kRest);
    auto b = [this](F f) { return boxes_.value(f); };
    setEnterOrder({b(F::Surname), b(F::GivenName), b(F::BirthPlace), b(F::BirthDate), b(F::Street),
                   b(F::HouseNumber), b(F::Town)}, false);
    setEnterNext(b(F::Town), province_);
    attachProvinceKeyRule(province_, b(F::PostCode));
    attachProvinceTypeAhead(province_);
    setEnterOrder({b(F::PostCode), b(F::Country), b(F::TaxCode), b(F::VatNumber), b(F::Company), b(F::Notes)}, false);
    setEnterOrder({b(F::MaritalStatus), b(F::MilitaryService), b(F::FamilyStatus)}, false);
    setEnterOrder({b(F::ProfessionalOrder), b(F::PublicRegisters), b(F::Associations), b(F::EducationTitle),
                   b(F::ExamsPassed)}, false);
    setEnterOrder({b(F::PensionCategory), b(F::PensionOffice), b(F::PensionCertificateNumber),
                   b(F::ProfessionalQualifications), b(F::MaritalStatus)}, false);
    setEnterOrder({b(F::Email), b(F::HomePhone), b(F::OfficePhone), b(F::Fax), b(F::MobilePhone), b(F::WebPage)});
    setEnterOrder({b(F::IdCardNumber), b(F::IdCardIssuer), b(F::IdCardIssueDate), b(F::IdCardExpiryDate),
                   b(F::OtherDocTypeAndNumber), b(F::OtherDocIssuer), b(F::OtherDocIssueDate),
                   b(F::OtherDocExpiryDate), b(F::DrivingLicenceNumber), b(F::DrivingLicenceIssuer),
                   b(F::DrivingLicenceIssueDate), b(F::DrivingLicenceExpiryDate), b(F::CreditCardNumber),
                   b(F::CreditCardType), b(F::CreditCardExpiry)});
    b(F::TaxCode)->installEventFilter(this);
    b(F::WebPage)->installEventFilter(this);

    // Tab walks the boxes page by page, then the attachment; the buttons
    // beside the boxes come after them all.
    const F tabOrder[] = {
        F::Surname, F::GivenName, F::BirthPlace, F::BirthDate, F::Street, F::HouseNumber, F::Town,
        F::Province, F::PostCode, F::Country, F::TaxCode, F::VatNumber, F::Company, F::Notes,
        F::Email, F::HomePhone, F::OfficePhone, F::Fax, F::MobilePhone, F::WebPage,
        F::MaritalStatus, F::MilitaryService, F::FamilyStatus, F::ProfessionalOrder, F::PublicRegisters,
        F::Associations, F::EducationTitle, F::ExamsPassed, F::PensionCategory, F::PensionOffice,
        F::PensionCertificateNumber, F::ProfessionalQualifications,
        F::IdCardNumber, F::IdCardIssuer, F::IdCardIssueDate, F::IdCardExpiryDate,
        F::OtherDocTypeAndNumber, F::OtherDocIssuer, F::OtherDocIssueDate, F::OtherDocExpiryDate,
        F::DrivingLicenceNumber, F::DrivingLicenceIssuer, F::DrivingLicenceIssueDate,
        F::DrivingLicenceExpiryDate, F::CreditCardNumber, F::CreditCardType, F::CreditCardExpiry,
        F::AttachedFile,
    };
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        QWidget::setTabOrder(b(tabOrder[i]), b(tabOrder[i + 1]));

    // Commands.
    connect(cmd.value("imgNuovo"), &PictureButton::clicked, this, &ArchiveWindow::newRecord);
    connect(cmd.value("imgSalva"), &PictureButton::clicked, this, &ArchiveWindow::saveRecord);
    connect(cmd.value("imgStampa"), &PictureButton::clicked, this, &ArchiveWindow::printRecordSheet);
    connect(cmd.value("imgTrova"), &PictureButton::clicked, this, &ArchiveWindow::showRecordList);
    connect(binEmpty_, &PictureButton::clicked, this, &ArchiveWindow::deleteRecord);
    connect(cmdPrimo, &QPushButton::clicked, this, &ArchiveWindow::showFirst);
    connect(cmdUltimo, &QPushButton::clicked, this, &ArchiveWindow::showLast);
    connect(imgAvanti, &PictureButton::clicked, this, &ArchiveWindow::showNext);
    connect(imgIndietro, &PictureButton::clicked, this, &ArchiveWindow::showPrevious);
    connect(cmdTrova, &QPushButton::clicked, this, &ArchiveWindow::chooseAttachedFile);
    connect(cmdAvvia, &QPushButton::clicked, this, &ArchiveWindow::openAttachedFile);
    connect(cmdGuida, &QPushButton::clicked, this, &ArchiveWindow::showArchiveHelp);
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(static_cast<QPushButton *>(contactButtons.value(F::WebPage)), &QPushButton::clicked, this,
            &ArchiveWindow::openWebPage);
    connect(static_cast<QPushButton *>(contactButtons.value(F::Email)), &QPushButton::clicked, this,
            &ArchiveWindow::openEmail);
    connect(cmdCalcolaEta, &QPushButton::clicked, this,
            [this] { openTool(QStringLiteral("frmCalcolaEta"), QStringLiteral("ff"), F::BirthDate); });
    connect(cmdCheckCF, &QPushButton::clicked, this,
            [this] { openTool(QStringLiteral("frmCF"), QStringLiteral("txtCarta"), F::TaxCode); });
    connect(cmdCheckIva, &QPushButton::clicked, this,
            [this] { openTool(QStringLiteral("frmCalcIva"), QStringLiteral("txtIva"), F::VatNumber); });
    connect(cmdCheckCreditp, &QPushButton::clicked, this,
            [this] { openTool(QStringLiteral("frmCarta"), QStringLiteral("txtCarta"), F::CreditCardNumber); });
}

void ArchiveWindow::buildMenus()
{
    auto item = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                       auto slot) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu *m = menuBar()->addMenu(QStringLiteral("&Gestione schede"));
    m->setObjectName(QStringLiteral("mnuFunzioni"));
    item(m, "mnuNuovo", QStringLiteral("&Nuovo"), QKeySequence(QStringLiteral("Ctrl+N")), &ArchiveWindow::newRecord);
    item(m, "mnuSalva", QStringLiteral("&Salva"), QKeySequence(QStringLiteral("Ctrl+S")), &ArchiveWindow::saveRecord);
    item(m, "mnuStampa", QStringLiteral("Stam&pa"), QKeySequence(QStringLiteral("Ctrl+P")), &ArchiveWindow::printRecordSheet);
    m->addSeparator();
    item(m, "mnuElimina", QStringLiteral("E&limina"), QKeySequence(QStringLiteral("Ctrl+L")), &ArchiveWindow::deleteRecord);
    m->addSeparator();
    item(m, "mnuChiudi", QStringLiteral("C&hiudi"), QKeySequence(QStringLiteral("Ctrl+H")), &QWidget::close);

    m = menuBar()->addMenu(QStringLiteral("Visuali&zza"));
    m->setObjectName(QStringLiteral("mnuVisualizza"));
    item(m, "mnuDimensioni", QStringLiteral("&Dimensioni archivio"), QKeySequence(QStringLiteral("Ctrl+D")), &ArchiveWindow::showArchiveSize);
    m->addSeparator();
    item(m, "mnuPrecedente", QStringLiteral("Record p&recedente"), QKeySequence(QStringLiteral("Ctrl+R")), &ArchiveWindow::showPrevious);
    item(m, "mnuSuccessivo", QStringLiteral("Record successiv&o"), QKeySequence(QStringLiteral("Ctrl+O")), &ArchiveWindow::showNext);
    m->addSeparator();
    item(m, "mnuPrimo", QStringLiteral("Pri&mo record"), QKeySequence(QStringLiteral("Ctrl+M")), &ArchiveWindow::showFirst);
    item(m, "mnuUltimo", QStringLiteral("&Ultimo record"), QKeySequence(QStringLiteral("Ctrl+U")), &ArchiveWindow::showLast);
    m->addSeparator();
    item(m, "mnuTrova", QStringLiteral("&Trova record"), QKeySequence(QStringLiteral("Ctrl+T")), &ArchiveWindow::showRecordList);
    m->addSeparator();
    item(m, "mnuCaput", QStringLiteral("Elimina archivio"), QKeySequence(), &ArchiveWindow::deleteArchive);

    m = menuBar()->addMenu(QStringLiteral("&?"));
    m->setObjectName(QStringLiteral("mnuHelp"));
    item(m, "mnuHowTo", QStringLiteral("Guida di in linea"), QKeySequence(Qt::Key_F1), &ArchiveWindow::showArchiveHelp);
    m->addSeparator();
    item(m, "mnuInfo", QStringLiteral("Informazioni su..."), QKeySequence(), &ArchiveWindow::showAbout);
}

void ArchiveWindow::matchBoxHeights()
{
    const int h = province_->height();
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->resize(e->width(), h);
}

void ArchiveWindow::centreContainer()
{
    // Halving drops the remainder towards zero, negative offsets included.
    const int dx = (surface_->width() - container_->width()) / 2;
    const int dy = (surface_->height() - container_->height()) / 2;
    container_->move(dx, dy);
}

void ArchiveWindow::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (firstShow_) {
        firstShow_ = false;
        boxes_.value(F::Surname)->setFocus(Qt::OtherFocusReason);
    }
}

bool ArchiveWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == surface_ && e->type() == QEvent::Resize)
        centreContainer();
    else if (o == boxes_.value(F::WebPage) && e->type() == QEvent::FocusOut) {
        auto *web = static_cast<QLineEdit *>(o);
        const QString n = normaliseWebAddress(web->text());
        if (n != web->text())
            web->setText(n);
    } else if (o == boxes_.value(F::TaxCode) && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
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
    WindowRegistry::show(QStringLiteral("frmZelvanoPro"));
    e->accept();
}

QString ArchiveWindow::boxText(ArchiveField f) const
{
    QWidget *w = boxes_.value(f);
    // A multi-line box is stored with CR LF, its no-break spaces kept.
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        return plainTextOf(t).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return boxValue(w).toString();
}

void ArchiveWindow::setBoxText(ArchiveField f, const QString &text)
{
    QWidget *w = boxes_.value(f);
    QString value = text;
    if (qobject_cast<QPlainTextEdit *>(w))
        value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setBoxValue(w, value);
}

void ArchiveWindow::loadRecord(const ArchiveRecord &r)
{
    for (const auto &info : archiveFields())
        setBoxText(info.field, r.field(info.field));
}

ArchiveRecord ArchiveWindow::recordFromBoxes() const
{
    ArchiveRecord r;
    for (const auto &info : archiveFields())
        r.setField(info.field, boxText(info.field));
    return r;
}

void ArchiveWindow::showStoredRecord(int number, const ArchiveRecord &r)
{
    shownBytes_ = r.bytes();
    loadRecord(r);
    setPosition(number);
    setCurrentCaption();
}

int ArchiveWindow::currentNumber() const
{
    return trimBlanks(position_->text()).toInt();
}

void ArchiveWindow::setPosition(int number)
{
    position_->setText(number > 0 ? QLatin1Char(' ') + QString::number(number) : QString());
}

void ArchiveWindow::setCurrentCaption()
{
    setWindowTitle(QStringLiteral("Zelvano Pro - Scheda corrente: ") + trimBlanks(boxText(F::GivenName))
                   + QLatin1Char(' ') + trimBlanks(boxText(F::Surname)));
}

void ArchiveWindow::showPage(Page page)
{
    for (int i = 0; i < 4; ++i)
        pages_[i]->setVisible(i == page);
    static const F first[4] = {F::Surname, F::Email, F::MaritalStatus, F::IdCardNumber};
    boxes_.value(first[page])->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 4; ++i)
        pageButtons_[i]->setEnabled(i != page);
}

ArchiveWindow::Page ArchiveWindow::currentPage() const
{
    for (int i = 0; i < 4; ++i)
        if (!pages_[i]->isHidden())
            return Page(i);
    return Anagrafe;
}

void ArchiveWindow::newRecord()
{
    for (const auto &info : archiveFields())
        setBoxText(info.field, QString());
    setPosition(0);
    shownBytes_.clear();
    setWindowTitle(kTitleNew);
    showPage(Anagrafe);
}

void ArchiveWindow::saveRecord()
{
    if (trimBlanks(boxText(F::Surname)).isEmpty() && trimBlanks(boxText(F::GivenName)).isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Salvataggio non applicabile"),
             QStringLiteral("Per procedere al salvataggio della scheda corrente è necessario inserire "
                            "almeno il cognome o il nome della persona che si vuole archiviare."));
        return;
    }
    auto failed = [] {
        services().beep();
        services().message(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                           QStringLiteral("Il Sistema non permette di salvare i dati.\r\n\r\n"
                                          "Accertarsi che il file di archivio (ARCHIVIO.ZLV) sia presente "
                                          "nella directory del programma e che non abbia attributi di protezione."),
                           MsgIcon::None);
    };
    const ArchiveRecord record = recordFromBoxes();
    ArchiveFile archive;
    if (!archive.openForChange())
        return failed();
    if (position_->text().isEmpty()) {
        const int n = archive.append(record);
        archive.close();
        if (n == 0)
            return failed();
        // The number is shown only once the record is really there.
        setPosition(n);
        shownBytes_ = record.bytes();
        info(QStringLiteral("Zelvano Pro - Salvataggio terminato"),
             QStringLiteral("La scheda n. ") + position_->text() + QStringLiteral(" è stata inserita in archivio."));
        setCurrentCaption();
        return;
    }
    const int n = currentNumber();
    const auto stored = archive.read(n);
    if (!stored || stored->bytes() != shownBytes_) {
        archive.close();
        services().beep();
        services().message(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                           QStringLiteral("Impossibile salvare le modifiche."), MsgIcon::Exclamation);
        // The record is gone (the file shrank) or is no longer the one shown
        // (another instance deleted one before it): keep what was typed, as a
        // new person the next Save appends.
        setPosition(0);
        shownBytes_.clear();
        setWindowTitle(kTitleNew);
        return;
    }
    const bool ok = archive.write(n, record);
    archive.close();
    if (!ok)
        return failed();
    shownBytes_ = record.bytes();
    info(QStringLiteral("Zelvano Pro - Salvataggio terminato"),
         QStringLiteral("Le modifiche apportate alla scheda n. ") + position_->text()
             + QStringLiteral(" sono state inserite in archivio."));
    setCurrentCaption();
}

void ArchiveWindow::deleteRecord()
{
    if (position_->text().isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Nessuna scheda corrente"),
             QStringLiteral("La cancellazione può essere effettuata soltanto su una scheda già presente in archivio."
                            "\r\n\r\nSe si vuole semplicemente vuotare tutti i campi di testo, fare clic su Nuovo."));
        return;
    }
    if (!askYesNo(QStringLiteral("Zelvano Pro - Elimina scheda"),
                  QStringLiteral("Si vuole proprio cancellare la scheda n. ") + position_->text() + QStringLiteral(" ?")))
        return;
    if (!ArchiveFile::removeRecord(currentNumber(), shownBytes_)) {
        services().beep();
        info(QStringLiteral("Zelvano Pro - Impossibile cancellare la scheda"),
             QStringLiteral("Il Sistema non permette di cancellare i dati.\r\n\r\nVerificare che il file di archivio "
                            "(ARCHIVIO.ZLV) sia presente nella directory del programma e che non abbia attributi di protezione."));
        return;
    }
    showPrevious();
    binEmpty_->hide();
    binFull_->show();
    info(QStringLiteral("Zelvano Pro - Scheda eliminata"), QStringLiteral("La cancellazione è terminata con successo."));
    binFull_->hide();
    binEmpty_->show();
}

void ArchiveWindow::deleteArchive()
{
    if (!askYesNo(QStringLiteral("Zelvano Pro - Eliminazione Archivio"),
                  QStringLiteral("ATTENZIONE!\r\n\r\nLa cancellazione dell'archivio comporterà la perdita di tutti i dati. "
                                 "\r\n\r\nSi vuole proprio eliminare l'archivio corrente per crearne uno nuovo?")))
        return;
    if (!ArchiveFile::removeFile()) {
        services().beep();
        exclamation(QStringLiteral("Zelvano Pro - Impossibile cancellare"),
                    QStringLiteral("Il Sistema non permette di eliminare l'archivio.\r\n\r\n"
                                   "Il file potrebbe non esistere o essere protetto."));
        return;
    }
    info(QStringLiteral("Zelvano Pro - Cancellazione terminata"),
         QStringLiteral("Il nuovo archivio verrà creato automaticamente salvando la prima scheda."));
    newRecord();
}

void ArchiveWindow::showArchiveSize()
{
    const auto length = ArchiveFile::length();
    if (!length) {
        exclamation(QStringLiteral("Zelvano Pro - Accesso negato"), QStringLiteral("Impossibile misurare il file di archivio."));
        return;
    }
    info(QStringLiteral("Zelvano Pro"),
         QStringLiteral("Il file di archivio misura %1 byte e contiene %2 record.\r\n\r\nIl suo percorso è ")
                 .arg(*length)
                 .arg(*length / kArchiveRecordLength)
             + upperAnsi(QDir::toNativeSeparators(ArchiveFile::path())));
}

void ArchiveWindow::showEnd(bool last)
{
    ArchiveFile archive;
    const int n = archive.open() ? archive.count() : 0;
    if (n > 0) {
        const int p = last ? n : 1;
        if (auto r = archive.read(p)) {
            archive.close();
            showStoredRecord(p, *r);
        } else {
            archive.close();
            newRecord();   // measured but unreadable: a blank new record
        }
        return;
    }
    archive.close();
    exclamation(QStringLiteral("Zelvano Pro - Attenzione:"), QStringLiteral("L'archivio non contiene alcuna scheda."));
    newRecord();
}

void ArchiveWindow::step(int delta)
{
    int p = currentNumber() + delta;
    ArchiveFile archive;
    if (!archive.open())
        return newRecord();
    const int n = archive.count();
    if (p < 1)
        p = 1;
    if (p > n)
        p = n;
    auto r = archive.read(p);
    archive.close();
    if (!r)
        return newRecord();
    showStoredRecord(p, *r);
}

void ArchiveWindow::showFirst() { showEnd(false); }
void ArchiveWindow::showLast() { showEnd(true); }
void ArchiveWindow::showNext() { step(+1); }
void ArchiveWindow::showPrevious() { step(-1); }

void ArchiveWindow::printRecordSheet()
{
    SheetValues values;
    for (const auto &info : archiveFields())
        values.insert(info.field, boxText(info.field));
    zp::printRecordSheet(values, position_->text());
}

void ArchiveWindow::dialNumber(ArchiveField phone)
{
    QString missing;
    switch (phone) {
    case F::HomePhone: missing = QStringLiteral("Non è stato specificato il numero di telefono casa."); break;
    case F::OfficePhone: missing = QStringLiteral("Non è stato specificato il numero di telefono ufficio."); break;
    case F::Fax: missing = QStringLiteral("Non è stato specificato il numero di fax."); break;
    default: missing = QStringLiteral("Non è stato specificato il numero di cellulare."); break;
    }
    const QString number = trimBlanks(boxText(phone));
    if (number.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Dati incompleti"), missing);
        boxes_.value(phone)->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString link = telLink(number);
    if (link.isEmpty() || !services().openUrl(link))
        info(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
             QStringLiteral("Impossibile stabilire una connessione telefonica."));
}

void ArchiveWindow::openWebPage()
{
    auto *web = static_cast<QLineEdit *>(boxes_.value(F::WebPage));
    if (trimBlanks(web->text()).isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Attenzione!"),
             QStringLiteral("Specificare l'indirizzo del sito Web che si vuole visitare prima di premere questo pulsante."));
        web->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString address = webButtonAddress(web->text());
    if (address != web->text())
        web->setText(address);
    // The desktop opens it or not; nothing is reported either way.
    QString url = trimBlanks(address);
    if (url.startsWith(QLatin1String("www.")))
        url.prepend(QStringLiteral("http://"));
    services().openUrl(url);
}

void ArchiveWindow::openEmail()
{
    const QString address = trimBlanks(boxText(F::Email));
    if (address.isEmpty()) {
        info(QStringLiteral("Zelvano Pro - Attenzione!"),
             QStringLiteral("Specificare l'indirizzo e-mail del destinatario prima di premere questo pulsante."));
        boxes_.value(F::Email)->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget *mail = WindowRegistry::instance(QStringLiteral("frmEmail"));
    if (!mail || !setControlText(mail, QStringLiteral("txtIndirizzo"), address)) {
        critical(QStringLiteral("Zelvano Pro - Invio e-mail fallito"),
                 QStringLiteral("Non è stato possibile individuare il software predefinito per la gestione "
                                "della posta elettronica."));
        return;
    }
    showModal(mail);
}

void ArchiveWindow::chooseAttachedFile()
{
    const QString path = chooseAttachment(QStringLiteral("Selezionare un file da allegare alla presente scheda :"),
                                          fieldInfo(F::AttachedFile).width);
    if (!path.isEmpty())
        setBoxText(F::AttachedFile, path);
}

void ArchiveWindow::openAttachedFile()
{
    // Only a file or folder that cannot be found is reported.
    const QString path = boxText(F::AttachedFile);
    if (!services().openFile(path) && !QFileInfo::exists(path))
        exclamation(QStringLiteral("Attenzione :"), QStringLiteral("Percorso del file allegato non valido."));
}

void ArchiveWindow::openTool(const QString &window, const QString &input, ArchiveField from)
{
    QWidget *tool = WindowRegistry::instance(window);
    if (!tool)
        return;   // that tool is not part of the program yet
    setControlText(tool, input, boxText(from));
    showModal(tool);
}

void ArchiveWindow::showRecordList()
{
    if (QWidget *list = WindowRegistry::instance(QStringLiteral("Elenco")))
        showModal(list);
}

void ArchiveWindow::showArchiveHelp()
{
    const HelpTopic topic = archiveHelpTopic();
    showHelp(topic.title, topic.paragraphs);
}

void ArchiveWindow::showAbout()
{
    if (QWidget *about = WindowRegistry::instance(QStringLiteral("frmInfoFatture")))
        showModal(about);
}

} // namespace zp
