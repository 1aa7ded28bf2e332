#include "tools/checkwindows.h"

#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/helphandoff.h"
#include "toolkit/idioms.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/checks.h"
#include "tools/toolhelp.h"
#include "tools/toolpictures.h"

#include <QSignalBlocker>

namespace zp {

CheckWindow::CheckWindow(CheckWindowSetup setup, QWidget *parent)
    : ToolWindow(setup.caption, setup.rule, parent)
    , setup_(std::move(setup))
{
    setObjectName(setup_.windowName);
    setFixedSize(tw(6900), tw(3900));

    auto *picContainer = new QFrame(this);
    picContainer->setObjectName(QStringLiteral("picContainer"));
    picContainer->setFrameShape(QFrame::Panel);
    picContainer->setFrameShadow(QFrame::Raised);
    placeTw(picContainer, 120, 120, 6660, 2880);

    auto *info = new QLabel(setup_.infoText, picContainer);
    info->setObjectName(setup_.infoName);
    info->setFont(designFont(QStringLiteral("Verdana"), 8.25));
    info->setWordWrap(true);
    placeTw(info, 840, 120, 5700, 480);

    imgLogo = new PictureButton(picContainer, PictureButton::Press::None);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setDesignGeometryTw(120, 120, 600, 600);
    imgLogo->setPixmap(toolIcon(ToolIcon(setup_.logo), imgLogo->size()));
    imgLogo->setCursor(Qt::PointingHandCursor);

    imgNuovo = new PictureButton(picContainer, PictureButton::Press::None);
    imgNuovo->setObjectName(QStringLiteral("imgNuovo"));
    imgNuovo->setDesignGeometryTw(240, 840, 300, 300);
    imgNuovo->setPixmap(toolIcon(ToolIcon::NewSheet, imgNuovo->size()));
    imgNuovo->setToolTip(QStringLiteral(" Nuovo "));
    imgNuovo->setCursor(Qt::PointingHandCursor);

    imgCopia = new PictureButton(picContainer, PictureButton::Press::None);
    imgCopia->setObjectName(QStringLiteral("imgCopia"));
    imgCopia->setDesignGeometryTw(6120, 840, 300, 300);
    imgCopia->setPixmap(toolIcon(ToolIcon::Copy, imgCopia->size()));
    imgCopia->setToolTip(QStringLiteral(" Copia "));
    imgCopia->setCursor(Qt::PointingHandCursor);

    box = new QLineEdit(picContainer);
    box->setObjectName(setup_.boxName);
    box->setMaxLength(setup_.maxTyped);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(designFont(QStringLiteral("Courier New"), 27.75, setup_.boldBox));
    box->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    placeTw(box, 240, 1200, 6180, 780);

    checkButton = toolButton(picContainer, setup_.buttonName, QString(),
                             toolIcon(ToolIcon::Check, QSize(tw(480), tw(480))), QStringLiteral(" Controlla "));
    placeTw(checkButton, 2790, 2100, 1080, 660);
    checkButton->setEnabled(false);

    auto *cmdGuida = toolButton(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                                toolIcon(ToolIcon::Help, QSize(tw(300), tw(300))), QStringLiteral(" Guida "));
    placeTw(cmdGuida, 3780, 3120, 1380, 600);
    auto *cmdChiudi = toolButton(this, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
                                 toolIcon(ToolIcon::Close, QSize(tw(300), tw(300))), QStringLiteral(" Chiudi "));
    placeTw(cmdChiudi, 5280, 3120, 1380, 600);

    filterTypedCharacters(box, setup_.keyRule);
    if (setup_.pasteRule)
        holdEditsToRule(box, setup_.pasteRule, setup_.pasteRefused);
    selectAllOnFocus(box);
    onEnter(box, [this] { runCheck(); });
    connect(box, &QLineEdit::textChanged, this, &CheckWindow::textChanged);
    connect(checkButton, &QPushButton::clicked, this, &CheckWindow::runCheck);
    connect(imgLogo, &PictureButton::clicked, this, [this] {
        if (checkButton->isEnabled())
            runCheck();
    });
    connect(imgNuovo, setup_.imagesActOnClick ? &PictureButton::clicked : &PictureButton::released, this, [this] {
        box->clear();
        box->setFocus();
    });
    connect(imgCopia, setup_.imagesActOnClick ? &PictureButton::clicked : &PictureButton::released, this,
            [this] { copyWithMessages(trimBlanks(box->text()), setup_.copy); });
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdGuida, &QPushButton::clicked, this, [this] { showHelpTopic(setup_.help); });
}

