// Start to the first window painted on a real X display: the program (its
// own main, showing the login window) against an empty window and a window
// showing a label, made with the same compiler and Qt. All run as child
// processes, the three once a round in a shuffled order; prints the medians
// of wall time and resident memory and their ratios. The display is an Xvfb
// of the benchmark's own with no window manager, whatever DISPLAY names: a
// window manager adds the same cost to every window and dilutes the ratios,
// and the program is then its server's only client, as in a kiosk.
#include "common/machine.h"
#include "common/rounds.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

using namespace zp::bench;

namespace {

// The seconds from start to the child's exit once its window is painted;
// its resident memory then goes to `rssKb`.
double run(const QString &program, const QProcessEnvironment &env, std::vector<double> *rssKb)
{
    QProcess p;
    p.setProcessEnvironment(env);
    const Clock::time_point start = Clock::now();
    p.start(program, {});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        std::fprintf(stderr, "%s did not show its window\n", qPrintable(program));
        return -1;
    }
    const double s = secondsSince(start);
    const double rss = p.readAllStandardOutput().trimmed().toDouble();
    if (rss <= 0)
        return -1;
    rssKb->push_back(rss);
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    const int roundCount = roundsAsked(argc, argv, 31);
    if (roundCount == 0)
        return 2;
    RealDisplay display(true, "1280x1024", false);
    if (!display.usable())
        return 1;
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QFile::copy(QStringLiteral(ZP_PROGRAM_DIR "/unins000.dll"), folder.filePath(QStringLiteral("unins000.dll")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZP_BENCH_FOLDER"), folder.path());
    std::printf("Qt platform xcb on %s\n", display.describe().c_str());
    std::printf("at the start: %s\n", machineLoad().c_str());

    // The anchors: an empty window, and one showing a line of text (the font
    // setup any window with text pays).
    const std::pair<const char *, QString> programs[] = {{"empty window", QStringLiteral(ZP_START_EMPTY)},
                                                         {"label window", QStringLiteral(ZP_START_LABEL)},
                                                         {"login window", QStringLiteral(ZP_START_PROGRAM)}};
    std::map<std::string, std::vector<double>> rss;
    Rounds rounds;
    for (const auto &[name, program] : programs) {
        std::vector<double> warm;
        if (run(program, env, &warm) < 0)
            return 1;
        rounds.add(name, [&, name = std::string(name), program = program] { return run(program, env, &rss[name]); });
    }
    const bool done = rounds.run(roundCount);
    std::printf("at the end: %s\n", machineLoad().c_str());
    if (!done)
        return 1;
    std::printf("start to the first window painted, ");
    rounds.printTimes();
    std::printf("resident memory, medians\n");
    for (const auto &[name, program] : programs)
        std::printf("  %-34s %7.0f kB   %s\n", name, median(rss[name]), rounds.loadOf({name}).c_str());
    std::printf("ratios of the medians\n");
    for (const char *anchor : {"empty window", "label window"}) {
        rounds.printRatio(std::string("login window / ") + anchor, "login window", anchor);
        std::printf("  %-44s %8.2fx   %s\n", ("memory, login window / " + std::string(anchor)).c_str(),
                    median(rss["login window"]) / median(rss[anchor]), rounds.loadOf({"login window", anchor}).c_str());
    }
    return 0;
}
