// Composing a full declaration page (no device output): the script run,
// the word wrap and the measuring. Should stay well under a millisecond.
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "support/samplepage.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zp;

namespace {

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
BENCHMARK(BM_ComposePageFixedMetrics)->Unit(benchmark::kMicrosecond);

void BM_ComposePageFontMetrics(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto sink = openPdfPrinter(dir.filePath("bench.pdf"));
    composeOn(state, *sink);
}
BENCHMARK(BM_ComposePageFontMetrics)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
