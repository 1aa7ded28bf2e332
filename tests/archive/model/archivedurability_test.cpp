// Saves and deletions that fail, or whose process dies, at each file call in
// turn: a record is never left half old, half new, a failure is never
// reported as a success, and what was reported is on the disk.
#include "archive/model/archivefile.h"
#include "archive/model/archivepaths.h"
#include "archive/model/recovery.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/programfolder.h"
#include "support/archivefiles.h"
#include "support/iotrace.h"
#include "support/otheruser.h"
#include "support/people.h"
#include "support/testenv.h"
#include "support/tornsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace zp {
namespace {

class ArchiveDurabilityTest : public ArchiveFilesTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        io::stopTrace();
        io::refuseNoReplace(false);
        io::showNoOwners(std::nullopt);
        forgetDisks();
        ArchiveFilesTest::TearDown();
    }

    // The folder holding only `archive`, copied in (another inode), and
    // beside it the journal `journal`.
    void plantBeside(const QByteArray &archive, const QByteArray &journal)
    {
        for (const QString &name : folder())
            QFile::remove(programFile(name));
        writeProgramFile("altro", archive);
        ASSERT_TRUE(QFile::rename(programFile("altro"), ArchiveFile::path()));
        writeProgramFile("Archivio.zlv-journal", journal);
    }
};

// One worker for a whole table of changes, each run by a child it forks
// before it has touched a file: as a fresh worker would run it, without the
// cost of starting one for each.
class ChangeWorker
{
public:
    explicit ChangeWorker(const QString &folder, const std::function<void()> &asWho = {})
    {
        worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (asWho)
            worker.setChildProcessModifier(asWho);
        worker.start(QStringLiteral(ZP_FILEWORKER), {folder, "changes"});
    }
    ~ChangeWorker()
    {
        worker.closeWriteChannel();
        worker.waitForFinished(120000);
    }

    struct Ran {
        QList<QByteArray> lines;     // what the change printed
        std::optional<int> exitCode; // none: killed
        bool ended = false;          // false: its end never came
    };
    // `args` as after "change" on the worker's command line.
    Ran run(const QStringList &args)
    {
        Ran ran;
        worker.write(args.join(' ').toUtf8() + '\n');
        for (;;) {
            while (!worker.canReadLine())
                if (!worker.waitForReadyRead(120000))
                    return ran;
            const QByteArray line = worker.readLine().chopped(1);
            if (!line.startsWith("#end ")) {
                ran.lines << line;
                continue;
            }
            ran.ended = true;
            if (line != "#end killed")
                ran.exitCode = line.mid(5).toInt();
            return ran;
        }
    }

private:
    QProcess worker;
};

struct Operation {
    const char *what;
    std::function<bool()> run; // arms nothing; runs after the fault is armed
    QStringList after;
};

TEST_F(ArchiveDurabilityTest, FailureAtEachFileCallLeavesEveryRecordOldOrNewAndIsReported)
{
    const QStringList before{"A", "B", "C"};
    // The archive is opened before the fault is armed: the steps counted are
    // those of the change itself.
    std::unique_ptr<ArchiveFile> archive;
    auto openFirst = [&] {
        archive = std::make_unique<ArchiveFile>();
        return archive->openForChange();
    };
    const std::vector<std::pair<Operation, bool>> operations{
        {{"overwrite", [&] { return archive->write(2, person("NUOVO")); }, {"A", "NUOVO", "C"}}, true},
        {{"append", [&] { return archive->append(person("NUOVO")) == 4; }, {"A", "B", "C", "NUOVO"}}, true},
        {{"delete one", [] { return ArchiveFile::removeRecord(2); }, {"A", "C"}}, false},
    };
    for (const auto &[op, opensFirst] : operations)
        for (const FileFault &fault : kEveryFileFault)
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 100) << op.what;
                const std::string where = std::string(op.what) + ", " + fault.what + " at call " + std::to_string(n);
                writeArchive(before);
                // A mode of its own, which every outcome keeps.
                ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0640), 0);
                if (opensFirst) {
                    ASSERT_TRUE(openFirst()) << where;
                }
                io::armFault(n, fault.kind, fault.error);
                const bool reported = op.run();
                const bool hit = io::faultHit();
                io::disarm();
                archive.reset();
                EXPECT_EQ(modeOf(ArchiveFile::path()), 0640u) << where;
                if (!hit) {
                    EXPECT_TRUE(reported) << where;
                    EXPECT_EQ(surnames(), op.after) << where;
                    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << where;
                    break;
                }
                // Reported done exactly when it is done: a failure once the
                // new archive is in place (its folder's sync) is no failure.
                if (fault.kind == io::Fault::Crash) {
                    // The next instance to open the archive finishes the job.
                    ArchiveFile next;
                    ASSERT_TRUE(next.openForChange()) << where;
                } else if (!reported && opensFirst) {
                    // The failing save put the old record back itself.
                    EXPECT_EQ(surnames(), before) << where;
                }
                const QStringList now = surnames();
                if (reported || fault.kind != io::Fault::Crash) {
                    EXPECT_EQ(now, reported ? op.after : before) << where << ": " << now.join(',').toStdString();
                } else {
                    // A dead process may leave a whole new record it never reported.
                    EXPECT_TRUE(now == before || now == op.after) << where << ": " << now.join(',').toStdString();
                }
                EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << where;
            }
}

