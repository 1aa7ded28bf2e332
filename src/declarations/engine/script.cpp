#include "declarations/engine/script.h"

#include "platform/paragraph.h"
#include "platform/printer.h"
#include "platform/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zp {

// --- content ------------------------------------------------------------------

Content::Content(const QString &literal)
{
    ContentPart p;
    p.text = literal;
    parts_.push_back(p);
}

Content &Content::operator+=(const Content &other)
{
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    return *this;
}

namespace {

// `s` with each blank (as isSpace) at its ends made character 32.
QString plainEndBlanks(const QString &s)
{
    const qsizetype head = s.size() - trimBlanksLeft(s).size();
    const qsizetype tail = head == s.size() ? 0 : s.size() - trimBlanksRight(s).size();
    return QString(head, u' ') + s.mid(head, s.size() - head - tail) + QString(tail, u' ');
}

} // namespace

QString Content::evaluate(const ScriptSource &source) const
{
    QString out;
    for (const ContentPart &p : parts_) {
        QString v;
        switch (p.kind) {
        case ContentPart::Literal:
            v = p.text;
            break;
        case ContentPart::Control:
            v = source.text(p.text);
            // A typed value's blanks of whatever width at its ends are the
            // plain blanks the page prints and breaks as typed.
            if (source.typed(p.text))
                v = plainEndBlanks(v);
            break;
        }
        if (p.trim)
            v = trimBlanks(v);
        if (p.upper)
            v = upperPrinted(v);
        out += v;
    }
    return out;
}

bool Content::holdsTyped(const ScriptSource &source) const
{
    return std::any_of(parts_.begin(), parts_.end(),
                       [&](const ContentPart &p) { return p.kind == ContentPart::Control && source.typed(p.text); });
}

ContentPart ctl(const QString &control)
{
    ContentPart p;
    p.kind = ContentPart::Control;
    p.text = control;
    return p;
}

ContentPart upper(ContentPart part)
{
    part.upper = true;
    return part;
}

ContentPart trim(ContentPart part)
{
    part.trim = true;
    return part;
}

ContentPart upper(const QString &control)
{
    return upper(ctl(control));
}
ContentPart trim(const QString &control)
{
    return trim(ctl(control));
}

QString underscores(int n)
{
    return QString(n, u'_');
}
QString dots(int n)
{
    return QString(n, u'.');
}

// --- conditions ---------------------------------------------------------------

Condition ticked(const QString &control)
{
    return {[control](const ScriptSource &s) { return s.ticked(control); }};
}

Condition filled(const QString &control)
{
    return {[control](const ScriptSource &s) { return holdsText(s.text(control)); }};
}

Condition operator!(const Condition &c)
{
    return {[c](const ScriptSource &s) { return !c(s); }};
}

Condition operator&&(const Condition &a, const Condition &b)
{
    return {[a, b](const ScriptSource &s) { return a(s) && b(s); }};
}

Condition operator||(const Condition &a, const Condition &b)
{
    return {[a, b](const ScriptSource &s) { return a(s) || b(s); }};
}

// --- positions ----------------------------------------------------------------

double Coord::evaluate(const Printer &printer, double textWidth) const
{
    const double v = k + perWidth * printer.scaleWidth() + perHeight * printer.scaleHeight() + perText * textWidth;
    if (!edgeCap)
        return v;
    return std::min(v, printer.scaleLeft() + printer.scaleWidth() + *edgeCap);
}

Coord atMostRightEdge(Coord c)
{
    c.edgeCap = 0.0;
    return c;
}

Coord scaleWidthTerm()
{
    Coord c;
    c.perWidth = 1;
    return c;
}
Coord scaleHeightTerm()
{
    Coord c;
    c.perHeight = 1;
    return c;
}
Coord textWidthTerm()
{
    Coord c;
    c.perText = 1;
    return c;
}

Coord operator+(Coord a, Coord b)
{
    // A capped coordinate moves, cap and all, by a constant.
    if (b.edgeCap)
        std::swap(a, b);
    if (a.edgeCap)
        *a.edgeCap += b.k;
    a.k += b.k;
    a.perWidth += b.perWidth;
    a.perHeight += b.perHeight;
    a.perText += b.perText;
    return a;
}

