/*
 * Draws a composed document onto a Qt printer or into a PDF file. Both openers set up a QPrinter
 * and give it to the same sink, so they differ only in where the pages end up. Text and the
 * printable area are measured through the sink in twips, and print() later turns twips back into
 * device pixels, page by page. Measuring and drawing share one font conversion, one scale and one
 * metrics cache, so that the two agree.
 */
#include "platform/printsink.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>

namespace zp {

namespace {

QFont toQFont(const PrintFont &f)
{
    QFont q(f.name);
    // Qt rejects a point size of zero or less, so such a font gets 1 point instead.
    q.setPointSizeF(f.size > 0 ? f.size : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethru);
    return q;
}

// Holds every field toQFont() reads, or two different fonts would share one metrics entry: Times
// New Roman, bold, 12 points gives "Times New Roman|12|1000".
QString fontKey(const PrintFont &f)
{
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(f.name)
        .arg(f.size)
        .arg(int(f.bold))
        .arg(int(f.italic))
        .arg(int(f.underline))
        .arg(int(f.strikethru));
}

// Metrics of the printer's own resolution, converted to twips.
class QtMeasure : public FontMeasure
{
public:
    explicit QtMeasure(QPaintDevice *device) : device_(device)
    {
        // One scale serves both axes: at 600 dpi a pixel is 2.4 twips, and 1440 twips come back as
        // 600 pixels.
        twipsPerPixel_ = 1440.0 / device->logicalDpiY();
    }

    // The reference points into the cache, where a later insertion may move the entries: use it at
    // once and don't keep it across another call.
    const QFontMetricsF &metrics(const PrintFont &f) const
    {
        const QString key = fontKey(f);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.insert(key, QFontMetricsF(toQFont(f), device_));
        return it.value();
    }
    double pixelsToTwips(double px) const { return px * twipsPerPixel_; }
    double twipsToPixels(double tw) const { return tw / twipsPerPixel_; }

    double textWidth(const PrintFont &font, const QString &text) const override
    {
        return pixelsToTwips(metrics(font).horizontalAdvance(text));
    }
    double lineHeight(const PrintFont &font) const override
    {
        return pixelsToTwips(metrics(font).lineSpacing());
    }
    double averageCharWidth(const PrintFont &font) const override
    {
        return pixelsToTwips(metrics(font).averageCharWidth());
    }

private:
    QPaintDevice *device_;
    double twipsPerPixel_ = 1;
    mutable QHash<QString, QFontMetricsF> cache_;
};

class QtPrinterSink : public PrintSink
{
public:
    explicit QtPrinterSink(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)), measure_(printer_.get())
    {
        printer_->setPageOrientation(QPageLayout::Portrait);
    }

    const FontMeasure &measure() const override { return measure_; }

    QSizeF printableArea() const override
    {
        const QRect r = printer_->pageLayout().paintRectPixels(printer_->resolution());
        return QSizeF(measure_.pixelsToTwips(r.width()), measure_.pixelsToTwips(r.height()));
    }

    void print(const PrintedDocument &document) override
    {
        QPainter painter;
        if (!painter.begin(printer_.get()))
            throw PrintError(QStringLiteral("The printer could not be opened."));
        for (int i = 0; i < document.pages.size(); ++i) {
            // begin() has already opened the first page, so a new one is asked for only from the
            // second on.
            if (i > 0 && !printer_->newPage()) {
                printer_->abort();
                throw PrintError(QStringLiteral("The printer refused a new page."));
            }
            drawPage(painter, document.pages.at(i));
        }
        if (!painter.end())
            throw PrintError(QStringLiteral("The printer failed."));
    }

private:
    QPointF px(const QPointF &tw) const
    {
        return QPointF(measure_.twipsToPixels(tw.x()), measure_.twipsToPixels(tw.y()));
    }

    void drawPage(QPainter &painter, const PrintedPage &page)
    {
        // Pictures go down first, then shapes, then text, so text stays readable where they
        // overlap.
        for (const PrintedPicture &pic : page.pictures)
            painter.drawImage(QRectF(px(pic.rect.topLeft()), px(pic.rect.bottomRight())), pic.image);
        for (const PrintedShape &s : page.shapes) {
            QPen pen(s.color);
            // 15 twips are 1/96 inch, or 6.25 pixels at 600 dpi.
            pen.setWidthF(measure_.twipsToPixels(15));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (s.kind == PrintedShape::Line)
                painter.drawLine(px(s.from), px(s.to));
            else
                painter.drawRect(QRectF(px(s.from), px(s.to)).normalized());
        }
        for (const PrintedText &t : page.texts) {
            painter.setFont(toQFont(t.font));
            painter.setPen(t.color);
            const QPointF top = px(t.pos);
            // drawText() takes the baseline, while pos is the top of the run. The ascent is
            // already in device pixels, so it is added after the conversion.
            painter.drawText(QPointF(top.x(), top.y() + measure_.metrics(t.font).ascent()), t.text);
        }
    }

    // Must stay declared before measure_, which is built from this printer and keeps a bare
    // pointer to it.
    std::unique_ptr<QPrinter> printer_;
    QtMeasure measure_;
};

} // namespace

// Gives null when there is no default printer or Qt finds it invalid.
std::unique_ptr<PrintSink> openSystemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        return nullptr;
    return std::make_unique<QtPrinterSink>(std::move(printer));
}

std::unique_ptr<PrintSink> openPdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return std::make_unique<QtPrinterSink>(std::move(printer));
}

} // namespace zp
