#include "tools/calculator.h"

#include "import/findcity.h"
#include "municipalities/register.h"
#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/paragraph.h"
#include "platform/printer.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/captions.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/provinces.h"
#include "toolkit/provincetypeahead.h"
#include "toolkit/siglabox.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/characters.h"
#include "tools/taxcode/taxcode.h"
#include "tools/toolhelp.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>

#include <algorithm>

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

QStringList birthProvinceCodes()
{
    static const QStringList codes = [] {
        QStringList out = provinceCodes();
        for (const QString &code : QString::fromLatin1(kRegisterProvinces).split(u' ', Qt::SkipEmptyParts))
            if (!out.contains(code))
                out.append(code);
        out.sort();
        return out;
    }();
    return codes;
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

    importButton_ = iconButton(pic, QStringLiteral("imgImport"), Picture::ToolImport, 135, 135, 480, 480,
                               QStringLiteral(" Importa Dati "));
    helpButton_ =
        iconButton(pic, QStringLiteral("imgGuida"), Picture::ToolHelp, 4950, 135, 480, 480, QStringLiteral(" Guida "));
}

// The card picture with the sentence and the code written on it.
void TaxCodeCalculator::buildCard(QWidget *pic)
{
    auto *card = new QLabel(pic);
    card->setObjectName(QStringLiteral("imgRep01"));
    placeTw(card, 540, 570, 4425, 2820);
    card->setPixmap(picture(Picture::TaxCodeCard, card->size()));

    sentenceLabel_ = new QLabel(pic);
    sentenceLabel_->setObjectName(QStringLiteral("lblRisulta"));
    sentenceLabel_->setWordWrap(true);
    sentenceLabel_->setFont(designFont(Face::Arial, 8.25));
    setTextColour(sentenceLabel_, bgr(0x80FFFF));
    sentenceLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTw(sentenceLabel_, 2700, 765, 2010, 720);

    codeLabel_ = new QLabel(noTaxCodeCaption(), pic);
    codeLabel_->setObjectName(QStringLiteral("lblCodice"));
    codeLabel_->setFont(designFont(Face::TimesNewRoman, 12));
    codeLabel_->move(tw(1260), tw(1845));
    codeLabel_->setMinimumWidth(tw(3600));
    codeLabel_->adjustSize();
}

// The person's data, in the card's rows.
void TaxCodeCalculator::buildBoxes(QWidget *pic)
{
    surnameBox_ = lineEdit(pic, QStringLiteral("txtCognome"), 1260, 2115, 2295, 240);
    givenNameBox_ = lineEdit(pic, QStringLiteral("txtNome"), 1260, 2385, 2295, 255);
    sexBox_ = combo(pic, QStringLiteral("txtSesso"), false, 4140, 2340, 675, 330);
    placeBox_ = lineEdit(pic, QStringLiteral("txtComune"), 1260, 2655, 2295, 255);
    // Names are typed as any alphabet writes them: the computation reads
    // them, or says what it cannot read, and the card prints them, so they
    // take what its font draws; nothing typed here is stored.
    for (QLineEdit *box : {surnameBox_, givenNameBox_, placeBox_})
        setBoxKind(box, BoxKind::HandedOn | BoxKind::Printed);
    provinceBox_ = combo(pic, QStringLiteral("txtProv"), true, 1260, 2925, 660, 330);
    dayBox_ = combo(pic, QStringLiteral("txtGiorno"), true, 2520, 2925, 660, 330);
    monthBox_ = combo(pic, QStringLiteral("txtMese"), true, 3240, 2925, 660, 330);
    yearBox_ = lineEdit(pic, QStringLiteral("txtAnno"), 3960, 2925, 705, 315);
    yearBox_->setMaxLength(4);
    // Two digits at most, said in the card's words: a paste is cut as an
    // edit (Ctrl+Z takes it back), a third key refused.
    dayBox_->lineEdit()->setMaxLength(2);
    sayCutAs(dayBox_, kBadData, QStringLiteral("Utilizzare non più di due cifre per indicare il giorno di nascita."));
    monthBox_->lineEdit()->setMaxLength(2);
    sayCutAs(monthBox_, kBadData, QStringLiteral("Utilizzare non più di due cifre per indicare il mese di nascita."));
    // Their own filters answer for what is not a digit or a province's letter.
    for (QWidget *box : std::initializer_list<QWidget *>{provinceBox_, dayBox_, monthBox_, yearBox_})
        setBoxKind(box, BoxKind::Digits);
    // The province of birth: any a place was ever filed under (OT for Olbia
    // in 2010), not only today's.
    holdSigla(provinceBox_, birthProvinceCodes());
}

