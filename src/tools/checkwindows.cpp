/*
 * Builds one fixed-size window around a single number box from a CheckWindowSetup, and fills three
 * such setups: tax code, VAT number and payment card. The constructor creates the widgets first
 * and connects them last, because the filters and signals need the widget pointers. Typed
 * characters pass through keyRule, edits are held to pasteRule where there is one, and textChanged
 * keeps the button's state and masks the text. The button, the logo and Enter all end in runCheck,
 * which hands the box to the setup's check hook. The hooks judge the number with the functions of
 * tools/checks.h and report through services().message.
 */
#include "tools/checkwindows.h"

#include "platform/entryrule.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/checks.h"
#include "tools/toolhelp.h"

#include <QFrame>
#include <QSignalBlocker>

namespace zp {

CheckWindow::CheckWindow(CheckWindowSetup setup, QWidget *parent)
    : ToolWindow(setup.caption, setup.rule, parent)
    , setup_(std::move(setup))
{
    // The body reads setup_, because setup has been moved from by now. The base class could still
    // take its caption and rule from setup, since a base is initialised before the members.
    setObjectName(setup_.windowName);
    setFixedSize(tw(6900), tw(3900));
    QFrame *panel = buildPanel();
    buildIcons(panel);
    buildBox(panel);
    buildCommands(panel);
    holdBoxToRules();
    connectControls();
}

// The raised panel and the instruction at its top.
QFrame *CheckWindow::buildPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("picContainer"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    placeTw(panel, 120, 120, 6660, 2880);

    // The text starts at 840 to stay clear of the logo, which ends at 120 + 600 = 720.
    auto *info = new QLabel(setup_.infoText, panel);
    info->setObjectName(setup_.infoName);
    info->setFont(designFont(Face::Verdana, 8.25));
    info->setWordWrap(true);
    placeTw(info, 840, 120, 5700, 480);
    return panel;
}

// The check's logo, "Nuovo" and "Copia".
void CheckWindow::buildIcons(QFrame *panel)
{
    logo_ = iconButton(panel, QStringLiteral("imgLogo"), setup_.logo, 120, 120, 600, 600);
    clear_ = iconButton(panel, QStringLiteral("imgNuovo"), Picture::ToolNewSheet, 240, 840, 300, 300,
                        QStringLiteral(" Nuovo "));
    copy_ = iconButton(panel, QStringLiteral("imgCopia"), Picture::ToolCopy, 6120, 840, 300, 300,
                       QStringLiteral(" Copia "));
}

// The number in large white type on black.
void CheckWindow::buildBox(QFrame *panel)
{
    box_ = new QLineEdit(panel);
    setBoxKind(box_, BoxKind::Digits);
    box_->setObjectName(setup_.boxName);
    // Qt holds the text to this length, so a check sees at most 16 characters, or 11 for a VAT
    // number, blanks included. The checks' length tests count on it.
    box_->setMaxLength(setup_.maxTyped);
    box_->setAlignment(Qt::AlignCenter);
    box_->setFont(designFont(Face::CourierNew, 27.75, setup_.boldBox));
    box_->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; }"));
    placeTw(box_, 240, 1200, 6180, 780);
}

// The check button, disabled until there is a number, then help and close
// under the panel.
void CheckWindow::buildCommands(QFrame *panel)
{
    checkButton_ = toolButton(panel, setup_.buttonName, QString(), picture(Picture::ToolCheck, QSize(tw(480), tw(480))),
                              QStringLiteral(" Controlla "));
    // 2790 + 1080 / 2 = 3330, half of the panel's 6660, so the button stands in the middle; a new
    // width needs a new left edge.
    placeTw(checkButton_, 2790, 2100, 1080, 660);
    // A new box sends no textChanged, so the first state is set by hand; from then on textChanged
    // keeps it.
    checkButton_->setEnabled(false);

    // Help and close are children of the window, not of the panel, so their places count from the
    // window's corner: the panel ends at 120 + 2880 = 3000 and they start at 3120.
    help_ = toolButton(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                       picture(Picture::ToolHelp, QSize(tw(300), tw(300))), QStringLiteral(" Guida "));
    placeTw(help_, 3780, 3120, 1380, 600);
    close_ = toolButton(this, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
                        picture(Picture::ToolClose, QSize(tw(300), tw(300))), QStringLiteral(" Chiudi "));
    placeTw(close_, 5280, 3120, 1380, 600);
}

