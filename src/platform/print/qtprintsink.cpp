// The print sinks over QPrinter, built as a module of their own (see
// platform/widgets/qtprintsink.h): the program loads Qt's print support only
// when it first prints.
#include "platform/printsink.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cups/cups.h>
#include <iterator>
#include <string>
#include <unordered_map>

namespace zp {

namespace {

// The page's own margins, in points: at the sides those the pages were laid
// out for, above and below room that no printer's border takes away.
constexpr double kSideMarginPt = 10;
constexpr double kTopBottomMarginPt = 36;

QFont toQFont(const PrintFont &f)
{
    QFont q(f.name);
    q.setPointSizeF(f.size > 0 ? f.size : 1);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethru);
    // Text is measured and drawn character by character, with no kerning
    // between pairs: a run's width is then the sum of its characters'.
    q.setKerning(false);
    return q;
}

std::string fontKey(const PrintFont &f)
{
    return QStringLiteral("%1|%2|%3%4%5%6")
        .arg(f.name)
        .arg(f.size)
        .arg(int(f.bold))
        .arg(int(f.italic))
        .arg(int(f.underline))
        .arg(int(f.strikethru))
        .toStdString();
}

// Metrics of the printer's own resolution, converted to twips.
class QtMeasure : public FontMeasure
{
public:
    struct Entry {
        explicit Entry(const QFontMetricsF &m)
            : metrics(m)
        {
            std::fill(std::begin(latin), std::end(latin), -1.0);
        }
        QFontMetricsF metrics;
        double latin[256]; // advances in pixels; -1 until measured
        QHash<char16_t, double> other;
        double average = -1;
    };

    explicit QtMeasure(QPaintDevice *device)
        : device_(device)
    {
        twipsPerPixel_ = 1440.0 / device->logicalDpiY();
    }

    Entry &entry(const PrintFont &f) const
    {
        // Runs of calls use one font: skip the lookup then.
        if (last_ && lastFont_ == f)
            return *last_;
        const std::string key = fontKey(f);
        auto it = cache_.find(key);
        if (it == cache_.end())
            it = cache_.emplace(key, Entry(QFontMetricsF(toQFont(f), device_))).first;
        lastFont_ = f;
        last_ = &it->second;
        return it->second;
    }
    const QFontMetricsF &metrics(const PrintFont &f) const { return entry(f).metrics; }
    double pixelsToTwips(double px) const { return px * twipsPerPixel_; }
    double twipsToPixels(double tw) const { return tw / twipsPerPixel_; }

    // The sum of the characters' advances (shaping whole strings costs far
    // more and would apply kerning the drawing does not).
    double textWidth(const PrintFont &font, const QString &text) const override
    {
        Entry &e = entry(font);
        double px = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c.isHighSurrogate() && i + 1 < text.size()) {
                px += e.metrics.horizontalAdvance(text.mid(i, 2));
                ++i;
            } else if (c.unicode() < 256) {
                double &a = e.latin[c.unicode()];
                if (a < 0)
                    a = e.metrics.horizontalAdvance(c);
                px += a;
            } else {
                auto it = e.other.find(c.unicode());
                if (it == e.other.end())
                    it = e.other.insert(c.unicode(), e.metrics.horizontalAdvance(c));
                px += it.value();
            }
        }
        return pixelsToTwips(px);
    }
    double lineHeight(const PrintFont &font) const override { return pixelsToTwips(metrics(font).lineSpacing()); }
    // The average character width: lower-case letters and the blank
    // weighted by their frequency in text. The pages' tab columns were laid
    // out with it; Qt's own average counts every glyph of the font and comes
    // out about a third wider for the Times and Arial twins.
    double averageCharWidth(const PrintFont &font) const override
    {
        static const int weights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                        56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
        Entry &e = entry(font);
        if (e.average < 0) {
            double sum = weights[26] * e.metrics.horizontalAdvance(QChar(u' '));
            for (int i = 0; i < 26; ++i)
                sum += weights[i] * e.metrics.horizontalAdvance(QChar(u'a' + i));
            e.average = sum / 1000;
        }
        return pixelsToTwips(e.average);
    }

private:
    QPaintDevice *device_;
    double twipsPerPixel_ = 1;
    mutable std::unordered_map<std::string, Entry> cache_; // stable addresses
    mutable PrintFont lastFont_;
    mutable Entry *last_ = nullptr;
};

// What the print server said to the last request, in its own words, without
// a closing full stop: the sentence it stands in has its own.
QString serverSaid()
{
    QString said = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (said.endsWith(QLatin1Char('.')))
        said.chop(1);
    return said;
}