// Two failures in one save, at every pair of its file calls: once the next
// opening has done its part, the file holds the new record exactly when the
// save was reported done, and nothing is left beside it.
TEST_F(ArchiveDurabilityTest, TwoFailuresInOneSaveNeverContradictItsReport)
{
    const QStringList before{"A", "B", "C"};
    const struct {
        const char *what;
        int k;
        QStringList after;
    } saves[] = {
        {"overwrite", 2, {"A", "NUOVO", "C"}},
        {"append", 4, {"A", "B", "C", "NUOVO"}},
    };
    for (const auto &save : saves) {
        int calls = 0;
        {
            writeArchive(before);
            ArchiveFile a;
            ASSERT_TRUE(a.openForChange());
            io::startTrace();
            ASSERT_TRUE(a.write(save.k, person("NUOVO")).synced());
            io::stopTrace();
            calls = int(io::trace().size());
        }
        for (int first = 1; first <= calls; ++first)
            for (int then = first + 1; then <= calls + 4; ++then) {
                const std::string where =
                    std::string(save.what) + ", calls " + std::to_string(first) + " and " + std::to_string(then);
                writeArchive(before);
                SaveOutcome reported;
                {
                    ArchiveFile a;
                    ASSERT_TRUE(a.openForChange()) << where;
                    io::armFaults(first, then, EIO);
                    reported = a.write(save.k, person("NUOVO"));
                    io::disarm();
                }
                ArchiveFile next;
                ASSERT_TRUE(next.openForChange()) << where;
                next.close();
                const QStringList now = surnames();
                // Said to be saved, or that it may be: the record is in.
                EXPECT_EQ(now, reported || reported.mayBeSaved ? save.after : before)
                    << where << ": reported " << int(reported.kind()) << ", " << now.join(',').toStdString();
                EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << where;
            }
    }
}

// The save over a record whose journal is removed and whose folder's sync
// then fails: done, with the warning, and never undone.
TEST_F(ArchiveDurabilityTest, SaveWhoseFolderSyncFailsAfterTheJournalIsRemovedStaysDone)
{
    writeArchive({"A", "B", "C"});
    int lastSync = 0;
    {
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        io::startTrace();
        ASSERT_TRUE(a.write(2, person("PRIMA")));
        io::stopTrace();
        lastSync = lastTracedCall(io::Call::Fsync);
    }
    ArchiveFile a;
    ASSERT_TRUE(a.openForChange());
    // That sync, then every call after it.
    io::armFault(lastSync, io::Fault::Crash, EIO);
    EXPECT_EQ(a.write(2, person("NUOVO")).kind(), WriteOutcome::DoneNotSynced);
    io::disarm();
    a.close();
    EXPECT_EQ(surnames(), (QStringList{"A", "NUOVO", "C"}));
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

// A real kill -9 in the middle of a save over a record or of a delete, at
// each of its file calls in turn: whoever opens the archive next, even only
// to read it, finds the old records or the new ones, with the archive's
// mode, and nothing left beside it once it is opened for a change.
TEST_F(ArchiveDurabilityTest, ChangeKilledAtEachFileCallIsUndoneByTheNextOpening)
{
    const QStringList before{"A", "B", "C"};
    const struct {
        const char *command;
        QStringList after;
        int fewestCalls;
    } changes[] = {
        {"kill-overwrite", {"A", "NUOVO", "C"}, 5}, // journals, writes and syncs
        {"kill-delete", {"A", "C"}, 5},             // makes, copies, syncs and renames
    };
    for (const auto &change : changes)
        for (int step = 1;; ++step) {
            ASSERT_LT(step, 40) << change.command;
            writeArchive(before);
            ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0640), 0);
            QProcess worker;
            worker.setProcessChannelMode(QProcess::ForwardedChannels);
            worker.start(QStringLiteral(ZP_FILEWORKER), {dir.path(), change.command, QString::number(step)});
            ASSERT_TRUE(worker.waitForFinished(120000));
            if (worker.exitStatus() == QProcess::NormalExit) {
                // Past the change's last call: it went through whole.
                EXPECT_EQ(worker.exitCode(), 0) << change.command;
                EXPECT_EQ(surnames(), change.after) << change.command;
                EXPECT_GT(step, change.fewestCalls) << change.command;
                break;
            }
            const std::string where = std::string(change.command) + ", step " + std::to_string(step);
            {
                ArchiveFile next;
                ASSERT_TRUE(next.open()) << where;
            }
            const QStringList now = surnames();
            EXPECT_TRUE(now == before || now == change.after) << where << ": " << now.join(',').toStdString();
            EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << where;
            EXPECT_EQ(modeOf(ArchiveFile::path()), 0640u) << where;
            {
                ArchiveFile next;
                ASSERT_TRUE(next.openForChange()) << where;
            }
            EXPECT_EQ(folder(), QStringList{"Archivio.zlv"}) << where;
        }
}

