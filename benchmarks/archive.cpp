// The archive's commands as the user waits for them, on generated archives
// of 10,000, 50,000 and 200,000 records, on a real X display, every command
// and anchor of every size once a round in a shuffled order; medians.
// The record list window opened until it is painted, and a phone list opened
// in it by a click on its icon until it is painted, against reading the
// file as `cat` reads it (in this process, no process start); a keystroke in
// its search box until it is painted, against the same at 10,000; a pick in
// each of the five lists until the archive window shows the record painted,
// and showing the last record until it is painted, against the read of the
// file and the same at 10,000; saving over a record and appending one until
// the message that reports it, against writing one record with
// `dd ... conv=fsync` (and the same write in this process); deleting the
// first record (which rewrites the file) against `cp` of the file and `sync`
// of the copy. Beside every figure, the machine's load while it was timed.
#include "archive/archivelistbox.h"
#include "archive/archivewindow.h"
#include "archive/model/archivefile.h"
#include "archive/module.h"
#include "archive/recordlist.h"
#include "common/machine.h"
#include "common/rounds.h"
#include "platform/programfolder.h"
#include "platform/widgets/qtservices.h"
#include "toolkit/module.h"
#include "toolkit/picturebutton.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace zp;
using namespace zp::bench;
using F = ArchiveField;

const struct {
    ListKind kind;
    const char *name;
} kLists[] = {{ListKind::Default, "pick default"},
              {ListKind::Home, "pick home"},
              {ListKind::Office, "pick office"},
              {ListKind::Fax, "pick fax"},
              {ListKind::Mobile, "pick mobile"}};

// The four phone lists and the icons of the record list that open them.
const struct {
    ListKind kind;
    const char *icon;
    const char *name;
} kPhoneLists[] = {{ListKind::Home, "picCasa", "phone list home"},
                   {ListKind::Office, "picUfficio", "phone list office"},
                   {ListKind::Fax, "picFax", "phone list fax"},
                   {ListKind::Mobile, "picCello", "phone list mobile"}};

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
    posix_spawn_file_actions_addopen(&out, 2, "/dev/null", O_WRONLY, 0);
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

// Shows a window that is hidden and waits for its first paint, untimed.
bool showPainted(QWidget *w)
{
    if (!w->isVisible()) {
        paintWatch().arm(w);
        w->show();
        if (!paintWatch().wait())
            return false;
    }
    settle();
    return true;
}

// One archive size: its program folder, a copy of the file beside it for the
// anchors that write, and the list window kept for the keystrokes.
struct Archive {
    int records = 0;
    QString folder;
    QByteArray file, copy, oneRecord;
    std::unique_ptr<RecordListWindow> search;
    int appended = 0;

    void use() const { ProgramFolder::set(folder); }
};

// The archive window, as the program shows it (once, for every size).
ArchiveWindow *archiveWindow()
{
    static auto *w = qobject_cast<ArchiveWindow *>(WindowRegistry::show(windowname::archive()));
    return w;
}

// Reads the file as `cat` does, blocks of 128 KiB, in this process.
double readFile(const Archive &a)
{
    static std::vector<char> block(128 * 1024);
    const Clock::time_point start = Clock::now();
    const int fd = ::open(a.file.constData(), O_RDONLY | O_CLOEXEC);
    ssize_t got = 0;
    qint64 total = 0;
    while (fd >= 0 && (got = ::read(fd, block.data(), block.size())) > 0)
        total += got;
    if (fd >= 0)
        ::close(fd);
    const double s = secondsSince(start);
    return fd >= 0 && got == 0 && total >= qint64(a.records) * kArchiveRecordLength / 2 ? s : -1;
}

double openList(const Archive &a)
{
    a.use();
    settle();
    const Clock::time_point start = Clock::now();
    auto *w = new RecordListWindow;
    paintWatch().arm(w);
    w->show();
    const bool painted = paintWatch().wait();
    const double s = secondsSince(start);
    delete w;
    settle();
    return painted ? s : -1;
}

// A click on a phone list's icon in the record list, shown with its default
// list, until the window shows that list painted: the list read from the
// archive, sorted and painted.
double openPhoneList(const Archive &a, ListKind kind, const char *icon)
{
    a.use();
    RecordListWindow w;
    auto *button = w.findChild<PictureButton *>(QLatin1String(icon));
    auto *box = w.findChild<ArchiveListBox *>(QStringLiteral("List1"));
    if (!button || !showPainted(&w))
        return -1;
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    paintWatch().arm(&w);
    const Clock::time_point start = Clock::now();
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    const bool painted = paintWatch().wait();
    const double s = secondsSince(start);
    return painted && w.shownList() == kind && box->count() > 0 ? s : -1;
}

