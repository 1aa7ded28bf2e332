// The program's first print in a fresh process: the print module zp_print.so
// loaded, the default printer opened, the filled page composed and painted,
// the job handed to the server. Prints the seconds it took.
#include "common/rounds.h"
#include "platform/printer.h"
#include "platform/widgets/qtservices.h"
#include "support/samplepage.h"

#include <QApplication>

#include <cstdio>

using namespace zp;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installQtServices();
    const PageScript script = sample::filledPage();
    const MapSource window = sample::filledWindow();
    const bench::Clock::time_point start = bench::Clock::now();
    try {
        Printer printer(QStringLiteral("Nascita"));
        runScript(script, printer, window);
    } catch (const PrintError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%.9f\n", bench::secondsSince(start));
    return 0;
}