// "Nuovo" and "Copia" on the card, the three buttons under it.
void TaxCodeCalculator::buildCommands(QWidget *pic)
{
    clearButton_ = iconButton(pic, QStringLiteral("imgNuovo"), Picture::ToolNewSheet, 495, 3285, 240, 225,
                              QStringLiteral(" Nuovo "));
    copyButton_ =
        iconButton(pic, QStringLiteral("imgCopia"), Picture::ToolCopy, 4860, 3195, 285, 270, QStringLiteral(" Copia "));

    const QSize big(tw(480), tw(480));
    printButton_ =
        tallToolButton(pic, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), picture(Picture::ToolPrint, big));
    placeTw(printButton_, 180, 3825, 1155, 900);
    computeButton_ = tallToolButton(pic, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"),
                                    picture(Picture::ToolCalculate, big));
    placeTw(computeButton_, 1935, 3825, 1635, 900);
    closeButton_ =
        tallToolButton(pic, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"), picture(Picture::ToolClose, big));
    placeTw(closeButton_, 4185, 3825, 1155, 900);
    for (QPushButton *b : {printButton_, computeButton_, closeButton_}) {
        b->setFont(designFont(Face::Verdana, 8.25));
        b->setFocusPolicy(Qt::TabFocus);
    }
}

// Never shown: the emblem the printed card takes, the day part of the code.
void TaxCodeCalculator::buildHiddenParts(QWidget *pic)
{
    emblem_ = new QLabel(pic);
    emblem_->setObjectName(QStringLiteral("imgRep"));
    emblem_->setPixmap(picture(Picture::ToolEmblem, QSize(89, 97)));
    emblem_->hide();
    dayPartLabel_ = new QLabel(pic);
    dayPartLabel_->setObjectName(QStringLiteral("lblGiorno"));
    dayPartLabel_->hide();
}

// Lists: the sex, the days, the months, the provinces (kept sorted).
void TaxCodeCalculator::fillLists()
{
    sexBox_->addItems({QStringLiteral("M"), QStringLiteral("F")});
    sexBox_->setCurrentIndex(-1);
    for (int d = 1; d <= 31; ++d)
        dayBox_->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    for (int m = 1; m <= 12; ++m)
        monthBox_->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    QStringList codes = provinceCodes();
    codes.sort();
    provinceBox_->addItems(codes);
    provinceBox_->setCurrentIndex(-1);
    provinceBox_->setEditText(QString());
    dayBox_->setCurrentIndex(-1);
    dayBox_->setEditText(QStringLiteral("GG"));
    monthBox_->setCurrentIndex(-1);
    monthBox_->setEditText(QStringLiteral("MM"));
    yearBox_->setText(QStringLiteral("ANNO"));
}

