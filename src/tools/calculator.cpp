#include "tools/calculator.h"

#include "import/findcity.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/captions.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/provincetypeahead.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/characters.h"
#include "tools/taxcode/taxcode.h"
#include "tools/toolhelp.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>

namespace zp {

namespace {

const QString kBadData = QStringLiteral("Zelvano Pro - Dati non validi");
const QString kTwoDigits = QStringLiteral("Digitare solo caratteri numerici (massimo due cifre).");
const QString kYearDigits = QStringLiteral("Digitare solo caratteri numerici (due o quattro cifre).");
const QString kProvinceLetters = QStringLiteral("Indicare la sigla della provincia con due lettere dell'alfabeto.");

// The province filter on the character's code in the Western code page:
// blank, digits, punctuation, the other signs, the accented letters and
// the typographic quotes are refused.
bool provinceCharacterRefused(QChar c)
{
    const int code = cp1252Byte(c);
    if (code < 0)
        return true; // no byte: it would arrive as '?'
    return (code >= 32 && code <= 64) || (code >= 91 && code <= 126) || (code >= 160 && code <= 255) || code == 145
        || code == 146;
}

void information(const QString &title, const QString &text)
{
    services().message(title, text, MsgIcon::Information);
}

QFont fieldFont()
{
    return designFont(Face::Arial, 8.25);
}

QLineEdit *lineEdit(QWidget *pic, const QString &name, int x, int y, int w, int h)
{
    auto *e = new QLineEdit(pic);
    e->setObjectName(name);
    e->setFont(fieldFont());
    placeTw(e, x, y, w, h);
    return e;
}

QComboBox *combo(QWidget *pic, const QString &name, bool editable, int x, int y, int w, int h)
{
    auto *c = new QComboBox(pic);
    c->setObjectName(name);
    c->setEditable(editable);
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        // Boxes keep what is typed: Qt's completion would turn "1" into
        // "10". The province box gets its own completion later.
        c->setCompleter(nullptr);
    }
    c->setFont(fieldFont());
    placeTw(c, x, y, w, h);
    return c;
}

} // namespace

QStringList TaxCodeCalculator::provinceCodes()
{
    return QStringLiteral("AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BZ CA CB CE CH CL CN CO CR CS CT CZ "
                          "EE EN FE FG FI FO FR GE GO GR IM IS KR LC LE LI LO LT LU MC ME MI MN MO MS MT NA NO NU "
                          "OR PA PC PD PE PG PI PN PO PR PS PT PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV "
                          "TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV")
        .split(u' ');
}

TaxCodeCalculator::TaxCodeCalculator(QWidget *parent)
    : ToolWindow(QStringLiteral("Calcola codice fiscale"), Return::ByKeep, parent)
{
    setObjectName(windowname::taxCodeCalculator());
    setFixedSize(tw(5880), tw(5250));
    QWidget *pic = buildSurface();
    buildHeader(pic);
    buildCard(pic);
    buildBoxes(pic);
    buildCommands(pic);
    buildHiddenParts(pic);
    fillLists();
    setUpKeys();
    setUpTypingRules();
    connectCommands();
}

// The grey surface everything stands on.
QWidget *TaxCodeCalculator::buildSurface()
{
    auto *pic = new QFrame(this);
    pic->setObjectName(QStringLiteral("picSpsPql"));
    pic->setAutoFillBackground(true);
    QPalette grey = pic->palette();
    grey.setColor(QPalette::Window, bgr(0xC0C0C0));
    pic->setPalette(grey);
    placeTw(pic, 135, 135, 5610, 4965);
    return pic;
}

// The prompt and the two picture buttons above the card.
void TaxCodeCalculator::buildHeader(QWidget *pic)
{
    auto *lblInfo = new QLabel(QStringLiteral("Inserire i dati nelle caselle e premere Calcola."), pic);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setFont(designFont(Face::Verdana, 8.25));
    lblInfo->move(tw(720), tw(270));
    lblInfo->adjustSize();

    imgImport = iconButton(pic, QStringLiteral("imgImport"), Picture::ToolImport, 135, 135, 480, 480,
                           QStringLiteral(" Importa Dati "));
    imgGuida =
        iconButton(pic, QStringLiteral("imgGuida"), Picture::ToolHelp, 4950, 135, 480, 480, QStringLiteral(" Guida "));
}

