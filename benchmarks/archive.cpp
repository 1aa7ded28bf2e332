// The archive's commands as the user waits for them, on generated archives
// of 10,000, 50,000 and 200,000 records, each beside an anchor of the same
// run: the record list window opened until it is exposed and painted,
// against a warm `cat` of the file; a keystroke in its search box until it
// is painted, and a pick in each of the five lists until the archive window
// shows the record painted, against the same at 10,000 (and the pick against
// `cat`); loading a record until it is painted, saving over a record,
// appending one and deleting the first (which rewrites the file) until the
// message that reports it, against `cp` of the file and `sync` of the copy.
// Ends with a table of the ratios.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "archive/module.h"
#include "archive/recordlist.h"
#include "platform/programfolder.h"
#include "platform/widgets/qtservices.h"
#include "toolkit/module.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zp;
using F = ArchiveField;

constexpr int kSizes[] = {10000, 50000, 200000};

const struct {
    ListKind kind;
    const char *name;
} kLists[] = {{ListKind::Default, "PickDefault"},
              {ListKind::Home, "PickHome"},
              {ListKind::Office, "PickOffice"},
              {ListKind::Fax, "PickFax"},
              {ListKind::Mobile, "PickMobile"}};

QByteArray generatedArchive(int records)
{
    QByteArray all;
    all.reserve(qsizetype(records) * kArchiveRecordLength);
    ArchiveRecord r;
    for (int i = 0; i < records; ++i) {
        // Every tenth record repeats the one before it, giving the phone
        // lists entries that stand for two records.
        if (i % 10 != 1) {
            r = ArchiveRecord();
            // Out of order in the file, some surnames repeated, some blank.
            r.setField(F::Surname, i % 50 == 0 ? QString() : QStringLiteral("Cognome%1").arg((i * 7919) % records / 2));
            r.setField(F::GivenName, QStringLiteral("Nome%1").arg(i % 97));
            r.setField(F::Town, QStringLiteral("Città%1").arg(i % 13));
            r.setField(F::HomePhone, QStringLiteral("06 %1").arg(i));
            r.setField(F::OfficePhone, i % 2 == 0 ? QStringLiteral("02 %1").arg(i) : QString());
            r.setField(F::Fax, i % 5 == 0 ? QStringLiteral("011 %1").arg(i) : QString());
            r.setField(F::MobilePhone, i % 3 == 0 ? QStringLiteral("333 %1").arg(i) : QString());
            r.setField(F::Notes, QStringLiteral("riga uno\r\nriga due"));
        }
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

// Runs a program (no shell) with its output thrown away; true when it exits 0.
bool run(std::vector<QByteArray> args)
{
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t out;
    posix_spawn_file_actions_init(&out);
    posix_spawn_file_actions_addopen(&out, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &out, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&out);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Message boxes answered at once, Yes to a question: a command ends where
// its message would appear. The last title is kept to check the outcome.
class BenchServices : public QtServices
{
public:
    QString lastTitle;

    MsgAnswer message(const QString &title, const QString &, MsgIcon, MsgButtons buttons,
                      std::optional<MsgAnswer>) override
    {
        lastTitle = title;
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    void beep() override { }
    bool runsModalLoops() const override { return false; }
};

BenchServices &benchServices()
{
    static BenchServices s;
    return s;
}

// Sees the paint of any widget of one window: the window is painted, its
// changed parts in one pass, once the events that painted it are processed.
class PaintWatch : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }

    void arm(QWidget *window)
    {
        window_ = window;
        painted_ = false;
    }

    // Processes events until the armed window was painted; false after 10 s.
    bool wait()
    {
        QElapsedTimer waited;
        waited.start();
        while (!painted_) {
            if (waited.elapsed() > 10000)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->window() == window_)
            painted_ = true;
        return false;
    }

private:
    QWidget *window_ = nullptr;
    bool painted_ = false;
};

PaintWatch &paintWatch()
{
    static PaintWatch w;
    return w;
}

// Lets what an untimed step left to do (its paints among them) run out, so
// that the timed step waits for its own paint only.
void settle()
{
    QElapsedTimer spent;
    spent.start();
    while (spent.elapsed() < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The archive window, as the program shows it, with no record on show.
ArchiveWindow *archiveWindow()
{
    auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    w->newRecord();
    settle();
    return w;
}

void BM_CatRead(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    for (auto _ : state)
        if (!run({"cat", name}))
            state.SkipWithError("cat failed");
}

// `cp` of the archive and `sync` of the copy, the anchor of every change.
void BM_CopySync(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    const QByteArray from = QFile::encodeName(ArchiveFile::path());
    const QByteArray to = QFile::encodeName(root().filePath(QStringLiteral("copy")));
    for (auto _ : state) {
        if (!run({"cp", from, to}) || !run({"sync", to}))
            state.SkipWithError("cp or sync failed");
        state.PauseTiming();
        ::unlink(to.constData());
        state.ResumeTiming();
    }
}

void BM_ListOpen(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    for (auto _ : state) {
        auto *w = new RecordListWindow;
        paintWatch().arm(w);
        w->show();
        if (!paintWatch().wait())
            state.SkipWithError("the list was not painted");
        state.PauseTiming();
        delete w;
        settle();
        state.ResumeTiming();
    }
}

void BM_SearchKeystroke(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    RecordListWindow w;
    paintWatch().arm(&w);
    w.show();
    paintWatch().wait();
    auto *search = w.findChild<QLineEdit *>(QStringLiteral("Text1"));
    // Each text differs from the one before, so each repaints the box.
    const QStringList typed = {QStringLiteral("C"),         QStringLiteral("Co"),         QStringLiteral("Cognome4"),
                               QStringLiteral("Cognome49"), QStringLiteral("Cognome499"), QStringLiteral("x")};
    int i = 0;
    for (auto _ : state) {
        paintWatch().arm(&w);
        search->setText(typed.at(i++ % typed.size()));
        if (!paintWatch().wait())
            state.SkipWithError("the search was not painted");
    }
}

// A pick of the entry in the middle of the list: the record behind it loaded
// into the archive window and painted there, the list closed.
void BM_Pick(benchmark::State &state, ListKind kind)
{
    useArchive(int(state.range(0)));
    ArchiveWindow *archive = archiveWindow();
    RecordListWindow list;
    if (kind != ListKind::Default)
        list.buildPhoneList(kind);
    auto *box = list.findChild<ArchiveListBox *>(QStringLiteral("List1"));
    const int row = box->count() / 2;
    for (auto _ : state) {
        state.PauseTiming();
        archive->newRecord();
        list.show();
        box->setCurrentRow(row);
        const int expected = box->selectedRecord();
        settle();
        paintWatch().arm(archive);
        state.ResumeTiming();
        list.pickSelected();
        if (!paintWatch().wait() || archive->currentNumber() != expected || list.isVisible())
            state.SkipWithError("the pick did not show its record");
    }
}

// Showing the last record until it is painted.
void BM_Load(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    ArchiveWindow *archive = archiveWindow();
    for (auto _ : state) {
        state.PauseTiming();
        archive->newRecord();
        settle();
        paintWatch().arm(archive);
        state.ResumeTiming();
        archive->showLast();
        if (!paintWatch().wait() || archive->currentNumber() == 0)
            state.SkipWithError("the record was not shown");
    }
}

// "Salva" over the last record and as a new one, until the message that
// reports it.
void BM_Save(benchmark::State &state, bool append)
{
    useArchive(int(state.range(0)));
    ArchiveWindow *archive = archiveWindow();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (append)
            archive->newRecord();
        else
            archive->showLast();
        archive->setBoxText(F::Surname, QStringLiteral("Salvato%1").arg(++n));
        benchServices().lastTitle.clear();
        state.ResumeTiming();
        archive->saveRecord();
        if (benchServices().lastTitle != QStringLiteral("Zelvano Pro - Salvataggio terminato"))
            state.SkipWithError("the save failed");
    }
}

// "Elimina" on the first record, which rewrites the whole file, until the
// message that reports it.
void BM_DeleteFirst(benchmark::State &state)
{
    useArchive(int(state.range(0)));
    ArchiveWindow *archive = archiveWindow();
    for (auto _ : state) {
        state.PauseTiming();
        archive->showFirst();
        benchServices().lastTitle.clear();
        state.ResumeTiming();
        archive->deleteRecord();
        if (benchServices().lastTitle != QStringLiteral("Zelvano Pro - Scheda eliminata"))
            state.SkipWithError("the delete failed");
    }
}

void registerAll()
{
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    for (int n : kSizes) {
        benchmark::RegisterBenchmark("Cat", BM_CatRead)->Arg(n)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("ListOpen", BM_ListOpen)->Arg(n)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("SearchKeystroke", BM_SearchKeystroke)->Arg(n)->Unit(kMicrosecond);
        // The list is read once and the same entry picked again, each pick
        // after its untimed settling: a fixed number, each short.
        for (const auto &l : kLists)
            benchmark::RegisterBenchmark(l.name, BM_Pick, l.kind)->Arg(n)->Unit(kMicrosecond)->Iterations(50);
        benchmark::RegisterBenchmark("Load", BM_Load)->Arg(n)->Unit(kMicrosecond)->Iterations(50);
        benchmark::RegisterBenchmark("CopySync", BM_CopySync)->Arg(n)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("Save", BM_Save, false)->Arg(n)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("Append", BM_Save, true)->Arg(n)->Unit(kMillisecond);
        benchmark::RegisterBenchmark("DeleteFirst", BM_DeleteFirst)->Arg(n)->Unit(kMillisecond);
    }
}

// Keeps each run's time per iteration for the table of ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal: a log keeps plain text.
    RatioReporter()
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
    { }

    std::map<std::string, double> seconds; // "ListOpen/50000" -> s per iteration

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0 && !r.error_occurred) {
                // "PickHome/10000/iterations:50" is kept as "PickHome/10000".
                std::string name = r.benchmark_name();
                name = name.substr(0, name.find("/iterations:"));
                seconds[name] = r.real_accumulated_time / double(r.iterations);
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        auto at = [this](const std::string &name, int n) {
            const auto it = seconds.find(name + '/' + std::to_string(n));
            return it == seconds.end() ? 0.0 : it->second;
        };
        auto line = [&](const std::string &label, const std::string &what, const std::string &anchor,
                        bool againstSmallest) {
            std::printf("%-28s", label.c_str());
            for (int n : kSizes) {
                const double a = at(what, n);
                const double b = againstSmallest ? at(what, kSizes[0]) : at(anchor, n);
                std::printf(" %12.4f", a > 0 && b > 0 ? a / b : 0.0);
            }
            std::printf("\n");
        };
        std::printf("\nratios to the anchors, in this run (0: not run)\n%-28s", "records");
        for (int n : kSizes)
            std::printf(" %12d", n);
        std::printf("\n");
        line("list painted / cat", "ListOpen", "Cat", false);
        line("keystroke / at 10000", "SearchKeystroke", "", true);
        for (const auto &l : kLists) {
            line(std::string(l.name) + " / cat", l.name, "Cat", false);
            line(std::string(l.name) + " / at 10000", l.name, "", true);
        }
        line("load / cp + sync", "Load", "CopySync", false);
        line("save / cp + sync", "Save", "CopySync", false);
        line("append / cp + sync", "Append", "CopySync", false);
        line("delete first / cp + sync", "DeleteFirst", "CopySync", false);
    }
};

} // namespace

// The offscreen platform says at every window shown what it cannot do for it.
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(quietPlatform);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY")
        && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installQtServices();
    setServices(&benchServices());
    registerToolkitModule();
    registerArchiveModule();
    benchmark::Initialize(&argc, argv);
    registerAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    WindowRegistry::closeAll();
    return 0;
}