// Types a surname in the search box key by key, each key until painted;
// the mean of the keys.
double typeSurname(const Archive &a)
{
    a.use();
    RecordListWindow *w = a.search.get();
    auto *box = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
    box->clear();
    if (!showPainted(w))
        return -1;
    const QString typed = QStringLiteral("Cognome49");
    double total = 0;
    for (const QChar c : typed) {
        const int key = c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A + (c.toUpper().unicode() - 'A');
        QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        paintWatch().arm(w);
        const Clock::time_point start = Clock::now();
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        const bool painted = paintWatch().wait();
        total += secondsSince(start);
        if (!painted)
            return -1;
    }
    w->hide();
    return box->text() == typed ? total / double(typed.size()) : -1;
}

// A pick of the entry in the middle of a list opened afresh (the archive
// changes between picks): the record behind it loaded into the archive
// window and painted there, the list closed.
double pick(const Archive &a, ListKind kind)
{
    a.use();
    ArchiveWindow *archive = archiveWindow();
    archive->newRecord();
    RecordListWindow w;
    if (kind != ListKind::Default)
        w.buildPhoneList(kind);
    auto *box = w.findChild<ArchiveListBox *>(QStringLiteral("List1"));
    if (!showPainted(&w))
        return -1;
    box->setCurrentRow(box->count() / 2);
    const int expected = box->selectedRecord();
    settle();
    paintWatch().arm(archive);
    const Clock::time_point start = Clock::now();
    w.pickSelected();
    const bool painted = paintWatch().wait();
    const double s = secondsSince(start);
    return painted && archive->currentNumber() == expected && !w.isVisible() ? s : -1;
}

// Showing the last record until it is painted.
double showLast(const Archive &a)
{
    a.use();
    ArchiveWindow *archive = archiveWindow();
    archive->newRecord();
    settle();
    paintWatch().arm(archive);
    const Clock::time_point start = Clock::now();
    archive->showLast();
    const bool painted = paintWatch().wait();
    const double s = secondsSince(start);
    return painted && archive->currentNumber() > 0 ? s : -1;
}

// "Salva" over the last record or as a new one, until the message that
// reports it.
double save(Archive &a, bool append)
{
    a.use();
    ArchiveWindow *archive = archiveWindow();
    if (append)
        archive->newRecord();
    else
        archive->showLast();
    archive->setBoxText(F::Surname, QStringLiteral("Salvato%1").arg(++a.appended));
    benchServices().lastTitle.clear();
    settle();
    const Clock::time_point start = Clock::now();
    archive->saveRecord();
    const double s = secondsSince(start);
    return benchServices().lastTitle == QStringLiteral("Zelvano Pro - Salvataggio terminato") ? s : -1;
}

// "Elimina" on the first record, which rewrites the whole file, until the
// message that reports it.
double deleteFirst(const Archive &a)
{
    a.use();
    ArchiveWindow *archive = archiveWindow();
    archive->showFirst();
    benchServices().lastTitle.clear();
    settle();
    const Clock::time_point start = Clock::now();
    archive->deleteRecord();
    const double s = secondsSince(start);
    return benchServices().lastTitle == QStringLiteral("Zelvano Pro - Scheda eliminata") ? s : -1;
}

// One record written by dd over the copy's last record, or after it, and
// synced: the anchor of a save and of an append.
double ddRecord(const Archive &a, bool append)
{
    std::vector<QByteArray> args = {"dd",           "if=" + a.oneRecord,
                                    "of=" + a.copy, "bs=" + QByteArray::number(kArchiveRecordLength),
                                    "count=1",      "status=none"};
    if (append) {
        args.push_back("oflag=append");
        args.push_back("conv=notrunc,fsync");
    } else {
        args.push_back("seek=" + QByteArray::number(a.records - 1));
        args.push_back("conv=notrunc,fsync");
    }
    const Clock::time_point start = Clock::now();
    const bool done = run(args);
    const double s = secondsSince(start);
    return done ? s : -1;
}