Coord operator*(Coord a, double f)
{
    Q_ASSERT(!a.edgeCap || f == 1);
    a.k *= f;
    a.perWidth *= f;
    a.perHeight *= f;
    a.perText *= f;
    return a;
}

Coord operator*(double f, Coord a)
{
    return a * f;
}
Coord operator-(Coord a, Coord b)
{
    return a + b * -1.0;
}
Coord operator/(Coord a, double f)
{
    return a * (1.0 / f);
}

// --- steps --------------------------------------------------------------------

Step Step::when(const Condition &c) const
{
    Step s = *this;
    s.condition = c;
    return s;
}

Step Step::noEnd() const
{
    Step s = *this;
    s.endLine = false;
    return s;
}

Step Step::keptOnOnePage() const
{
    Step s = *this;
    s.onOnePage = true;
    return s;
}

Step Step::raisedToFit() const
{
    Step s = *this;
    s.raised = true;
    return s;
}

Step Step::within(Coord edge) const
{
    Step s = *this;
    s.right = edge;
    return s;
}

namespace {
Step make(Step::Kind kind)
{
    Step s;
    s.kind = kind;
    return s;
}
} // namespace

Step PageSetup(double size, Attr attrs, Scale scale)
{
    Step s = make(Step::Setup);
    s.size = size;
    s.attrs = attrs;
    s.scale = scale;
    return s;
}

Step Font(double size, Attr attrs)
{
    Step s = make(Step::Font);
    s.size = size;
    s.attrs = attrs;
    return s;
}

Step Font(Attr attrs)
{
    return Font(0, attrs);
}

Step FontName(const QString &name)
{
    Step s = make(Step::Font);
    s.name = name;
    return s;
}

Step TextColor(const QColor &color)
{
    Step s = make(Step::Font);
    s.color = color;
    return s;
}

Step ScalePage()
{
    return make(Step::ScalePage);
}
Step ScalePlain()
{
    return make(Step::ScalePlain);
}

Step Gap(int n)
{
    Step s = make(Step::Gap);
    s.count = n;
    return s;
}

Step Line(const Content &content)
{
    Step s = make(Step::Line);
    s.segments.push_back(Segment(content));
    return s;
}

Step Line(std::initializer_list<Segment> segments)
{
    Step s = make(Step::Line);
    s.segments.assign(segments.begin(), segments.end());
    return s;
}

Step Tab(int column, const Content &content)
{
    Step s = make(Step::Line);
    s.segments.push_back(Segment(column, content));
    return s;
}

Step TwoColumns::operator()(const Content &left, const Content &right) const
{
    Segment last = tab(second, right);
    last.followsWidth = followsWidth;
    return Line({tab(first, left), last});
}

Step Centre(const Content &content)
{
    Step s = make(Step::Centre);
    s.content = content;
    return s;
}

Step Wrap(const Content &content, bool withTail)
{
    Step s = make(Step::Wrap);
    s.content = content;
    if (withTail)
        s.content += Content(wrapTail());
    return s;
}

Step Block(const QString &name, std::vector<Step> steps)
{
    Step s = make(Step::Block);
    s.name = name;
    s.steps = std::move(steps);
    return s;
}

Step Place(Coord x, Coord y, const Content &content)
{
    Step s = make(Step::Place);
    s.x = x;
    s.y = y;
    s.content = content;
    return s;
}