// The card picture with the sentence and the code written on it.
void TaxCodeCalculator::buildCard(QWidget *pic)
{
    auto *card = new QLabel(pic);
    card->setObjectName(QStringLiteral("imgRep01"));
    placeTw(card, 540, 570, 4425, 2820);
    card->setPixmap(picture(Picture::TaxCodeCard, card->size()));

    lblRisulta = new QLabel(pic);
    lblRisulta->setObjectName(QStringLiteral("lblRisulta"));
    lblRisulta->setWordWrap(true);
    lblRisulta->setFont(designFont(Face::Arial, 8.25));
    setTextColour(lblRisulta, bgr(0x80FFFF));
    lblRisulta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTw(lblRisulta, 2700, 765, 2010, 720);

    lblCodice = new QLabel(noTaxCodeCaption(), pic);
    lblCodice->setObjectName(QStringLiteral("lblCodice"));
    lblCodice->setFont(designFont(Face::TimesNewRoman, 12));
    lblCodice->move(tw(1260), tw(1845));
    lblCodice->setMinimumWidth(tw(3600));
    lblCodice->adjustSize();
}

// The person's data, in the card's rows.
void TaxCodeCalculator::buildBoxes(QWidget *pic)
{
    txtCognome = lineEdit(pic, QStringLiteral("txtCognome"), 1260, 2115, 2295, 240);
    txtNome = lineEdit(pic, QStringLiteral("txtNome"), 1260, 2385, 2295, 255);
    txtSesso = combo(pic, QStringLiteral("txtSesso"), false, 4140, 2340, 675, 330);
    txtComune = lineEdit(pic, QStringLiteral("txtComune"), 1260, 2655, 2295, 255);
    txtProv = combo(pic, QStringLiteral("txtProv"), true, 1260, 2925, 660, 330);
    txtGiorno = combo(pic, QStringLiteral("txtGiorno"), true, 2520, 2925, 660, 330);
    txtMese = combo(pic, QStringLiteral("txtMese"), true, 3240, 2925, 660, 330);
    txtAnno = lineEdit(pic, QStringLiteral("txtAnno"), 3960, 2925, 705, 315);
    txtAnno->setMaxLength(4);
}

