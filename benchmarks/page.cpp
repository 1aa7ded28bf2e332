// Printing a filled declaration page as the program prints it (the page
// composed, painted by the print module, the job accepted by the print
// server) against a minimal QPrinter program's page of one line to the same
// queue, on a print server of the benchmark's own and a real X display:
// the first print in a fresh process (the program's loads its print module
// zp_print.so) and a print in a process that printed before, each beside
// the same of the minimal program, all four once a round in a shuffled
// order; medians. Beside them, composing the page without a device.
#include "common/machine.h"
#include "common/rounds.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "platform/widgets/qtservices.h"
#include "support/cupsserver.h"
#include "support/samplepage.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace zp;
using namespace zp::bench;

namespace {

const QString kQueue = QStringLiteral("bench");

// Measures like `real` but drops the finished document.
class ComposeOnlySink : public PrintSink
{
public:
    explicit ComposeOnlySink(const PrintSink &real)
        : real_(real)
    { }
    const FontMeasure &measure() const override { return real_.measure(); }
    QSizeF printableArea() const override { return real_.printableArea(); }
    void print(const PrintedDocument &doc) override { pages_ += doc.pages.size(); }

private:
    const PrintSink &real_;
    qsizetype pages_ = 0;
};

double compose(const PrintSink &measuring)
{
    const PageScript script = sample::filledPage();
    const MapSource window = sample::filledWindow();
    const Clock::time_point start = Clock::now();
    Printer printer(std::make_unique<ComposeOnlySink>(measuring));
    runScript(script, printer, window);
    return secondsSince(start);
}

// The program's print of a filled page: the default printer opened, the
// page composed and painted, the job handed to the server.
double filledPrint()
{
    const PageScript script = sample::filledPage();
    const MapSource window = sample::filledWindow();
    const Clock::time_point start = Clock::now();
    try {
        Printer printer(QStringLiteral("Nascita"));
        runScript(script, printer, window);
    } catch (const PrintError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return -1;
    }
    return secondsSince(start);
}

// The anchor: the few lines a program needs to print one line of text.
double minimalPage()
{
    const Clock::time_point start = Clock::now();
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    painter.drawText(200, 200, QStringLiteral("Zelvano Pro"));
    if (!painter.end())
        return -1;
    return secondsSince(start);
}

// A fresh process's first print: the seconds the child says it took.
double firstPrintOf(const char *program)
{
    QProcess child;
    child.start(QString::fromLocal8Bit(program), {});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s\n", program, child.readAllStandardError().constData());
        return -1;
    }
    bool ok = false;
    const double s = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? s : -1;
}

} // namespace

int main(int argc, char **argv)
{
    const int roundCount = roundsAsked(argc, argv, 41);
    if (roundCount == 0)
        return 2;
    RealDisplay display;
    if (!display.usable())
        return 1;
    // Before anything asks libcups for its server; the children inherit it.
    CupsServer cups;
    if (!cups.failure().isEmpty()) {
        std::fprintf(stderr, "no print server of the benchmark's own: %s\n", qPrintable(cups.failure()));
        return 1;
    }
    if (!cups.addQueue(kQueue) || !cups.makeDefault(kQueue)) {
        std::fprintf(stderr, "the print server took no queue\n");
        return 1;
    }
    QApplication app(argc, argv);
    installQtServices();
    std::printf("Qt platform %s on %s\n", qPrintable(QGuiApplication::platformName()), display.describe().c_str());
    std::printf("at the start: %s\n", machineLoad().c_str());

    QTemporaryDir dir;
    PrintRecorder recorder;
    const auto fixed = recorder.makeSink();
    std::unique_ptr<PrintSink> pdf;
    try {
        pdf = openPdfPrinter(dir.filePath(QStringLiteral("bench.pdf")));
    } catch (const PrintError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The warm prints follow one print each, untimed, as in a program that
    // printed before.
    if (filledPrint() < 0 || minimalPage() < 0)
        return 1;
    const qsizetype before = cups.jobs(kQueue).size();

    Rounds rounds;
    rounds.add("first print, fresh process", [] { return firstPrintOf(ZP_PAGE_FIRST_PROGRAM); });
    rounds.add("minimal first page, fresh process", [] { return firstPrintOf(ZP_PAGE_FIRST_ANCHOR); });
    rounds.add("print, warm", filledPrint);
    rounds.add("minimal page, warm", minimalPage);
    rounds.add("page composed, fixed metrics", [&] { return compose(*fixed); });
    rounds.add("page composed, font metrics", [&] { return compose(*pdf); });
    const bool done = rounds.run(roundCount);
    std::printf("at the end: %s\n", machineLoad().c_str());
    if (!done)
        return 1;
    if (cups.jobs(kQueue).size() - before != 4 * qsizetype(roundCount)) {
        std::fprintf(stderr, "the print server did not take every job\n");
        return 1;
    }
    rounds.printTimes();
    std::printf("ratios of the medians\n");
    rounds.printRatio("first print / minimal first page", "first print, fresh process",
                      "minimal first page, fresh process");
    rounds.printRatio("warm print / minimal warm page", "print, warm", "minimal page, warm");
    return 0;
}