Step Rect(Coord x1, Coord y1, Coord x2, Coord y2)
{
    Step s = make(Step::Rect);
    s.x = x1;
    s.y = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

Step EndDoc()
{
    return make(Step::EndDoc);
}

// --- interpreter --------------------------------------------------------------

namespace {

void applyAttrs(Printer &p, Attr a)
{
    if (has(a, Attr::Bold))
        p.setBold(true);
    if (has(a, Attr::NotBold))
        p.setBold(false);
    if (has(a, Attr::Italic))
        p.setItalic(true);
    if (has(a, Attr::NotItalic))
        p.setItalic(false);
    if (has(a, Attr::Underline))
        p.setUnderline(true);
    if (has(a, Attr::NotUnderline))
        p.setUnderline(false);
    if (has(a, Attr::Strikethru))
        p.setStrikethru(true);
    if (has(a, Attr::NotStrikethru))
        p.setStrikethru(false);
}

void enter(Printer &p, Scale scale)
{
    switch (scale) {
    case Scale::Page:
        p.enterPageScale();
        break;
    case Scale::Plain:
        p.enterPlainScale();
        break;
    case Scale::Centimetres:
        p.setScaleMode(Printer::ScaleMode::Centimetres);
        break;
    }
}

// How a page laid out by places stands: the lines its places took beyond
// their own and the height (as written) below which rows move down by as
// much, how far a raised block lifts them, and where typed text must end.
struct Growth {
    double by = 0;
    double below = std::numeric_limits<double>::infinity();
    double lift = 0;
    double right = std::numeric_limits<double>::infinity();
    double moved(double y) const { return (y >= below ? y + by : y) - lift; }
};

// Where a text that goes on on the next line must end: on the area the
// page was laid out for, typed values at the margin while a page's own text
// prints as it stands; on a printer with wider borders, the page's own text
// at its edge, as one paragraph would, and typed values no further than the
// page's own lines end as laid out, nor past that edge; inside a frame,
// within it.
double rightLimit(const Printer &p, bool typed, const Growth &growth)
{
    const double edge = p.rightEdge();
    if (std::isinf(edge))
        return typed ? std::min(p.rightMargin(), growth.right) : edge;
    return std::min({edge, growth.right, typed ? p.pageRightMargin() : edge});
}

// Where a printer's wider borders break lines the page laid out whole, no
// paragraph ends with a word alone that the line before can spare it.
LastWord lastWordOn(const Printer &p)
{
    return std::isinf(p.rightEdge()) ? LastWord::AsBroken : LastWord::NotAlone;
}

// The marks a rule is drawn with: underscores to write or sign on, and the
// dots of a blank model's lines to fill in.
bool isRuleMark(QChar c)
{
    return c == u'_' || c == u'.';
}

bool isRule(const QString &line)
{
    return !line.isEmpty() && (line.count(u'_') == line.size() || line.count(u'.') == line.size());
}

// The fewest marks of one kind in a row that make a rule within a text;
// fewer are punctuation.
constexpr qsizetype kShortestRule = 4;

// Where each rule within `text` stands: its start and length.
QList<std::pair<qsizetype, qsizetype>> rulesIn(const QString &text)
{
    QList<std::pair<qsizetype, qsizetype>> rules;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype j = i;
        while (j < text.size() && isRuleMark(text.at(i)) && text.at(j) == text.at(i))
            ++j;
        if (j - i >= kShortestRule)
            rules.append({i, j - i});
        i = std::max(j, i + 1);
    }
    return rules;
}

// A page's own text wider than `room` gives up length from its rules (a
// rule alone, a caption and the rule to sign on, a line of dots to fill
// in), each the same share of itself, as little as lets it fit, rather than
// go on with a piece of one on the next line; each keeps a few marks. Other
// text as it is.
QString rulesGivingWay(const Printer &p, const QString &text, double room)
{
    constexpr qsizetype kFewest = 3;
    if (p.textWidth(text) <= room)
        return text;
    const auto rules = rulesIn(text);
    if (rules.isEmpty())
        return text;
    // Each rule keeps `share` thousandths of its marks.
    const auto shortened = [&](qsizetype share) {
        QString out;
        qsizetype from = 0;
        for (const auto &[at, length] : rules) {
            const qsizetype kept = std::max(std::min(length, kFewest), length * share / 1000);
            out += text.sliced(from, at - from) + QString(kept, text.at(at));
            from = at + length;
        }
        return out + text.sliced(from);
    };
    return widestFitting(p, 999, room, shortened);
}

// Where a column that follows the width stands (Segment::followsWidth):
// as far left of its tab column as the printable area is narrower than
// laid out.
double followingX(const Printer &p, int column)
{
    return std::max(0.0, p.columnX(column) - p.narrowing());
}

// A Line's or Tab's segment: it keeps within its right limit, going on
// from its column or the left margin. A rule of the page's own before a
// column that moves `shift` left (followingX) gives up as much of its end.
void printSegment(Printer &p, const Segment &seg, const ScriptSource &src, bool endLine, const Growth &growth,
                  double shift = 0)
{
    QString text = seg.content.evaluate(src);
    const bool typed = seg.content.holdsTyped(src);
    if (shift > 0 && !typed && isRule(text)) {
        const double room = p.textWidth(text) - shift;
        text = room < p.textWidth(text.left(1)) ? QString() : text.left(fittingLength(p, text, room));
    }
    const double limit = rightLimit(p, typed, growth);
    if (!typed)
        text = rulesGivingWay(p, text, limit - p.currentX());
    double indent = seg.column ? p.currentX() : p.leftMargin();
    // A page's own line that opens with blanks (a note's further lines) goes
    // on as far in.
    if (!typed)
        indent += p.textWidth(leadingAsciiBlanks(text));
    printWithin(p, text, indent, limit, endLine, lastWordOn(p));
}

// What a row of the page's own text alone on its line is: a Line or Tab of
// one segment, or a centred text. A rule of underscores, an empty line and
// a typed value are none.
enum class OwnRow { None, Line, Centre, Place };

OwnRow ownRow(const Step &s, const ScriptSource &src)
{
    const auto own = [&](const Content &c) {
        const QString text = c.evaluate(src);
        return !c.holdsTyped(src) && !trimBlanks(text).isEmpty() && !isRule(text);
    };
    if (s.kind == Step::Centre && own(s.content))
        return OwnRow::Centre;
    if (s.kind == Step::Place && s.endLine && own(s.content))
        return OwnRow::Place;
    if (s.kind == Step::Line && s.endLine && s.segments.size() == 1 && !s.segments[0].followsWidth
        && own(s.segments[0].content))
        return OwnRow::Line;
    return OwnRow::None;
}

// The words of the rows' texts, in order.
QStringList wordsOf(const std::vector<QString> &texts)
{
    QStringList words;
    for (const QString &t : texts)
        words += trimAsciiBlanks(t).split(u' ', Qt::SkipEmptyParts);
    return words;
}

// Consecutive lines of the page's own text, laid out in fixed lines, are
// one paragraph, as are such lines empty lines apart (paragraphAt): where a
// printer's wider borders would break one of them (Printer::rightEdge)
// even with its rules given way (rulesGivingWay), they flow instead as one
// paragraph broken at that edge, the first line from where it stands, each
// further one as far in as the second (a single line's as far in as it
// opens) and as many empty lines below the one before, and no line left
// with one word when the line before can spare it one. False, printing
// nothing, where every line fits.
bool flowedLines(const std::vector<const Step *> &rows, int spacing, Printer &p, const ScriptSource &src,
                 const Growth &growth)
{
    const double edge = rightLimit(p, false, growth);
    if (std::isinf(edge))
        return false;
    std::vector<QString> texts;
    std::vector<double> starts;
    bool breaks = false;
    for (const Step *s : rows) {
        const Segment &seg = s->segments[0];
        // An ended line leaves the next at the margin, where a column is taken.
        const double from = starts.empty() ? p.currentX() : p.leftMargin();
        starts.push_back(seg.column ? std::max(from, p.columnX(*seg.column)) : from);
        texts.push_back(rulesGivingWay(p, seg.content.evaluate(src), edge - starts.back()));
        breaks = breaks || p.textWidth(trimAsciiBlanksRight(texts.back())) > edge - starts.back();
    }
    if (!breaks)
        return false;
    const std::size_t further = texts.size() > 1 ? 1 : 0;
    const double indent = starts[further] + p.textWidth(leadingAsciiBlanks(texts[further]));
    QStringList lines =
        brokenToWidth(p, leadingAsciiBlanks(texts[0]) + wordsOf(texts).join(u' '), edge - starts[0], edge - indent);
    noLoneLastWord(p, lines, edge - indent);
    if (const Segment &first = rows.front()->segments[0]; first.column)
        p.tab(*first.column);
    for (qsizetype j = 0; j < lines.size(); ++j) {
        if (j > 0) {
            for (int gap = 0; gap <= spacing; ++gap)
                p.newLine();
            p.setCurrentX(indent);
        }
        p.print(lines.at(j), j + 1 == lines.size());
    }
    return true;
}

// Consecutive centred texts of the page's own are one paragraph in the same
// way: where one is wider than the printable area, they flow as one broken
// to its width, each line centred.
bool flowedCentres(const std::vector<const Step *> &rows, Printer &p, const ScriptSource &src)
{
    const double room = p.rightEdge() - p.scaleLeft();
    std::vector<QString> texts;
    for (const Step *s : rows)
        texts.push_back(s->content.evaluate(src));
    if (std::all_of(texts.begin(), texts.end(), [&](const QString &t) { return p.textWidth(t) <= room; }))
        return false;
    QStringList lines = brokenToWidth(p, wordsOf(texts).join(u' '), room, room);
    noLoneLastWord(p, lines, room);
    for (const QString &line : lines)
        printAligned(p, line);
    return true;
}

// Consecutive places of the page's own text that start at one x, a line
// under the other, are one paragraph in the same way: where the edge would
// break one, they flow as one from the first place, each further line as
// far below the one before as the second place stands below the first; the
// rows placed below the last move down by the lines it took beyond theirs.
bool flowedPlaces(const std::vector<const Step *> &rows, Printer &p, const ScriptSource &src, Growth &growth)
{
    const double edge = rightLimit(p, false, growth);
    if (std::isinf(edge) || rows.size() < 2)
        return false;
    std::vector<QString> texts;
    std::vector<double> ys;
    double x = 0;
    bool breaks = false;
    for (const Step *s : rows) {
        const QString text = s->content.evaluate(src);
        const double w = p.textWidth(text);
        x = s->x.evaluate(p, w); // one x for all: sameParagraph()
        texts.push_back(text);
        ys.push_back(s->y.evaluate(p, w));
        breaks = breaks || w > edge - x;
    }
    const double step = ys[1] - ys[0];
    if (!breaks || step <= 0)
        return false;
    QStringList lines = brokenToWidth(p, wordsOf(texts).join(u' '), edge - x, edge - x);
    noLoneLastWord(p, lines, edge - x);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        p.setCurrentX(x);
        p.setCurrentY(growth.moved(ys[0] + double(i) * step));
        p.print(lines.at(i));
    }
    const double grew = double(lines.size() - qsizetype(rows.size())) * step;
    if (grew > 0) {
        growth.by += grew;
        growth.below = std::min(growth.below, ys.back() + p.textHeight(texts.back()));
    }
    return true;
}

