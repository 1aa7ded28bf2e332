#pragma once
// Where a composed print job goes. The printer device (printer.h) composes a
// whole device-independent document first, measured through the sink's
// FontMeasure; at EndDoc the sink replays it onto a real device. Every
// length here is in twips (1/1440 inch) from the top-left corner of the
// printable area.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

namespace zp {

// Any failure of a print job: no printer, a device error, a print server
// that refuses the job, a text the engine refuses. Whatever was composed is
// dropped; nothing reaches the printer. It carries its reason, a sentence
// for the user that says what stood in the way (what() holds it too).
class PrintError : public std::runtime_error
{
public:
    explicit PrintError(const QString &reason)
        : std::runtime_error(reason.toStdString())
    { }
    QString reason() const { return QString::fromStdString(what()); }
};

// How a whole print went: true when it was printed, else the error.
struct PrintOutcome {
    std::optional<PrintError> error;
    explicit operator bool() const { return !error; }
};

struct PrintFont {
    QString name = QStringLiteral("Times New Roman");
    double size = 12; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    bool operator==(const PrintFont &) const = default;
};

// Text measurement, in twips, as the device will render it.
class FontMeasure
{
public:
    virtual ~FontMeasure() = default;
    virtual double textWidth(const PrintFont &font, const QString &text) const = 0;
    virtual double lineHeight(const PrintFont &font) const = 0;
    // The width of one tab column.
    virtual double averageCharWidth(const PrintFont &font) const = 0;
};

// One run of text placed on a page; `pos` is the top-left corner of the run.
struct PrintedText {
    QPointF pos;
    QString text;
    PrintFont font;
    QColor color = Qt::black;
    double width = 0;
};

// A line or a rectangle outline, from `from` to `to`.
struct PrintedShape {
    enum Kind { Line, Rectangle };
    Kind kind = Line;
    QPointF from;
    QPointF to;
    QColor color = Qt::black;
};

// A picture at its size in twips.
struct PrintedPicture {
    QRectF rect;
    QImage image;
};

struct PrintedPage {
    QList<PrintedText> texts;
    QList<PrintedShape> shapes;
    QList<PrintedPicture> pictures;

    // The page as lines of text, top to bottom, for tests and diagnostics:
    // runs on one baseline are joined, with a tab where a horizontal gap
    // lies between two runs; empty lines are not kept (a line of blanks is).
    QStringList lines() const;
};

struct PrintedDocument {
    // The name the job goes by, in the print server's queue and as a PDF's
    // title: what it prints.
    QString title;
    QList<PrintedPage> pages;
    // All pages' lines(), page after page.
    QStringList lines() const;
};

class PrintSink
{
public:
    virtual ~PrintSink() = default;
    virtual const FontMeasure &measure() const = 0;
    // The printable area in twips (portrait).
    virtual QSizeF printableArea() const = 0;
    // The part of the paper the pages are laid out for, in twips: the paper
    // less the pages' own margins. The printable area is as large, or
    // smaller on a printer whose borders take more of the paper.
    virtual QSizeF pageArea() const { return printableArea(); }
    // How far that part reaches right of the printable area's right side,
    // in twips: by default half of how much narrower the area is, as
    // borders even at both sides leave it.
    virtual double pageBeyondRight() const { return (pageArea().width() - printableArea().width()) / 2; }
    // Sends the finished document to the device; throws PrintError on a
    // device failure.
    virtual void print(const PrintedDocument &document) = 0;
};

} // namespace zp
