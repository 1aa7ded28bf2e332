#pragma once
// Page scripts: a printed page written as data, one step per row, carried
// out in order by runScript() over the printer device.
//
//   const PageScript filled = {
//       PageSetup(16, Bold),
//       Gap(2),
//       Tab(10, "Dichiarazione sostitutiva di certificazione"),
//       Block("Header", {Font(10, NotBold), Tab(5, law), Line(underscores(96))}),
//       Gap(2),
//       Font(14),
//       Wrap(cat(ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"))),
//       Line(cat(ctl("txtQua"), ", ", ctl("txtOggi"), ".")),
//       Line({"Sede:", tab(50, trim("txtSede"))}),      // two segments, one line
//       Line("solo se").when(ticked("optAltro")),
//       TwoColumns{5, 74}(trim("txtNome1"), trim("txtPrezzo1"))
//           .when(filled("txtNome1") || filled("txtPrezzo1")),
//       EndDoc(),
//   };
//   if (const PrintOutcome o = printScript(filled, window, title); !o)
//       ...nothing printed: show the error, o.error->reason() below it...
//
// Content joins literals and control values. A control's value is read
// when its row runs, untrimmed, through ScriptSource; upper() and trim()
// change it where the page says so.
//
// Every Line, Tab and Place whose text holds a typed value keeps within
// the page's margins (printWithinMargins): where it would pass the right
// margin it goes on on the next line, from its tab column or, without one,
// from the left margin (a Place from its own x); a Wrap keeps to the same
// margin. On a printer whose borders take more of the paper than the
// page's own margins (Printer::rightEdge) a page's own text does the same
// at the printable area's right edge, and typed text at the page's own
// right margin as laid out (Printer::pageRightMargin) or that edge,
// whichever is nearer; there no line, typed or fixed, that goes on leaves
// its last word alone where the line before can spare one. There
// consecutive rows of the page's own text alone on their lines (Lines and
// Tabs of one segment, or Centres), or Lines with an empty line between,
// are one paragraph, which flows to the edge wherever it would break one
// of them; a row that
// ends a sentence ends it and a list's numbered item ("2. ...") begins a
// line of its own. A rule of underscores or of dots gives up length at the
// edge before any line breaks. The rows placed below a Place that took more
// lines move down by as much. A text that fits prints exactly as written.
#include "platform/printsink.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zp {

class Printer;

// What a page reads: the values of the window's controls. A DeclarationWindow
// implements it; tests and non-window callers use MapSource.
class ScriptSource
{
public:
    virtual ~ScriptSource() = default;
    // A text box's text, a label's caption, a combo box's edit text.
    virtual QString text(const QString &control) const = 0;
    // A check box ticked (value not 0) or an option chosen.
    virtual bool ticked(const QString &control) const = 0;
    // Whether the user types the control's text (a text box or a combo),
    // so that it can be of any length; a label's caption is not typed.
    virtual bool typed(const QString &control) const = 0;
};

// A ScriptSource over plain maps; an unknown control reads "" / not ticked.
class MapSource : public ScriptSource
{
public:
    QHash<QString, QString> texts;
    QHash<QString, bool> ticks;
    QSet<QString> captions; // the controls not typed; every other one is
    QString text(const QString &control) const override { return texts.value(control); }
    bool ticked(const QString &control) const override { return ticks.value(control); }
    bool typed(const QString &control) const override { return !captions.contains(control); }
};

// --- content ------------------------------------------------------------------

struct ContentPart {
    enum Kind { Literal, Control };
    Kind kind = Literal;
    QString text;       // the literal, or the control's name
    bool upper = false; // capitals (of the ANSI code page)
    bool trim = false;  // blanks off both ends
};

// A text made of parts joined without separators.
class Content
{
public:
    Content() = default;
    Content(const char *utf8)
        : Content(QString::fromUtf8(utf8))
    { }
    Content(const QString &literal);
    Content(const ContentPart &part) { parts_.push_back(part); }

    Content &operator+=(const Content &other);
    QString evaluate(const ScriptSource &source) const;
    bool isEmpty() const { return parts_.empty(); }
    // Whether any part is the value of a control the user types: a text
    // that can be of any length.
    bool holdsTyped(const ScriptSource &source) const;
    const std::vector<ContentPart> &parts() const { return parts_; }

private:
    std::vector<ContentPart> parts_;
};