// "Nuovo" and "Copia" on the card, the three buttons under it.
void TaxCodeCalculator::buildCommands(QWidget *pic)
{
    imgNuovo = iconButton(pic, QStringLiteral("imgNuovo"), Picture::ToolNewSheet, 495, 3285, 240, 225,
                          QStringLiteral(" Nuovo "));
    imgCopia =
        iconButton(pic, QStringLiteral("imgCopia"), Picture::ToolCopy, 4860, 3195, 285, 270, QStringLiteral(" Copia "));

    const QSize big(tw(480), tw(480));
    cmdStampa =
        toolButton(pic, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), picture(Picture::ToolPrint, big));
    placeTw(cmdStampa, 180, 3825, 1155, 900);
    cmdCalcola =
        toolButton(pic, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"), picture(Picture::ToolCalculate, big));
    placeTw(cmdCalcola, 1935, 3825, 1635, 900);
    cmdChiudi =
        toolButton(pic, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"), picture(Picture::ToolClose, big));
    placeTw(cmdChiudi, 4185, 3825, 1155, 900);
    for (QPushButton *b : {cmdStampa, cmdCalcola, cmdChiudi}) {
        b->setFont(designFont(Face::Verdana, 8.25));
        b->setFocusPolicy(Qt::TabFocus);
    }
}

// Never shown: the emblem the printed card takes, the day part of the code.
void TaxCodeCalculator::buildHiddenParts(QWidget *pic)
{
    imgRep = new QLabel(pic);
    imgRep->setObjectName(QStringLiteral("imgRep"));
    imgRep->setPixmap(picture(Picture::ToolEmblem, QSize(89, 97)));
    imgRep->hide();
    lblGiorno = new QLabel(pic);
    lblGiorno->setObjectName(QStringLiteral("lblGiorno"));
    lblGiorno->hide();
}

// Lists: the sex, the days, the months, the provinces (kept sorted).
void TaxCodeCalculator::fillLists()
{
    txtSesso->addItems({QStringLiteral("M"), QStringLiteral("F")});
    txtSesso->setCurrentIndex(-1);
    for (int d = 1; d <= 31; ++d)
        txtGiorno->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    for (int m = 1; m <= 12; ++m)
        txtMese->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    QStringList codes = provinceCodes();
    codes.sort();
    txtProv->addItems(codes);
    txtProv->setCurrentIndex(-1);
    txtProv->setEditText(QString());
    txtGiorno->setCurrentIndex(-1);
    txtGiorno->setEditText(QStringLiteral("GG"));
    txtMese->setCurrentIndex(-1);
    txtMese->setEditText(QStringLiteral("MM"));
    txtAnno->setText(QStringLiteral("ANNO"));
}

// Focus colour, Enter and Tab order, the placeholders that go on entry.
void TaxCodeCalculator::setUpKeys()
{
    const QList<QWidget *> order = {txtCognome, txtNome, txtSesso, txtComune, txtProv, txtGiorno, txtMese, txtAnno};
    const QColor normal = txtCognome->palette().color(QPalette::Base);
    for (QWidget *w : order)
        addFocusHighlight(w, normal);
    setEnterOrder(order);
    setTabOrder(txtCognome, txtNome);
    for (int i = 1; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrder(txtAnno, cmdCalcola);
    // The placeholders go when their box is entered (after the colour change).
    for (QWidget *w :
         {static_cast<QWidget *>(txtGiorno), static_cast<QWidget *>(txtMese), static_cast<QWidget *>(txtAnno)})
        w->installEventFilter(this);
}

// What each box takes, typed or pasted; any edit clears the shown code.
void TaxCodeCalculator::setUpTypingRules()
{
    auto digits = [](const QString &refusal) {
        return [refusal](QChar c) -> std::optional<QChar> {
            if (c == u'\b' || isDigit(c))
                return c;
            information(kBadData, refusal);
            return std::nullopt;
        };
    };
    filterTypedCharacters(txtGiorno, digits(kTwoDigits));
    filterTypedCharacters(txtMese, digits(kTwoDigits));
    filterTypedCharacters(txtAnno, digits(kYearDigits));
    filterTypedCharacters(txtProv, [](QChar c) -> std::optional<QChar> {
        if (c >= u'a' && c <= u'z')
            return c.toUpper();
        if (provinceCharacterRefused(c)) {
            information(kBadData, kProvinceLetters);
            return std::nullopt;
        }
        return c;
    });
    attachProvinceTypeAhead(txtProv);

    fieldEdited(txtGiorno->lineEdit(), 2,
                QStringLiteral("Utilizzare non più di due cifre per indicare il giorno di nascita."), isDigit,
                kTwoDigits);
    fieldEdited(txtMese->lineEdit(), 2,
                QStringLiteral("Utilizzare non più di due cifre per indicare il mese di nascita."), isDigit,
                kTwoDigits);
    fieldEdited(
        txtProv->lineEdit(), 2,
        QStringLiteral("Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita."),
        [](QChar c) { return !provinceCharacterRefused(c.toUpper()); }, kProvinceLetters);
    fieldEdited(txtAnno, 0, QString(), isDigit, kYearDigits);
    for (QLineEdit *e : {txtCognome, txtNome, txtComune})
        connect(e, &QLineEdit::textChanged, this, &TaxCodeCalculator::resetCode);
    connect(txtSesso, &QComboBox::currentIndexChanged, this, &TaxCodeCalculator::resetCode);
}

void TaxCodeCalculator::connectCommands()
{
    connect(cmdCalcola, &QPushButton::clicked, this, &TaxCodeCalculator::calculate);
    connect(cmdStampa, &QPushButton::clicked, this, &TaxCodeCalculator::printCard);
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(imgNuovo, &PictureButton::released, this, &TaxCodeCalculator::clearFields);
    connect(imgCopia, &PictureButton::released, this, &TaxCodeCalculator::copyCode);
    connect(imgImport, &PictureButton::released, this, &TaxCodeCalculator::importFromArchive);
    connect(imgGuida, &PictureButton::released, this, [] { showHelpTopic(taxCodeHelpTopic()); });
}

void TaxCodeCalculator::fieldEdited(QLineEdit *edit, int limit, const QString &cutMessage,
                                    const std::function<bool(QChar)> &typedOk, const QString &refusal)
{
    auto last = std::make_shared<QString>(edit->text());
    auto busy = std::make_shared<bool>(false);
    connect(edit, &QLineEdit::textChanged, this, [=, this](const QString &t) {
        if (*busy)
            return;
        // Pasted text is held to the typing rules (setText by the program
        // or a list pick leaves the box unmodified and is taken as it is).
        if (edit->isModified()) {
            bool ok = true;
            for (QChar c : t)
                ok = ok && typedOk(c);
            if (!ok) {
                *busy = true;
                edit->setText(*last);
                *busy = false;
                information(kBadData, refusal);
                return;
            }
            const QString upper = upperAnsi(t);
            if (edit == txtProv->lineEdit() && upper != t) {
                *busy = true;
                edit->setText(upper);
                *busy = false;
            }
        }
        if (limit > 0 && edit->text().size() > limit) {
            information(kBadData, cutMessage);
            *busy = true;
            edit->setText(edit->text().left(limit));
            *busy = false;
        }
        *last = edit->text();
        resetCode();
    });
}

bool TaxCodeCalculator::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == txtGiorno && txtGiorno->currentText() == QStringLiteral("GG"))
            txtGiorno->setEditText(QString());
        else if (o == txtMese && txtMese->currentText() == QStringLiteral("MM"))
            txtMese->setEditText(QString());
        else if (o == txtAnno && txtAnno->text() == QStringLiteral("ANNO"))
            txtAnno->clear();
    }
    return ToolWindow::eventFilter(o, e);
}