TEST_F(ArchiveDurabilityTest, SavesAreSyncedBeforeTheyAreReportedAndDeletionsSyncTheFolder)
{
    writeArchive({"A", "B"});
    // The last write to the archive is followed by a sync of that file.
    auto syncedAfterLastWrite = [](const std::vector<io::Traced> &t) {
        int at = -1;
        for (int i = 0; i < int(t.size()); ++i)
            if (t[i].call == io::Call::Pwrite)
                at = i;
        if (at < 0)
            return false;
        for (int i = at + 1; i < int(t.size()); ++i)
            if (t[i].call == io::Call::Fsync && t[i].fd == t[at].fd)
                return true;
        return false;
    };
    for (const int k : {3, 1}) { // an append, then a save over record 1
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        io::startTrace();
        ASSERT_TRUE(a.write(k, person("NUOVO")));
        io::stopTrace();
        EXPECT_TRUE(syncedAfterLastWrite(io::trace())) << "record " << k;
    }
    io::startTrace();
    ASSERT_TRUE(ArchiveFile::removeRecord(2));
    io::stopTrace();
    const auto &t = io::trace();
    auto rename = std::find_if(t.begin(), t.end(), [](const io::Traced &c) { return c.call == io::Call::Rename; });
    ASSERT_NE(rename, t.end());
    EXPECT_NE(std::find_if(rename, t.end(), [](const io::Traced &c) { return c.call == io::Call::Fsync; }), t.end());
}

// A save of "NUOVO" over record 2 of A, B, C torn halfway through its record,
// then the archive alone copied in its place (another inode): the recovery
// keeps what record 2 holds in a file of its own before it puts B back. The
// archive's bytes, and the journal's.
std::pair<QByteArray, QByteArray> tornThenCopied(const std::function<void()> &writeABC)
{
    tearSaveOfRecord2(writeABC);
    QFile archive(ArchiveFile::path()), journal(ArchiveFile::journalPath());
    EXPECT_TRUE(archive.open(QIODevice::ReadOnly) && journal.open(QIODevice::ReadOnly));
    return {archive.readAll(), journal.readAll()};
}

