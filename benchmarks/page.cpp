// Printing a filled declaration page as the program prints it (the page
// composed, painted by the print module, the job accepted by the print
// server) against a minimal QPrinter program's page of one line to the same
// queue, on a print server of the benchmark's own, in rounds of the two
// shuffled; ends with the ratio of their medians.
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

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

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
    std::map<std::string, double> medians;

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // Of a benchmark run in rounds, the median round.
        for (const Run &r : runs) {
            if (r.error_occurred || r.iterations <= 0)
                continue;
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[name] = r.real_accumulated_time / double(r.iterations);
            else if (r.run_type == Run::RT_Iteration)
                seconds[name] = r.real_accumulated_time / double(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatio() const
    {
        auto at = [this](const char *name) {
            const auto m = medians.find(name);
            if (m != medians.end())
                return m->second;
            const auto s = seconds.find(name);
            return s == seconds.end() ? 0.0 : s->second;
        };
        const double a = at("FilledPrint");
        const double b = at("MinimalQPrinterPage");
        std::printf("\nfilled print / minimal QPrinter page, medians of the rounds in this run (0: not run): %.2f\n",
                    a > 0 && b > 0 ? a / b : 0.0);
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
    // The two prints run in short rounds in a shuffled order, so that a
    // machine busy for a while slows both; unless asked otherwise.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (std::none_of(args.begin(), args.end(), [](const char *a) { return std::strstr(a, "interleaving"); }))
        args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RegisterBenchmark("ComposePageFixedMetrics", BM_ComposePageFixedMetrics)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("ComposePageFontMetrics", BM_ComposePageFontMetrics)->Unit(benchmark::kMicrosecond);
    for (auto *b : {benchmark::RegisterBenchmark("FilledPrint", BM_FilledPrint),
                    benchmark::RegisterBenchmark("MinimalQPrinterPage", BM_MinimalQPrinterPage)})
        b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio();
    benchmark::Shutdown();
    return 0;
}
