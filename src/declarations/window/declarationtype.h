#pragma once
// One declaration type as data: everything a DeclarationWindow needs to
// build its sheet, wire its keys and options, test its required fields and
// print its two pages. The catalogue holds one of these per type; the
// window holds no per-type code.
#include "declarations/engine/script.h"
#include "declarations/window/wording.h"
#include "import/importwrites.h"
#include "toolkit/fonts.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp {

// The page that every type's sheet starts on.
inline QString firstPage()
{
    return QStringLiteral("Picture1");
}

enum class FieldKind {
    Line,      // single-line box
    MultiLine, // multi-line box: Enter adds a line, Tab leaves it
    Combo,     // editable drop-down: its text is its value
    Check,     // check box read by the pages
};

struct FieldSpec {
    QString name;
    FieldKind kind = FieldKind::Line;
    QRect place; // twips, on its page
    QString page = firstPage();
    QString hint;       // small caption in parentheses under the box
    QString hintName;   // the hint label's name, where the sheet names it
    bool guide = true;  // dotted guide under a single-line box
    QString guideEnd;   // text that ends the guide ("," or ".")
    QString guideName;  // the guide label's name, where the sheet names it
    int typedLimit = 0; // characters the user may type; 0: no limit
    bool capitalsWhileTyping = false;
    bool sigla = false;                  // a province's sigla, taken whole or refused
    QString text;                        // at opening (a check box's caption)
    QStringList items;                   // a combo's list at opening
    bool checked = false;                // a check box at opening
    bool bordered = false;               // the sheet's boxes are borderless
    Qt::Alignment align = Qt::AlignLeft; // a single-line box's text
    QString fontFamily = faceName(Face::TimesNewRoman);
    double fontPt = 12;
    QColor colour;     // text colour; invalid: black
    QString container; // an option group's frame it stands in; "": its page
};

enum class LabelStyle {
    Wording, // the sheet's wording between the boxes
    Title,   // lblTitolo
    Law,     // the law reference under the title
    Heading, // "DICHIARA"
    Hint,    // "(cognome)" under a box
    Guide,   // the dotted guide under a box
};

// A font and colour of a label's own, over those of its style: what is
// left unset keeps the style's.
struct TextLook {
    QString family;
    double pt = 0; // 0: the style's size
    std::optional<bool> bold;
    QColor colour; // invalid: the style's colour
    std::optional<bool> underline;
};

struct LabelSpec {
    QString name; // may be empty for fixed punctuation
    QString text;
    QRect place; // twips; width/height 0: sized to the text
    QString page = firstPage();
    LabelStyle style = LabelStyle::Wording;
    bool wrap = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    TextLook look;
};

struct RuleSpec {
    QString page = firstPage();
    QPoint from, to; // twips
    QColor colour{0, 0, 255};
};

// A rectangle outline drawn on a sheet page, framing a group of rows.
struct RectangleSpec {
    QString page = firstPage();
    QRect place; // twips
    QColor colour{0, 0, 0};
};

// A picture on the sheet that only shows (the child's arrow).
struct PictureSpec {
    QString name;
    QString page = firstPage();
    QRect place;
    QString container; // an option group's container, or "" for the page
};

// Old word -> new word.
using WordTable = QList<QPair<QString, QString>>;

// One option of a group, and what choosing it writes.
struct OptionSpec {
    QString name;
    QString caption;
    QPoint place;                               // twips, in the group's container
    QList<QPair<QString, QString>> captions;    // label -> caption, written in order
    QList<QPair<QString, QStringList>> lists{}; // combo -> list refilled, its text kept
    // combo -> its text, as it stood before the click, turned into the new
    // word of the table; a text that matches no old word exactly (case and
    // blanks included) is emptied. Runs after the list refill.
    QList<QPair<QString, WordTable>> translations{};
    // Where the focus goes after the click: unset, the group's; "", nowhere.
    std::optional<QString> focusAfter{};
};

// A group of options (the declarant's sex, a second person's sex). Neither
// option is chosen at opening; the labels keep their design wording until
// one is.
struct OptionGroupSpec {
    QString container; // "frmSesso" (a frame) or "Picture3" (a picture box)
    QString title;     // the frame's caption; "" for a plain box
    QRect place;       // twips, on its page
    QString page = firstPage();
    QList<OptionSpec> options;
    QString focusAfter = QStringLiteral("txtCognome");
};