void TaxCodeCalculator::resetCode()
{
    if (lblCodice->text() != noTaxCodeCaption()) {
        lblCodice->setText(noTaxCodeCaption());
        lblCodice->adjustSize();
        lblRisulta->clear();
    }
}

void TaxCodeCalculator::calculate()
{
    TaxCodeInput in;
    in.surname = txtCognome->text();
    in.givenName = txtNome->text();
    in.sex = txtSesso->currentText();
    in.place = txtComune->text();
    in.province = txtProv->currentText();
    in.day = txtGiorno->currentText();
    in.month = txtMese->currentText();
    in.year = txtAnno->text();
    const TaxCodeResult r = computeTaxCode(in);
    if (r.validated)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (r.dayPart)
        lblGiorno->setText(*r.dayPart);
    if (r.code) {
        lblCodice->setText(*r.code);
        lblCodice->adjustSize();
    }
    if (r.sentence)
        lblRisulta->setText(*r.sentence);
    if (r.validated)
        QApplication::restoreOverrideCursor(); // the messages come with the normal pointer
    QString focus;
    for (const TaxCodeMessage &m : r.messages) {
        services().message(m.title, m.text, m.icon);
        focus = m.focus;
    }
    if (!focus.isEmpty())
        if (auto *w = findChild<QWidget *>(focus))
            w->setFocus();
}

void TaxCodeCalculator::clearFields()
{
    for (QLineEdit *e : {txtCognome, txtNome, txtComune})
        e->clear();
    txtProv->setEditText(QString());
    txtGiorno->setEditText(QString());
    txtMese->setEditText(QString());
    txtAnno->clear();
    lblCodice->setText(noTaxCodeCaption());
    lblCodice->adjustSize();
    lblRisulta->clear();
    txtCognome->setFocus();
}

