/*
 * Shows two mirrored panes, euro to lire and lire to euro, built by the same steps from a Pane
 * description. The box's filters let in digits and one comma, and Enter or the pane's button calls
 * convert, which takes the arithmetic and the verdict from tools/euro.h. The result label doubles
 * as state: while it shows its placeholder there is no conversion to copy, and a change of the
 * amount puts the placeholder back.
 */
#include "tools/eurowindow.h"

#include "platform/entryrule.h"
#include "platform/services.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"
#include "tools/euro.h"
#include "tools/toolhelp.h"

#include <QFrame>
#include <QPushButton>

namespace zp {

namespace {

// These texts are compared with the label's text to tell whether there is a result, so they must
// never equal a real one.
const QString kLirePlaceholder = QStringLiteral("Risultato in Lire");
const QString kEuroPlaceholder = QStringLiteral("Risultato in Euro");

// Looser than what the conversion accepts, because the text is also judged while it is unfinished:
// "" and "," both pass. A lone "," then converts as zero.
bool isAmountText(const QString &t)
{
    int commas = 0;
    for (QChar c : t) {
        if (c == u',')
            ++commas;
        else if (c < u'0' || c > u'9')
            return false;
    }
    return commas <= 1;
}

// The pane's picture button under the box: "Nuovo" or "Copia".
PictureButton *paneIcon(QFrame *pane, const QString &name, Picture kind, int x, const QString &tip)
{
    return iconButton(pane, name, kind, x, 1320, 360, 360, tip);
}

// The box takes digits and one comma, typed or pasted; anything else is
// refused with its message.
void holdToAmounts(QLineEdit *box, bool toLire)
{
    addFocusHighlight(box, box->palette().color(QPalette::Base));
    // The message names the currency typed in the box, not the one converted to, so the pane that
    // gives lire speaks of euro.
    const QString decimals = QStringLiteral("Utilizzare la virgola (e NON il punto) per esprimere i centesimi di %1.")
                                 .arg(toLire ? QStringLiteral("euro") : QStringLiteral("lire"));
    filterTypedCharacters(box, [box, decimals](QChar c) -> std::optional<QChar> {
        // The point is tested first to get its own advice; further down it would only bring the
        // general message about digits.
        if (c == u'.') {
            services().message(QStringLiteral("Attenzione:"), decimals, MsgIcon::Exclamation);
            return std::nullopt;
        }
        if (c == u',' && box->text().contains(u',')) {
            services().message(QStringLiteral("Attenzione:"), QStringLiteral("La virgola è già stata utilizzata."),
                               MsgIcon::Exclamation);
            return std::nullopt;
        }
        if (c == u',' || c == u'\b' || (c >= u'0' && c <= u'9'))
            return c;
        services().message(QStringLiteral("Attenzione: Dati non validi"),
                           QStringLiteral("Digitare solo caratteri numerici."), MsgIcon::Information);
        return std::nullopt;
    });
    // Typed characters were already judged one by one above; this holds the text as a whole, which
    // is what a paste changes.
    holdEditsToRule(box, isAmountText, [] {
        services().message(QStringLiteral("Attenzione: Dati non validi"),
                           QStringLiteral("Digitare solo caratteri numerici."), MsgIcon::Information);
    });
}

} // namespace

// The constructor fills this by position, and most members are strings, so swapping two of them
// would still compile and put names or texts on the wrong widgets. unitText is the currency typed
// in, currency the one converted to.
struct EuroWindow::Pane {
    bool toLire;
    QString pane, prompt, promptText, box, unit, unitText, button, buttonText, result, placeholder, clear, copy,
        currency;
    QColor resultColour;
};

// What a pane's steps hand to its connections.
struct EuroWindow::PaneControls {
    QLineEdit *box = nullptr;
    PictureButton *clear = nullptr;
    QPushButton *button = nullptr;
    PictureButton *copy = nullptr;
    QLabel *result = nullptr;
};

EuroWindow::EuroWindow(QWidget *parent)
    : ToolWindow(QStringLiteral("Euroconvertitore"), Return::ByKeep, parent)
{
    setObjectName(windowname::euro());
    setFixedSize(tw(8100), tw(4440));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, bgr(0xC0C0C0));
    setPalette(pal);
    setAutoFillBackground(true);

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("picCornice"));
    frame->setFrameShape(QFrame::Box);
    placeTw(frame, 120, 120, 7860, 3360);

    // The panes are children of the window, so their left edges count from it. The first runs from
    // 240 to 240 + 3720 = 3960, the second from 4140 to 7860, which leaves 120 to the frame's
    // edges at 120 and 7980. They are created after the frame and therefore lie on top of it.
    const PaneControls toLire =
        buildPane({true, "picToLire", "lblDo02", "Immettere la somma in Euro che si vuole convertire in Lire.", "Text1",
                   "lblEuro", "Euro", "Command1", "Converti in Lire", "Label1", kLirePlaceholder, "imgNewLire",
                   "imgCopyLire", "Lire", QColor(0, 0, 0xC0)},
                  240);
    const PaneControls toEuro =
        buildPane({false, "picToEuro", "lblDo01", "Immettere la somma in Lire che si vuole convertire in Euro.",
                   "Text2", "lblLire", "Lire", "Command2", "Converti in Euro", "Label2", kEuroPlaceholder, "imgNewEuro",
                   "imgCopyEuro", "Euro", QColor(0x80, 0, 0)},
                  4140);
    // The names cross over: the pane that converts to lire holds the euro amount and the lire
    // result. convert relies on this pairing.
    euroAmount_ = toLire.box;
    lireResult_ = toLire.result;
    lireAmount_ = toEuro.box;
    euroResult_ = toEuro.result;

    auto *cmdGuida = toolButton(this, QStringLiteral("cmdGuida"), QString(),
                                picture(Picture::ToolHelp, QSize(tw(420), tw(420))), QStringLiteral(" Guida "));
    placeTw(cmdGuida, 6180, 3660, 780, 600);
    auto *cmdChiudi = toolButton(this, QStringLiteral("cmdChiudi"), QString(),
                                 picture(Picture::ToolClose, QSize(tw(420), tw(420))), QStringLiteral(" Chiudi "));
    placeTw(cmdChiudi, 7080, 3660, 780, 600);
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdGuida, &QPushButton::clicked, this, [] { showHelpTopic(euroHelpTopic()); });
}