// What the box takes, typed or pasted, and Enter running the check.
void CheckWindow::holdBoxToRules()
{
    // A key rule answers with the character to enter, which may differ from the typed one, or with
    // nothing to refuse it.
    filterTypedCharacters(box_, setup_.keyRule);
    // The tax-code setup leaves pasteRule null, and an empty std::function tests false, so no hold
    // is placed on its edits. Its pasted text is dealt with by the masking in textChanged.
    if (setup_.pasteRule)
        holdEditsToRule(box_, setup_.pasteRule, setup_.pasteRefused);
    selectAllOnFocus(box_);
    // Enter does not look at the button's state, so it can start a check on an empty box. That is
    // why the check hooks test for empty or short text themselves.
    onEnter(box_, [this] { runCheck(); });
}

// The button and the logo check; the icons clear and copy the number.
void CheckWindow::connectControls()
{
    connect(box_, &QLineEdit::textChanged, this, &CheckWindow::textChanged);
    connect(checkButton_, &QPushButton::clicked, this, &CheckWindow::runCheck);
    // The logo is not disabled along with the check button, so it asks for the button's state at
    // the click and does nothing while there is no number.
    connect(logo_, &PictureButton::clicked, this, [this] {
        if (checkButton_->isEnabled())
            runCheck();
    });
    // The signal is picked once, as a member pointer, and serves both icons. Only the VAT setup
    // asks for clicked.
    const auto iconAction = setup_.imagesActOnClick ? &PictureButton::clicked : &PictureButton::released;
    connect(clear_, iconAction, this, [this] {
        // Clearing a box that held text sends textChanged, which disables the check button again.
        box_->clear();
        box_->setFocus();
    });
    connect(copy_, iconAction, this, [this] { copyWithMessages(trimBlanks(box_->text()), setup_.copy); });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
    connect(help_, &QPushButton::clicked, this, [this] { showHelpTopic(setup_.help); });
}

// Runs after a change of the text, typed, pasted or set by code. The button follows the trimmed
// text, so a box with nothing but blanks leaves it disabled. With maskForbidden set, forbidden
// characters are then replaced in the box itself.
void CheckWindow::textChanged(const QString &text)
{
    checkButton_->setEnabled(!trimBlanks(text).isEmpty());
    if (setup_.maskForbidden && hasForbiddenCharacter(text)) {
        const QString masked = maskForbiddenCharacters(text);
        // '*' counts as forbidden too, so a text masked earlier comes in here again at the next
        // change. It masks to itself, is not written back, and only the cursor moves to the end.
        if (masked != text) {
            // Writing back an unchanged text would only start this again.
            QSignalBlocker quiet(box_);
            // QLineEdit::setText resets the modified flag, which would make the user's own typing
            // look like text set by the program, so the flag is saved and put back.
            const bool modified = box_->isModified();
            box_->setText(masked);
            box_->setModified(modified);
        }
        box_->setCursorPosition(int(box_->text().size()));
    }
}

// The hook gets the box and not just its text, because the VAT check also writes to it.
// setup_.check must be set, since calling an empty std::function throws. The focus returns to the
// box after the hook's message, ready for a correction.
void CheckWindow::runCheck()
{
    setup_.check(box_);
    box_->setFocus();
}

