// An archive cut mid-record by another tool: an opening says so and leaves
// every byte as it was; a change keeps the file whole beside it before
// anything writes over the part record or leaves it out, and cuts only a
// file that has stopped moving; nothing is lost whichever file call fails.
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"
#include "archive/model/recovery.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "support/accesslist.h"
#include "support/archivefiles.h"
#include "support/iotrace.h"
#include "support/otheruser.h"

#include <QDir>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

class PartRecordTest : public ArchiveFilesTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        io::refuseNoReplace(false);
        io::watchRights({});
        ArchiveFilesTest::TearDown();
    }

    // A, B and the first 1963 bytes of C, mode 0640; its bytes.
    QByteArray writeCutArchive()
    {
        const QByteArray whole = writeArchive({"A", "B", "C"});
        const QByteArray cut = whole.left(2 * L + 1963);
        writeProgramFile("Archivio.zlv", cut);
        EXPECT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0640), 0);
        return cut;
    }

    static QString copyName() { return ArchiveFile::path() + ".troncato"; }
    // What the copy holds; empty for none.
    QByteArray copyHeld() const { return QFile::exists(copyName()) ? readProgramFile("Archivio.zlv.troncato") : ""; }
    // Nothing of the archive `cut` lost: it is as it was, or cut back to
    // its whole records with its copy whole.
    void expectNothingLost(const QByteArray &cut) const
    {
        const QByteArray now = readProgramFile("Archivio.zlv");
        const QByteArray copy = copyHeld();
        EXPECT_TRUE(now == cut || (now == cut.left(2 * L) && copy == cut)) << now.size() << " " << copy.size();
        EXPECT_TRUE(cut.startsWith(copy));
    }
    static std::string archiveName() { return QDir::toNativeSeparators(ArchiveFile::path()).toStdString(); }

    // What the first 1963 bytes of C say of it, after A and B.
    static std::string foundSentence()
    {
        return "Il file di archivio " + archiveName()
            + " contiene 2 schede intere e, dopo di esse, solo una parte della scheda n. 3, di \"C NC\", forse "
              "perché un altro programma lo ha troncato o ne ha copiato solo una parte.";
    }

    static bool isArchive(const QByteArray &path) { return path.endsWith("/Archivio.zlv"); }
};

// Each opening (a record browsed, the record list, the record a
// declaration imports) reads and says, once in a run; the file stays as it
// was, byte for byte, and nothing is made beside it.
TEST_F(PartRecordTest, AnOpeningSaysTheCutArchiveOnceAndChangesNothing)
{
    const struct {
        const char *what;
        std::function<ArchiveNotices()> run;
    } ways[] = {
        {"browse",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.open());
             EXPECT_EQ(a.count(), 2);
             EXPECT_TRUE(a.read(2));
             EXPECT_FALSE(a.read(3));
             return a.notices();
         }},
        {"record list",
         [] {
             ArchiveNotices told;
             EXPECT_EQ(readSortedListEntries(ListKind::Default, nullptr, &told).size(), 2);
             return told;
         }},
        {"import",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.open());
             const auto found = findRecordByEntryText(a, "B NB - TB (Rec. 2)", ListKind::Default, 2);
             EXPECT_TRUE(found && found->number == 2);
             return a.notices();
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        ToldInThisRun::instance().forgetKept();
        const QByteArray cut = writeCutArchive();
        const ArchiveNotices told = way.run();
        ASSERT_EQ(told.partRecord.size(), 1);
        EXPECT_EQ(describe(told.partRecord.first()).toStdString(),
                  foundSentence()
                      + " Al prossimo salvataggio o alla prossima cancellazione di una scheda, una copia del file "
                        "com'era sarà conservata accanto ad esso e la scheda incompleta sarà tolta dall'archivio.");
        EXPECT_TRUE(way.run().partRecord.isEmpty());
        EXPECT_EQ(readProgramFile("Archivio.zlv"), cut);
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
    }
}