// One pane: the prompt, the amount, "Nuovo", the conversion, "Copia" and
// the result.
EuroWindow::PaneControls EuroWindow::buildPane(const Pane &p, int left)
{
    QFrame *pane = buildPaneFrame(p, left);
    PaneControls c;
    c.box = buildAmountBox(pane, p);
    c.clear = paneIcon(pane, p.clear, Picture::ToolNewSheet, 240, QStringLiteral(" Nuovo "));
    c.button = toolButton(pane, p.button, p.buttonText, QPixmap());
    placeTw(c.button, 720, 1260, 2160, 480);
    c.copy = paneIcon(pane, p.copy, Picture::ToolCopy, 3000, QStringLiteral(" Copia "));
    c.result = buildResult(pane, p);
    // The filters and connections come last, since connectPane needs the box, the icons, the
    // button and the result label to exist.
    holdToAmounts(c.box, p.toLire);
    connectPane(p, c);
    return c;
}

// The sunken pane and its prompt.
QFrame *EuroWindow::buildPaneFrame(const Pane &p, int left)
{
    auto *pane = new QFrame(this);
    pane->setObjectName(p.pane);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    placeTw(pane, left, 240, 3720, 3120);

    auto *prompt = new QLabel(p.promptText, pane);
    prompt->setObjectName(p.prompt);
    prompt->setWordWrap(true);
    placeTw(prompt, 120, 120, 3480, 480);
    return pane;
}

// The amount's box and its currency beside it.
QLineEdit *EuroWindow::buildAmountBox(QFrame *pane, const Pane &p)
{
    auto *box = new QLineEdit(pane);
    setBoxKind(box, BoxKind::Digits);
    box->setObjectName(p.box);
    box->setFont(designFont(Face::TimesNewRoman, 12));
    placeTw(box, 240, 720, 2520, 390);
    auto *unit = new QLabel(p.unitText, pane);
    unit->setObjectName(p.unit);
    placeTw(unit, 2880, 780, 720, 300);
    return box;
}