// The same write in this process: no process start.
double writeRecord(const Archive &a, bool append)
{
    QFile one(QString::fromLocal8Bit(a.oneRecord));
    one.open(QIODevice::ReadOnly);
    const QByteArray record = one.readAll();
    const Clock::time_point start = Clock::now();
    const int fd = ::open(a.copy.constData(), O_WRONLY | O_CLOEXEC | (append ? O_APPEND : 0));
    const off_t at = off_t(a.records - 1) * kArchiveRecordLength;
    const ssize_t wrote = fd < 0 ? -1
        : append                 ? ::write(fd, record.constData(), size_t(record.size()))
                                 : ::pwrite(fd, record.constData(), size_t(record.size()), at);
    const bool done = wrote == record.size() && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    const double s = secondsSince(start);
    return done ? s : -1;
}

// `cp` of the archive and `sync` of the copy, the anchor of the delete.
double copySync(const Archive &a)
{
    ::unlink(a.copy.constData());
    const Clock::time_point start = Clock::now();
    const bool done = run({"cp", a.file, a.copy}) && run({"sync", a.copy});
    const double s = secondsSince(start);
    return done ? s : -1;
}

// Makes an archive of `records` in its own program folder, with the copy
// and the one record for the anchors, and the list windows.
bool prepare(Archive &a, const QTemporaryDir &root, int records)
{
    a.records = records;
    a.folder = root.filePath(QString::number(records));
    QDir().mkpath(a.folder);
    a.use();
    QFile f(ArchiveFile::path());
    const QByteArray all = generatedArchive(records);
    if (!f.open(QIODevice::WriteOnly) || f.write(all) != all.size())
        return false;
    f.close();
    a.file = QFile::encodeName(f.fileName());
    a.copy = QFile::encodeName(root.filePath(QStringLiteral("copy%1").arg(records)));
    a.oneRecord = QFile::encodeName(root.filePath(QStringLiteral("record")));
    QFile one(QString::fromLocal8Bit(a.oneRecord));
    if (!one.open(QIODevice::WriteOnly) || one.write(all.left(kArchiveRecordLength)) != kArchiveRecordLength)
        return false;
    one.close();
    if (!run({"cp", a.file, a.copy}))
        return false;
    a.search = std::make_unique<RecordListWindow>();
    return true;
}

std::string named(const std::string &what, int records)
{
    return std::string(what) + " " + std::to_string(records);
}

void addActions(Rounds &rounds, Archive &a)
{
    const int n = a.records;
    rounds.add(named("read of the file", n), [&a] { return readFile(a); });
    rounds.add(named("list opened", n), [&a] { return openList(a); });
    for (const auto &l : kPhoneLists)
        rounds.add(named(l.name, n), [&a, kind = l.kind, icon = l.icon] { return openPhoneList(a, kind, icon); });
    rounds.add(named("keystroke", n), [&a] { return typeSurname(a); });
    for (const auto &l : kLists)
        rounds.add(named(l.name, n), [&a, kind = l.kind] { return pick(a, kind); });
    rounds.add(named("load", n), [&a] { return showLast(a); });
    rounds.add(named("save", n), [&a] { return save(a, false); });
    rounds.add(named("dd one record", n), [&a] { return ddRecord(a, false); });
    rounds.add(named("write one record", n), [&a] { return writeRecord(a, false); });
    rounds.add(named("append", n), [&a] { return save(a, true); });
    rounds.add(named("dd append one record", n), [&a] { return ddRecord(a, true); });
    rounds.add(named("write append one record", n), [&a] { return writeRecord(a, true); });
    rounds.add(named("delete first", n), [&a] { return deleteFirst(a); });
    rounds.add(named("cp + sync", n), [&a] { return copySync(a); });
}

// Against what a ratio is taken: an anchor of the same size, the same
// action at the smallest size, or at the size before.
enum class Against { Anchor, Smallest, SizeBefore };

