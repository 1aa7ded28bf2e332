// Start to the first window exposed: the program (its own main, showing the
// login window) against an empty window made with the same compiler and Qt.
// Both run as child processes in alternating pairs; prints the medians of
// wall time and resident memory and their ratios. Without a display both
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

struct Sample
{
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
    const int pairs = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    QTemporaryDir folder;
    QFile::copy(QStringLiteral(ZP_PROGRAM_DIR "/unins000.dll"), folder.filePath(QStringLiteral("unins000.dll")));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZP_BENCH_FOLDER"), folder.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY"))
        && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    std::vector<double> emptyMs, programMs, emptyRss, programRss, ratios;
    Sample warm;
    run(QStringLiteral(ZP_START_EMPTY), env, &warm);
    run(QStringLiteral(ZP_START_PROGRAM), env, &warm);
    for (int i = 0; i < pairs; ++i) {
        Sample e, p;
        const bool ok = (i % 2 == 0) ? run(QStringLiteral(ZP_START_EMPTY), env, &e)
                                           && run(QStringLiteral(ZP_START_PROGRAM), env, &p)
                                     : run(QStringLiteral(ZP_START_PROGRAM), env, &p)
                                           && run(QStringLiteral(ZP_START_EMPTY), env, &e);
        if (!ok) {
            std::fprintf(stderr, "a child did not show its window\n");
            return 1;
        }
        emptyMs.push_back(e.ms);
        programMs.push_back(p.ms);
        emptyRss.push_back(e.rssKb);
        programRss.push_back(p.rssKb);
        ratios.push_back(p.ms / e.ms);
    }
    std::printf("start to window exposed, %d alternating pairs (medians)\n", pairs);
    std::printf("  empty window   %8.1f ms  %8.0f kB\n", median(emptyMs), median(emptyRss));
    std::printf("  login window   %8.1f ms  %8.0f kB\n", median(programMs), median(programRss));
    std::printf("  ratio time %.2fx (median of pair ratios %.2fx), memory %.2fx\n",
                median(programMs) / median(emptyMs), median(ratios), median(programRss) / median(emptyRss));
    return 0;
}