void runStep(const Step &s, Printer &p, const ScriptSource &src, Growth &growth);

// The text of an own row (see ownRow).
QString ownText(const Step &row, const ScriptSource &src)
{
    return (row.kind == Step::Line ? row.segments[0].content : row.content).evaluate(src);
}

// Whether a row's text ends a sentence: a full stop, not the last dot of a
// line of dots to fill in.
bool endsSentence(const QString &text)
{
    const QString t = trimBlanksRight(text);
    return t.endsWith(u'.') && !t.endsWith(QStringLiteral(".."));
}

// Whether a text opens a list's numbered item ("2. ..."), which begins a
// line of its own.
bool opensNumberedItem(const QString &text)
{
    static const QRegularExpression item(QStringLiteral("^ *\\d+\\.( |$)"));
    return item.match(text).hasMatch();
}

// Whether own row `next` goes on the paragraph of own row `row` of its kind:
// not after a row that ends a sentence nor where it opens a numbered item,
// and for places, from the same x.
bool sameParagraph(const Step &row, const Step &next, const Printer &p, const ScriptSource &src)
{
    if (endsSentence(ownText(row, src)) || opensNumberedItem(ownText(next, src)))
        return false;
    if (row.kind != Step::Place)
        return true;
    const auto x = [&](const Step &s) { return s.x.evaluate(p, p.textWidth(s.content.evaluate(src))); };
    return std::abs(x(row) - x(next)) < 1e-9;
}

