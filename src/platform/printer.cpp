/*
 * Lays out text, shapes and pictures as pages in memory, then hands the finished document to a
 * print sink. Positions arrive in the caller's scale and are stored in device twips, so a later
 * change of scale does not move what is already placed. Text is cut into lines, and each run lands
 * on the last page or, past its foot, on a new one. Blocks that must stay whole are run, judged by
 * where they ended and, if need be, undone to a mark and run again.
 */
#include "platform/printer.h"

#include "platform/services.h"

#include <algorithm>
#include <limits>

namespace zp {

namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;
constexpr double kEps = 1e-6;
constexpr double kLeftMarginTw = 600;
constexpr double kRightMarginTw = 900;
constexpr double kPointTw = 20;

} // namespace

// A text with n breaks gives n + 1 lines: a text ending in a break has an empty last line, and an
// empty text gives one empty line, so callers get at least one.
QStringList printedLines(const QString &text)
{
    QStringList out;
    QString cur;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out.append(cur);
            cur.clear();
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            cur.append(c);
        }
    }
    out.append(cur);
    return out;
}

Printer::Printer(const QString &jobTitle)
    : Printer(services().openPrinter(), jobTitle)
{ }

Printer::Printer(std::unique_ptr<PrintSink> sink, const QString &jobTitle)
    : sink_(std::move(sink))
    , jobTitle_(jobTitle)
{
    // Must come before the sink is used below; the constructor that takes only a title relies on
    // it when no printer was opened.
    if (!sink_)
        throw PrintError(QStringLiteral("Non è impostata alcuna stampante predefinita."));
    measure_ = &sink_->measure();
    area_ = sink_->printableArea();
    pageWidth_ = sink_->pageArea().width();
    pageBeyond_ = sink_->pageBeyondRight();
    if (area_.width() <= 0 || area_.height() <= 0)
        throw PrintError(QStringLiteral("La stampante non ha un'area di stampa sul foglio."));
}

Printer::~Printer() = default;

void Printer::setScaleMode(ScaleMode mode)
{
    if (mode == ScaleMode::Twips) {
        unit_ = 1;
        scaleLeft_ = 0;
    } else if (mode == ScaleMode::Centimetres) {
        unit_ = kTwipsPerCm;
        scaleLeft_ = 0;
    }
}

double Printer::scaleWidth() const
{
    return area_.width() / unit_;
}
double Printer::scaleHeight() const
{
    return area_.height() / unit_;
}

void Printer::enterPageScale()
{
    // The mode goes first because Twips sets the left edge to 0, which would undo the -600.
    setScaleMode(ScaleMode::Twips);
    setScaleLeft(-600);
}

void Printer::enterPlainScale()
{
    setScaleMode(ScaleMode::User);
    setScaleLeft(0);
}

void Printer::setCurrentX(double x)
{
    x_ = deviceX(x);
}
double Printer::currentY() const
{
    return y_ / unit_;
}
void Printer::setCurrentY(double y)
{
    y_ = y * unit_;
}

PrintedPage &Printer::page()
{
    if (doc_.pages.isEmpty())
        doc_.pages.append(PrintedPage());
    return doc_.pages.last();
}

double Printer::lineHeightTw() const
{
    return measure_->lineHeight(font_);
}

void Printer::drawRun(const QString &run)
{
    page(); // any output begins the document
    if (run.isEmpty())
        return;
    const double h = lineHeightTw();
    reach(y_, y_ + h);
    // A line that would run past the bottom goes on at the top of a new page.
    if (paging_ && y_ > kEps && y_ + h > area_.height() + kEps) {
        doc_.pages.append(PrintedPage());
        y_ = 0;
    }
    const double x = x_ ? *x_ : deviceX(0);
    PrintedText t;
    t.pos = QPointF(x, y_);
    t.text = run;
    t.font = font_;
    t.color = color_;
    t.width = measure_->textWidth(font_, run);
    page().texts.append(t);
    x_ = x + t.width;
}

void Printer::endLine()
{
    // The height is that of the font set now, not of the tallest run on the line. The foot is not
    // tested here but at the next non-empty run, so trailing line ends add no page.
    y_ += lineHeightTw();
    x_.reset();
}