// Which scheda is incomplete, in the screens' words: its number always, its
// surname and given name where its bytes hold them whole, one or more
// whole schede before it.
TEST_F(PartRecordTest, TheSentenceNamesTheIncompleteSchedaAsItsBytesTellIt)
{
    const struct {
        QStringList before;
        qint64 part;
        std::string says;
    } cases[] = {
        {{}, 29, " contiene solo una parte della scheda n. 1, forse"},
        {{}, 45, " contiene solo una parte della scheda n. 1, di \"C\", forse"},
        {{"A"},
         60,
         " contiene una scheda intera e, dopo di essa, solo una parte della scheda n. 2, di \"C NC\", forse"},
        {{"A", "B"}, 1, " contiene 2 schede intere e, dopo di esse, solo una parte della scheda n. 3, forse"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        ToldInThisRun::instance().forgetKept();
        const QByteArray whole = writeArchive(c.before + QStringList{"C"});
        writeProgramFile("Archivio.zlv", whole.left(c.before.size() * L + c.part));
        ArchiveFile a;
        ASSERT_TRUE(a.open());
        ASSERT_EQ(a.notices().partRecord.size(), 1);
        EXPECT_EQ(describePartRecordFound(a.notices().partRecord.first()).toStdString(),
                  "Il file di archivio " + archiveName() + c.says
                      + " perché un altro programma lo ha troncato o ne ha copiato solo una parte.");
    }
}

// A change keeps the cut file whole beside it first, readable as the
// archive is, and says where: a save of a new person, which cuts the
// archive back to its whole records, a delete, which writes it anew
// without the part.
TEST_F(PartRecordTest, AChangeKeepsTheCutArchiveBesideItBeforeAnythingWritesOverThePart)
{
    const struct {
        const char *what;
        std::function<ArchiveNotices()> run;
        QStringList after;
        const char *sentenceEnd;
    } ways[] = {
        {"new person",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.openForChange());
             EXPECT_EQ(a.append(person("NUOVO")), 3);
             return a.notices();
         },
         {"A", "B", "NUOVO"},
         ", e la scheda incompleta è stata tolta dall'archivio, che ora contiene 2 schede."},
        {"delete",
         [] {
             ArchiveNotices told;
             EXPECT_TRUE(ArchiveFile::removeRecord(1, {}, &told));
             return told;
         },
         {"B"},
         ": l'archivio riscritto non conterrà la scheda incompleta."},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        const QByteArray cut = writeCutArchive();
        const ArchiveNotices told = way.run();
        EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
        EXPECT_EQ(modeOf(copyName()), 0640u);
        EXPECT_EQ(surnames(), way.after);
        EXPECT_EQ(readProgramFile("Archivio.zlv").size() % L, 0);
        ASSERT_EQ(told.partRecord.size(), 1);
        EXPECT_EQ(describe(told.partRecord.first()).toStdString(),
                  foundSentence() + " Una copia del file com'era è stata conservata in "
                      + QDir::toNativeSeparators(copyName()).toStdString() + way.sentenceEnd);
        // Said once: the archive holds whole records from then on.
        ArchiveFile again;
        ASSERT_TRUE(again.open());
        EXPECT_TRUE(again.notices().partRecord.isEmpty());
        again.close();
        EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv.troncato"}));
        QFile::remove(copyName());
    }
}

// An append into an archive opened only to browse never writes over the
// part record: it is refused, saying why, and the file stays as it was.
TEST_F(PartRecordTest, AnAppendThroughABrowsingOpeningIsRefused)
{
    const QByteArray cut = writeCutArchive();
    ArchiveFile a;
    ASSERT_TRUE(a.open());
    const SaveOutcome saved = a.write(3, person("NUOVO"));
    EXPECT_FALSE(saved);
    ASSERT_TRUE(a.failure());
    EXPECT_TRUE(describe(*a.failure()).startsWith(QString::fromStdString(foundSentence())));
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), cut);
}

// A copy already there, another file at its name: a second copy goes
// beside them, never over them.
TEST_F(PartRecordTest, TheCopyNeverGoesOverAFileAtItsName)
{
    writeCutArchive();
    writeProgramFile("Archivio.zlv.troncato", "di un altro");
    const QByteArray cut = readProgramFile("Archivio.zlv");
    ArchiveFile a;
    ASSERT_TRUE(a.openForChange());
    EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), "di un altro");
    EXPECT_EQ(readProgramFile("Archivio.zlv.troncato-2"), cut);
    ASSERT_EQ(a.notices().partRecord.size(), 1);
    EXPECT_EQ(a.notices().partRecord.first().kept, copyName() + "-2");
}