void CheckWindow::textChanged(const QString &text)
{
    checkButton->setEnabled(!trimBlanks(text).isEmpty());
    if (setup_.maskForbidden && hasForbiddenCharacter(text)) {
        const QString masked = maskForbiddenCharacters(text);
        if (masked != text) {
            // Writing back an unchanged text would only start this again.
            QSignalBlocker quiet(box);
            const bool modified = box->isModified();
            box->setText(masked);
            box->setModified(modified);
        }
        box->setCursorPosition(int(box->text().size()));
    }
}

void CheckWindow::runCheck()
{
    setup_.check(box);
    box->setFocus();
}

namespace {

std::optional<QChar> digitsOnly(QChar c, MsgIcon icon, const QString &text)
{
    if (c == u'\b' || (c >= u'0' && c <= u'9'))
        return c;
    services().message(QStringLiteral("Attenzione"), text, icon);
    return std::nullopt;
}

bool allDigits(const QString &t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

QWidget *makeTaxCodeCheckWindow()
{
    CheckWindowSetup s;
    s.windowName = windowname::taxCodeCheck();
    s.caption = QStringLiteral("Controllo codice fiscale");
    s.rule = ToolWindow::Return::Never;
    s.boxName = QStringLiteral("txtCarta");
    s.buttonName = QStringLiteral("cmdCheckCard");
    s.infoName = QStringLiteral("lblInfo");
    s.infoText = QStringLiteral("Inserire il numero di codice fiscale e premere il pulsante di controllo.");
    s.logo = int(ToolIcon::TaxCode);
    s.keyRule = [](QChar c) -> std::optional<QChar> {
        if (c >= u'a' && c <= u'z')
            return c.toUpper();
        return c;
    };
    s.maskForbidden = true;
    s.check = [](QLineEdit *box) {
        const QString t = box->text();
        if (trimBlanks(t).size() < 16) {
            services().message(QStringLiteral("Attenzione"),
                               QStringLiteral("Il codice fiscale deve essere costituito da 16 caratteri."),
                               MsgIcon::Exclamation);
            return;
        }
        const QString title = QStringLiteral("Risultato controllo codice fiscale");
        // A right check character does not make a code of characters no
        // code can hold in their places.
        if (taxCodePlacesHold(t) && taxCodeCheckMatches(t))
            services().message(title, QStringLiteral("Codice fiscale CORRETTO."), MsgIcon::Information);
        else
            services().message(title, QStringLiteral("Codice fiscale SBAGLIATO !"), MsgIcon::Critical);
    };
    s.copy = {
        QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di codice fiscale corrente."),
        QStringLiteral("Attenzione: Operazione non applicabile"),
        QStringLiteral("Il numero di codice fiscale corrente è stato copiato negli Appunti di Windows con successo.")};
    s.help = taxCodeHelpTopic();
    return new CheckWindow(s);
}

QWidget *makeVatCheckWindow()
{
    CheckWindowSetup s;
    s.windowName = windowname::vatCheck();
    s.caption = QStringLiteral("Controllo partita IVA");
    s.boxName = QStringLiteral("txtIva");
    s.maxTyped = 11;
    s.boldBox = true;
    s.imagesActOnClick = true;
    s.buttonName = QStringLiteral("cmdCalcolaIva");
    s.infoName = QStringLiteral("lblInstruct");
    s.infoText = QStringLiteral("Inserire il numero di partita IVA e premere il pulsante di controllo.");
    s.logo = int(ToolIcon::Vat);
    const QString refusal = QStringLiteral("Digitare solo caratteri numerici.");
    s.keyRule = [refusal](QChar c) { return digitsOnly(c, MsgIcon::Exclamation, refusal); };
    s.pasteRule = allDigits;
    s.pasteRefused = [refusal] { services().message(QStringLiteral("Attenzione"), refusal, MsgIcon::Exclamation); };
    s.check = [](QLineEdit *box) {
        const QString t = box->text();
        const QString warn = QStringLiteral("Attenzione");
        if (trimBlanks(t).isEmpty()) {
            services().message(warn, QStringLiteral("Non è stato specificato alcun valore."), MsgIcon::Exclamation);
            return;
        }
        if (trimBlanks(t).size() < 11) {
            services().message(warn, QStringLiteral("Il numero di partita IVA deve essere costituito da 11 cifre."),
                               MsgIcon::Exclamation);
            return;
        }
        const QString title = QStringLiteral("Risultato controllo partita IVA");
        const VatVerdict v = verifyVatNumber(t);
        if (v.kind == VatVerdict::WrongCheckDigit) {
            services().message(title, QStringLiteral("ATTENZIONE: Numero di partita IVA SBAGLIATO!"),
                               MsgIcon::Exclamation);
            return;
        }
        box->setText(trimBlanks(t));
        if (v.kind == VatVerdict::UnknownOffice)
            services().message(title, QStringLiteral("ATTENZIONE: Numero di partita IVA SBAGLIATO !"),
                               MsgIcon::Exclamation);
        else
            services().message(title,
                               QStringLiteral("Il numero di partita IVA è ESATTO. E' stato rilasciato dall'Ufficio di ")
                                   + v.office + u'.',
                               MsgIcon::Information);
    };
    s.copy = {
        QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di partita IVA corrente."),
        QStringLiteral("Attenzione: Operazione non applicabile"),
        QStringLiteral("Il numero di partita IVA corrente è stato copiato negli Appunti di Windows con successo.")};
    s.help = vatHelpTopic();
    return new CheckWindow(s);
}

QWidget *makeCardCheckWindow()
{
    CheckWindowSetup s;
    s.windowName = windowname::cardCheck();
    s.caption = QStringLiteral("Controllo carta di credito");
    s.boxName = QStringLiteral("txtCarta");
    s.buttonName = QStringLiteral("cmdCheckCard");
    s.infoName = QStringLiteral("lblInfo");
    s.infoText = QStringLiteral("Inserire il numero della carta di credito e premere il pulsante di controllo.");
    s.logo = int(ToolIcon::Card);
    const QString refusal = QStringLiteral(
        "Inserire il numero della carta di credito digitando solo caratteri numerici senza spazi o trattini.");
    s.keyRule = [refusal](QChar c) { return digitsOnly(c, MsgIcon::Information, refusal); };
    s.pasteRule = allDigits;
    s.pasteRefused = [refusal] { services().message(QStringLiteral("Attenzione"), refusal, MsgIcon::Information); };
    s.check = [](QLineEdit *box) {
        const QString t = box->text();
        if (trimBlanks(t).isEmpty()) {
            services().message(
                QStringLiteral("Convalida non eseguibile"),
                QStringLiteral(
                    "ATTENZIONE: Inserire un numero di carta di credito prima di premere il pulsante di convalida."),
                MsgIcon::Exclamation);
            return;
        }
        const QString title = QStringLiteral("Risultato controllo carta di credito");
        if (!passesLuhnCheck(t)) {
            services().message(title, QStringLiteral("ATTENZIONE: Numero di carta di credito NON valido."),
                               MsgIcon::Exclamation);
            return;
        }
        const QString type = detectCardType(t);
        if (type == QStringLiteral("sconosciuto"))
            services().message(title, QStringLiteral("ATTENZIONE: Tipo di carta di credito sconosciuto."),
                               MsgIcon::Exclamation);
        else
            services().message(title,
                               QStringLiteral("NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo ") + type + u'.',
                               MsgIcon::Information);
    };
    s.copy = {
        QStringLiteral("Impossibile copiare negli Appunti di Windows. Nessun numero di carta di credito corrente."),
        QStringLiteral("Attenzione: Operazione non applicabile"),
        QStringLiteral(
            "Il numero di carta di credito corrente è stato copiato negli Appunti di Windows con successo.")};
    s.help = cardHelpTopic();
    return new CheckWindow(s);
}

} // namespace zp