// Focus colour, Enter and Tab order, the placeholders that go on entry.
void TaxCodeCalculator::setUpKeys()
{
    const QList<QWidget *> order = {surnameBox_,  givenNameBox_, sexBox_,   placeBox_,
                                    provinceBox_, dayBox_,       monthBox_, yearBox_};
    const QColor normal = surnameBox_->palette().color(QPalette::Base);
    for (QWidget *w : order)
        addFocusHighlight(w, normal);
    setEnterOrder(order);
    setTabOrder(surnameBox_, givenNameBox_);
    for (int i = 1; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrder(yearBox_, computeButton_);
    // The placeholders go when their box is entered (after the colour change).
    for (QWidget *w :
         {static_cast<QWidget *>(dayBox_), static_cast<QWidget *>(monthBox_), static_cast<QWidget *>(yearBox_)})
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
    filterTypedCharacters(dayBox_, digits(kTwoDigits));
    filterTypedCharacters(monthBox_, digits(kTwoDigits));
    filterTypedCharacters(yearBox_, digits(kYearDigits));
    filterTypedCharacters(provinceBox_, [this](QChar c) -> std::optional<QChar> {
        if (c == u'\b')
            return c;
        const QChar letter = c >= u'a' && c <= u'z' ? c.toUpper() : c;
        if (provinceCharacterRefused(letter)) {
            information(kBadData, kProvinceLetters);
            return std::nullopt;
        }
        // A third letter is not taken, and the box says why.
        const QLineEdit *edit = provinceBox_->lineEdit();
        if (edit->text().size() - edit->selectedText().size() >= 2) {
            information(kBadData,
                        QStringLiteral("Inserire soltanto le due lettere indicanti la sigla della Provincia "
                                       "di nascita."));
            return std::nullopt;
        }
        return letter;
    });
    attachProvinceTypeAhead(provinceBox_);

    fieldEdited(dayBox_->lineEdit(), isDigit, kTwoDigits);
    fieldEdited(monthBox_->lineEdit(), isDigit, kTwoDigits);
    // A pasted sigla is taken whole or refused as in every province box.
    connect(provinceBox_, &QComboBox::editTextChanged, this, &TaxCodeCalculator::resetCode);
    fieldEdited(yearBox_, isDigit, kYearDigits);
    for (QLineEdit *e : {surnameBox_, givenNameBox_, placeBox_})
        connect(e, &QLineEdit::textChanged, this, &TaxCodeCalculator::resetCode);
    connect(sexBox_, &QComboBox::currentIndexChanged, this, &TaxCodeCalculator::resetCode);
}

void TaxCodeCalculator::connectCommands()
{
    connect(computeButton_, &QPushButton::clicked, this, &TaxCodeCalculator::calculate);
    connect(printButton_, &QPushButton::clicked, this, &TaxCodeCalculator::printCard);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(clearButton_, &PictureButton::released, this, &TaxCodeCalculator::clearFields);
    connect(copyButton_, &PictureButton::released, this, &TaxCodeCalculator::copyCode);
    connect(importButton_, &PictureButton::released, this, &TaxCodeCalculator::importFromArchive);
    connect(helpButton_, &PictureButton::released, this, [] { showHelpTopic(taxCodeHelpTopic()); });
}

void TaxCodeCalculator::fieldEdited(QLineEdit *edit, const std::function<bool(QChar)> &typedOk, const QString &refusal)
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
        }
        *last = edit->text();
        resetCode();
    });
}

bool TaxCodeCalculator::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == dayBox_ && dayBox_->currentText() == QStringLiteral("GG"))
            dayBox_->setEditText(QString());
        else if (o == monthBox_ && monthBox_->currentText() == QStringLiteral("MM"))
            monthBox_->setEditText(QString());
        else if (o == yearBox_ && yearBox_->text() == QStringLiteral("ANNO"))
            yearBox_->clear();
    }
    return ToolWindow::eventFilter(o, e);
}

void TaxCodeCalculator::showCode(const QString &code)
{
    code_ = code;
    codeLabel_->setText(code.isEmpty() ? noTaxCodeCaption() : code);
    codeLabel_->adjustSize();
}

void TaxCodeCalculator::resetCode()
{
    if (!code_.isEmpty()) {
        showCode(QString());
        sentenceLabel_->clear();
    }
}

void TaxCodeCalculator::calculate()
{
    if (!siglaBoxesReady(this))
        return;
    TaxCodeInput in;
    in.surname = surnameBox_->text();
    in.givenName = givenNameBox_->text();
    in.sex = sexBox_->currentText();
    in.place = placeBox_->text();
    in.province = provinceBox_->currentText();
    in.day = dayBox_->currentText();
    in.month = monthBox_->currentText();
    in.year = yearBox_->text();
    const TaxCodeResult r = computeTaxCode(in, services().today());
    if (r.validated)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (r.dayPart)
        dayPartLabel_->setText(*r.dayPart);
    if (r.code)
        showCode(*r.code);
    if (r.sentence)
        sentenceLabel_->setText(*r.sentence);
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
    for (QLineEdit *e : {surnameBox_, givenNameBox_, placeBox_})
        e->clear();
    provinceBox_->setEditText(QString());
    dayBox_->setEditText(QString());
    monthBox_->setEditText(QString());
    yearBox_->clear();
    showCode(QString());
    sentenceLabel_->clear();
    surnameBox_->setFocus();
}