// The copy is on the disk, by its name too, before the archive changes:
// its bytes synced, then renamed, then the folder synced; only then the cut
// and its sync (a save), or the new archive (a delete).
TEST_F(PartRecordTest, TheCopyIsOnTheDiskBeforeTheArchiveChanges)
{
    const struct {
        const char *what;
        std::function<void()> run;
        bool cuts;
    } ways[] = {
        {"save",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.openForChange());
         },
         true},
        {"delete", [] { EXPECT_TRUE(ArchiveFile::removeRecord(1)); }, false},
    };
    const QByteArray folderName = QFile::encodeName(QDir(ProgramFolder::path()).absolutePath());
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        for (const QString &name : folder())
            QFile::remove(programFile(name));
        writeCutArchive();
        io::startTrace();
        way.run();
        io::stopTrace();
        const std::vector<io::Traced> t = io::trace();
        auto after = [&t](std::size_t from, const std::function<bool(const io::Traced &)> &is) {
            return std::size_t(std::find_if(t.begin() + std::ptrdiff_t(std::min(from, t.size())), t.end(), is)
                               - t.begin());
        };
        auto call = [](io::Call kind, int fd) {
            return [kind, fd](const io::Traced &c) { return c.call == kind && (fd < 0 || c.fd == fd); };
        };
        const std::size_t made = after(0, call(io::Call::MakeTemporary, -1));
        ASSERT_LT(made, t.size());
        const std::size_t copySynced = after(made, call(io::Call::Fsync, t[made].fd));
        const std::size_t renamed = after(made, [](const io::Traced &c) {
            return c.call == io::Call::Rename && c.path.endsWith("Archivio.zlv.troncato");
        });
        const std::size_t folderOpened =
            after(renamed, [&](const io::Traced &c) { return c.call == io::Call::Open && c.path == folderName; });
        ASSERT_LT(folderOpened, t.size());
        const std::size_t folderSynced = after(folderOpened, call(io::Call::Fsync, t[folderOpened].fd));
        EXPECT_LT(copySynced, renamed);
        EXPECT_LT(renamed, folderSynced);
        ASSERT_LT(folderSynced, t.size());
        // Nothing touches the archive before.
        const std::size_t cut = after(0, call(io::Call::Ftruncate, -1));
        const std::size_t newArchive = after(folderSynced, call(io::Call::MakeTemporary, -1));
        if (way.cuts) {
            EXPECT_GT(cut, folderSynced);
            ASSERT_LT(cut, t.size());
            EXPECT_LT(after(cut, call(io::Call::Fsync, t[cut].fd)), t.size());
            EXPECT_EQ(readProgramFile("Archivio.zlv").size(), 2 * L);
        } else {
            EXPECT_EQ(cut, t.size());
            EXPECT_LT(newArchive, t.size());
        }
    }
}