// The rows of the paragraph that opens at step `first`, an own row of
// `kind`, how many empty lines stand between two of its lines, and the
// step after it.
struct Paragraph {
    std::vector<const Step *> rows;
    int spacing = 0;
    std::size_t end = 0;
};

// Own rows of one kind one after the other are one paragraph (rows skipped
// by their condition aside); so are a blank model's lines with an empty
// line between, where no row before it ends with a colon, which leads on
// to what follows. Such a paragraph keeps an empty line between each two
// of its lines.
Paragraph paragraphAt(const std::vector<Step> &steps, std::size_t first, OwnRow kind, const Printer &p,
                      const ScriptSource &src)
{
    const auto next = [&](std::size_t j) {
        while (j < steps.size() && !steps[j].condition(src))
            ++j;
        return j;
    };
    Paragraph para;
    std::size_t j = first;
    for (j = next(j); j < steps.size(); j = next(j)) {
        std::size_t row = j;
        const bool gap = kind == OwnRow::Line && !para.rows.empty() && steps[j].kind == Step::Gap;
        if (gap) {
            row = next(j + 1);
            if (steps[j].count != 1 || row == steps.size()
                || trimBlanksRight(ownText(*para.rows.back(), src)).endsWith(u':'))
                break;
        }
        if (ownRow(steps[row], src) != kind
            || (!para.rows.empty() && !sameParagraph(*para.rows.back(), steps[row], p, src)))
            break;
        para.spacing = std::max(para.spacing, gap ? 1 : 0);
        para.rows.push_back(&steps[row]);
        j = row + 1;
    }
    para.end = j;
    return para;
}