void TaxCodeCalculator::copyCode()
{
    const QString code = lblCodice->text();
    copyWithMessages(code == noTaxCodeCaption() ? QString() : code,
                     {QStringLiteral("Impossibile copiare negli Appunti. Nessun codice fiscale corrente."),
                      QStringLiteral("Zelvano Pro - Operazione non applicabile"),
                      QStringLiteral("Il codice fiscale corrente è stato copiato negli Appunti con successo.")});
}

ImportWrites TaxCodeCalculator::importWrites()
{
    return {importField(QStringLiteral("txtCognome"), ArchiveField::Surname),
            importField(QStringLiteral("txtNome"), ArchiveField::GivenName),
            importField(QStringLiteral("txtComune"), ArchiveField::BirthPlace)};
}

void TaxCodeCalculator::importFromArchive()
{
    openImportDialog(this, {QStringLiteral("KeepCalcCF"), importWrites(), {}});
}

void printTaxCodeCard(Printer &p, const TaxCodeCard &card)
{
    p.setScaleMode(Printer::ScaleMode::Centimetres);
    const double x0 = (21 - p.scaleWidth()) / 2 + 1;
    const double y0 = (28 - p.scaleHeight()) / 2 + 1.2;
    p.print(QString(), false); // opens the page
    p.setColor(Qt::black);
    p.drawRectangle(x0, y0, 19, 14); // the second corner is a fixed point of the page
    p.setScaleMode(Printer::ScaleMode::Centimetres);
    p.drawPicture(card.emblem, x0 + 0.5, y0 + 0.5);
    auto at = [&p](double x, double y, const QString &text) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        p.print(text);
    };
    PrintFont f;
    f.name = faceName(Face::Arial);
    f.size = 18;
    f.bold = true;
    p.setFont(f);
    at(x0 + 5.2, y0 + 1.5, card.code);
    f.size = 10;
    const QList<QPair<QString, QString>> rows = {{QStringLiteral("Cognome :"), card.surname},
                                                 {QStringLiteral("Nome :"), card.givenName},
                                                 {QStringLiteral("Luogo di nascita :"), card.place},
                                                 {QStringLiteral("Data di nascita :"), card.date},
                                                 {QStringLiteral("Sesso :"), card.sex}};
    double y = y0 + 3.5;
    for (const auto &[label, value] : rows) {
        f.bold = true;
        p.setFont(f);
        at(x0 + 5.2, y, label);
        f.bold = false;
        p.setFont(f);
        at(x0 + 9.2, y, value);
        y += 1.5;
    }
    at(x0 + 0.5, y0 + 11.0, card.sentence);
    p.endDoc();
}

void TaxCodeCalculator::printCard()
{
    if (lblCodice->text() == noTaxCodeCaption()) {
        information(QStringLiteral("Zelvano Pro - Stampa non applicabile"),
                    QStringLiteral("Nessun codice fiscale corrente."));
        return;
    }
    if (services().message(QStringLiteral("Zelvano Pro - Stampa codice fiscale"),
                           QStringLiteral("Premere OK per dare inizio alla stampa."), MsgIcon::None,
                           MsgButtons::OkCancel)
        != MsgAnswer::Ok)
        return;
    TaxCodeCard card;
    card.code = lblCodice->text();
    card.surname = trimBlanks(txtCognome->text());
    card.givenName = trimBlanks(txtNome->text());
    card.place = trimBlanks(txtComune->text()) + u' ' + trimBlanks(txtProv->currentText());
    card.date = trimBlanks(txtGiorno->currentText()) + u'/' + trimBlanks(txtMese->currentText()) + u'/'
        + trimBlanks(txtAnno->text());
    card.sex = trimBlanks(txtSesso->currentText());
    card.sentence = trimBlanks(lblRisulta->text());
    card.emblem = imgRep->pixmap().toImage();
    try {
        Printer printer;
        printTaxCodeCard(printer, card);
    } catch (const PrintError &) {
        // Nothing was printed: say so rather than leave the user waiting for a page.
        reportPrintFailure();
    }
}

} // namespace zp
