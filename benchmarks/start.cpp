// Start to the first window exposed: the program (its own main, showing the
// login window) against an empty window and a window showing a label, made
// with the same compiler and Qt. All run as child processes in rounds;
// prints the medians of wall time and resident memory and their ratios. Without a display both
// use the offscreen platform.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double ms = 0;
    double rssKb = 0;
};

bool run(const QString &program, const QProcessEnvironment &env, Sample *out)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.start(program, {});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    out->ms = double(t.nsecsElapsed()) / 1e6;
    out->rssKb = p.readAllStandardOutput().trimmed().toDouble();
    return out->rssKb > 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    QTemporaryDir folder;
    QFile::copy(QStringLiteral(ZP_PROGRAM_DIR "/unins000.dll"), folder.filePath(QStringLiteral("unins000.dll")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZP_BENCH_FOLDER"), folder.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY"))
        && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // The anchors: an empty window, and one showing a line of text (the font
    // setup any window with text pays). Run in turn, the order rotating.
    const QString programs[3] = {QStringLiteral(ZP_START_EMPTY), QStringLiteral(ZP_START_LABEL),
                                 QStringLiteral(ZP_START_PROGRAM)};
    std::vector<double> ms[3], rss[3], ratios[2];
    Sample warm;
    for (const QString &program : programs)
        run(program, env, &warm);
    for (int i = 0; i < rounds; ++i) {
        Sample s[3];
        for (int k = 0; k < 3; ++k) {
            const int which = (i + k) % 3;
            if (!run(programs[which], env, &s[which])) {
                std::fprintf(stderr, "a child did not show its window\n");
                return 1;
            }
        }
        for (int k = 0; k < 3; ++k) {
            ms[k].push_back(s[k].ms);
            rss[k].push_back(s[k].rssKb);
        }
        ratios[0].push_back(s[2].ms / s[0].ms);
        ratios[1].push_back(s[2].ms / s[1].ms);
    }
    std::printf("start to the first window painted, %d rounds (medians)\n", rounds);
    std::printf("  empty window   %8.1f ms  %8.0f kB\n", median(ms[0]), median(rss[0]));
    std::printf("  label window   %8.1f ms  %8.0f kB\n", median(ms[1]), median(rss[1]));
    std::printf("  login window   %8.1f ms  %8.0f kB\n", median(ms[2]), median(rss[2]));
    std::printf("  ratio to the empty window: time %.2fx (median of round ratios %.2fx), memory %.2fx\n",
                median(ms[2]) / median(ms[0]), median(ratios[0]), median(rss[2]) / median(rss[0]));
    std::printf("  ratio to the label window: time %.2fx (median of round ratios %.2fx), memory %.2fx\n",
                median(ms[2]) / median(ms[1]), median(ratios[1]), median(rss[2]) / median(rss[1]));
    return 0;
}