// Runs the rows in order; each paragraph of rows of the page's own text
// (paragraphAt) flows where a printer's edge would break one of its lines.
void runSteps(const std::vector<Step> &steps, Printer &p, const ScriptSource &src, Growth &growth)
{
    std::size_t asWritten = 0; // rows before this one run as written
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const OwnRow kind = i < asWritten || !steps[i].condition(src) ? OwnRow::None : ownRow(steps[i], src);
        if (kind != OwnRow::None) {
            const Paragraph para = paragraphAt(steps, i, kind, p, src);
            const bool flowed = kind == OwnRow::Line ? flowedLines(para.rows, para.spacing, p, src, growth)
                : kind == OwnRow::Centre             ? flowedCentres(para.rows, p, src)
                                                     : flowedPlaces(para.rows, p, src, growth);
            if (flowed) {
                i = para.end - 1;
                continue;
            }
            asWritten = para.end;
        }
        runStep(steps[i], p, src, growth);
    }
}

void runStep(const Step &s, Printer &p, const ScriptSource &src, Growth &growth)
{
    if (!s.condition(src))
        return;
    switch (s.kind) {
    case Step::Setup: {
        enter(p, s.scale);
        PrintFont f; // Times New Roman, every attribute off
        f.size = s.size;
        f.bold = has(s.attrs, Attr::Bold);
        f.italic = has(s.attrs, Attr::Italic);
        f.underline = has(s.attrs, Attr::Underline);
        f.strikethru = has(s.attrs, Attr::Strikethru);
        p.setFont(f);
        p.setColor(Qt::black);
        break;
    }
    case Step::Font:
        if (!s.name.isEmpty())
            p.setFontName(s.name);
        if (s.size > 0)
            p.setFontSize(s.size);
        applyAttrs(p, s.attrs);
        if (s.color)
            p.setColor(*s.color);
        break;
    case Step::ScalePage:
        p.enterPageScale();
        break;
    case Step::ScalePlain:
        p.enterPlainScale();
        break;
    case Step::Gap:
        for (int i = 0; i < s.count; ++i)
            p.newLine();
        break;
    case Step::Line:
        for (std::size_t i = 0; i < s.segments.size(); ++i) {
            const Segment &seg = s.segments[i];
            if (seg.column && seg.followsWidth)
                p.tabTo(followingX(p, *seg.column));
            else if (seg.column)
                p.tab(*seg.column);
            const bool last = i + 1 == s.segments.size();
            const Segment *next = last ? nullptr : &s.segments[i + 1];
            const double shift = next && next->column && next->followsWidth
                ? p.columnX(*next->column) - followingX(p, *next->column)
                : 0;
            printSegment(p, seg, src, last && s.endLine, growth, shift);
        }
        break;
    case Step::Centre: {
        QString text = s.content.evaluate(src);
        const double room =
            s.content.holdsTyped(src) ? p.rightMargin() - p.leftMargin() : p.rightEdge() - p.scaleLeft();
        if (!s.content.holdsTyped(src) && isRule(text) && p.textWidth(text) > room)
            text = text.left(fittingLength(p, text, room)); // a rule ends at the edge
        if (p.textWidth(text) <= room) {
            printAligned(p, text);
            break;
        }
        QStringList lines = brokenToWidth(p, text, room, room);
        if (lastWordOn(p) == LastWord::NotAlone)
            noLoneLastWord(p, lines, room);
        for (const QString &line : lines)
            printAligned(p, line);
        break;
    }
    case Step::Wrap:
        // A paragraph keeps to the margin as a typed value does, whatever it holds.
        p.enterPlainScale();
        printWrappedParagraph(p, s.content.evaluate(src), rightLimit(p, true, growth), lastWordOn(p));
        p.enterPageScale();
        break;
    case Step::Block: {
        const Growth before = growth;
        const auto run = [&](double lift) {
            growth = before;
            growth.lift += lift;
            if (s.right)
                growth.right = std::min(growth.right, s.right->evaluate(p, 0));
            runSteps(s.steps, p, src, growth);
            growth.lift = before.lift;
            growth.right = before.right;
        };
        if (s.raised)
            p.keepOnPage(run);
        else if (s.onOnePage)
            p.keepTogether([&] { run(0); });
        else
            run(0);
        break;
    }
    case Step::Place: {
        QString text = s.content.evaluate(src);
        const double w = p.textWidth(text);
        const double x = s.x.evaluate(p, w);
        const double asWritten = s.y.evaluate(p, w);
        const double y = growth.moved(asWritten);
        const bool typed = s.content.holdsTyped(src);
        if (!typed)
            text = rulesGivingWay(p, text, rightLimit(p, false, growth) - x);
        p.setCurrentX(x);
        p.setCurrentY(y);
        printWithin(p, text, x, rightLimit(p, typed, growth), s.endLine, lastWordOn(p));
        const double grew = p.currentY() - y - (s.endLine ? p.textHeight(text) : 0);
        if (grew > 0) {
            growth.by += grew;
            growth.below = std::min(growth.below, asWritten + p.textHeight(text));
        }
        break;
    }
    case Step::Rect: {
        // A frame raised to stay on its page that even the highest raise
        // leaves past the page's foot ends there: what it holds is printed
        // above it, the rest was room to spare.
        const auto y = [&](const Coord &c) {
            const double moved = growth.moved(c.evaluate(p, 0));
            return growth.lift > 0 ? std::min(moved, p.scaleHeight()) : moved;
        };
        p.drawRectangle(s.x.evaluate(p, 0), y(s.y), s.x2.evaluate(p, 0), y(s.y2));
        break;
    }
    case Step::EndDoc:
        p.endDoc();
        break;
    }
}

} // namespace

void runScript(const PageScript &script, Printer &printer, const ScriptSource &source)
{
    Growth growth;
    runSteps(script, printer, source, growth);
}

PrintOutcome printScript(const PageScript &script, const ScriptSource &source, const QString &jobTitle)
{
    try {
        Printer printer(jobTitle);
        runScript(script, printer, source);
        return {};
    } catch (const PrintError &e) {
        return {e}; // the document was dropped
    }
}

} // namespace zp