// What a recovery keeps (what a record held, or the journal itself, set
// aside) is told before anything else happens to the archive, by this
// command or the next opening, whatever fails or dies in between: an
// opening to browse, a save, a delete, the archive deleted, a backup and a
// restore, each run by a worker whose file calls fail in turn (one call, or
// every call from it on), or that is killed at each. Nothing is lost,
// nothing kept untold.
TEST_F(ArchiveDurabilityTest, WhatARecoveryKeepsIsToldWhateverFailsOrDiesBeforeAnythingElse)
{
    // Processes that fail or die, never a power cut: what the disk has
    // flushed changes no verdict here, and the ten thousand flushes the
    // table asks of a busy disk took most of its time. A folder in memory,
    // where there is one.
    const QTemporaryDir memory(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                   ? QStringLiteral("/dev/shm/zp-XXXXXX")
                                   : QDir::tempPath() + QStringLiteral("/zp-XXXXXX"));
    ASSERT_TRUE(memory.isValid());
    ProgramFolder::set(memory.path());
    const qint64 L = kArchiveRecordLength;
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    ASSERT_FALSE(journal.isEmpty());
    writeArchive({"X", "Y"});
    const QByteArray restored = readProgramFile("Archivio.zlv");
    writeArchive({"D"});
    const QByteArray fourth = readProgramFile("Archivio.zlv");
    ASSERT_TRUE(QDir(memory.path()).mkpath("copie") && QDir(memory.path()).mkpath("ripristino"));
    const QString copy = programFile("copie/Archivio.zlv");
    const struct {
        const char *what;
        QByteArray archive;   // copied in anew beside the journal: another inode
        QStringList holds;    // what it holds once recovered
        QString keptAs;       // the name of what the recovery keeps
        QByteArray keptBytes; // ...and what that holds
    } scenarios[] = {
        {"record kept aside", torn, {"A", "B", "C"}, "Archivio.zlv.record-2.sostituito", torn.mid(L, L)},
        {"journal set aside (the archive longer since)",
         torn + fourth,
         {"A", "NUOVO", "C", "D"},
         "Archivio.zlv-journal.non-applicato",
         journal},
    };
    for (const auto &scenario : scenarios) {
        auto plant = [&] {
            for (const QString &name : folder())
                QFile::remove(programFile(name));
            QFile::remove(copy);
            writeProgramFile("ripristino/Archivio.zlv", restored);
            writeProgramFile("altro", scenario.archive);
            ASSERT_TRUE(QFile::rename(programFile("altro"), ArchiveFile::path()));
            writeProgramFile("Archivio.zlv-journal", journal);
        };
        const QStringList before = scenario.holds;
        QStringList saved = before, deleted = before;
        saved[2] = "NUOVO";
        deleted.removeAt(2);
        const struct {
            const char *what;
            QList<QStringList> after; // what the archive may hold: as before, or changed
        } changes[] = {
            {"open", {before}},
            {"save", {before, saved}},
            {"delete", {before, deleted}},
            {"delete-archive", {before, {}}},
            {"backup", {before}},
            {"restore", {before, {"X", "Y"}}},
        };
        // After the command cut short (`told`, the files it told of) and
        // the next opening: the archive recovered or the change made, no
        // journal, every file kept told and holding what it keeps, a
        // backup whole.
        auto check = [&](QStringList told, const QList<QStringList> &after, const std::string &where) {
            {
                ArchiveFile next;
                EXPECT_TRUE(next.open()) << where;
                next.close();
                for (const RecordReplaced &replaced : next.notices().replaced)
                    told << replaced.kept;
                for (const SetAside &aside : next.notices().setAside) {
                    told << aside.aside;
                    // This user's own journal, whatever owner its disk shows.
                    EXPECT_FALSE(describe(aside).contains("appartiene all'utente")) << where;
                }
                EXPECT_FALSE(ArchiveFile::noticesTold(next.notices())) << where;
            }
            EXPECT_TRUE(after.contains(surnames())) << where << ": " << surnames().join(',').toStdString();
            EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << where;
            QStringList kept;
            for (const QString &name : folder())
                if (name.startsWith(scenario.keptAs))
                    kept << name;
            EXPECT_EQ(kept.size(), 1) << where << ": " << kept.join(',').toStdString();
            for (const QString &name : kept) {
                EXPECT_TRUE(told.contains(programFile(name))) << where << ": " << name.toStdString() << " never told";
                EXPECT_EQ(readProgramFile(name), scenario.keptBytes) << where;
            }
            if (QFile::exists(copy)) {
                EXPECT_EQ(readProgramFile("copie/Archivio.zlv"), readProgramFile("Archivio.zlv")) << where;
            }
        };
        ChangeWorker worker(memory.path());
        // On a disk that can neither rename without replacing nor link too
        // (some shared folders of virtual machines, some FUSE mounts),
        // where nothing it cannot do is said as permissions; and on one
        // that keeps no owners or modes either (exFAT), where every file
        // shows as another user's: this user's own are known all the same,
        // and nothing is said of rights they have.
        for (const QString disk : {"", "linkless", "ownerless"})
            for (const auto &change : changes)
                for (const QString fault : {"error", "crash", "kill"})
                    for (int n = 1;; ++n) {
                        const std::string where = std::string(scenario.what) + ", " + change.what + ", "
                            + fault.toStdString() + " at call " + std::to_string(n) + " " + disk.toStdString();
                        ASSERT_LT(n, 100) << where;
                        plant();
                        const ChangeWorker::Ran ran = worker.run({change.what, fault, QString::number(n), disk});
                        ASSERT_TRUE(ran.ended) << where;
                        QStringList told;
                        bool hit = !ran.exitCode;
                        for (const QByteArray &line : ran.lines)
                            if (line == "#hit")
                                hit = true;
                            else if (line.startsWith("#said "))
                                EXPECT_FALSE(line.contains("permessi del file non lo consentono")
                                             || line.contains("suoi permessi non consentono")
                                             || line.contains("renderlo leggibile")
                                             || line.contains("appartiene all'utente"))
                                    << where << ": " << line.toStdString();
                            else if (!line.isEmpty())
                                told << QFile::decodeName(line);
                        io::refuseNoReplace(!disk.isEmpty());
                        if (disk == "ownerless") {
                            io::showNoOwners(AsOtherUser::uid());
                            forgetDisks();
                        }
                        check(told, change.after, where);
                        io::refuseNoReplace(false);
                        io::showNoOwners(std::nullopt);
                        forgetDisks();
                        if (!hit)
                            break;
                    }
    }
}