// A control's value as it stands.
ContentPart ctl(const QString &control);
// A control's value in capitals / without leading and trailing blanks.
ContentPart upper(const QString &control);
ContentPart trim(const QString &control);
ContentPart upper(ContentPart part);
ContentPart trim(ContentPart part);

// Joins parts: cat(ctl("lblIo"), " ", upper("txtCognome")).
template <typename... Parts>
Content cat(const Parts &...parts)
{
    Content c;
    ((c += Content(parts)), ...);
    return c;
}

// n underscores / n dots, and the printed double quotation mark.
QString underscores(int n);
QString dots(int n);
inline QString quoteMark()
{
    return QStringLiteral("\"");
}
// What a wrapped step of the later declaration pages appends to its text:
// a blank and a no-break space.
inline QString wrapTail()
{
    return QStringLiteral(" \u00A0");
}

// --- conditions ---------------------------------------------------------------

struct Condition {
    std::function<bool(const ScriptSource &)> test;
    bool operator()(const ScriptSource &s) const { return !test || test(s); }
};
Condition ticked(const QString &control);
// A box holds something once blanks are trimmed off both ends.
Condition filled(const QString &control);
Condition operator!(const Condition &c);
Condition operator&&(const Condition &a, const Condition &b);
Condition operator||(const Condition &a, const Condition &b);

// --- positions (centimetre pages) --------------------------------------------

// A coordinate computed when its row runs, as a linear form of the printer's
// ScaleWidth, ScaleHeight and the width of the row's own text:
// (21 - scaleWidthTerm()) / 2 + 1, (19.8 - textWidthTerm()) / 2.
struct Coord {
    double k = 0, perWidth = 0, perHeight = 0, perText = 0;
    // When set, the coordinate is at most the printable area's right edge
    // plus this (see atMostRightEdge).
    std::optional<double> edgeCap;
    Coord() = default;
    Coord(double v)
        : k(v)
    { }
    double evaluate(const Printer &printer, double textWidth) const;
};
Coord scaleWidthTerm();
Coord scaleHeightTerm();
Coord textWidthTerm();
// `c`, or the printable area's right edge where that lies further left: a
// frame's right side that must stay on the paper the printer reaches. Such
// a coordinate may then be moved by a constant only: atMostRightEdge(19) - 0.3.
Coord atMostRightEdge(Coord c);
Coord operator+(Coord a, Coord b);
Coord operator-(Coord a, Coord b);
Coord operator*(Coord a, double f);
Coord operator*(double f, Coord a);
Coord operator/(Coord a, double f);

// --- steps --------------------------------------------------------------------

// Font attributes to switch on or off.
enum class Attr : unsigned {
    None = 0,
    Bold = 1,
    NotBold = 2,
    Italic = 4,
    NotItalic = 8,
    Underline = 16,
    NotUnderline = 32,
    Strikethru = 64,
    NotStrikethru = 128,
};
constexpr Attr operator|(Attr a, Attr b)
{
    return Attr(unsigned(a) | unsigned(b));
}
constexpr bool has(Attr set, Attr a)
{
    return (unsigned(set) & unsigned(a)) != 0;
}
constexpr Attr Bold = Attr::Bold;
constexpr Attr NotBold = Attr::NotBold;
constexpr Attr Italic = Attr::Italic;
constexpr Attr NotItalic = Attr::NotItalic;
constexpr Attr Underline = Attr::Underline;
constexpr Attr NotUnderline = Attr::NotUnderline;
constexpr Attr Strikethru = Attr::Strikethru;
constexpr Attr NotStrikethru = Attr::NotStrikethru;

enum class Scale { Page, Plain, Centimetres };

// One piece of a printed line: from tab column `column` when given (a column
// the line has passed is taken on the next line), else where the line is.
struct Segment {
    std::optional<int> column;
    // The column keeps its distance from the printable area's right side
    // where the area is narrower than the page was laid out for, such as a
    // table's last column; elsewhere it stands where its number puts it.
    bool followsWidth = false;
    Content content;
    Segment(const Content &c)
        : content(c)
    { }
    Segment(const char *utf8)
        : content(utf8)
    { }
    Segment(const QString &s)
        : content(s)
    { }
    Segment(const ContentPart &p)
        : content(p)
    { }
    Segment(int col, const Content &c)
        : column(col)
        , content(c)
    { }
};
inline Segment tab(int column, const Content &c)
{
    return Segment(column, c);
}