void Printer::print(const QString &text, bool endLineAfter)
{
    const QStringList parts = printedLines(text);
    for (int i = 0; i < parts.size(); ++i) {
        drawRun(parts.at(i));
        if (i + 1 < parts.size())
            endLine();
    }
    if (endLineAfter)
        endLine();
}

double Printer::columnX(int column) const
{
    return std::max(0, column - 1) * measure_->averageCharWidth(font_) / unit_;
}

void Printer::tab(int column)
{
    page();
    // Columns below 1 count as column 1. In the page scale with an average width of 120, column 30
    // lies at 600 + 29 * 120 = 4080 twips.
    moveTo(deviceX(0) + std::max(0, column - 1) * measure_->averageCharWidth(font_));
}

void Printer::tabTo(double x)
{
    page();
    moveTo(deviceX(x));
}

void Printer::moveTo(double target)
{
    const double here = x_ ? *x_ : deviceX(0);
    // The tolerance keeps rounding from ending a line that already stands at the target. The
    // target is set last because endLine() clears x_.
    if (here > target + kEps)
        endLine();
    x_ = target;
}

double Printer::leftMargin() const
{
    return kLeftMarginTw / unit_ + scaleLeft_;
}
double Printer::rightMargin() const
{
    // The inverse of deviceX(): in the page scale, an area 11000 wide gives 11000 - 900 - 600 =
    // 9500.
    return (area_.width() - kRightMarginTw) / unit_ + scaleLeft_;
}

double Printer::pageRightMargin() const
{
    return (area_.width() + pageBeyond_ - kRightMarginTw) / unit_ + scaleLeft_;
}

double Printer::rightEdge() const
{
    if (narrowing() == 0)
        return std::numeric_limits<double>::infinity();
    return area_.width() / unit_ + scaleLeft_;
}

double Printer::narrowing() const
{
    // Less than a point is a device's rounding of the same area.
    const double by = pageWidth_ - area_.width();
    return by >= kPointTw ? by / unit_ : 0;
}

double Printer::textWidth(const QString &text) const
{
    double w = 0;
    for (const QString &line : printedLines(text))
        w = std::max(w, measure_->textWidth(font_, line));
    return w / unit_;
}

double Printer::textHeight(const QString &text) const
{
    return printedLines(text).size() * lineHeightTw() / unit_;
}

void Printer::reach(double top, double bottom)
{
    top_ = std::min(top_, top);
    bottom_ = std::max(bottom_, bottom);
}

void Printer::drawLine(double x1, double y1, double x2, double y2)
{
    // The ends may come in either order, so they are sorted for reach(). Shapes neither break the
    // page nor move the current position.
    reach(std::min(y1, y2) * unit_, std::max(y1, y2) * unit_);
    page().shapes.append(
        {PrintedShape::Line, QPointF(deviceX(x1), y1 * unit_), QPointF(deviceX(x2), y2 * unit_), color_});
}

void Printer::drawRectangle(double x1, double y1, double x2, double y2)
{
    reach(std::min(y1, y2) * unit_, std::max(y1, y2) * unit_);
    page().shapes.append(
        {PrintedShape::Rectangle, QPointF(deviceX(x1), y1 * unit_), QPointF(deviceX(x2), y2 * unit_), color_});
}

void Printer::drawPicture(const QImage &image, double x, double y)
{
    // 15 twips per pixel is 1440 / 96, whatever the unit in force.
    const QRectF rect(deviceX(x), y * unit_, image.width() * 15.0, image.height() * 15.0);
    reach(rect.top(), rect.bottom());
    page().pictures.append({rect, image});
}

void Printer::newPage()
{
    page();
    doc_.pages.append(PrintedPage());
    y_ = 0;
    x_.reset();
}

void Printer::endDoc()
{
    PrintedDocument doc;
    // Emptied before the sink prints, so the next output begins a new document even if the sink
    // throws. Font, colour and scale carry over.
    std::swap(doc, doc_);
    doc.title = jobTitle_;
    y_ = 0;
    x_.reset();
    if (doc.pages.isEmpty())
        return; // nothing was printed: no document
    sink_->print(doc);
}

// --- document helpers -------------------------------------------------------