// A record put back where the archive may not be the journal's own file:
// what the record held is on the disk in its file of its own, its name
// synced into the folder, before the old record goes back; the record put
// back is synced before the recovery is done (and before its journal can
// go, once told), on any disk, one that can only rename over a name too. A
// file at the kept file's name of another user's, however alike, is never
// taken for it.
TEST_F(ArchiveDurabilityTest, WhatARecoveryKeepsAndPutsBackIsOnTheDiskBeforeItsJournalCanGo)
{
    const qint64 L = kArchiveRecordLength;
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    ASSERT_FALSE(journal.isEmpty());
    const QString keptName = "Archivio.zlv.record-2.sostituito";
    const QByteArray folderName = QFile::encodeName(io::folderOf(ArchiveFile::path()));
    const uid_t other = AsOtherUser::uid();
    for (const bool linkless : {false, true})
        for (const bool planted : {false, true}) {
            const std::string where = std::string(linkless ? "linkless" : "ordinary") + (planted ? ", planted" : "");
            if (planted && ::geteuid() != 0)
                continue;
            plantBeside(torn, journal);
            if (planted) {
                writeProgramFile(keptName, torn.mid(L, L));
                ASSERT_EQ(::chown(QFile::encodeName(programFile(keptName)).constData(), other, AsOtherUser::gid()), 0);
            }
            io::refuseNoReplace(linkless);
            ArchiveFile a;
            io::startTrace();
            EXPECT_TRUE(a.open()) << where;
            io::stopTrace();
            a.close();
            ASSERT_EQ(a.notices().replaced.size(), 1) << where;
            const QString kept = a.notices().replaced.first().kept;
            EXPECT_EQ(kept, programFile(planted ? keptName + "-2" : keptName)) << where;
            EXPECT_EQ(readProgramFile(QFileInfo(kept).fileName()), torn.mid(L, L)) << where;
            EXPECT_EQ(surnames(), (QStringList{"A", "B", "C"})) << where;
            if (planted) {
                EXPECT_EQ(ownerOf(programFile(keptName)), other) << where;
            }
            // The calls in their order: the kept file named, its folder
            // synced, then the record written and synced.
            const auto &t = io::trace();
            const QByteArray keptBytes = QFile::encodeName(kept);
            const auto written =
                std::find_if(t.begin(), t.end(), [](const io::Traced &c) { return c.call == io::Call::Pwrite; });
            ASSERT_NE(written, t.end()) << where;
            auto named = written;
            while (named != t.begin()
                   && !((named->call == io::Call::Rename || named->call == io::Call::Open) && named->path == keptBytes))
                --named;
            ASSERT_NE(named, t.begin()) << where;
            const auto folderOpened = std::find_if(
                named, written, [&](const io::Traced &c) { return c.call == io::Call::Open && c.path == folderName; });
            ASSERT_NE(folderOpened, written) << where << ": the kept file's name is not synced before the put-back";
            EXPECT_NE(std::find_if(
                          folderOpened, written,
                          [&](const io::Traced &c) { return c.call == io::Call::Fsync && c.fd == folderOpened->fd; }),
                      written)
                << where << ": the kept file's name is not synced before the put-back";
            EXPECT_NE(
                std::find_if(written, t.end(),
                             [&](const io::Traced &c) { return c.call == io::Call::Fsync && c.fd == written->fd; }),
                t.end())
                << where << ": the record put back is never synced";
            EXPECT_FALSE(ArchiveFile::noticesTold(a.notices())) << where;
            EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << where;
            io::refuseNoReplace(false);
        }
}

// A record kept already by a recovery cut short is found again: on a disk
// whose probe could not be read, where the owner shown (another user's)
// says nothing either way, by its bytes; one that cannot be read leaves
// the journal where it is, with that read said, and is never kept twice.
TEST_F(ArchiveDurabilityTest, ARecordKeptAlreadyIsNeverKeptTwice)
{
    const qint64 L = kArchiveRecordLength;
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    const QString keptName = "Archivio.zlv.record-2.sostituito";
    for (const bool unread : {false, true}) {
        SCOPED_TRACE(unread ? "unread" : "probe unknown");
        plantBeside(torn, journal);
        writeProgramFile(keptName, torn.mid(L, L));
        forgetDisks();
        if (unread) {
            io::failReads(EIO, [](const QByteArray &path) { return path.endsWith(".sostituito"); });
        } else {
            io::showNoOwners(AsOtherUser::uid());
            io::failStats(EIO, [](const QByteArray &path) { return path.contains(".zp-tmp."); });
        }
        ArchiveFile a;
        a.open();
        a.close();
        io::disarm();
        io::showNoOwners(std::nullopt);
        forgetDisks();
        EXPECT_FALSE(QFile::exists(programFile(keptName + "-2")));
        if (unread) {
            ASSERT_TRUE(a.failure());
            EXPECT_TRUE(describe(*a.failure()).contains(QDir::toNativeSeparators(programFile(keptName))))
                << describe(*a.failure()).toStdString();
            EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journal);
            EXPECT_EQ(readProgramFile("Archivio.zlv"), torn);
        } else {
            ASSERT_EQ(a.notices().replaced.size(), 1);
            EXPECT_EQ(a.notices().replaced.first().kept, programFile(keptName));
            EXPECT_EQ(surnames(), (QStringList{"A", "B", "C"}));
        }
    }
}