void TaxCodeCalculator::copyCode()
{
    copyWithMessages(code_,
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
    openImportDialog(this, QStringLiteral("KeepCalcCF"), {importWrites(), {}});
}

void printTaxCodeCard(Printer &p, const TaxCodeCard &card)
{
    constexpr double kTwipsPerCm = 1440 / 2.54;
    constexpr double kTwipsPerPixel = 15; // a picture prints at 96 pixels to the inch
    p.setScaleMode(Printer::ScaleMode::Centimetres);
    const double x0 = (21 - p.scaleWidth()) / 2 + 1;
    const double y0 = (28 - p.scaleHeight()) / 2 + 1.2;
    p.print(QString(), false); // opens the page
    p.setColor(Qt::black);
    // A fixed point of the page as the second corner, or the printable
    // area's right edge where that lies nearer.
    const double frameRight = std::min(19.0, p.scaleWidth());
    p.drawRectangle(x0, y0, frameRight, 14);
    p.setScaleMode(Printer::ScaleMode::Centimetres);
    p.drawPicture(card.emblem, x0 + 0.5, y0 + 0.5);
    // On an area narrower than the card was laid out for, the code, the
    // labels and the values move left as far as the frame lost of its
    // width, but never over the emblem, so that they keep their room.
    const double laidOutWidth = p.scaleWidth() + p.narrowing();
    const double laidOutX0 = (21 - laidOutWidth) / 2 + 1;
    const double lost = (std::min(19.0, laidOutWidth) - laidOutX0) - (frameRight - x0);
    const double pastEmblem = 0.5 + card.emblem.width() * kTwipsPerPixel / kTwipsPerCm + 0.5;
    const double shift = std::clamp(lost, 0.0, std::max(0.0, 5.2 - pastEmblem));
    // Every text ends inside the frame, as far from it as the emblem: a
    // longer one prints smaller, down to 6 pt, and only then is cut.
    auto at = [&p, frameRight](double x, double y, const QString &text) {
        p.setCurrentX(x);
        p.setCurrentY(y);
        printShrunkToWidth(p, text, frameRight - 0.5 - x, 6);
    };
    PrintFont f;
    f.name = faceName(Face::Arial);
    f.size = 18;
    f.bold = true;
    p.setFont(f);
    at(x0 + 5.2 - shift, y0 + 1.5, card.code);
    f.size = 10;
    const QList<QPair<QString, QString>> rows = {{QStringLiteral("Cognome :"), card.surname},
                                                 {QStringLiteral("Nome :"), card.givenName},
                                                 {QStringLiteral("Luogo di nascita :"), card.place},
                                                 {QStringLiteral("Data di nascita :"), card.date},
                                                 {QStringLiteral("Sesso :"), card.sex}};
    // The values stand in one column. Where one would not fit there whole,
    // the column moves left into the room the labels leave, to a blank
    // after the widest of them; where that is not enough on an area
    // narrower than laid out, the labels move left too, as far as the frame
    // lost, past the emblem's side when it ends above them.
    double labelsWidth = 0, widestValue = 0;
    for (const auto &[label, value] : rows) {
        f.bold = true;
        p.setFont(f);
        labelsWidth = std::max(labelsWidth, p.textWidth(label + u' '));
        f.bold = false;
        p.setFont(f);
        widestValue = std::max(widestValue, p.textWidth(value));
    }
    constexpr double kRowsTop = 3.5;
    const bool belowEmblem = 0.5 + card.emblem.height() * kTwipsPerPixel / kTwipsPerCm <= kRowsTop;
    const double mostShift = belowEmblem ? std::clamp(lost, 0.0, 5.2 - 0.5) : shift;
    const double lacking = (x0 + 5.2 - shift + labelsWidth) - (frameRight - 0.5 - widestValue);
    const double labelX = x0 + 5.2 - shift - std::clamp(lacking, 0.0, std::max(0.0, mostShift - shift));
    const double valueX = std::min(x0 + 9.2 - shift, std::max(labelX + labelsWidth, frameRight - 0.5 - widestValue));
    double y = y0 + kRowsTop;
    for (const auto &[label, value] : rows) {
        f.bold = true;
        p.setFont(f);
        at(labelX, y, label);
        f.bold = false;
        p.setFont(f);
        at(valueX, y, value);
        y += 1.5;
    }
    at(x0 + 0.5, y0 + 11.0, card.sentence);
    p.endDoc();
}

void TaxCodeCalculator::printCard()
{
    if (code_.isEmpty()) {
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
    card.code = code_;
    card.surname = trimBlanks(surnameBox_->text());
    card.givenName = trimBlanks(givenNameBox_->text());
    card.place = trimBlanks(placeBox_->text()) + u' ' + trimBlanks(provinceBox_->currentText());
    card.date = trimBlanks(dayBox_->currentText()) + u'/' + trimBlanks(monthBox_->currentText()) + u'/'
        + trimBlanks(yearBox_->text());
    card.sex = trimBlanks(sexBox_->currentText());
    card.sentence = trimBlanks(sentenceLabel_->text());
    card.emblem = emblem_->pixmap().toImage();
    try {
        Printer printer(QStringLiteral("Codice fiscale"));
        printTaxCodeCard(printer, card);
    } catch (const PrintError &e) {
        // Nothing was printed: say so rather than leave the user waiting for a page.
        reportPrintFailure(e);
    }
}

} // namespace zp
