#pragma once
// The printer device: pages measured in twips or another unit, a scale whose
// left edge can be moved, a current position, fonts, tab columns, text
// printed with or without ending the line, over a PrintSink. Output is composed into a document in memory
// and handed to the sink only at endDoc(), so a failure anywhere before it
// prints nothing: destroying a Printer whose document was not ended drops
// the document.
//
// Every operation that fails throws PrintError, which says why. Typical use:
//
//   try {
//       Printer p(QStringLiteral("Elenco")); // the default printer (or throws), the job's name
//       p.enterPageScale();
//       p.setFontSize(12);
//       p.print("Hello");                    // one line, then the line ends
//       p.tab(30);                           // tab column 30
//       p.print("at column 30");             // then the line ends
//       p.endDoc();                          // now it goes to the printer
//   } catch (const PrintError &e) { ...the caller's message, then e.reason()... }
//
// Coordinates: a scale x lies (x - ScaleLeft) * unit twips to the right of
// the printable area's left edge; y = 0 is the top of the printable area.
#include "platform/printsink.h"

#include <functional>
#include <memory>
#include <optional>

namespace zp {

// The lines print() makes of a text: it is cut at CR LF, lone CR and lone LF.
QStringList printedLines(const QString &text);

class Printer
{
public:
    // The scale's unit: User keeps the unit and left edge in force, Twips and
    // Centimetres set both.
    enum class ScaleMode { User = 0, Twips = 1, Centimetres = 7 };

    // The system default printer through services(); throws PrintError when
    // there is none. `jobTitle` names every document it prints: what it is,
    // as the print queue shows it.
    explicit Printer(const QString &jobTitle);
    // A given sink; throws PrintError when it is null.
    explicit Printer(std::unique_ptr<PrintSink> sink, const QString &jobTitle = QString());
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // Twips: unit twip, ScaleLeft 0. Centimetres: unit cm, ScaleLeft 0.
    // User: unit and ScaleLeft stay, so ScaleLeft can then be set freely.
    void setScaleMode(ScaleMode mode);
    void setScaleLeft(double left) { scaleLeft_ = left; }
    double scaleLeft() const { return scaleLeft_; }
    // The printable area in the current unit.
    double scaleWidth() const;
    double scaleHeight() const;

    // The page scale (Twips, then ScaleLeft -600: x = 0 lies 600 twips inside
    // the printable area) and the plain scale (User, then ScaleLeft 0).
    void enterPageScale();
    void enterPlainScale();

    // The current position in the current scale. After a line end x is 0 of
    // whatever scale is in force when the next text prints.
    void setCurrentX(double x);
    double currentY() const;
    void setCurrentY(double y);

    const PrintFont &font() const { return font_; }
    void setFont(const PrintFont &font) { font_ = font; }
    void setFontName(const QString &name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setBold(bool on) { font_.bold = on; }
    void setItalic(bool on) { font_.italic = on; }
    void setUnderline(bool on) { font_.underline = on; }
    void setStrikethru(bool on) { font_.strikethru = on; }
    QColor color() const { return color_; }
    void setColor(const QColor &color) { color_ = color; }

    // Prints `text` at the current position in the current font. CR LF (or
    // a lone CR or LF) inside it ends the line there; the rest goes on at
    // x = 0 of the next line. With endLine the line then ends: the position
    // moves down by the current font's line height and back to x = 0.
    // Without it the position stays after the text on the same line. An
    // empty text with endLine gives an empty line. A text that would run
    // past the bottom of the page starts a new page.
    void print(const QString &text, bool endLine = true);
    // Moves to tab column n (column 1 is x = 0; a column is the current
    // font's average character width). A column the line has already passed
    // is taken on the next line.
    void tab(int column);
    // Where tab column n stands, in the current scale.
    double columnX(int column) const;
    // Moves to `x` as tab() moves to a column: an x the line has already
    // passed is taken on the next line.
    void tabTo(double x);
    // Ends the current line (an empty line when nothing was printed on it).
    void newLine() { print(QString()); }

    // The page's text margins in the current scale: left-aligned text starts
    // 600 twips inside the printable area's left edge, and no text should
    // pass 900 twips inside its right edge.
    double leftMargin() const;
    double rightMargin() const;
    // Where the page's own text ends as the page is laid out, in the
    // current scale: 900 twips inside the right side of the area the pages
    // are laid out for, wherever the printer's borders put the printable
    // area's edge.
    double pageRightMargin() const;
    // Where a page's own text must end, in the current scale: the printable
    // area's right edge on a printer whose borders take more of the paper
    // than the page's own margins; none (infinity) on one that leaves the
    // page the area it was laid out for (see narrowing).
    double rightEdge() const;
    // How much narrower the printable area is than the area the pages are
    // laid out for, in the current scale: 0 on a printer that leaves the
    // page all of it.
    double narrowing() const;

    // The width of `text` in the current font and unit (the widest line when
    // it holds line breaks); nothing is printed.
    double textWidth(const QString &text) const;
    // The height of `text` (its line count times the line height).
    double textHeight(const QString &text) const;

    // Shapes in the current scale and colour.
    void drawLine(double x1, double y1, double x2, double y2);
    void drawRectangle(double x1, double y1, double x2, double y2);
    // A picture with its top-left corner at (x, y), at its natural size
    // (96 pixels to the inch).
    void drawPicture(const QImage &image, double x, double y);

    // Ends the page; the next output goes on the top of a new one.
    void newPage();
    // Ends the document: it goes to the sink, which prints it. Throws
    // PrintError when the device fails. The next output begins a new
    // document.
    void endDoc();

    // Pages of the document in progress (0 before the first output).
    int pageCount() const { return int(doc_.pages.size()); }

    // The current x in the current scale (0 of the scale at a line's start).
    double currentX() const;
    // Prints what `block` prints so that it stays on one page: a block that
    // would run onto a further page begins on a new one instead, unless its
    // page held nothing before it or it is taller than a page (it then
    // prints where it stands). `block` may run more than once, from the same
    // state of the printer each time, so it must print the same each time.
    void keepTogether(const std::function<void()> &block);
    // Prints what `block` prints so that it stays on the page where it
    // begins: where it would reach below the page's foot, it prints again
    // `raise` (in the scale in force when it begins) higher, the least that
    // keeps it above the foot but never past the page's top. `block` must
    // move all it prints up by `raise`; with 0 it prints as it stands.
    void keepOnPage(const std::function<void(double raise)> &block);

private:
    double unit() const { return unit_; } // twips per unit
    double deviceX(double x) const { return (x - scaleLeft_) * unit_; }
    PrintedPage &page();
    struct Mark;
    Mark mark() const;
    void rewind(const Mark &m);
    void reach(double top, double bottom);
    double lineHeightTw() const;
    void drawRun(const QString &run);
    void moveTo(double targetTw);
    void endLine();

    std::unique_ptr<PrintSink> sink_;
    QString jobTitle_;
    const FontMeasure *measure_ = nullptr;
    QSizeF area_;
    double pageWidth_ = 0;  // of the area the pages are laid out for
    double pageBeyond_ = 0; // how far that reaches right of the printable area
    double unit_ = 1;
    double scaleLeft_ = 0;
    std::optional<double> x_; // device twips; empty: x = 0 of the scale in force
    double y_ = 0;            // device twips from the top of the page
    PrintFont font_;
    QColor color_ = Qt::black;
    PrintedDocument doc_;
    bool paging_ = true; // a line past the page's foot starts a new page
    // How high and how low the output reached, in device twips, while
    // keepOnPage measures it.
    double top_ = 0, bottom_ = 0;
};

} // namespace zp