// What a recovery did is said as it is: a record put back whose archive's
// close alone failed is back on the disk; a journal told as set aside that
// could not be renamed says so, and stays to be told again.
TEST_F(ArchiveDurabilityTest, WhatARecoverySaysIsWhatHappened)
{
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    writeArchive({"D"});
    const QByteArray fourth = readProgramFile("Archivio.zlv");
    auto plant = [&](const QByteArray &archive) { plantBeside(archive, journal); };
    // The call of a run of `step` that `is` picks, counted from 1.
    auto callOf = [](const std::function<void()> &step, const std::function<bool(const io::Traced &)> &is) {
        io::startTrace();
        step();
        io::stopTrace();
        const auto &t = io::trace();
        const auto at = std::find_if(t.begin(), t.end(), is);
        return at == t.end() ? 0 : int(at - t.begin()) + 1;
    };
    {
        plant(torn);
        int written = -1;
        const int close = callOf([] { ArchiveFile().open(); },
                                 [&](const io::Traced &c) {
                                     if (c.call == io::Call::Pwrite)
                                         written = c.fd;
                                     return c.call == io::Call::Close && c.fd == written;
                                 });
        ASSERT_GT(close, 0);
        plant(torn);
        io::armFault(close, io::Fault::Error, EIO);
        ArchiveFile a;
        a.open();
        io::disarm();
        ASSERT_EQ(a.notices().replaced.size(), 1);
        EXPECT_TRUE(a.notices().replaced.first().putBack);
        EXPECT_TRUE(describe(a.notices().replaced.first()).contains("è stato riportato com'era"));
        EXPECT_EQ(surnames(), (QStringList{"A", "B", "C"}));
    }
    {
        plant(torn + fourth);
        ArchiveFile a;
        a.open();
        ASSERT_EQ(a.notices().setAside.size(), 1);
        const SetAside notice = a.notices().setAside.first();
        EXPECT_TRUE(describe(notice).contains("Chiuso questo messaggio, il file sarà conservato come "))
            << describe(notice).toStdString();
        const int rename = callOf([&] { ArchiveFile::noticesTold(a.notices()); },
                                  [](const io::Traced &c) { return c.call == io::Call::Rename; });
        ASSERT_GT(rename, 0);
        plant(torn + fourth);
        ArchiveFile again;
        again.open();
        io::armFault(rename, io::Fault::Error, EIO);
        const std::optional<FileProblem> stuck = ArchiveFile::noticesTold(again.notices());
        io::disarm();
        ASSERT_TRUE(stuck);
        EXPECT_TRUE(describe(*stuck).startsWith(
            "Il file di recupero " + QDir::toNativeSeparators(ArchiveFile::journalPath())
            + " non ha potuto essere conservato come " + QDir::toNativeSeparators(notice.aside)))
            << describe(*stuck).toStdString();
        EXPECT_TRUE(QFile::exists(ArchiveFile::journalPath()));
        EXPECT_FALSE(QFile::exists(notice.aside));
    }
}

// The recovery by itself, on its files' paths alone, on a disk that can
// only rename over a name: a record kept aside, or the journal set aside,
// each under its own name, and the journal gone once that is told.
TEST_F(ArchiveDurabilityTest, RecoveryKeepsAsideOnADiskThatCanOnlyRenameOverAName)
{
    const qint64 L = kArchiveRecordLength;
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    writeArchive({"D"});
    const QByteArray fourth = readProgramFile("Archivio.zlv");
    for (const bool longer : {false, true}) {
        plantBeside(longer ? torn + fourth : torn, journal);
        io::refuseNoReplace(true);
        const FileLock lock(archivePath());
        ASSERT_TRUE(lock.isLocked());
        const Recovery done = recoverJournal();
        EXPECT_FALSE(done.stop) << longer;
        ASSERT_TRUE(done.left) << longer;
        const QString kept = longer ? done.setAside.value().aside : done.replaced.value().kept;
        EXPECT_FALSE(letJournalGo(*done.left)) << longer;
        EXPECT_FALSE(QFile::exists(journalPath())) << longer;
        EXPECT_EQ(readProgramFile(QFileInfo(kept).fileName()), longer ? journal : torn.mid(L, L)) << longer;
        io::refuseNoReplace(false);
    }
}