// Why the print server does not answer a connection of its own; empty when
// it does. libcups says of a refused job only that something failed, in the
// same words whether the server is gone or just the queue. What errno holds
// after a failed connection is the last of its attempts (a closed socket
// often): only a network that stands in the way says more than that no
// server is there.
QString unansweredServer()
{
    errno = 0;
    const char *server = cupsServer();
    http_t *http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr);
    if (http) {
        httpClose(http);
        return QString();
    }
    const int error = errno;
    // As the user gave it: libcups keeps a port apart from the host name,
    // and a socket has none.
    QString where = QString::fromLocal8Bit(server);
    if (!where.startsWith(QLatin1Char('/')) && ippPort() != IPP_PORT)
        where = (where.contains(QLatin1Char(':')) ? QLatin1Char('[') + where + QLatin1Char(']') : where)
            + QLatin1Char(':') + QString::number(ippPort());
    QString why;
    switch (error) {
    case ETIMEDOUT:
        why = QStringLiteral("il server di stampa %1 non ha risposto in tempo");
        break;
    case EHOSTUNREACH:
    case ENETUNREACH:
    case EHOSTDOWN:
    case ENETDOWN:
        why = QStringLiteral("il computer del server di stampa %1 non è raggiungibile in rete");
        break;
    default:
        why = QStringLiteral("nessun server di stampa è in funzione all'indirizzo %1");
    }
    return QStringLiteral("Il server di stampa non risponde: ") + why.arg(where) + QLatin1Char('.');
}

// Whether the server knows the queue (false when it says so).
bool serverLacks(const QString &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr);
    const bool lacks = !dest && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    cupsFreeDests(dest ? 1 : 0, dest);
    return lacks;
}

// Why the server did not take a job for `queue`.
QString refusedJob(const QString &queue)
{
    const ipp_status_t status = cupsLastError();
    const QString said = serverSaid();
    if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("Il server di stampa ha rifiutato il lavoro: la coda di stampa \"%1\" non accetta "
                              "lavori (%2).")
            .arg(queue, said);
    if (const QString unanswered = unansweredServer(); !unanswered.isEmpty())
        return unanswered;
    if (status == IPP_STATUS_ERROR_NOT_FOUND || serverLacks(queue))
        return QStringLiteral("La coda di stampa \"%1\" non esiste più sul server di stampa.").arg(queue);
    return QStringLiteral("Il server di stampa ha rifiutato il lavoro per la coda di stampa \"%1\": %2.")
        .arg(queue, said);
}

// Why there is no default printer: the server does not answer, the default
// it names is not among its queues, or none is set.
QString noDefaultPrinter()
{
    if (const QString unanswered = unansweredServer(); !unanswered.isEmpty())
        return unanswered;
    const char *named = cupsGetDefault2(CUPS_HTTP_DEFAULT);
    if (named && *named && serverLacks(QString::fromUtf8(named)))
        return QStringLiteral("La stampante predefinita \"%1\" non esiste sul server di stampa.")
            .arg(QString::fromUtf8(named));
    return QStringLiteral("Non è impostata alcuna stampante predefinita.");
}

class QtPrinterSink : public PrintSink
{
public:
    // `queue`: the print server's queue the printer stands for; empty for a
    // printer that writes its own output file.
    explicit QtPrinterSink(std::unique_ptr<QPrinter> printer, const QString &queue = QString())
        : printer_(std::move(printer))
        , measure_(printer_.get())
        , queue_(queue)
    {
        printer_->setPageOrientation(QPageLayout::Portrait);
    }

    const FontMeasure &measure() const override { return measure_; }

    QSizeF printableArea() const override
    {
        const QRectF r = frame();
        return QSizeF(measure_.pixelsToTwips(r.width()), measure_.pixelsToTwips(r.height()));
    }

    QSizeF pageArea() const override
    {
        const QRectF r = pageFrame();
        return QSizeF(measure_.pixelsToTwips(r.width()), measure_.pixelsToTwips(r.height()));
    }

    double pageBeyondRight() const override { return measure_.pixelsToTwips(pageFrame().right() - frame().right()); }

    void print(const PrintedDocument &document) override
    {
        // The one place a job gets its name: the queue shows it, a PDF keeps it as its title.
        printer_->setDocName(document.title);
        if (queue_.isEmpty()) {
            paint(document);
            return;
        }
        // Qt's own submission to the print server drops the server's answer:
        // a queue that refuses jobs, a queue gone since the printer was
        // chosen or a server that stopped would lose the page in silence. So
        // the printer writes the job to a file (a name without the .pdf
        // suffix keeps the printer's own engine, page and metrics) and the
        // file is submitted here, where the answer is seen.
        QTemporaryFile spool(QDir::temp().filePath(QStringLiteral("zp-print-XXXXXX")));
        if (!spool.open())
            throw PrintError(
                QStringLiteral("Il file temporaneo della stampa non può essere creato nella cartella %1: %2")
                    .arg(QDir::toNativeSeparators(QDir::tempPath()), spool.errorString()));
        spool.close();
        printer_->setOutputFileName(spool.fileName());
        paint(document);
        if (!isWholePdf(spool.fileName()))
            throw PrintError(QStringLiteral("Il file temporaneo della stampa %1 non è stato scritto per intero: il "
                                            "disco potrebbe essere pieno.")
                                 .arg(QDir::toNativeSeparators(spool.fileName())));
        submit(spool.fileName());
    }

private:
    void paint(const PrintedDocument &document)
    {
        QPainter painter;
        if (!painter.begin(printer_.get()))
            throw PrintError(QStringLiteral("La stampante non può essere aperta."));
        origin_ = frame().topLeft() - QPointF(printer_->pageLayout().paintRectPixels(printer_->resolution()).topLeft());
        for (int i = 0; i < document.pages.size(); ++i) {
            if (i > 0 && !printer_->newPage()) {
                printer_->abort();
                throw PrintError(QStringLiteral("La stampante ha rifiutato una nuova pagina."));
            }
            drawPage(painter, document.pages.at(i));
        }
        if (!painter.end())
            throw PrintError(QStringLiteral("La stampante non ha portato a termine il documento."));
    }