// A failure or a death at each file call of a save into a cut archive, on
// a disk that renames without replacing and on one that cannot: every byte
// the archive held is in it or in its copy, the save is refused with the
// reason where the copy or the cut failed, and the next save finishes the
// job with one copy, never two, nor one cut short left beside it.
TEST_F(PartRecordTest, FailureAtEachFileCallOfKeepingTheCutArchiveLosesNothingAndSaysSo)
{
    for (const bool linkless : {false, true}) {
        SCOPED_TRACE(linkless ? "disk without no-replace renames" : "disk with no-replace renames");
        io::refuseNoReplace(linkless);
        // The calls before the copy's are the lock's: what fails there is
        // said as the lock's.
        writeCutArchive();
        io::startTrace();
        {
            ArchiveFile probe;
            ASSERT_TRUE(probe.openForChange());
        }
        io::stopTrace();
        const auto &t = io::trace();
        const int firstOfCopy =
            int(std::find_if(t.begin(), t.end(),
                             [](const io::Traced &c) {
                                 return c.call == io::Call::MakeTemporary
                                     || (c.call == io::Call::Open && c.path.endsWith("Archivio.zlv.troncato"));
                             })
                - t.begin())
            + 1;
        ASSERT_LE(firstOfCopy, int(t.size()));
        for (const FileFault &fault : kEveryFileFault)
            for (int n = 1;; ++n) {
                ASSERT_LT(n, 60) << fault.what;
                SCOPED_TRACE(std::string(fault.what) + " at call " + std::to_string(n));
                for (const QString &name : folder())
                    QFile::remove(programFile(name));
                const QByteArray cut = writeCutArchive();
                io::armFault(n, fault.kind, fault.error);
                ArchiveFile a;
                const bool opened = a.openForChange();
                const bool hit = io::faultHit();
                io::disarm();
                if (!hit) {
                    EXPECT_TRUE(opened);
                    EXPECT_EQ(copyHeld(), cut);
                    break;
                }
                expectNothingLost(cut);
                if (opened) {
                    EXPECT_EQ(readProgramFile("Archivio.zlv"), cut.left(2 * L));
                    EXPECT_EQ(copyHeld(), cut);
                } else if (fault.kind != io::Fault::Crash && n >= firstOfCopy) {
                    ASSERT_TRUE(a.failure());
                    EXPECT_TRUE(describe(*a.failure()).startsWith(QString::fromStdString(foundSentence())))
                        << describe(*a.failure()).toStdString();
                }
                a.close();
                // The next save finds what was kept and appends after the whole records.
                ArchiveFile next;
                ASSERT_TRUE(next.openForChange());
                EXPECT_EQ(next.append(person("NUOVO")), 3);
                next.close();
                EXPECT_EQ(surnames(), (QStringList{"A", "B", "NUOVO"}));
                EXPECT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
                EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv.troncato"}));
            }
    }
}

// A copy cut short by an earlier run (empty, or a beginning of the file)
// is cleared once a whole one stands: the whole one takes its name, or,
// kept already under another, stays there alone.
TEST_F(PartRecordTest, ACopyCutShortIsClearedOnceAWholeOneStands)
{
    const struct {
        const char *what;
        QByteArray first;
        bool wholeAtSecond;
    } cases[] = {
        {"empty", "", false},
        {"a beginning", "x", false},
        {"empty, a whole copy beside it", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : folder())
            QFile::remove(programFile(name));
        const QByteArray cut = writeCutArchive();
        writeProgramFile("Archivio.zlv.troncato", c.first == "x" ? cut.left(L + 7) : c.first);
        if (c.wholeAtSecond)
            writeProgramFile("Archivio.zlv.troncato-2", cut);
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        a.close();
        const QString kept = c.wholeAtSecond ? "Archivio.zlv.troncato-2" : "Archivio.zlv.troncato";
        EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", kept}));
        EXPECT_EQ(readProgramFile(kept), cut);
        ASSERT_EQ(a.notices().partRecord.size(), 1);
        EXPECT_EQ(a.notices().partRecord.first().kept, programFile(kept));
    }
}

// A length that cannot be read, at any size read of a change: the change
// is refused with the reason, and never writes over the part record nor
// leaves it out without its copy.
TEST_F(PartRecordTest, ASizeReadThatFailsRefusesTheChange)
{
    const struct {
        const char *what;
        std::function<std::optional<FileProblem>()> run;
        QStringList done;
    } ways[] = {
        {"save",
         [] {
             ArchiveFile a;
             if (!a.openForChange())
                 return a.failure() ? a.failure() : std::optional<FileProblem>(FileProblem{SaidProblem{}});
             SaveOutcome saved;
             if (a.append(person("NUOVO"), &saved))
                 return std::optional<FileProblem>();
             if (saved.failure)
                 return std::optional<FileProblem>(FileProblem{*saved.failure});
             return a.failure() ? a.failure() : std::optional<FileProblem>(FileProblem{SaidProblem{}});
         },
         {"A", "B", "NUOVO"}},
        {"delete",
         [] {
             const WriteOutcome removed = ArchiveFile::removeRecord(1);
             if (removed)
                 return std::optional<FileProblem>();
             return removed.failure() ? removed.failure() : std::optional<FileProblem>(FileProblem{SaidProblem{}});
         },
         {"B"}},
    };
    for (const auto &way : ways)
        for (int spared = 0;; ++spared) {
            ASSERT_LT(spared, 30) << way.what;
            SCOPED_TRACE(std::string(way.what) + ", size read " + std::to_string(spared + 1));
            for (const QString &name : folder())
                QFile::remove(programFile(name));
            const QByteArray cut = writeCutArchive();
            io::failSizeReads(
                EIO, [](const QByteArray &path) { return isArchive(path); }, spared);
            const std::optional<FileProblem> why = way.run();
            const bool hit = io::faultHit();
            io::disarm();
            if (!hit) {
                EXPECT_FALSE(why);
                EXPECT_EQ(surnames(), way.done);
                EXPECT_EQ(copyHeld(), cut);
                break;
            }
            ASSERT_TRUE(why);
            EXPECT_TRUE(describe(*why).contains(reasonOf(EIO, ReasonForm::Read))) << describe(*why).toStdString();
            expectNothingLost(cut);
        }
}