// The rules by which the journal goes aside on a disk that can only rename
// over a name, each on its own: its name made new, never over what is there;
// the folder synced once it is renamed; a rename that fails leaves nothing at
// that name; and an empty file at that name is what a rename cut short left
// only where it has no rights at all (an empty journal told as kept there
// stays), or where the disk keeps no modes.
TEST_F(ArchiveDurabilityTest, TheJournalGoesAsideOnADiskThatCanOnlyRenameOverANameByItsRules)
{
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    writeArchive({"D"});
    const QByteArray longer = torn + readProgramFile("Archivio.zlv");
    const QString aside = "Archivio.zlv-journal.non-applicato";
    const QByteArray folderName = QFile::encodeName(io::folderOf(ArchiveFile::path()));
    // The journal recovered under the archive's lock: what it is told as.
    auto recovered = [&](Recovery *done) {
        const FileLock lock(archivePath());
        ASSERT_TRUE(lock.isLocked());
        *done = recoverJournal();
        ASSERT_TRUE(done->setAside && done->left);
    };
    auto letGo = [](const Recovery &done) {
        const FileLock lock(archivePath());
        return letJournalGo(*done.left);
    };
    const struct {
        const char *what;
        std::function<void()> run;
    } rules[] = {
        {"made new, never over what is there",
         [&] {
             Recovery done;
             recovered(&done);
             ASSERT_EQ(done.setAside->aside, programFile(aside));
             writeProgramFile(aside, "mio");
             EXPECT_FALSE(letGo(done));
             EXPECT_EQ(readProgramFile(aside), "mio");
             EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journal);
         }},
        {"the folder synced after the rename",
         [&] {
             Recovery done;
             recovered(&done);
             io::startTrace();
             EXPECT_FALSE(letGo(done));
             io::stopTrace();
             const auto &t = io::trace();
             const auto renamed = std::find_if(t.begin(), t.end(), [&](const io::Traced &c) {
                 return c.call == io::Call::Rename && c.path == QFile::encodeName(programFile(aside));
             });
             ASSERT_NE(renamed, t.end());
             const auto opened = std::find_if(renamed, t.end(), [&](const io::Traced &c) {
                 return c.call == io::Call::Open && c.path == folderName;
             });
             ASSERT_NE(opened, t.end());
             EXPECT_NE(
                 std::find_if(opened, t.end(),
                              [&](const io::Traced &c) { return c.call == io::Call::Fsync && c.fd == opened->fd; }),
                 t.end());
             EXPECT_EQ(readProgramFile(aside), journal);
         }},
        {"nothing left where the rename fails",
         [&] {
             Recovery done;
             recovered(&done);
             io::startTrace();
             letGo(done);
             io::stopTrace();
             const int rename = lastTracedCall(io::Call::Rename);
             ASSERT_GT(rename, 0);
             plantBeside(longer, journal);
             recovered(&done);
             io::armFault(rename, io::Fault::Error, EIO);
             EXPECT_TRUE(letGo(done));
             io::disarm();
             EXPECT_FALSE(QFile::exists(programFile(aside)));
             EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journal);
         }},
        {"an empty file with rights stays",
         [&] {
             writeProgramFile(aside, "");
             ASSERT_EQ(::chmod(QFile::encodeName(programFile(aside)).constData(), 0644), 0);
             Recovery done;
             recovered(&done);
             EXPECT_EQ(done.setAside->aside, programFile(aside + "-2"));
             EXPECT_TRUE(QFile::exists(programFile(aside)));
         }},
        {"an empty file with none goes",
         [&] {
             writeProgramFile(aside, "");
             ASSERT_EQ(::chmod(QFile::encodeName(programFile(aside)).constData(), 0), 0);
             Recovery done;
             recovered(&done);
             EXPECT_EQ(done.setAside->aside, programFile(aside));
             EXPECT_FALSE(QFile::exists(programFile(aside)));
         }},
        {"an empty file goes on a disk that keeps no modes",
         [&] {
             writeProgramFile(aside, "");
             ASSERT_EQ(::chmod(QFile::encodeName(programFile(aside)).constData(), 0644), 0);
             io::showNoOwners(AsOtherUser::uid());
             forgetDisks();
             Recovery done;
             recovered(&done);
             io::showNoOwners(std::nullopt);
             forgetDisks();
             EXPECT_EQ(done.setAside->aside, programFile(aside));
             EXPECT_FALSE(QFile::exists(programFile(aside)));
         }},
    };
    for (const auto &rule : rules) {
        SCOPED_TRACE(rule.what);
        plantBeside(longer, journal);
        io::refuseNoReplace(true);
        rule.run();
        io::refuseNoReplace(false);
    }
}