QStringList PrintedPage::lines() const
{
    // Group runs by their top, keeping the order in which they were printed
    // within one line and sorting lines top to bottom.
    QList<const PrintedText *> runs;
    for (const PrintedText &t : texts)
        runs.append(&t);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const PrintedText *a, const PrintedText *b) { return a->pos.y() < b->pos.y() - kEps; });
    QStringList out;
    double lineY = -1;
    double lineEnd = 0;
    for (const PrintedText *t : runs) {
        if (out.isEmpty() || std::abs(t->pos.y() - lineY) > kEps) {
            out.append(t->text);
            lineY = t->pos.y();
        } else {
            // A gap of more than half a twip between one run's end and the next one's start
            // becomes a tab; otherwise the texts join directly.
            if (t->pos.x() > lineEnd + 0.5)
                out.last().append(u'\t');
            out.last().append(t->text);
        }
        lineEnd = t->pos.x() + t->width;
    }
    return out;
}

QStringList PrintedDocument::lines() const
{
    QStringList out;
    for (const PrintedPage &p : pages)
        out += p.lines();
    return out;
}

// --- keeping text together -------------------------------------------------

double Printer::currentX() const
{
    return x_ ? *x_ / unit_ + scaleLeft_ : 0;
}

// Everything a block may change, to print it again from where it began.
struct Printer::Mark {
    // Counts are enough because output is only appended, and only to the last page.
    qsizetype pages, texts, shapes, pictures;
    double unit, scaleLeft, y;
    std::optional<double> x;
    PrintFont font;
    QColor color;
};

Printer::Mark Printer::mark() const
{
    const PrintedPage *last = doc_.pages.isEmpty() ? nullptr : &doc_.pages.last();
    return Mark{doc_.pages.size(),
                last ? last->texts.size() : 0,
                last ? last->shapes.size() : 0,
                last ? last->pictures.size() : 0,
                unit_,
                scaleLeft_,
                y_,
                x_,
                font_,
                color_};
}

void Printer::rewind(const Mark &m)
{
    // Cutting the pages first makes the last one the page that was last at the mark. The document
    // must only have grown since then, so a block must not call endDoc().
    doc_.pages.resize(m.pages);
    if (!doc_.pages.isEmpty()) {
        PrintedPage &last = doc_.pages.last();
        last.texts.resize(m.texts);
        last.shapes.resize(m.shapes);
        last.pictures.resize(m.pictures);
    }
    unit_ = m.unit;
    scaleLeft_ = m.scaleLeft;
    y_ = m.y;
    x_ = m.x;
    font_ = m.font;
    color_ = m.color;
}

void Printer::keepTogether(const std::function<void()> &block)
{
    const Mark start = mark();
    block();
    // Empty lines move y_ but add no output, so a page holding only those counts as empty.
    const bool pageHeldOutput = start.texts + start.shapes + start.pictures > 0;
    if (doc_.pages.size() <= std::max<qsizetype>(start.pages, 1) || !pageHeldOutput)
        return;
    rewind(start);
    newPage();
    // Taken after newPage(), so any further page means the block overflows a whole one.
    const Mark top = mark();
    block();
    if (doc_.pages.size() == top.pages)
        return;
    // Taller than a page: it splits anyway, so it begins where it stood.
    rewind(start);
    block();
}

void Printer::keepOnPage(const std::function<void(double raise)> &block)
{
    const Mark start = mark();
    // First on a page without a foot, to see how far it reaches.
    const bool paging = paging_;
    paging_ = false;
    // The infinities let the first reach() set both bounds; a block that prints nothing leaves the
    // overshoot at minus infinity and returns below.
    top_ = std::numeric_limits<double>::infinity();
    bottom_ = -std::numeric_limits<double>::infinity();
    block(0);
    paging_ = paging;
    const double over = bottom_ - area_.height();
    if (over <= kEps)
        return; // nothing passed the foot: what paging would have printed
    rewind(start);
    // With a foot at 16000, a block from 15000 to 16300 is raised by 300, but one from 100 to
    // 16300 only by 100; paging is back as it was, so its text can still go on to a new page.
    block(std::min(over, std::max(0.0, top_)) / start.unit);
}

} // namespace zp