// A further sheet page and the links that switch to and from it: an arrow
// picture, or a text label when it has a caption.
struct PageLinkSpec {
    QString name;   // the picture or label, e.g. "imgGoUp"
    QString onPage; // where the picture stands
    QPoint place;   // twips
    QString tooltip;
    QString showsPage;
    QString focusAfter;                  // "" sets no focus
    bool onRelease = false;              // acts on release of any button, not on click
    bool forward = true;                 // the picture's arrow
    QString caption;                     // a text link's caption ("" for a picture)
    TextLook look;                       // a text link's font and colour
    int width = 0;                       // a text link's width in twips; 0: sized to its text
    Qt::Alignment align = Qt::AlignLeft; // a text link's caption within that width
};

// A settings key of the type's own, bound to a box: read into it when the
// window opens, written back from it, trimmed, when it closes.
struct SettingKey {
    QString section;
    QString key;
    QString box;
};

struct HelpTopic;

struct DeclarationType {
    // Identity.
    QString windowName;
    QString listText;
    Wording wording = Wording::certificate();
    QString title;      // lblTitolo, also the printed title
    QString section;    // settings section of the key "Allegato"
    QString callerCode; // written into the import dialog's lblMemory
    // What "Importa Dati" writes into the sheet, in order.
    ImportWrites importWrites;
    // After an import the sheet shows its first page again.
    bool importShowsFirstPage = false;
    HelpTopic (*help)() = nullptr; // the type's own help topic; null: the one every type shows
    bool stampDutyBox = true;      // the desk's chkBollo " Esente da bollo"
    // Read in this order after "Allegato" and the place of writing.
    QList<SettingKey> ownSettings;
    // The own keys by name in the order they are written, after "Allegato"
    // and before the place of writing; empty: the reading order.
    QStringList ownSettingsWriteOrder;

    // The sheet.
    QStringList pages{firstPage()};
    QList<FieldSpec> fields; // in tab order
    QList<LabelSpec> labels;
    QList<RuleSpec> rules;
    QList<RectangleSpec> rectangles;
    QList<PictureSpec> pictures;
    QList<OptionGroupSpec> optionGroups;
    QList<PageLinkSpec> pageLinks;
    // Controls of the type whose mouse moves reset the toolbar captions (and
    // close a pressed close icon) like the sheet does.
    QStringList hoverSurfaces;
    // How far the pressed "Stampa" icon moves right, in twips (down: 20).
    int printIconShiftRight = 20;

    // Keys and commands.
    QList<QPair<QString, QString>> enterNext; // Enter in the first moves to the second
    QStringList clearOrder;
    bool clearShowsFirstPage = false;
    QString focusAfterClear = QStringLiteral("txtCognome");
    QStringList required; // in test order
    // Where Cancel in the insufficient-data box puts the focus, after
    // showing its page; "" leaves the focus and the page as they are.
    QString focusAfterCancel = QStringLiteral("txtCognome");

    // The two printed pages.
    PageScript filled;
    PageScript blank;

    // --- builders, so a catalogue entry reads like its sheet ---
    FieldSpec &field(const QString &name, int x, int y, int w, int h, const QString &hint = QString());
    LabelSpec &label(const QString &name, const QString &text, int x, int y, int w = 0, int h = 0);
    LabelSpec &text(const QString &text, int x, int y) { return label(QString(), text, x, y); }
    void rule(int x1, int y1, int x2, int y2, const QString &page = firstPage());
    RectangleSpec &rectangle(int x, int y, int w, int h, const QString &page = firstPage());
    // The title, the law reference under it and the blue rule.
    void header(int titleX, int titleY, const QString &law, int lawY, int ruleY, bool centred = false);
    // The declarant's sex options in the frame at the top right of the sheet.
    OptionGroupSpec &sexOptions(const QList<QPair<QString, QString>> &masculine,
                                const QList<QPair<QString, QString>> &feminine);
    // The signature rule at the right of the last row, over "(FIRMA)".
    void signature(int y, const QString &page = firstPage());
    // A single-line box for a province: two typed characters, a to z in capitals.
    FieldSpec &provinceField(int x, int y, int w, int h);
    // Enter moves along `order`; with `ring` the last leads to the first.
    void enterChain(const QStringList &order, bool ring = true);
    // Puts the fields in the tab order `order`; fields it does not name
    // follow in the order they were added.
    void tabOrder(const QStringList &order);

    const FieldSpec *findField(const QString &name) const;
    // The topic its help icon shows.
    HelpTopic helpTopic() const;
};

} // namespace zp