// The same on a real exFAT disk, mounted by root through FUSE, used by
// another user: every file there shows as root's and open to all, and a
// change of mode is refused. A save killed at each of its file calls over a
// record the recovery keeps aside, then an opening: the record is kept
// once, told, whole, and nothing is said of rights.
TEST_F(ArchiveDurabilityTest, OnARealExfatDiskWhatARecoveryKeepsIsToldOnce)
{
    const qint64 L = kArchiveRecordLength;
    const QString mkfs = QStandardPaths::findExecutable("mkfs.exfat"),
                  mount = QStandardPaths::findExecutable("mount.exfat-fuse", {"/sbin", "/usr/sbin", "/usr/bin"});
    if (::geteuid() != 0 || !QFile::exists("/dev/fuse") || mkfs.isEmpty() || mount.isEmpty()
        || QStandardPaths::findExecutable("losetup").isEmpty())
        GTEST_SKIP() << "needs root, /dev/fuse, mkfs.exfat, mount.exfat-fuse and losetup (exfatprogs, exfat-fuse)";
    auto run = [](const QString &program, const QStringList &args, QByteArray *out = nullptr) {
        QProcess p;
        p.start(program, args);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (out)
            *out = p.readAllStandardOutput().trimmed();
        return ok;
    };
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString image = dir.filePath("disco.img"), disk = dir.filePath("disco");
    QFile made(image);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.resize(64 << 20));
    made.close();
    ASSERT_TRUE(QDir().mkpath(disk));
    QByteArray loop;
    if (!run(mkfs, {image}) || !run("losetup", {"-f", "--show", image}, &loop))
        GTEST_SKIP() << "no loop device to be had here";
    const auto detach = qScopeGuard([&] { run("losetup", {"-d", QString::fromLatin1(loop)}); });
    if (!run(mount, {"-o", "umask=0", QString::fromLatin1(loop), disk}))
        GTEST_SKIP() << "the FUSE mount is refused here";
    const auto unmount = qScopeGuard([&] { run("umount", {disk}); });
    const std::pair<QByteArray, QByteArray> left = tornThenCopied([this] { writeArchive({"A", "B", "C"}); });
    const QByteArray torn = left.first, journal = left.second;
    const QString keptAs = "Archivio.zlv.record-2.sostituito";
    auto file = [&](const QString &name) { return disk + '/' + name; };
    // A worker of the other user's on the disk; the files it told of.
    ChangeWorker changes(disk, [] {
        if (::setgid(AsOtherUser::gid()) != 0 || ::setuid(AsOtherUser::uid()) != 0)
            ::_exit(99);
    });
    auto worker = [&](const QStringList &args, bool *reached) {
        const ChangeWorker::Ran ran = changes.run(args);
        // Told its end: the worker runs as the other user.
        EXPECT_TRUE(ran.ended);
        QStringList named;
        *reached = ran.ended && !ran.exitCode;
        for (const QByteArray &line : ran.lines)
            if (line == "#hit")
                *reached = true;
            else if (line.startsWith("#said "))
                EXPECT_FALSE(line.contains("renderlo leggibile") || line.contains("appartiene all'utente"))
                    << line.toStdString();
            else if (!line.isEmpty())
                named << QFile::decodeName(line);
        return named;
    };
    for (int n = 1;; ++n) {
        const std::string where = "kill at call " + std::to_string(n);
        ASSERT_LT(n, 100) << where;
        for (const QString &name : QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(file(name));
        for (const auto &[name, bytes] : {std::pair{"Archivio.zlv", torn}, {"Archivio.zlv-journal", journal}}) {
            QFile f(file(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) << where;
        }
        bool hit = false, again = false;
        QStringList told = worker({"save", "kill", QString::number(n)}, &hit);
        told += worker({"open", "error", "0"}, &again);
        QStringList kept;
        for (const QString &name : QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (name.startsWith(keptAs))
                kept << name;
        EXPECT_EQ(kept, QStringList{keptAs}) << where;
        EXPECT_TRUE(told.contains(file(keptAs))) << where;
        QFile k(file(keptAs));
        EXPECT_TRUE(k.open(QIODevice::ReadOnly) && k.readAll() == torn.mid(L, L)) << where;
        EXPECT_FALSE(QFile::exists(file("Archivio.zlv-journal"))) << where;
        if (!hit)
            break;
    }
}

// What a killed run left beside the archive goes with the next change under
// its lock; the user's own copies stay, however alike their names.
TEST_F(ArchiveDurabilityTest, LeftoversOfAKilledRunGoWithTheNextChange)
{
    writeArchive({"A"});
    const QStringList leftovers{".Archivio.zlv.zp-tmp.a1B2c3", ".Archivio.zlv.zp-tmp.QWERTY"};
    // Archivio.tmp among them: the program makes no file of that name.
    const QStringList others{
        "Archivio.tmp",        "Archivio.zlv.backup",      "Archivio.zlv.Vecchi",        ".Archivio.zlv.ab12",
        "Archivio.zlv-2",      ".Altro.zlv.zp-tmp.a1B2c3", "ZelvanoPro.ini.a1B2c3",      "Archivio.zlv.bak123",
        "Archivio.zlv.copia1", ".Archivio.zlv.a1B2c3",     ".Archivio.zlv.zp-tmp.a1B2c", "Archivio.zlv.zp-tmp.a1B2c3"};
    for (const QString &name : leftovers + others)
        writeProgramFile(name, "x");
    ArchiveFile archive;
    ASSERT_TRUE(archive.openForChange());
    archive.close();
    QStringList expected = others + QStringList{"Archivio.zlv"};
    expected.sort();
    EXPECT_EQ(folder(), expected);
}

} // namespace
} // namespace zp