// Another program writing the archive in place (a copy made with cp, a
// sync tool) while the program opens and changes it: an opening reads
// alone, a change whose file moves while it is measured and kept cuts
// nothing, says so, and keeps no copy; the file ends as the writer wrote it.
TEST_F(PartRecordTest, AnArchiveBeingWrittenByAnotherProgramIsNeverCut)
{
    const QByteArray source = writeArchive({"A", "B", "C", "D", "E", "F"});
    const QByteArray start = source.left(2 * L + 1963);
    // At each file that the program opens or makes, one more piece of the
    // source lands at the end of the file, as the writer goes on.
    const struct {
        const char *what;
        std::function<std::optional<FileProblem>()> run;
    } ways[] = {
        {"browse",
         [] {
             ArchiveFile a;
             EXPECT_TRUE(a.open());
             a.read(1);
             return std::optional<FileProblem>();
         }},
        {"record list",
         [] {
             readSortedListEntries(ListKind::Default);
             return std::optional<FileProblem>();
         }},
        {"save",
         [] {
             ArchiveFile a;
             EXPECT_FALSE(a.openForChange());
             return a.failure();
         }},
        {"delete",
         [] {
             const WriteOutcome removed = ArchiveFile::removeRecord(1);
             EXPECT_FALSE(removed);
             return removed.failure();
         }},
    };
    const std::string moving = " Un altro programma sta scrivendo il file di archivio: la sua lunghezza o la sua "
                               "data di modifica sono cambiate mentre veniva letto. L'archivio è rimasto com'era e "
                               "la modifica non è stata fatta: riprovare quando l'altro programma avrà finito.";
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        writeProgramFile("Archivio.zlv", start);
        const int writer = ::open(QFile::encodeName(ArchiveFile::path()).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(writer, 0);
        qint64 written = start.size();
        auto writeOn = [&](qint64 piece) {
            piece = std::min(piece, source.size() - written);
            EXPECT_EQ(::pwrite(writer, source.constData() + written, size_t(piece), written), piece);
            written += piece;
        };
        io::watchRights([&](int) { writeOn(1000); });
        const std::optional<FileProblem> why = way.run();
        io::watchRights({});
        writeOn(source.size());
        ::close(writer);
        EXPECT_EQ(readProgramFile("Archivio.zlv"), source);
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
        if (why) {
            const std::string said = describe(*why).toStdString();
            EXPECT_TRUE(said.starts_with("Il file di archivio " + archiveName() + " contiene ")) << said;
            EXPECT_TRUE(said.ends_with(moving)) << said;
        }
    }

    // A writer of its own pace racing openings: whatever the timing, the
    // openings leave every byte it wrote.
    writeProgramFile("Archivio.zlv", start);
    std::atomic<bool> done = false;
    std::thread copier([&] {
        const int fd = ::open(QFile::encodeName(ArchiveFile::path()).constData(), O_WRONLY | O_CLOEXEC);
        for (qint64 at = start.size(); fd >= 0 && at < source.size(); at += 997) {
            const qint64 piece = std::min<qint64>(997, source.size() - at);
            if (::pwrite(fd, source.constData() + at, size_t(piece), at) != piece)
                break;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        ::close(fd);
        done = true;
    });
    while (!done) {
        ArchiveFile a;
        a.open();
        a.read(1);
        a.close();
        readSortedListEntries(ListKind::Default);
    }
    copier.join();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), source);
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

