// The archive on generated archives of 10,000, 50,000 and 200,000 records:
// opening the record list window, picking an entry, a keystroke in its
// search box, and against them their anchors (a warm sequential read of the
// file; a keystroke at 10,000 records). Ends with a table of the ratios.
// Loading, saving and deleting one record run at 10,000.
#include "archive/archivelistbox.h"
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "archive/recordlist.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zp;

constexpr int kSizes[] = {10000, 50000, 200000};

QByteArray generatedArchive(int records)
{
    QByteArray all;
    all.reserve(qsizetype(records) * kArchiveRecordLength);
    for (int i = 0; i < records; ++i) {
        ArchiveRecord r;
        // Out of order in the file, some surnames repeated, some blank.
        r.setField(ArchiveField::Surname,
                   i % 50 == 0 ? QString() : QStringLiteral("Cognome%1").arg((i * 7919) % records / 2));
        r.setField(ArchiveField::GivenName, QStringLiteral("Nome%1").arg(i % 97));
        r.setField(ArchiveField::Town, QStringLiteral("Città%1").arg(i % 13));
        r.setField(ArchiveField::HomePhone, QStringLiteral("06 %1").arg(i));
        r.setField(ArchiveField::Notes, QStringLiteral("riga uno\r\nriga due"));
        all += r.bytes();
    }
    return all;
}

QTemporaryDir &root()
{
    static QTemporaryDir dir;
    return dir;
}

// The program folder of an archive of `records`, made on first use.
void useArchive(int records)
{
    const QString folder = root().filePath(QString::number(records));
    ProgramFolder::set(folder);
    if (QFile::exists(ArchiveFile::path()))
        return;
    QDir().mkpath(folder);
    QFile f(ArchiveFile::path());
    f.open(QIODevice::WriteOnly);
    f.write(generatedArchive(records));
}

void BM_SequentialRead(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    std::vector<char> buf(128 * 1024);
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY);
        qint64 total = 0;
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
}

// The same read as a user would time it: `cat` of the file to /dev/null, a
// process of its own (no shell).
void BM_CatRead(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    char cat[] = "cat";
    char *argv[] = {cat, const_cast<char *>(name.constData()), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t out;
        posix_spawn_file_actions_init(&out);
        posix_spawn_file_actions_addopen(&out, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "cat", &out, nullptr, argv, environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&out);
        benchmark::DoNotOptimize(status);
    }
}

void BM_ListOpen(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    for (auto _ : state) {
        auto *w = new RecordListWindow;
        w->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w->findChild<ArchiveListBox *>(QStringLiteral("List1"))->count());
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}

void BM_Pick(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    QStringList entries = readListEntries(ListKind::Default);
    sortListEntries(entries);
    // The entry in the middle of the list, of a record near the file's end.
    const QString text = entries.at(entries.size() / 2);
    for (auto _ : state) {
        ArchiveFile archive;
        archive.open();
        benchmark::DoNotOptimize(findRecordByEntryText(archive, text));
    }
}

void BM_SearchKeystroke(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    RecordListWindow w;
    w.show();
    QApplication::processEvents();
    auto *search = w.findChild<QLineEdit *>(QStringLiteral("Text1"));
    const QStringList typed = {QStringLiteral("C"),         QStringLiteral("Co"),         QStringLiteral("Cognome4"),
                               QStringLiteral("Cognome49"), QStringLiteral("Cognome499"), QStringLiteral("x")};
    int i = 0;
    for (auto _ : state) {
        search->setText(typed.at(i++ % typed.size()));
        QApplication::processEvents();
    }
}

void BM_LoadOneRecord(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    for (auto _ : state) {
        ArchiveFile f;
        f.open();
        auto r = f.read(int(state.range(0)) / 2);
        QStringList boxes;
        for (const auto &info : archiveFields())
            boxes << r->field(info.field);
        benchmark::DoNotOptimize(boxes);
    }
}

void BM_SaveOneRecord(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    ArchiveRecord r;
    for (const auto &info : archiveFields())
        r.setField(info.field, QStringLiteral("valore"));
    for (auto _ : state) {
        ArchiveFile f;
        f.open();
        benchmark::DoNotOptimize(f.write(int(state.range(0)) / 2, r));
    }
}

void BM_DeleteFirstRecord(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QByteArray bytes = generatedArchive(records);
    ProgramFolder::set(root().filePath(QStringLiteral("delete")));
    QDir().mkpath(ProgramFolder::path());
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(ArchiveFile::path());
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        f.close();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ArchiveFile::removeRecord(1));
    }
}

void registerAll()
{
    for (int n : kSizes) {
        benchmark::RegisterBenchmark("SequentialRead", BM_SequentialRead)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("CatRead", BM_CatRead)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("ListOpen", BM_ListOpen)->Arg(n)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Pick", BM_Pick)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("SearchKeystroke", BM_SearchKeystroke)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("LoadOneRecord", BM_LoadOneRecord)->Arg(10000)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SaveOneRecord", BM_SaveOneRecord)->Arg(10000)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("DeleteFirstRecord", BM_DeleteFirstRecord)->Arg(10000)->Unit(benchmark::kMillisecond);
}

// Keeps each run's time per iteration for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> seconds; // "ListOpen/50000" -> s per iteration

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        auto at = [this](const char *name, int n) {
            const auto it = seconds.find(std::string(name) + '/' + std::to_string(n));
            return it == seconds.end() ? 0.0 : it->second;
        };
        auto ratio = [](double a, double b) { return b > 0 && a > 0 ? a / b : 0.0; };
        std::printf("\nratios to the anchors (0: not run)\n");
        std::printf("%10s %22s %22s %22s %26s\n", "records", "list open / read", "list open / cat", "pick / read",
                    "keystroke / at 10000");
        for (int n : kSizes)
            std::printf("%10d %22.2f %22.2f %22.4f %26.2f\n", n, ratio(at("ListOpen", n), at("SequentialRead", n)),
                        ratio(at("ListOpen", n), at("CatRead", n)), ratio(at("Pick", n), at("SequentialRead", n)),
                        ratio(at("SearchKeystroke", n), at("SearchKeystroke", 10000)));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