struct Step {
    enum Kind { Setup, Font, ScalePage, ScalePlain, Gap, Line, Centre, Wrap, Block, Place, Rect, EndDoc };
    Kind kind = Line;
    std::vector<Segment> segments; // Line (Tab is a Line whose segment has a column)
    bool endLine = true;           // Line, Place: end the line after the text
    Content content;               // Centre, Wrap, Place
    int count = 0;                 // Gap
    double size = 0;               // Setup, Font (0: unchanged)
    Attr attrs = Attr::None;       // Setup, Font
    QString name;                  // Font name; Block name
    std::optional<QColor> color;   // Font
    Scale scale = Scale::Page;     // Setup
    Coord x, y, x2, y2;            // Place, Rect
    std::vector<Step> steps;       // Block
    bool onOnePage = false;        // Block: moves whole to the next page rather than split
    bool raised = false;           // Block: rises on its page rather than pass the foot
    std::optional<Coord> right;    // Block: the text of its places keeps left of it
    Condition condition;           // empty: always

    // The row runs only when `c` holds.
    Step when(const Condition &c) const;
    // The text is printed without ending the line (Line, Place).
    Step noEnd() const;
    // The Block is printed on one page: where it would go on over the
    // page's end, it starts on the next page instead.
    Step keptOnOnePage() const;
    // The Block, laid out by places, stays on its page: where what it
    // prints would pass the page's foot, all of it prints that much higher,
    // never past the page's top; a frame it draws that then still passes
    // the foot ends there.
    Step raisedToFit() const;
    // The typed text of the Block's places keeps left of `edge` too, such
    // as the inside of a frame drawn round them; so does its own text where
    // a printer's wider borders make it go on (Printer::rightEdge).
    Step within(Coord edge) const;
};

using PageScript = std::vector<Step>;

// The Setup row, always first (named so that it cannot meet gtest's Setup):
// portrait, the page scale (or the one given), Times New Roman at `size`,
// the attributes given switched on and every other one off, black.
Step PageSetup(double size, Attr attrs = Attr::None, Scale scale = Scale::Page);
// Changes only what is given.
Step Font(double size, Attr attrs = Attr::None);
Step Font(Attr attrs);
Step FontName(const QString &name);
Step TextColor(const QColor &color);
Step ScalePage();
Step ScalePlain();
// n empty lines in the current font.
Step Gap(int n);
// The text from where the line is (x = 0 after an ended line), then ends the line.
Step Line(const Content &content);
// Several segments printed one after the other on one line, then ends the line.
Step Line(std::initializer_list<Segment> segments);
// The text from tab column n, then ends the line.
Step Tab(int column, const Content &content);
// A line of two columns, such as a caption and its value in a table: the
// left text from tab column `first`, the right one from `second` (which,
// with `followsWidth`, keeps its distance from the right side: see Segment).
//   constexpr TwoColumns row{5, 45};
//   row("Sede legale:", ctl("txtSedeLeg")),
struct TwoColumns {
    int first = 0;
    int second = 0;
    bool followsWidth = false;
    Step operator()(const Content &left, const Content &right) const;
};
// Centred by printAligned(); the plain scale must be in force.
Step Centre(const Content &content);
// The text, exactly, by printWrappedParagraph(), entering the plain scale
// before and the page scale after. withTail appends wrapTail().
Step Wrap(const Content &content, bool withTail = false);
// A named group of rows, run in place.
Step Block(const QString &name, std::vector<Step> steps);
// CurrentX = x, CurrentY = y, then the text and a line end.
Step Place(Coord x, Coord y, const Content &content);
// A rectangle outline between two corners, in the current colour.
Step Rect(Coord x1, Coord y1, Coord x2, Coord y2);
Step EndDoc();

// Carries out the rows in order on `printer`; rows whose When does not hold
// are skipped. Throws PrintError at the failing row.
void runScript(const PageScript &script, Printer &printer, const ScriptSource &source);

// Prints the script on the default printer as a job named `jobTitle`. The
// error when anything failed (no printer included); then nothing at all was
// printed.
PrintOutcome printScript(const PageScript &script, const ScriptSource &source, const QString &jobTitle);

} // namespace zp