// The result, bold in the pane's colour on white, the placeholder until a
// conversion.
QLabel *EuroWindow::buildResult(QFrame *pane, const Pane &p)
{
    auto *result = new QLabel(p.placeholder, pane);
    result->setObjectName(p.result);
    result->setAlignment(Qt::AlignCenter);
    // A child label paints its Window colour only with this set; without it the white below would
    // not show.
    result->setAutoFillBackground(true);
    QPalette rp = result->palette();
    rp.setColor(QPalette::Window, Qt::white);
    rp.setColor(QPalette::WindowText, p.resultColour);
    result->setPalette(rp);
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    result->setFrameShape(QFrame::Box);
    placeTw(result, 240, 1920, 3240, 480);
    return result;
}

// Enter and the button convert; a new amount puts the placeholder back;
// the icons clear the pane and copy its result.
void EuroWindow::connectPane(const Pane &p, const PaneControls &c)
{
    // The lambdas outlive this call, while p is a temporary of the constructor and c a local of
    // buildPane. They therefore capture copies of the pointers and texts, never p or c.
    QLineEdit *box = c.box;
    QLabel *result = c.result;
    const bool toLire = p.toLire;
    const QString placeholder = p.placeholder;
    onEnter(box, [this, toLire] { convert(toLire); });
    connect(c.button, &QPushButton::clicked, this, [this, toLire] { convert(toLire); });
    // Keeps a result from standing beside an amount it was not computed from. The label is the
    // context object, so the connection ends with it.
    connect(box, &QLineEdit::textChanged, result, [result, placeholder] {
        if (result->text() != placeholder)
            result->setText(placeholder);
    });
    connect(c.clear, &PictureButton::released, box, [box, result, placeholder] {
        box->clear();
        result->setText(placeholder);
        box->setFocus();
    });
    const CopyMessages messages{
        QStringLiteral("Impossibile copiare negli Appunti. Nessuna conversione in %1 corrente.").arg(p.currency),
        QStringLiteral("Attenzione: Operazione non applicabile"),
        QStringLiteral("Il risultato della conversione in %1 è stato copiato negli Appunti con successo.")
            .arg(p.currency)};
    // The placeholder is passed on as an empty text, so that it is never copied as if it were a
    // result. A real result is copied with its unit, as in "0,52 euro".
    connect(c.copy, &PictureButton::released, this, [result, placeholder, messages] {
        copyWithMessages(result->text() == placeholder ? QString() : result->text(), messages);
    });
}

// Only Done writes to the result label. The other outcomes explain themselves in a message and
// return the focus to the box, so the amount can be corrected at once.
void EuroWindow::convert(bool toLire)
{
    QLineEdit *box = toLire ? euroAmount_ : lireAmount_;
    const Conversion c = toLire ? convertEuroText(box->text()) : convertLireText(box->text());
    const QString title = QStringLiteral("Attenzione: Valore non valido");
    switch (c.kind) {
    case Conversion::Empty:
        // The currency named is the one the box expects, hence Euro in the pane that converts to
        // lire.
        services().message(
            title,
            QStringLiteral(
                "E' necessario immettere un valore in %1 nella casella di testo prima di premere questo pulsante.")
                .arg(toLire ? QStringLiteral("Euro") : QStringLiteral("Lire")),
            MsgIcon::Information);
        box->setFocus();
        return;
    case Conversion::TooLarge:
        services().message(title, QStringLiteral("Il valore immesso non può essere superiore a 922337203685000."),
                           MsgIcon::Information);
        box->setFocus();
        return;
    case Conversion::Negative:
        services().message(title, QStringLiteral("Il valore immesso non può essere inferiore a 0."),
                           MsgIcon::Information);
        box->setFocus();
        return;
    case Conversion::Done:
        (toLire ? lireResult_ : euroResult_)->setText(c.result);
        return;
    }
}

} // namespace zp