// An archive cut mid-record that cannot be read: no copy, the archive as
// it was, and the save refused saying so.
TEST_F(PartRecordTest, ACutArchiveThatCannotBeReadIsLeftAsItWasAndTheSaveRefused)
{
    const QByteArray cut = writeCutArchive();
    io::failReads(EIO, [](const QByteArray &path) { return isArchive(path); });
    ArchiveFile a;
    EXPECT_FALSE(a.openForChange());
    io::disarm();
    ASSERT_TRUE(a.failure());
    EXPECT_EQ(describe(*a.failure()).toStdString(),
              "Il file di archivio " + archiveName()
                  + " contiene 2 schede intere e, dopo di esse, solo una parte della scheda n. 3, forse perché un "
                    "altro programma lo ha troncato o ne ha copiato solo una parte. Il file di archivio "
                  + archiveName()
                  + " non può essere letto: il disco ha segnalato un errore di lettura. L'archivio è rimasto "
                    "com'era: si può consultare ma non modificare, finché una copia non ne sarà conservata.");
    EXPECT_EQ(readProgramFile("Archivio.zlv"), cut);
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

// Whether the user `uid` (with the groups the system lists for them) may
// open `path` to read it, as the system decides.
bool mayRead(uid_t uid, const QString &path)
{
    const passwd *user = ::getpwuid(uid);
    if (!user)
        return false;
    const gid_t gid = user->pw_gid;
    gid_t groups[64];
    int count = 64;
    if (::getgrouplist(user->pw_name, gid, groups, &count) < 0)
        return false;
    const QByteArray name = QFile::encodeName(path);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(size_t(count), groups) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        ::_exit(::open(name.constData(), O_RDONLY) >= 0 ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The copy another user's change keeps is readable by exactly those who may
// read the archive: its owner too, whether the other user writes it by an
// access list or by its group; a user who may not read the archive may not
// read the copy either.
TEST_F(PartRecordTest, AnotherUsersCopyIsReadableByExactlyTheArchivesReaders)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to act as other users";
    const uid_t owner = AsOtherUser::thirdUid();
    const passwd *bin = ::getpwnam("bin");
    ASSERT_TRUE(bin);
    const uid_t stranger = bin->pw_uid;
    ASSERT_TRUE(AsOtherUser::openFolder(ProgramFolder::path()));
    if (!accessListsWork(ProgramFolder::path()))
        GTEST_SKIP() << "the test folder's disk keeps no access lists";
    const struct {
        const char *what;
        gid_t group;
        mode_t mode;
        QString list;
    } cases[] = {
        {"by an access list", 0, 0600, "u:nobody:rw"},
        {"by its group", AsOtherUser::gid(), 0660, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name : folder())
            QFile::remove(programFile(name));
        const QByteArray cut = writeCutArchive();
        const QByteArray archive = QFile::encodeName(ArchiveFile::path());
        ASSERT_EQ(::chown(archive.constData(), owner, c.group), 0);
        ASSERT_EQ(::chmod(archive.constData(), c.mode), 0);
        if (!c.list.isEmpty()) {
            ASSERT_TRUE(addAccessList(ArchiveFile::path(), c.list));
        }
        ASSERT_TRUE(mayRead(owner, ArchiveFile::path()));
        ASSERT_FALSE(mayRead(stranger, ArchiveFile::path()));
        {
            AsOtherUser nobody;
            ASSERT_TRUE(nobody.active());
            ArchiveFile a;
            ASSERT_TRUE(a.openForChange()) << (a.failure() ? describe(*a.failure()).toStdString() : "");
        }
        ASSERT_EQ(readProgramFile("Archivio.zlv.troncato"), cut);
        EXPECT_EQ(ownerOf(copyName()), AsOtherUser::uid());
        EXPECT_TRUE(mayRead(owner, copyName())) << accessListOf(copyName()).toStdString();
        EXPECT_TRUE(mayRead(AsOtherUser::uid(), copyName()));
        EXPECT_FALSE(mayRead(stranger, copyName())) << accessListOf(copyName()).toStdString();
    }
}

} // namespace
} // namespace zp