void printTables(const Rounds &rounds, const std::vector<int> &sizes)
{
    auto header = [&](const char *title) {
        std::printf("\n%-42s", title);
        for (int n : sizes)
            std::printf(" %24d", n);
        std::printf("\n");
    };
    // A figure and, in brackets, the median 1-minute load of its rounds.
    auto cell = [](const std::string &figure, const std::vector<double> &loads) {
        char load[32];
        std::snprintf(load, sizeof load, " [%.2f]", median(loads));
        std::printf(" %24s", (figure + load).c_str());
    };
    header("medians [load], records:");
    // The actions in the order they were added, named by those of the first size.
    const std::string first = " " + std::to_string(sizes.front());
    std::vector<std::string> actions;
    for (const std::string &name : rounds.names())
        if (name.size() > first.size() && name.compare(name.size() - first.size(), first.size(), first) == 0)
            actions.push_back(name.substr(0, name.size() - first.size()));
    for (const std::string &what : actions) {
        std::printf("  %-40s", what.c_str());
        for (int n : sizes)
            cell(shownTime(rounds.medianOf(named(what, n))), rounds.loadsOf({named(what, n)}));
        std::printf("\n");
    }
    header("ratios of the medians [load], records:");
    auto ratio = [&](const std::string &label, const char *what, const char *anchor, Against against) {
        std::printf("  %-40s", label.c_str());
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (against == Against::SizeBefore && i == 0) {
                std::printf(" %24s", "-");
                continue;
            }
            const int m = against == Against::Anchor ? sizes[i]
                : against == Against::Smallest       ? sizes.front()
                                                     : sizes[i - 1];
            const std::string x = named(what, sizes[i]), y = named(anchor ? anchor : what, m);
            const double a = rounds.medianOf(x), b = rounds.medianOf(y);
            char r[32];
            std::snprintf(r, sizeof r, "%.2fx", a > 0 && b > 0 ? a / b : 0.0);
            cell(r, rounds.loadsOf({x, y}));
        }
        std::printf("\n");
    };
    const std::string smallest = " / at " + std::to_string(sizes.front());
    const std::string before = " / at the size before";
    ratio("list opened / read of the file", "list opened", "read of the file", Against::Anchor);
    ratio("read of the file" + before, "read of the file", nullptr, Against::SizeBefore);
    ratio("list opened" + before, "list opened", nullptr, Against::SizeBefore);
    for (const auto &l : kPhoneLists) {
        ratio(std::string(l.name) + " / read of the file", l.name, "read of the file", Against::Anchor);
        ratio(l.name + before, l.name, nullptr, Against::SizeBefore);
    }
    ratio("keystroke" + smallest, "keystroke", nullptr, Against::Smallest);
    for (const auto &l : kLists) {
        ratio(std::string(l.name) + " / read of the file", l.name, "read of the file", Against::Anchor);
        ratio(l.name + smallest, l.name, nullptr, Against::Smallest);
    }
    ratio("load / read of the file", "load", "read of the file", Against::Anchor);
    ratio("load" + smallest, "load", nullptr, Against::Smallest);
    ratio("save / dd one record", "save", "dd one record", Against::Anchor);
    ratio("save / write one record", "save", "write one record", Against::Anchor);
    ratio("append / dd append one record", "append", "dd append one record", Against::Anchor);
    ratio("append / write append one record", "append", "write append one record", Against::Anchor);
    ratio("delete first / cp + sync", "delete first", "cp + sync", Against::Anchor);
}

} // namespace

int main(int argc, char **argv)
{
    int roundCount = 21;
    std::vector<int> sizes = {10000, 50000, 200000};
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) {
            roundCount = std::max(1, std::atoi(argv[++i]));
        } else if (!std::strcmp(argv[i], "--sizes") && i + 1 < argc) {
            sizes.clear();
            for (const QByteArray &n : QByteArray(argv[++i]).split(','))
                if (n.toInt() > 0)
                    sizes.push_back(n.toInt());
        } else {
            std::fprintf(stderr, "usage: %s [--rounds N] [--sizes 10000,50000,200000]\n", argv[0]);
            return 2;
        }
    }
    if (sizes.empty())
        return 2;
    RealDisplay display;
    if (!display.usable())
        return 1;
    QApplication app(argc, argv);
    installQtServices();
    setServices(&benchServices());
    registerToolkitModule();
    registerArchiveModule();
    std::printf("Qt platform %s on %s\n", qPrintable(QGuiApplication::platformName()), display.describe().c_str());
    std::printf("at the start: %s\n", machineLoad().c_str());

    // The archives (up to 1 GB each, with a copy beside each) go with the run.
    QTemporaryDir root;
    std::vector<std::unique_ptr<Archive>> archives;
    Rounds rounds;
    for (int n : sizes) {
        archives.push_back(std::make_unique<Archive>());
        if (!prepare(*archives.back(), root, n)) {
            std::fprintf(stderr, "the archive of %d records could not be made\n", n);
            return 1;
        }
        addActions(rounds, *archives.back());
    }
    if (!showPainted(archiveWindow()))
        return 1;
    const bool done = rounds.run(roundCount);
    std::printf("at the end: %s\n", machineLoad().c_str());
    if (!done)
        return 1;
    printTables(rounds, sizes);
    archives.clear();
    WindowRegistry::closeAll();
    return 0;
}
