// Printing a filled declaration page as the program prints it (the page
// composed, painted by the print module, the job accepted by the print
// server) against a minimal QPrinter program's page of one line to the same
// queue, on a print server of the benchmark's own; ends with their ratio.
// Beside them, composing the page without a device, apart from the printing.
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "platform/widgets/qtservices.h"
#include "support/cupsserver.h"
#include "support/samplepage.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

using namespace zp;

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
    void print(const PrintedDocument &doc) override { benchmark::DoNotOptimize(doc.pages.size()); }

private:
    const PrintSink &real_;
};

void composeOn(benchmark::State &state, const PrintSink &measuring)
{
    const PageScript script = sample::filledPage();
    const MapSource window = sample::filledWindow();
    for (auto _ : state) {
        Printer printer(std::make_unique<ComposeOnlySink>(measuring));
        runScript(script, printer, window);
    }
}

void BM_ComposePageFixedMetrics(benchmark::State &state)
{
    PrintRecorder recorder;
    const auto sink = recorder.makeSink();
    composeOn(state, *sink);
}

void BM_ComposePageFontMetrics(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto sink = openPdfPrinter(dir.filePath("bench.pdf"));
    composeOn(state, *sink);
}

CupsServer *server = nullptr;

// The jobs the queue took during a run must be one for each print.
void checkJobs(benchmark::State &state, qsizetype before)
{
    if (server->jobs(kQueue).size() - before != qsizetype(state.iterations()))
        state.SkipWithError("the print server did not take every job");
}

// The program's print of a filled page: the default printer opened, the
// page composed and painted, the job handed to the server.
void BM_FilledPrint(benchmark::State &state)
{
    const qsizetype before = server->jobs(kQueue).size();
    const PageScript script = sample::filledPage();
    const MapSource window = sample::filledWindow();
    for (auto _ : state) {
        try {
            Printer printer;
            runScript(script, printer, window);
        } catch (const PrintError &e) {
            state.SkipWithError(e.what());
        }
    }
    checkJobs(state, before);
}

// The anchor: the few lines a program needs to print one line of text.
void BM_MinimalQPrinterPage(benchmark::State &state)
{
    const qsizetype before = server->jobs(kQueue).size();
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QPainter painter;
        if (!painter.begin(&printer) || (painter.drawText(200, 200, QStringLiteral("Zelvano Pro")), !painter.end()))
            state.SkipWithError("the minimal page could not be printed");
    }
    checkJobs(state, before);
}

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal: a log keeps plain text.
    RatioReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    { }

    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const
    {
        const auto a = seconds.find("FilledPrint");
        const auto b = seconds.find("MinimalQPrinterPage");
        const double ratio = a == seconds.end() || b == seconds.end() || b->second <= 0 ? 0.0 : a->second / b->second;
        std::printf("\nfilled print / minimal QPrinter page, in this run (0: not run): %.2f\n", ratio);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before anything asks libcups for its server.
    CupsServer cups;
    if (!cups.failure().isEmpty()) {
        std::fprintf(stderr, "no print server of the benchmark's own: %s\n", qPrintable(cups.failure()));
        return 1;
    }
    if (!cups.addQueue(kQueue) || !cups.makeDefault(kQueue)) {
        std::fprintf(stderr, "the print server took no queue\n");
        return 1;
    }
    server = &cups;
    QApplication app(argc, argv);
    installQtServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ComposePageFixedMetrics", BM_ComposePageFixedMetrics)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ComposePageFontMetrics", BM_ComposePageFontMetrics)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("FilledPrint", BM_FilledPrint)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MinimalQPrinterPage", BM_MinimalQPrinterPage)->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