namespace {

// Key rule shared by the VAT and card windows, which pass their own icon and text. '7' comes back
// unchanged, while '-' brings the message and yields nothing. Backspace must pass, or it would be
// refused with the same message.
std::optional<QChar> digitsOnly(QChar c, MsgIcon icon, const QString &text)
{
    if (c == u'\b' || (c >= u'0' && c <= u'9'))
        return c;
    services().message(QStringLiteral("Attenzione"), text, icon);
    return std::nullopt;
}

// Paste rule matching digitsOnly. Blanks and signs fail, and so do digits of other scripts, which
// QChar::isDigit would accept. An empty text passes, so an emptied box satisfies the rule.
bool allDigits(const QString &t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

// Sets no pasteRule and keeps the default limit of 16 characters. The window is created without a
// parent, so no Qt parent will delete it.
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
    s.logo = Picture::ToolTaxCode;
    // Refuses nothing: a to z become capitals and the rest, backspace included, passes as typed.
    // Forbidden characters are caught afterwards by the masking. Pasted text does not go through
    // here and may keep small letters, which the checks upper-case for themselves.
    s.keyRule = [](QChar c) -> std::optional<QChar> {
        if (c >= u'a' && c <= u'z')
            return c.toUpper();
        return c;
    };
    s.maskForbidden = true;
    s.check = [](QLineEdit *box) {
        const QString t = box->text();
        // The box holds at most 16 characters, so a trimmed size of 16 means nothing was trimmed,
        // and t can go to the checks as it is.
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
    // In order: the text shown when there is nothing to copy, that message's title, and the text
    // shown after a copy.
    s.copy = {QStringLiteral("Impossibile copiare negli Appunti. Nessun numero di codice fiscale corrente."),
              QStringLiteral("Attenzione: Operazione non applicabile"),
              QStringLiteral("Il numero di codice fiscale corrente è stato copiato negli Appunti con successo.")};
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
    s.logo = Picture::ToolVat;
    // The hooks capture this text by value because they are called long after this function has
    // returned.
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
        // Reached with 1 to 10 characters. The check button is already enabled from the first one,
        // so an unfinished number is caught here and not by the button.
        if (trimBlanks(t).size() < 11) {
            services().message(warn, QStringLiteral("Il numero di partita IVA deve essere costituito da 11 cifre."),
                               MsgIcon::Exclamation);
            return;
        }
        const QString title = QStringLiteral("Risultato controllo partita IVA");
        const VatVerdict v = verifyVatNumber(t);
        // The check digit is judged before the office, and a wrong one ends the check with the box
        // untouched. An unknown office is reported as a wrong number too, in a text that differs
        // only by the blank before the exclamation mark.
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
    s.copy = {QStringLiteral("Impossibile copiare negli Appunti. Nessun numero di partita IVA corrente."),
              QStringLiteral("Attenzione: Operazione non applicabile"),
              QStringLiteral("Il numero di partita IVA corrente è stato copiato negli Appunti con successo.")};
    s.help = vatHelpTopic();
    return new CheckWindow(s);
}

// Takes digits only, like the VAT window, but refuses with the Information icon and keeps the
// default limit of 16 characters.
QWidget *makeCardCheckWindow()
{
    CheckWindowSetup s;
    s.windowName = windowname::cardCheck();
    s.caption = QStringLiteral("Controllo carta di credito");
    s.boxName = QStringLiteral("txtCarta");
    s.buttonName = QStringLiteral("cmdCheckCard");
    s.infoName = QStringLiteral("lblInfo");
    s.infoText = QStringLiteral("Inserire il numero della carta di credito e premere il pulsante di controllo.");
    s.logo = Picture::ToolCard;
    const QString refusal = QStringLiteral(
        "Inserire il numero della carta di credito digitando solo caratteri numerici senza spazi o trattini.");
    s.keyRule = [refusal](QChar c) { return digitsOnly(c, MsgIcon::Information, refusal); };
    s.pasteRule = allDigits;
    s.pasteRefused = [refusal] { services().message(QStringLiteral("Attenzione"), refusal, MsgIcon::Information); };
    s.check = [](QLineEdit *box) {
        const QString t = box->text();
        // Only an empty text is stopped here, as there is no single right length for a card. A
        // short number goes on to the modulus-10 test, which it may pass: 18 gives 8 + 2 * 1 = 10.
        // The length is then judged by detectCardType.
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
        // This word is how detectCardType reports a failure. The two spellings must stay equal, or
        // an unknown card would be announced as valid with this word as its type.
        if (type == QStringLiteral("sconosciuto"))
            services().message(title, QStringLiteral("ATTENZIONE: Tipo di carta di credito sconosciuto."),
                               MsgIcon::Exclamation);
        else
            services().message(title,
                               QStringLiteral("NUMERO VALIDO.\r\n\r\nLa carta di credito è del tipo ") + type + u'.',
                               MsgIcon::Information);
    };
    s.copy = {QStringLiteral("Impossibile copiare negli Appunti. Nessun numero di carta di credito corrente."),
              QStringLiteral("Attenzione: Operazione non applicabile"),
              QStringLiteral("Il numero di carta di credito corrente è stato copiato negli Appunti con successo.")};
    s.help = cardHelpTopic();
    return new CheckWindow(s);
}

} // namespace zp