    // A full disk cuts the file short without the painter noticing: a whole
    // PDF ends with its end-of-file marker.
    static bool isWholePdf(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || f.size() < 16 || !f.seek(f.size() - 16))
            return false;
        return f.read(16).contains("%%EOF");
    }

    // Hands the file to the server's queue with the options Qt's own
    // submission gave; a job id of 0 is the server's refusal.
    void submit(const QString &path)
    {
        const QByteArray queue = queue_.toLocal8Bit();
        const QByteArray file = QFile::encodeName(path);
        const QByteArray title = printer_->docName().toUtf8();
        const QByteArray media = printer_->pageLayout().pageSize().key().toUtf8();
        const char *sides = "one-sided";
        if (printer_->duplex() == QPrinter::DuplexLongSide || printer_->duplex() == QPrinter::DuplexAuto)
            sides = "two-sided-long-edge";
        else if (printer_->duplex() == QPrinter::DuplexShortSide)
            sides = "two-sided-short-edge";
        cups_option_t *options = nullptr;
        int count = cupsAddOption("media", media.constData(), 0, &options);
        count = cupsAddOption("sides", sides, count, &options);
        const int job = cupsPrintFile(queue.constData(), file.constData(),
                                      title.isEmpty() ? nullptr : title.constData(), count, options);
        cupsFreeOptions(count, options);
        if (job <= 0)
            throw PrintError(refusedJob(queue_));
    }

    // The part of the paper a page uses, in device pixels from the paper's
    // corner: the paper less the page's own margins, and never more than
    // the printer can print. A printer that reports a printable area
    // nearly as large as the paper leaves the page its margins all the
    // same; one with wider borders narrows it.
    QRectF frame() const
    {
        const QPageLayout layout = printer_->pageLayout();
        return pageFrame().intersected(QRectF(layout.paintRectPixels(printer_->resolution())));
    }

    // The paper less the page's own margins, whatever the printer's borders.
    QRectF pageFrame() const
    {
        const int dpi = printer_->resolution();
        const QRectF paper = printer_->pageLayout().fullRectPixels(dpi);
        const double side = kSideMarginPt * dpi / 72.0;
        const double end = kTopBottomMarginPt * dpi / 72.0;
        return paper.adjusted(side, end, -side, -end);
    }

    // From twips on the page to the painter's pixels, whose origin is the
    // corner of the printer's printable area.
    QPointF px(const QPointF &tw) const
    {
        return QPointF(measure_.twipsToPixels(tw.x()), measure_.twipsToPixels(tw.y())) + origin_;
    }

    void drawPage(QPainter &painter, const PrintedPage &page)
    {
        for (const PrintedPicture &pic : page.pictures)
            painter.drawImage(QRectF(px(pic.rect.topLeft()), px(pic.rect.bottomRight())), pic.image);
        for (const PrintedShape &s : page.shapes) {
            QPen pen(s.color);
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
            painter.drawText(QPointF(top.x(), top.y() + measure_.metrics(t.font).ascent()), t.text);
        }
    }

    std::unique_ptr<QPrinter> printer_;
    QtMeasure measure_;
    QString queue_;
    QPointF origin_; // the page's corner in the painter's pixels
};

} // namespace

} // namespace zp

// The module's two entries; the caller owns the sink. The system printer
// throws PrintError, saying why, when there is none.
extern "C" Q_DECL_EXPORT zp::PrintSink *zpOpenSystemPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        throw zp::PrintError(zp::noDefaultPrinter());
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid())
        throw zp::PrintError(
            QStringLiteral("La stampante predefinita \"%1\" non può essere usata.").arg(info.printerName()));
    // The server knows a queue by its name without the instance ("queue/instance").
    const QString queue = info.printerName().section(QLatin1Char('/'), 0, 0);
    return new zp::QtPrinterSink(std::move(printer), queue);
}

extern "C" Q_DECL_EXPORT zp::PrintSink *zpOpenPdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    return new zp::QtPrinterSink(std::move(printer));
}
