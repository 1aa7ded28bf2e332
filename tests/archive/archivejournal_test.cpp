// The journal of a save over a record goes back only into the archive it was
// written for; anything in its place is named, never taken for an empty
// archive; the archive file keeps the rights every user of the folder needs.
#include "archivefixture.h"
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "support/accesslist.h"
#include "support/immutable.h"
#include "support/iotrace.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

class ArchiveJournalTest : public ArchiveTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        io::stopTrace();
        ::umask(umask_);
        ArchiveTest::TearDown();
    }

    // Why a test that gives the journal to a third user and acts as another
    // cannot run here; none where it can.
    static const char *whyNoThirdUser()
    {
        if (::geteuid() != 0)
            return "needs root to give the journal to a third user and to be another user";
        if (AsOtherUser::thirdUid() == uid_t(-1))
            return "needs a third user";
        return nullptr;
    }

    // Everything but the archive, which stays the same file.
    void emptyFolder() const
    {
        for (const QFileInfo &fi :
             QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (fi.fileName() != QLatin1String("Archivio.zlv"))
                fi.isDir() && !fi.isSymLink() ? QDir(fi.filePath()).removeRecursively() : QFile::remove(fi.filePath());
    }

    // The record those saves write: its two halves both differ from B's.
    static ArchiveRecord nuovo() { return record({{F::Surname, "NUOVO"}, {F::AttachedFile, "/allegato"}}); }

    // The journal a save of "NUOVO" over record 2 of A, B, C leaves when
    // its process dies before it touches the archive.
    QByteArray deadSaveJournal()
    {
        writeArchive({"A", "B", "C"});
        const int record = recordWrite();
        {
            ArchiveFile a;
            EXPECT_TRUE(a.openForChange());
            io::armFault(record, io::Fault::Crash); // past the journal, before the record
            EXPECT_FALSE(a.write(2, nuovo()));
            io::disarm();
        }
        return readProgramFile("Archivio.zlv-journal");
    }

    // A save of "NUOVO" over record 2 whose process dies halfway through
    // the record, the call that writes it being at `record`.
    static void tearSave(int record)
    {
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        io::armFault(record, io::Fault::TornCrash);
        EXPECT_FALSE(a.write(2, nuovo()));
        EXPECT_TRUE(io::faultHit());
        io::disarm();
    }

    // The place of the call that writes the record in a save of "NUOVO"
    // over record 2 of A, B, C (the journal's calls come before it).
    int recordWrite()
    {
        const QByteArray before = readProgramFile("Archivio.zlv");
        writeArchive({"A", "B", "C"});
        int at = 0;
        {
            ArchiveFile a;
            EXPECT_TRUE(a.openForChange());
            io::startTrace();
            EXPECT_TRUE(a.write(2, nuovo()));
            io::stopTrace();
            at = lastTracedCall(io::Call::Pwrite);
        }
        writeProgramFile("Archivio.zlv", before);
        return at;
    }

    // The journal with its checksum made anew over what comes before it.
    static QByteArray closed(QByteArray journal)
    {
        quint64 h = 14695981039346656037ull; // FNV-1a, as the journal is closed
        for (qsizetype i = 0; i < journal.size() - 8; ++i)
            h = (h ^ quint8(journal[i])) * 1099511628211ull;
        for (int i = 0; i < 8; ++i)
            journal[journal.size() - 8 + i] = char(h >> (8 * i));
        return journal;
    }

    // The journal as the same file on another device would have it (a disk
    // mounted again): its device number changed, its checksum made anew.
    static QByteArray onAnotherDevice(QByteArray journal)
    {
        journal[16] = char(journal[16] ^ 0x5a);
        return closed(journal);
    }

    // A journal for record k of the archive as it lies now, as anyone who
    // can read the archive can write one: its "new" record is today's
    // record with one blank changed, its "old" one is `old`. Today's record
    // is then made of the journal's bytes, torn between them.
    static QByteArray forgedJournal(int k, const QByteArray &today, const QByteArray &old)
    {
        struct stat st { };
        ::stat(QFile::encodeName(ArchiveFile::path()).constData(), &st);
        QByteArray replacement = today;
        EXPECT_EQ(replacement[L - 1], ' ');
        EXPECT_EQ(old[L - 1], ' ');
        replacement[L - 1] = 'x';
        QByteArray j("ZPJ2");
        auto number = [&j](quint64 v, int bytes) {
            for (int i = 0; i < bytes; ++i)
                j.append(char(v >> (8 * i)));
        };
        number(quint64(k), 4);
        number(quint64(st.st_size), 8);
        number(quint64(st.st_dev), 8);
        number(quint64(st.st_ino), 8);
        j += old + replacement;
        number(0, 8);
        return closed(j);
    }

    // Writes the journal as this user or as the other one, who then owns it.
    static void writeJournal(const QByteArray &journal, bool byOtherUser)
    {
        std::unique_ptr<AsOtherUser> other;
        if (byOtherUser)
            other = std::make_unique<AsOtherUser>();
        QFile f(ArchiveFile::journalPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        ASSERT_EQ(f.write(journal), journal.size());
    }

    // A, then record 2 torn as a crash tears it (half new, half old), C.
    QByteArray tornArchive() const
    {
        const QByteArray b = person("B", "NB", "TB").bytes();
        return person("A", "NA", "TA").bytes() + nuovo().bytes().left(L / 2) + b.mid(L / 2)
            + person("C", "NC", "TC").bytes();
    }

    const mode_t umask_ = ::umask(022);
};

// A killed save left its journal; whatever archive stands beside it now gets
// the old record back only if it is of the same length and its record holds
// what that save left in it, the very file or one copied with its folder.
// Where it may not be the very file, unchanged since (a copy, a disk mounted
// again), the record may hold a later save made of the same bytes: what it
// held is kept in a file the notice names before the old record goes back.
// Any other journal is renamed aside and the archive is left as it is: one
// changed since (another length, its record written over) is said to be
// so, with the person whose record that save was writing, never by a record
// number, which a record removed before it changes.
TEST_F(ArchiveJournalTest, JournalGoesBackOnlyIntoTheArchiveItWasWrittenFor)
{
    const QByteArray journal = deadSaveJournal();
    ASSERT_FALSE(journal.isEmpty());
    const QByteArray torn = tornArchive();
    const QByteArray first = person("A", "NA", "TA").bytes(), second = person("B", "NB", "TB").bytes(),
                     third = person("C", "NC", "TC").bytes();
    const QByteArray whollyNew = first + nuovo().bytes() + third;
    // Saved after the torn save in a copy of the archive alone: the old
    // surname with the new record's other half, every byte the old one or
    // the new one; and one that kept the torn surname and changed a field.
    const QByteArray laterSave = first + second.left(L / 2) + nuovo().bytes().mid(L / 2) + third;
    ArchiveRecord overTorn = ArchiveRecord::fromBytes(torn.mid(L, L));
    overTorn.setField(F::GivenName, "Luca");
    const QByteArray savedOverTorn = first + overTorn.bytes() + third;
    // The same journal as an earlier build wrote it: the old record only.
    QByteArray older = QByteArray("ZPJ1") + journal.mid(4, 12) + journal.mid(32, L) + QByteArray(8, '\0');
    older = closed(older);
    const QString aside = "Archivio.zlv-journal.non-applicato";
    const QString kept = "Archivio.zlv.record-2.sostituito";
    const QString changedSince =
        "Un salvataggio interrotto ha lasciato un file di recupero che non è stato applicato: l'archivio è stato "
        "modificato dopo l'interruzione, e il numero del record che il salvataggio stava scrivendo potrebbe essere "
        "cambiato. Il salvataggio stava scrivendo la scheda di \"B NB\", salvata come \"NUOVO\": la scheda di "
        "questa persona nell'archivio potrebbe esserne rimasta modificata in parte. Controllarla prima di "
        "modificarla di nuovo. Chiuso questo messaggio, il file sarà conservato come "
        + QDir::toNativeSeparators(programFile(aside)) + ".";
    auto inPlace = [&](const QByteArray &bytes) {
        // The same file, written over where it lies.
        return [this, bytes] {
            QFile f(programFile("Archivio.zlv"));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_EQ(f.write(bytes), bytes.size());
            f.resize(bytes.size());
        };
    };
    // The files replaced are kept alive here, so that no copy gets the inode
    // of the archive the journal was written for.
    QTemporaryDir replaced;
    int replacedCount = 0;
    auto copiedIn = [&](const QByteArray &bytes) {
        // Another file of the same length put in its place (a backup,
        // another machine).
        return [this, bytes, &replaced, &replacedCount] {
            const QString keep = replaced.filePath(QString::number(++replacedCount));
            ASSERT_EQ(
                ::link(QFile::encodeName(programFile("Archivio.zlv")).constData(), QFile::encodeName(keep).constData()),
                0);
            writeProgramFile("altro.zlv", bytes);
            ASSERT_EQ(std::rename(QFile::encodeName(programFile("altro.zlv")).constData(),
                                  QFile::encodeName(programFile("Archivio.zlv")).constData()),
                      0);
        };
    };
    enum Outcome {
        Applied,      // silently: the record as the journal's save found it, or kept as that save left it whole
        Replaced,     // applied, what the record held kept in a file the notice names
        ChangedSince, // set aside, the archive said to be changed since, B's record saved as NUOVO maybe torn
        MayBeTorn     // set aside, record 2 said to be maybe partly written
    };
    const struct {
        const char *what;
        std::function<void()> archive;
        QByteArray journal;
        QStringList expected;
        Outcome outcome;
        QByteArray keptBytes = {}; // Replaced: what the file holds
    } cases[] = {
        {"record torn by the save", inPlace(torn), journal, {"A", "B", "C"}, Applied},
        {"record not yet touched", inPlace(writeArchive({"A", "B", "C"})), journal, {"A", "B", "C"}, Applied},
        {"record wholly new: the save reached the file", inPlace(whollyNew), journal, {"A", "NUOVO", "C"}, Applied},
        {"same file, disk mounted again",
         inPlace(torn),
         onAnotherDevice(journal),
         {"A", "B", "C"},
         Replaced,
         torn.mid(L, L)},
        // The folder copied or moved after a torn save: another inode, the
        // same records. What the record holds says whose journal it is, but
        // not whether a save was made in the copy since.
        {"folder copied after the torn save", copiedIn(torn), journal, {"A", "B", "C"}, Replaced, torn.mid(L, L)},
        {"folder copied to a disk mounted again",
         copiedIn(torn),
         onAnotherDevice(journal),
         {"A", "B", "C"},
         Replaced,
         torn.mid(L, L)},
        {"archive alone copied, saved there from old and new bytes",
         copiedIn(laterSave),
         journal,
         {"A", "B", "C"},
         Replaced,
         laterSave.mid(L, L)},
        {"folder copied after the save reached the file", copiedIn(whollyNew), journal, {"A", "NUOVO", "C"}, Applied},
        {"another archive copied in", copiedIn(writeArchive({"A", "X", "C"})), journal, {"A", "X", "C"}, ChangedSince},
        {"other records written over it",
         inPlace(writeArchive({"A", "X", "C"})),
         journal,
         {"A", "X", "C"},
         ChangedSince},
        {"archive longer since",
         inPlace(writeArchive({"A", "X", "C", "D"})),
         journal,
         {"A", "X", "C", "D"},
         ChangedSince},
        // Torn as the journal's save tears, but longer: not applied, and
        // never said to be as it was.
        {"torn record in an archive longer since",
         inPlace(torn + person("D").bytes()),
         journal,
         {"A", "NUOVO", "C", "D"},
         ChangedSince},
        {"archive alone copied, saved there over the torn surname",
         copiedIn(savedOverTorn),
         journal,
         {"A", "NUOVO", "C"},
         ChangedSince},
        // The torn record moved to record 1 by the removal of the first;
        // with another record added, record 2 holds one of neither version.
        {"the record before it removed since", copiedIn(torn.mid(L)), journal, {"NUOVO", "C"}, ChangedSince},
        {"the record before it removed and another added since",
         copiedIn(torn.mid(L) + person("D").bytes()),
         journal,
         {"NUOVO", "C", "D"},
         ChangedSince},
        {"journal cut short", inPlace(writeArchive({"A", "X", "C"})), journal.chopped(1), {"A", "X", "C"}, Applied},
        // A damaged journal proves nothing of the archive.
        {"journal with one byte wrong",
         inPlace(torn),
         QByteArray(journal).replace(40, 1, "?"),
         {"A", "NUOVO", "C"},
         MayBeTorn},
        // An earlier build's journal knows the old record only: anything
        // else in its place may hold part of that save.
        {"earlier journal, record as it was", inPlace(writeArchive({"A", "B", "C"})), older, {"A", "B", "C"}, Applied},
        {"earlier journal, record torn", inPlace(torn), older, {"A", "NUOVO", "C"}, MayBeTorn},
        {"earlier journal, other records written over it",
         inPlace(writeArchive({"A", "X", "C"})),
         older,
         {"A", "X", "C"},
         MayBeTorn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        writeArchive({"A", "B", "C"});
        // The journal first, as a save writes it, then what became of the archive.
        writeProgramFile("Archivio.zlv-journal", c.journal);
        c.archive();
        // Even an opening only to browse.
        ArchiveFile a;
        ASSERT_TRUE(a.open());
        EXPECT_EQ(a.read(2)->field(F::Surname), c.expected[1]);
        a.close();
        // The journal of a record kept aside, or set aside, stays until that is told.
        EXPECT_EQ(QFile::exists(ArchiveFile::journalPath()), c.outcome != Applied);
        EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
        EXPECT_EQ(surnames(), c.expected);
        const QString notice = describeEach(a.notices().setAside);
        const QString replacedNotice = describeEach(a.notices().replaced);
        switch (c.outcome) {
        case Applied:
            EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
            EXPECT_EQ(notice + replacedNotice, QString());
            break;
        case Replaced:
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", kept}));
            EXPECT_EQ(readProgramFile(kept), c.keptBytes) << "nothing lost";
            EXPECT_EQ(modeOf(programFile(kept)), modeOf(ArchiveFile::path()));
            EXPECT_TRUE(replacedNotice.contains("il record 2 dell'archivio, ma l'archivio potrebbe non essere più il "
                                                "file per cui era stato scritto"))
                << replacedNotice.toStdString();
            EXPECT_TRUE(replacedNotice.contains("conservato nel file " + QDir::toNativeSeparators(programFile(kept))))
                << replacedNotice.toStdString();
            EXPECT_EQ(notice, QString());
            break;
        case ChangedSince:
        case MayBeTorn:
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", aside}));
            EXPECT_EQ(readProgramFile(aside), c.journal) << "nothing lost";
            EXPECT_FALSE(notice.contains("com'era")) << notice.toStdString();
            if (c.outcome == ChangedSince) {
                EXPECT_EQ(notice, changedSince);
            }
            EXPECT_EQ(notice.contains("il record 2 dell'archivio, che il file di recupero indica, potrebbe esserne "
                                      "rimasto modificato in parte"),
                      c.outcome == MayBeTorn)
                << notice.toStdString();
            break;
        }
    }
    // A second journal set aside does not take the first one's name.
    writeArchive({"A", "X", "C"});
    writeProgramFile("Archivio.zlv-journal", journal);
    ArchiveFile a;
    ASSERT_TRUE(a.open());
    EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
    EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", aside, aside + "-2"}));
    // With no archive beside it (moved or removed since), the record it
    // names may be partly written wherever that archive is now.
    emptyFolder();
    QFile::remove(ArchiveFile::path());
    writeProgramFile("Archivio.zlv-journal", journal);
    ArchiveFile none;
    ASSERT_TRUE(none.open());
    none.close();
    const QString notice = describeEach(none.notices().setAside);
    EXPECT_TRUE(notice.contains("il record 2 dell'archivio, che il file di recupero indica, potrebbe esserne rimasto "
                                "modificato in parte"))
        << notice.toStdString();
    EXPECT_FALSE(notice.contains("com'era")) << notice.toStdString();
}

// Anyone who can read the archive can write a journal that fits it. One is
// put back only when its owner may write the archive itself, by its mode or
// its access list; any other is set aside and told, and the archive stays as
// it is, whoever browses it.
TEST_F(ArchiveJournalTest, JournalGoesBackOnlyWhenItsOwnerMayWriteTheArchive)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the archive to root and to write a journal as another user";
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QByteArray pirate = person("PIRATA", "NP", "TP").bytes();
    const gid_t rootGroup = 0;
    const QString other = QString::number(AsOtherUser::uid());
    const bool lists = accessListsWork(dir.path());
    // The archive's list naming every member of the other user's group but
    // `left` (none: every one) as one who may write it.
    const gid_t nogroup = AsOtherUser::gid();
    auto membersWrite = [nogroup](uid_t left) {
        QStringList entries;
        for (const uid_t member : membersOf(nogroup).value_or(std::vector<uid_t>{}))
            if (member != left)
                entries << "u:" + QString::number(member) + ":rw";
        return entries.join(',');
    };
    const struct {
        const char *what;
        bool byOtherUser; // the journal's owner: the other user, else root
        mode_t archive;
        gid_t group;
        bool applied;
        QString list = {};              // entries added to the archive's access list
        gid_t journalGroup = gid_t(-1); // given to the journal with the mode 0664
    } cases[] = {
        {"root's own journal, archive readable by others", false, 0644, rootGroup, true},
        {"a reader's journal, archive readable only", true, 0644, rootGroup, false},
        {"a reader's journal, archive readable only, sticky folder", true, 0644, rootGroup, false},
        {"a journal of a user the archive lets write", true, 0666, rootGroup, true},
        {"a member of the archive's group, the group may write", true, 0664, AsOtherUser::gid(), true},
        {"a member of the archive's group, only others may write", true, 0646, AsOtherUser::gid(), false},
        {"not a member of the archive's group, only the group may write", true, 0664, rootGroup, false},
        {"a user the access list lets write", true, 0644, rootGroup, true, "u:" + other + ":rw"},
        {"a user the access list lets write beyond its mask", true, 0644, rootGroup, false, "u:" + other + ":rw,m::r"},
        {"a member of a group the access list lets write", true, 0644, rootGroup, true,
         "g:" + QString::number(AsOtherUser::gid()) + ":rw"},
        // A group is its members: each may write the archive by an entry of
        // their own, though the archive names no group.
        {"root's journal its group may write, every member of which may write the archive", false, 0644, rootGroup,
         true, membersWrite(uid_t(-1)), nogroup},
        {"root's journal its group may write, a member of which may not write the archive", false, 0644, rootGroup,
         false, membersWrite(AsOtherUser::uid()), nogroup},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.list.isEmpty() && !lists)
            continue; // setfacl, or a disk that keeps access lists, is missing
        const bool sticky = QByteArray(c.what).endsWith("sticky folder");
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), sticky ? 01777 : 0777), 0);
        emptyFolder();
        QFile::remove(ArchiveFile::path());
        const QByteArray before = writeArchive({"A", "B", "C"}); // root's
        const QByteArray name = QFile::encodeName(ArchiveFile::path());
        ASSERT_EQ(::chown(name.constData(), 0, c.group), 0);
        ASSERT_EQ(::chmod(name.constData(), c.archive), 0);
        if (!c.list.isEmpty()) {
            ASSERT_TRUE(addAccessList(ArchiveFile::path(), c.list));
        }
        const mode_t mode = modeOf(ArchiveFile::path());
        writeJournal(forgedJournal(1, before.left(L), pirate), c.byOtherUser);
        if (c.journalGroup != gid_t(-1)) {
            const QByteArray journalName = QFile::encodeName(ArchiveFile::journalPath());
            ASSERT_EQ(::chown(journalName.constData(), uid_t(-1), c.journalGroup), 0);
            ASSERT_EQ(::chmod(journalName.constData(), 0664), 0);
        }
        if (c.byOtherUser && ownerOf(ArchiveFile::journalPath()) != AsOtherUser::uid())
            GTEST_SKIP() << "needs root to be another user";
        // The victim only browses.
        ArchiveFile a;
        ASSERT_TRUE(a.open());
        EXPECT_EQ(a.read(1)->field(F::Surname), c.applied ? "PIRATA" : "A");
        a.close();
        ArchiveFile::noticesTold(a.notices());
        const QString notice = describeEach(a.notices().setAside);
        if (c.applied) {
            EXPECT_EQ(readProgramFile("Archivio.zlv"), pirate + before.mid(L));
            // Written after the archive last changed: what record 1 held is
            // kept beside it.
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv.record-1.sostituito"}));
            EXPECT_EQ(readProgramFile("Archivio.zlv.record-1.sostituito"), before.left(L));
            EXPECT_TRUE(notice.isEmpty());
        } else {
            EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv-journal.non-applicato"}));
            EXPECT_TRUE(notice.endsWith(QDir::toNativeSeparators(ArchiveFile::journalPath() + ".non-applicato") + "."))
                << notice.toStdString();
        }
        EXPECT_EQ(modeOf(ArchiveFile::path()), mode);
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// A save torn by a power cut leaves its journal with the archive's own
// rights: a user who may only read the archive cannot rewrite it. A journal
// any user may write (as earlier builds left them) is applied only where
// any user may write the archive too; else it is set aside and said, even
// emptied, and the archive stays as the save left it.
TEST_F(ArchiveJournalTest, JournalIsTrustedOnlyAsFarAsTheArchivesOwnRights)
{
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString journal = ArchiveFile::journalPath();
    const QByteArray journalName = QFile::encodeName(journal);
    const QByteArray archiveName = QFile::encodeName(ArchiveFile::path());
    // Not trusted, the journal still tells of the save that tore record 2,
    // and names the record it holds, where its header can be read.
    const auto anyone = [&](const QString &torn, const QString &who = "tutti gli utenti") {
        return theFile("file di recupero", journal) + " non è stato applicato: " + who
            + " possono modificarlo, ma il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
            + " non concede la modifica a ogni utente. Un salvataggio dell'archivio è stato interrotto: " + torn
            + " Chiuso questo messaggio, il file di recupero sarà conservato come "
            + QDir::toNativeSeparators(journal + ".non-applicato") + ".";
    };
    const QString named = "il record 1 dell'archivio, che il file di recupero indica, potrebbe esserne rimasto "
                          "modificato in parte. Controllarlo prima di modificarlo di nuovo.";
    const QString unnamed = "un record dell'archivio potrebbe esserne rimasto modificato in parte.";
    enum Tamper { Untouched, Rewritten, Emptied };
    const struct {
        const char *what;
        mode_t archive;
        mode_t journal; // given by hand; 0: as the torn save left it
        Tamper tamper;  // by a user who may only read the archive
        QString notice; // empty: the journal is applied
    } cases[] = {
        {"as the torn save left it", 0644, 0, Rewritten, {}},
        {"an earlier build's, rewritten", 0644, 0666, Rewritten, anyone(named)},
        {"an earlier build's, emptied", 0644, 0666, Emptied, anyone(unnamed)},
        // Its group's members may only read it: all but them may write it.
        {"open to all but its group", 0644, 0646, Untouched,
         anyone(QString(named).replace("record 1", "record 2"),
                "gli utenti che non fanno parte del gruppo " + groupCalled(::getegid()))},
        {"an earlier build's, beside an archive any user may write", 0666, 0666, Untouched, {}},
    };
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    bool tampersLeft = false; // rows a reader tampers with, not run
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        QFile::remove(ArchiveFile::path());
        const QByteArray whole = writeArchive({"A", "B", "C"});
        ASSERT_EQ(::chmod(archiveName.constData(), c.archive), 0);
        tearSave(record);
        ASSERT_EQ(readProgramFile("Archivio.zlv"), tornArchive());
        if (c.journal != 0) {
            // Rights changed later than the save, on a clock that has moved:
            // still the file that save was cut short in.
            QTest::qSleep(20);
            ASSERT_EQ(::chmod(journalName.constData(), c.journal), 0);
        } else {
            EXPECT_EQ(modeOf(journal), c.archive);
        }
        if (c.tamper != Untouched) {
            const QByteArray forged = forgedJournal(1, whole.left(L), person("PIRATA", "NP", "TP").bytes());
            AsOtherUser reader;
            if (!reader.active()) {
                tampersLeft = true;
                continue;
            }
            // In place: the same file, its owner and mode.
            const int fd = ::open(journalName.constData(), O_WRONLY | O_TRUNC);
            EXPECT_EQ(fd >= 0, c.journal != 0);
            if (fd >= 0 && c.tamper == Rewritten) {
                EXPECT_EQ(::write(fd, forged.constData(), size_t(forged.size())), forged.size());
            }
            if (fd >= 0)
                ::close(fd);
        }
        ArchiveFile a;
        ASSERT_TRUE(a.open());
        a.close();
        EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
        const QString notice = describeEach(a.notices().setAside);
        EXPECT_EQ(notice, c.notice) << notice.toStdString();
        if (c.notice.isEmpty()) {
            EXPECT_EQ(readProgramFile("Archivio.zlv"), whole);
            EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
        } else {
            EXPECT_EQ(readProgramFile("Archivio.zlv"), tornArchive());
            EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv-journal.non-applicato"}));
        }
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    if (tampersLeft)
        GTEST_SKIP() << "the rows a reader tampers with need root to be another user";
}

// A save torn by a power cut, then a disk that cannot read what the recovery
// judges: the journal itself, the record it names, or the rights of either
// that decide whether it may be applied. A read that failed proves nothing:
// the journal stays where it is, the torn record is neither kept nor set
// aside as foreign, every change says which read failed, and an opening
// with the disk well again puts the old record back.
TEST_F(ArchiveJournalTest, RecoveryWhoseReadFailsKeepsTheJournalUntilItCanBeRead)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const QString journal = ArchiveFile::journalPath();
    const QString rights =
        " Non è stato possibile leggerne i permessi, che decidono se il file di recupero può essere applicato.";
    auto reads = [](const char *of) {
        return [of] { io::failReads(EIO, [of](const QByteArray &path) { return path.endsWith(of); }); };
    };
    auto accessLists = [](const char *of) {
        return [of] { io::failAccessLists(EIO, [of](const QByteArray &path) { return path.endsWith(of); }); };
    };
    // The record the torn save may have left partly written, where it is known.
    const QString record2 = "il record 2 dell'archivio potrebbe restare modificato in parte e ";
    const struct {
        const char *what;
        std::function<void()> fail;
        QString file;
        bool ofRights = false;
        QString record = "un record dell'archivio potrebbe restare modificato in parte e ";
    } cases[] = {
        {"the journal's own read", reads("/Archivio.zlv-journal"), theFile("file di recupero", journal)},
        {"the read of the record it names", reads("/Archivio.zlv"), theFile("file di archivio", ArchiveFile::path()),
         false, record2},
        {"the journal's rights", accessLists("/Archivio.zlv-journal"), theFile("file di recupero", journal), true,
         record2},
        {"the archive's rights", accessLists("/Archivio.zlv"), theFile("file di archivio", ArchiveFile::path()), true,
         record2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        const QByteArray whole = writeArchive({"A", "B", "C"});
        tearSave(record);
        ASSERT_EQ(readProgramFile("Archivio.zlv"), tornArchive());
        const QByteArray journalBytes = readProgramFile("Archivio.zlv-journal");
        const QString why = c.file + " non può essere letto: il disco ha segnalato un errore di lettura."
            + (c.ofRights ? rights : QString()) + " Un salvataggio interrotto ha lasciato il file di recupero "
            + QDir::toNativeSeparators(journal) + ", che è stato conservato: finché non può essere applicato, "
            + c.record
            + "l'archivio si può consultare ma non modificare. Riprovare più tardi; se il problema persiste, "
              "verificare il disco.";
        fake.messages.clear();
        c.fail();
        // What was set aside outside the window, which tells its own.
        QList<SetAside> setAside;
        {
            ArchiveFile a;
            EXPECT_TRUE(a.open()); // to browse
            setAside += a.notices().setAside;
            ASSERT_TRUE(a.failure());
            EXPECT_EQ(describe(*a.failure()), why) << describe(*a.failure()).toStdString();
            EXPECT_EQ(describeEach(a.notices().kept), why);
        }
        // In a new run, said once when the window opens the archive, however
        // often it is browsed.
        ToldInThisRun::instance().forgetKept();
        ArchiveWindow *w = open();
        trigger(w, "mnuUltimo");
        trigger(w, "mnuPrimo");
        EXPECT_EQ(std::count_if(fake.messages.begin(), fake.messages.end(),
                                [&](const RecordedMessage &m) {
                                    return m.title == "Zelvano Pro - Salvataggio interrotto" && m.text == why;
                                }),
                  1);
        w->setBoxText(F::Surname, "Rossi");
        trigger(w, "mnuSalva");
        EXPECT_EQ(fake.lastText(), "Il Sistema non permette di salvare i dati.\r\n\r\n" + why);
        ArchiveNotices removeTold;
        const WriteOutcome removed = ArchiveFile::removeRecord(1, {}, &removeTold);
        setAside += removeTold.setAside;
        EXPECT_FALSE(removed);
        ASSERT_TRUE(removed.failure());
        EXPECT_EQ(describe(*removed.failure()), why);
        w->close();
        settle();
        io::disarm();
        EXPECT_EQ(describeEach(setAside), QString());
        EXPECT_EQ(readProgramFile("Archivio.zlv"), tornArchive());
        EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journalBytes);
        // The disk well again: the next opening puts the old record back.
        {
            ArchiveFile a;
            EXPECT_TRUE(a.open());
        }
        EXPECT_EQ(readProgramFile("Archivio.zlv"), whole);
        EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
    }
}

// A torn save, then the archive refused for writing (a disk mounted
// read-only): said as it is, and as a save interrupted that may have left
// its record partly written; the journal waits for an opening that can
// write.
TEST_F(ArchiveJournalTest, TornSaveOnADiskMountedReadOnlyIsToldAsInterrupted)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const QByteArray whole = writeArchive({"A", "B", "C"});
    tearSave(record);
    const QByteArray torn = readProgramFile("Archivio.zlv");
    const QByteArray journalBytes = readProgramFile("Archivio.zlv-journal");
    ASSERT_EQ(torn, tornArchive());
    // Where the recovery opens the archive for writing.
    int opening = 0;
    {
        ArchiveFile a;
        io::startTrace();
        ASSERT_TRUE(a.openForChange());
        io::stopTrace();
        const auto &t = io::trace();
        for (size_t i = 0; i < t.size() && !opening; ++i)
            if (t[i].call == io::Call::Open && t[i].path.endsWith("/Archivio.zlv"))
                opening = int(i) + 1;
        ASSERT_GT(opening, 0);
    }
    writeProgramFile("Archivio.zlv", torn);
    writeProgramFile("Archivio.zlv-journal", journalBytes);
    const QString said = theFile("file di archivio", ArchiveFile::path())
        + " non può essere modificato: il disco è protetto dalla scrittura. Un salvataggio dell'archivio è "
          "stato interrotto: il record 2 dell'archivio, che il file di recupero indica, potrebbe esserne "
          "rimasto modificato in parte. Controllarlo prima di modificarlo di nuovo. Il file di recupero "
        + QDir::toNativeSeparators(ArchiveFile::journalPath())
        + " è stato conservato: sarà applicato quando l'archivio si potrà modificare.";
    ArchiveFile a;
    io::armFault(opening, io::Fault::Error, EROFS);
    EXPECT_FALSE(a.openForChange());
    io::disarm();
    ASSERT_TRUE(a.failure());
    EXPECT_EQ(describe(*a.failure()), said);
    EXPECT_EQ(describeEach(a.notices().kept), QString()) << "the change says it";
    // An opening to browse says it at once, though it goes through.
    io::armFault(opening, io::Fault::Error, EROFS);
    EXPECT_TRUE(a.open());
    io::disarm();
    EXPECT_EQ(describeEach(a.notices().kept), said);
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journalBytes);
    ArchiveNotices shown;
    ASSERT_TRUE(a.openForChange([&shown](const ArchiveNotices &notices) { shown = notices; }));
    EXPECT_EQ(shown.replaced.size(), 1) << "told before the change goes on";
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), whole);
    // A record found wholly new proves nothing on a disk that went
    // read-only after an error: it may show what it never wrote.
    const QByteArray whollyNew = whole.left(L) + nuovo().bytes() + whole.mid(2 * L);
    writeProgramFile("Archivio.zlv", whollyNew);
    writeProgramFile("Archivio.zlv-journal", journalBytes);
    io::armFault(opening, io::Fault::Error, EROFS);
    EXPECT_TRUE(a.open());
    io::disarm();
    EXPECT_EQ(describeEach(a.notices().kept), said);
    a.close();
    ASSERT_TRUE(a.openForChange());
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), whollyNew);
    EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath()));
}

// A torn save whose archive may not be the file the journal was written
// for, unchanged since (its journal older than a save takes, or the folder
// moved), while what its record holds cannot be kept aside (an I/O error,
// a full disk): the journal stays, the record is left as the save left it,
// and the opening says which record may be partly written and why. With the
// disk well again, the next opening keeps the record and puts B back.
TEST_F(ArchiveJournalTest, RecordThatCannotBeKeptAsideIsSaidAtTheOpening)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const QString kept = programFile("Archivio.zlv.record-2.sostituito");
    const QByteArray archiveName = QFile::encodeName(ArchiveFile::path());
    // Its content written three minutes before the archive last changed.
    auto olderThanASave = [&] {
        struct stat st { };
        ASSERT_EQ(::stat(archiveName.constData(), &st), 0);
        const timespec times[2] = {st.st_ctim, {st.st_ctim.tv_sec - 180, st.st_ctim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ArchiveFile::journalPath()).constData(), times, 0), 0);
    };
    // Each archive replaced stays open, so that the moved one never gets
    // its inode back.
    std::vector<int> replaced;
    const auto closeReplaced = qScopeGuard([&replaced] {
        for (const int fd : replaced)
            ::close(fd);
    });
    auto moved = [&] {
        replaced.push_back(::open(archiveName.constData(), O_RDONLY));
        writeProgramFile("altro", readProgramFile("Archivio.zlv"));
        ASSERT_EQ(std::rename(QFile::encodeName(programFile("altro")).constData(), archiveName.constData()), 0);
    };
    const struct {
        const char *what;
        std::function<void()> make;
        int error;
        QString reason;
    } cases[] = {
        {"journal older than a save takes, an I/O error", olderThanASave, EIO,
         " non può essere scritto: il disco ha segnalato un errore di scrittura."},
        {"folder moved, a full disk", moved, ENOSPC,
         " non può essere scritto: non c'è spazio sufficiente sul disco. Liberare spazio e riprovare."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        writeArchive({"A", "B", "C"});
        tearSave(record);
        c.make();
        const QByteArray torn = readProgramFile("Archivio.zlv");
        const QByteArray journal = readProgramFile("Archivio.zlv-journal");
        // The write of the kept record, as a recovery that can keep it makes it.
        int write = 0;
        {
            ArchiveFile a;
            io::startTrace();
            ASSERT_TRUE(a.open());
            io::stopTrace();
            const auto &t = io::trace();
            for (size_t i = 0; i < t.size() && !write; ++i)
                if (t[i].call == io::Call::Write)
                    write = int(i) + 1;
            ASSERT_GT(write, 0);
            ASSERT_EQ(a.notices().replaced.size(), 1);
        }
        // The same archive file again, as the torn save left it.
        QFile::remove(kept);
        {
            QFile f(ArchiveFile::path());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_EQ(f.write(torn), torn.size());
        }
        writeProgramFile("Archivio.zlv-journal", journal);
        c.make();
        const QString said = theFile("file del record sostituito", kept) + c.reason
            + " Un salvataggio dell'archivio è stato interrotto: il record 2 dell'archivio, che il file di recupero "
              "indica, potrebbe esserne rimasto modificato in parte. Controllarlo prima di modificarlo di nuovo. "
              "Prima di riportarlo com'era, quanto contiene ora, che potrebbe essere un salvataggio successivo, va "
              "conservato in un file a parte: il file di recupero "
            + QDir::toNativeSeparators(ArchiveFile::journalPath())
            + " è stato conservato e sarà applicato quando sarà possibile. Fino ad allora l'archivio si può "
              "consultare ma non modificare.";
        {
            ArchiveFile a;
            io::armFault(write, io::Fault::Error, c.error);
            const bool opened = a.open();
            io::disarm();
            ASSERT_TRUE(opened) << (a.failure() ? describe(*a.failure()).toStdString() : std::string());
            ASSERT_TRUE(a.failure());
            EXPECT_EQ(describe(*a.failure()), said);
            EXPECT_EQ(describeEach(a.notices().kept), said);
            EXPECT_TRUE(a.notices().replaced.isEmpty());
            EXPECT_EQ(a.read(2)->field(F::Surname), "NUOVO");
        }
        EXPECT_EQ(readProgramFile("Archivio.zlv"), torn);
        EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", "Archivio.zlv-journal"}));
        {
            ArchiveFile a;
            ArchiveNotices shown;
            ASSERT_TRUE(a.openForChange([&shown](const ArchiveNotices &notices) { shown = notices; }));
            EXPECT_EQ(shown.replaced.size(), 1);
        }
        EXPECT_EQ(surnames(), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(readProgramFile("Archivio.zlv.record-2.sostituito"), torn.mid(L, L));
    }
}

// A record the recovery at the start of a change keeps aside is told
// before the change is made, its journal still there; once told, the
// journal goes and the change is made: a save, a delete, the archive
// deleted, each from the window.
TEST_F(ArchiveJournalTest, RecordKeptAsideAtAChangeIsToldBeforeTheChangeIsMade)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const QString kept = "Archivio.zlv.record-2.sostituito";
    const struct {
        const char *what;
        const char *action;
        QString done; // the title of the box that says the change was made
        QStringList after;
    } cases[] = {
        {"save", "mnuSalva", "Zelvano Pro - Salvataggio terminato", {"A", "B", "C"}},
        {"delete", "mnuElimina", "Zelvano Pro - Scheda eliminata", {"A", "B"}},
        {"delete the archive", "mnuCaput", "Zelvano Pro - Cancellazione terminata", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyFolder();
        writeArchive({"A", "B", "C"});
        ArchiveWindow *w = open();
        trigger(w, "mnuUltimo");
        // A save torn meanwhile, the archive then copied in anew.
        tearSave(record);
        QTemporaryDir replaced;
        ASSERT_EQ(::link(QFile::encodeName(ArchiveFile::path()).constData(),
                         QFile::encodeName(replaced.filePath("vecchio")).constData()),
                  0);
        writeProgramFile("altro", readProgramFile("Archivio.zlv"));
        ASSERT_EQ(std::rename(QFile::encodeName(programFile("altro")).constData(),
                              QFile::encodeName(ArchiveFile::path()).constData()),
                  0);
        w->setBoxText(F::GivenName, "Luca");
        fake.messages.clear();
        QStringList atTheNotice;
        fake.onMessage = [&](const RecordedMessage &m) {
            if (m.title == "Zelvano Pro - File di recupero applicato")
                atTheNotice = folder() << surnames().join(',');
        };
        trigger(w, c.action); // Yes, where asked
        fake.onMessage = nullptr;
        EXPECT_EQ(atTheNotice, (QStringList{"Archivio.zlv", "Archivio.zlv-journal", kept, "A,B,C"}))
            << "told before the change, its journal still there";
        QStringList titles;
        for (const RecordedMessage &m : fake.messages)
            titles << m.title;
        const qsizetype notice = titles.indexOf("Zelvano Pro - File di recupero applicato");
        EXPECT_GE(notice, 0);
        EXPECT_GT(titles.indexOf(c.done), notice) << titles.join(" | ").toStdString();
        EXPECT_EQ(surnames(), c.after);
        EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath()));
        EXPECT_EQ(readProgramFile(kept), tornArchive().mid(L, L));
        w->close();
        settle();
    }
}

// The journal a recovery leaves until its notice is told goes only while
// it is that very file with those bytes: another save's journal written
// since at its name stays, and so does one whose name to go aside under
// was taken meanwhile, told again by the next opening under another.
TEST_F(ArchiveJournalTest, OnlyTheVeryJournalLeftGoesOnceTold)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const QString aside = "Archivio.zlv-journal.non-applicato";
    auto tornCopiedIn = [&](const QByteArray &extra) {
        emptyFolder();
        writeArchive({"A", "B", "C"});
        tearSave(record);
        writeProgramFile("altro", readProgramFile("Archivio.zlv") + extra);
        ASSERT_EQ(std::rename(QFile::encodeName(programFile("altro")).constData(),
                              QFile::encodeName(ArchiveFile::path()).constData()),
                  0);
    };
    // Kept aside, then another journal at its name.
    tornCopiedIn({});
    ArchiveFile a;
    ASSERT_TRUE(a.open());
    a.close();
    ASSERT_TRUE(a.notices().journalLeft);
    QByteArray other = readProgramFile("Archivio.zlv-journal");
    other[40] = '#';
    writeProgramFile("Archivio.zlv-journal", other);
    EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), other);
    // Set aside, its name taken before it is told.
    tornCopiedIn(person("D").bytes());
    const QByteArray journal = readProgramFile("Archivio.zlv-journal");
    ASSERT_TRUE(a.open());
    a.close();
    ASSERT_EQ(a.notices().setAside.size(), 1);
    EXPECT_EQ(a.notices().setAside[0].aside, programFile(aside));
    writeProgramFile(aside, "mio");
    EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journal);
    EXPECT_EQ(readProgramFile(aside), "mio");
    ASSERT_TRUE(a.open());
    a.close();
    ASSERT_EQ(a.notices().setAside.size(), 1);
    EXPECT_EQ(a.notices().setAside[0].aside, programFile(aside + "-2"));
    EXPECT_FALSE(ArchiveFile::noticesTold(a.notices()));
    EXPECT_EQ(folder(), (QStringList{"Archivio.zlv", aside, aside + "-2"}));
    EXPECT_EQ(readProgramFile(aside + "-2"), journal);
}

// The record put back in silence only into the very file the journal was
// written for, changed last within the two minutes a save takes at most
// after the journal; later than that, what it holds is kept aside first.
TEST_F(ArchiveJournalTest, RecordIsPutBackInSilenceOnlyWithinTheTimeASaveTakes)
{
    const int record = recordWrite();
    ASSERT_GT(record, 0);
    const struct {
        int seconds; // from the journal's content to the archive's last change
        bool keptAside;
    } cases[] = {{0, false}, {119, false}, {121, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        emptyFolder();
        const QByteArray whole = writeArchive({"A", "B", "C"});
        tearSave(record);
        struct stat st { };
        ASSERT_EQ(::stat(QFile::encodeName(ArchiveFile::path()).constData(), &st), 0);
        const timespec times[2] = {st.st_ctim, {st.st_ctim.tv_sec - c.seconds, st.st_ctim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ArchiveFile::journalPath()).constData(), times, 0), 0);
        ArchiveFile a;
        ASSERT_TRUE(a.open());
        a.close();
        ArchiveFile::noticesTold(a.notices());
        EXPECT_EQ(readProgramFile("Archivio.zlv"), whole);
        EXPECT_EQ(a.notices().replaced.size(), c.keptAside ? 1 : 0);
        EXPECT_EQ(folder(),
                  c.keptAside ? QStringList({"Archivio.zlv", "Archivio.zlv.record-2.sostituito"})
                              : QStringList{"Archivio.zlv"});
    }
}

// A folder in place of the archive beside a journal: said as what is in the
// way when a change is tried, never as a journal kept for a disk to mend.
TEST_F(ArchiveJournalTest, FolderInPlaceOfTheArchiveBesideAJournalIsNamed)
{
    const QByteArray journal = deadSaveJournal();
    QFile::remove(ArchiveFile::path());
    ASSERT_TRUE(QDir().mkdir(ArchiveFile::path()));
    ArchiveFile a;
    EXPECT_FALSE(a.open());
    EXPECT_TRUE(a.notices().kept.isEmpty()) << describeEach(a.notices().kept).toStdString();
    ASSERT_TRUE(a.failure());
    EXPECT_EQ(describe(*a.failure()),
              "Al posto del file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
                  + " c'è una cartella: eliminarla o rinominarla e riprovare.");
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal"), journal);
    QDir(ArchiveFile::path()).removeRecursively();
}

// Another user's journal in a folder where only owners may rename or remove
// their files, which this user can neither apply, set aside nor remove: the
// records still show, and every change says whose journal stops it and what
// to do. The folder's owner opening the archive clears the way.
TEST_F(ArchiveJournalTest, ChangeBlockedByAnotherUsersJournalSaysWhoseItIsAndWhatToDo)
{
    if (const char *why = whyNoThirdUser())
        GTEST_SKIP() << why;
    const uid_t third = AsOtherUser::thirdUid();
    const QString journal = ArchiveFile::journalPath();
    const QByteArray journalName = QFile::encodeName(journal);
    const QByteArray archiveName = QFile::encodeName(ArchiveFile::path());
    const QString stays = " da questo utente: finché resta, l'archivio si può consultare ma non modificare. ";
    const QString orRemove = "Chiedere all'utente daemon di aprire l'archivio con Zelvano Pro, oppure "
                             "all'amministratore del sistema (l'utente root), proprietario della cartella di Zelvano "
                             "Pro, di eliminare il file, e riprovare.";
    // One nobody else can read may hold the only copy of a torn record:
    // nobody is asked to remove it.
    const QString keep = "Chiedere all'utente daemon di aprire l'archivio con Zelvano Pro e riprovare. Il file può "
                         "contenere la sola copia di un record di un salvataggio interrotto: prima di eliminarlo, "
                         "l'amministratore del sistema può aprire l'archivio con Zelvano Pro, che lo applica o lo "
                         "mette da parte.";
    // One whose owner may not write the archive was never made by a save of
    // it: nothing to apply, only a file to remove, by whoever can.
    const QString notASave = ", che non può modificare l'archivio: non è stato lasciato da un salvataggio "
                             "dell'archivio e non può essere applicato. Finché resta, l'archivio si può consultare "
                             "ma non modificare, e questo utente non può eliminarlo. Chiedere all'utente daemon di "
                             "eliminarlo, oppure all'amministratore del sistema (l'utente root), proprietario della "
                             "cartella di Zelvano Pro, di eliminare il file, e riprovare.";
    const struct {
        const char *what;
        std::function<void()> plant; // the archive and the journal, made by root
        const char *cannot;          // empty: never a save of the archive
        QStringList shown;
        mode_t folder = 01777;
    } cases[] = {
        {"a save of that user's cut short, put back but not removed",
         [&] {
             deadSaveJournal();
             writeProgramFile("Archivio.zlv", tornArchive());
             ::chmod(archiveName.constData(), 0666);
         },
         "rimosso",
         {"A", "B", "C"}},
        {"a journal forged by a user who may not write the archive",
         [&] {
             const QByteArray before = writeArchive({"A", "B", "C"});
             ::chown(archiveName.constData(), AsOtherUser::uid(), AsOtherUser::gid());
             ::chmod(archiveName.constData(), 0644);
             writeProgramFile("Archivio.zlv-journal",
                              forgedJournal(1, before.left(L), person("PIRATA", "NP", "TP").bytes()));
         },
         "",
         {"A", "B", "C"}},
        // Left, unreadable, by a user who may not write this user's private
        // archive: judged by its owner alone, never opened.
        {"an unreadable journal of a user who may not write the private archive",
         [&] {
             writeArchive({"A", "B", "C"});
             ::chown(archiveName.constData(), AsOtherUser::uid(), AsOtherUser::gid());
             ::chmod(archiveName.constData(), 0600);
             writeProgramFile("Archivio.zlv-journal", "?");
             ::chmod(journalName.constData(), 0600);
         },
         "",
         {"A", "B", "C"}},
        {"a journal that user keeps from others",
         [&] {
             deadSaveJournal();
             ::chmod(archiveName.constData(), 0666);
             ::chmod(journalName.constData(), 0600);
         },
         "letto",
         {"A", "B", "C"}},
        {"a journal that user keeps from others, in a folder open to all",
         [&] {
             deadSaveJournal();
             ::chmod(archiveName.constData(), 0666);
             ::chmod(journalName.constData(), 0600);
         },
         "letto",
         {"A", "B", "C"},
         0777},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        emptyFolder();
        QFile::remove(ArchiveFile::path());
        c.plant();
        ASSERT_EQ(::chown(journalName.constData(), third, gid_t(-1)), 0) << c.what;
        const QByteArray archiveBefore = readProgramFile("Archivio.zlv");
        const QString stops = theFile("file di recupero", journal) + " appartiene all'utente daemon"
            + (QByteArray(c.cannot).isEmpty() ? notASave
                                              : " e non può essere " + QString::fromUtf8(c.cannot) + stays
                       + (QByteArray(c.cannot) == "letto" ? keep : orRemove));
        {
            AsOtherUser nobody;
            if (!nobody.active())
                GTEST_SKIP() << "needs root to be another user";
            fake.messages.clear();
            ArchiveWindow *w = open();
            trigger(w, "mnuUltimo");
            EXPECT_EQ(pos(w), " 3") << c.what;
            EXPECT_EQ(w->boxText(F::Surname), c.shown[2]) << c.what;
            trigger(w, "mnuPrimo");
            EXPECT_EQ(w->boxText(F::Surname), c.shown[0]) << c.what;
            EXPECT_TRUE(fake.messages.isEmpty()) << c.what << ": " << fake.lastText().toStdString();

            w->setBoxText(F::GivenName, "Mario");
            trigger(w, "mnuSalva");
            EXPECT_EQ(fake.lastText(), "Il Sistema non permette di salvare i dati.\r\n\r\n" + stops) << c.what;
            trigger(w, "mnuElimina"); // Yes
            EXPECT_EQ(fake.lastText(), "Il Sistema non permette di cancellare i dati.\r\n\r\n" + stops) << c.what;
            trigger(w, "mnuCaput"); // Yes
            EXPECT_EQ(fake.lastText(), "Il Sistema non permette di eliminare l'archivio.\r\n\r\n" + stops) << c.what;
            w->close();
            settle();
        }
        EXPECT_EQ(surnames(), c.shown) << c.what;
        EXPECT_EQ(ownerOf(journal), third) << c.what;
        if (QByteArray(c.cannot) != "rimosso") {
            EXPECT_EQ(readProgramFile("Archivio.zlv"), archiveBefore) << c.what;
        }
        // The folder's owner opens the archive: the journal goes (applied,
        // removed or set aside once told) and the other user's changes go
        // through.
        {
            ArchiveFile a;
            ASSERT_TRUE(a.openForChange([](const ArchiveNotices &) {})) << c.what;
        }
        EXPECT_FALSE(QFile::exists(journal)) << c.what;
        bool saved = false;
        QString said;
        {
            AsOtherUser nobody;
            ArchiveFile a;
            saved = a.openForChange() && a.write(1, person("MARIO"));
            if (a.failure())
                said = describe(*a.failure());
        }
        EXPECT_TRUE(saved) << c.what << ": " << said.toStdString();
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// Where this user may rename it, a journal of a user who may not write the
// archive is set aside unopened, said once with what it is and who may
// remove it, and never holds the archive.
TEST_F(ArchiveJournalTest, JournalOfAUserWhoMayNotWriteTheArchiveNeverHoldsIt)
{
    if (const char *why = whyNoThirdUser())
        GTEST_SKIP() << why;
    const uid_t third = AsOtherUser::thirdUid();
    const QString journal = ArchiveFile::journalPath();
    const QByteArray journalName = QFile::encodeName(journal);
    const QByteArray archiveName = QFile::encodeName(ArchiveFile::path());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    writeArchive({"A", "B", "C"});
    ASSERT_EQ(::chown(archiveName.constData(), AsOtherUser::uid(), AsOtherUser::gid()), 0);
    ASSERT_EQ(::chmod(archiveName.constData(), 0600), 0);
    writeProgramFile("Archivio.zlv-journal", "?");
    ASSERT_EQ(::chmod(journalName.constData(), 0600), 0);
    ASSERT_EQ(::chown(journalName.constData(), third, gid_t(-1)), 0);
    bool saved = false;
    QString said, notice;
    {
        AsOtherUser nobody;
        if (!nobody.active())
            GTEST_SKIP() << "needs root to be another user";
        ArchiveFile a;
        ArchiveNotices shown;
        saved = a.openForChange([&shown](const ArchiveNotices &notices) { shown = notices; })
            && a.write(1, person("MARIO"));
        if (a.failure())
            said = describe(*a.failure());
        notice = describeEach(shown.setAside);
    }
    EXPECT_TRUE(saved) << said.toStdString();
    EXPECT_EQ(surnames(), QStringList({"MARIO", "B", "C"}));
    const QString aside = journal + ".non-applicato";
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(ownerOf(aside), third);
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal.non-applicato"), "?");
    EXPECT_EQ(notice,
              theFile("file di recupero", journal)
                  + " appartiene all'utente daemon, che non può modificare il file di archivio "
                  + QDir::toNativeSeparators(ArchiveFile::path())
                  + ": non è stato lasciato da un salvataggio dell'archivio e non è stato applicato. Chiuso "
                    "questo messaggio, il file sarà conservato come "
                  + QDir::toNativeSeparators(aside) + ". Questo utente o l'utente daemon possono eliminarlo.");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// The genuine journal reached through a link is not followed: the archive is
// left as it is and the link is named when a save is tried.
TEST_F(ArchiveJournalTest, JournalReachedThroughALinkIsNotFollowed)
{
    const QByteArray journal = deadSaveJournal();
    writeProgramFile("Archivio.zlv", tornArchive());
    writeProgramFile("altrove", journal);
    QFile::remove(programFile("Archivio.zlv-journal"));
    ASSERT_TRUE(QFile::link(programFile("altrove"), programFile("Archivio.zlv-journal")));
    ArchiveFile a;
    ASSERT_TRUE(a.open());
    EXPECT_EQ(a.count(), 3);
    a.close();
    EXPECT_EQ(readProgramFile("Archivio.zlv"), tornArchive());
    EXPECT_FALSE(a.openForChange());
    ASSERT_TRUE(a.failure());
    const QString said = describe(*a.failure());
    EXPECT_TRUE(said.endsWith(" è un collegamento, non un file: eliminarlo e riprovare.")) << said.toStdString();
    EXPECT_EQ(readProgramFile("altrove"), journal);
}

// Something in place of the journal: the window browses the eight records
// as ever, and a save says which file is in the way and what is wrong.
TEST_F(ArchiveJournalTest, JournalPathInTheWayIsNamedAndTheRecordsStillShow)
{
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QStringList eight{"A", "B", "C", "D", "E", "F", "G", "H"};
    const QString journal = ArchiveFile::journalPath();
    const QByteArray name = QFile::encodeName(journal);
    const QString shared = " c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o "
                           "rinominarlo e riprovare.";
    const QString link = " è un collegamento, non un file: eliminarlo e riprovare.";
    const struct {
        const char *what;
        std::function<void()> plant;
        QString reason;
        bool otherUser = false;
    } cases[] = {
        {"folder", [&] { QDir().mkdir(journal); }, " c'è una cartella: eliminarla o rinominarla e riprovare."},
        {"pipe", [&] { ::mkfifo(name.constData(), 0666); }, shared},
        {"dangling link", [&] { QFile::link(dir.filePath("manca"), journal); },
         " è un collegamento a un file che non esiste, non un file: eliminarlo e riprovare."},
        {"link to a pipe",
         [&] {
             ::mkfifo(QFile::encodeName(dir.filePath("coda")).constData(), 0666);
             QFile::link(dir.filePath("coda"), journal);
         },
         link},
        {"link to /dev/zero", [&] { QFile::link("/dev/zero", journal); }, link},
        {"another user's file",
         [&] {
             writeProgramFile("Archivio.zlv-journal", "ZPJ2");
             ::chmod(name.constData(), 0600);
         },
         " appartiene all'utente root e non può essere letto da questo utente: finché resta, l'archivio si può "
         "consultare ma non modificare. Chiedere all'amministratore del sistema (l'utente root) di aprire l'archivio "
         "con Zelvano Pro e riprovare.",
         true},
    };
    for (const auto &c : cases) {
        emptyFolder();
        const QByteArray before = writeArchive(eight);
        ::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0666);
        c.plant();
        std::unique_ptr<AsOtherUser> other;
        if (c.otherUser) {
            other = std::make_unique<AsOtherUser>();
            if (!other->active())
                continue; // needs root to be another user
        }
        fake.messages.clear();
        ArchiveWindow *w = open();
        trigger(w, "mnuUltimo");
        EXPECT_EQ(pos(w), " 8") << c.what;
        EXPECT_EQ(w->boxText(F::Surname), "H") << c.what;
        EXPECT_TRUE(fake.messages.isEmpty()) << c.what << ": " << fake.lastText().toStdString();

        w->setBoxText(F::Surname, "Rossi");
        trigger(w, "mnuSalva");
        const QString text = fake.lastText();
        EXPECT_TRUE(text.startsWith("Il Sistema non permette di salvare i dati.\r\n\r\n")) << c.what;
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(journal))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.reason)) << text.toStdString();
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << c.what;
        w->close();
        settle();
    }
}

TEST_F(ArchiveJournalTest, ArchiveMadeByASaveIsSyncedIntoItsFolderBeforeItIsReported)
{
    io::startTrace();
    ArchiveFile a;
    ASSERT_TRUE(a.openForChange());
    ASSERT_EQ(a.append(person("NUOVO")), 1);
    io::stopTrace();
    const auto &t = io::trace();
    const QByteArray folder = QFile::encodeName(QFileInfo(ArchiveFile::path()).absolutePath());
    auto made = std::find_if(t.begin(), t.end(), [](const io::Traced &c) {
        return c.call == io::Call::Open && c.path.endsWith("/Archivio.zlv") && c.fd >= 0;
    });
    ASSERT_NE(made, t.end());
    auto opened = std::find_if(
        made, t.end(), [&](const io::Traced &c) { return c.call == io::Call::Open && c.path == folder && c.fd >= 0; });
    ASSERT_NE(opened, t.end()) << "the folder is opened to be synced";
    EXPECT_NE(std::find_if(opened, t.end(),
                           [&](const io::Traced &c) { return c.call == io::Call::Fsync && c.fd == opened->fd; }),
              t.end());
}

// Browsing made the archive and its folder's sync failed: a save in another
// opening syncs the folder after the record and before it reports it; when
// that sync fails too, the record stays and the report says it may not be on
// the disk yet.
TEST_F(ArchiveJournalTest, ArchiveMadeWithoutAFolderSyncIsSyncedByTheNextSaveInAnyOpening)
{
    int madeSync = 0;
    {
        ArchiveFile probe;
        io::startTrace();
        ASSERT_TRUE(probe.open());
        io::stopTrace();
        madeSync = lastTracedCall(io::Call::Fsync);
        ASSERT_GT(madeSync, 0);
    }
    QFile::remove(ArchiveFile::path());
    {
        ArchiveFile browse;
        io::armFault(madeSync, io::Fault::Error, EIO);
        ASSERT_TRUE(browse.open());
        EXPECT_TRUE(io::faultHit());
        io::disarm();
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(ArchiveFile::path()).absolutePath());
    int folderSync = 0;
    {
        ArchiveFile save;
        ASSERT_TRUE(save.openForChange());
        io::startTrace();
        SaveOutcome saved;
        ASSERT_EQ(save.append(person("UNO"), &saved), 1);
        io::stopTrace();
        EXPECT_TRUE(saved.synced());
        const auto &t = io::trace();
        auto recordSync =
            std::find_if(t.begin(), t.end(), [](const io::Traced &c) { return c.call == io::Call::Fsync; });
        ASSERT_NE(recordSync, t.end());
        auto opened = std::find_if(recordSync, t.end(), [&](const io::Traced &c) {
            return c.call == io::Call::Open && c.path == folder && c.fd >= 0;
        });
        ASSERT_NE(opened, t.end()) << "the folder is opened to be synced after the record";
        EXPECT_NE(std::find_if(opened, t.end(),
                               [&](const io::Traced &c) { return c.call == io::Call::Fsync && c.fd == opened->fd; }),
                  t.end());
        folderSync = lastTracedCall(io::Call::Fsync);
    }
    ArchiveFile again;
    ASSERT_TRUE(again.openForChange());
    io::armFault(folderSync, io::Fault::Error, EIO);
    SaveOutcome saved;
    EXPECT_EQ(again.append(person("DUE"), &saved), 2);
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(saved.kind(), WriteOutcome::DoneNotSynced);
    // A failed append carries its reason out, as the base outcome too.
    io::armFault(1, io::Fault::Error, ENOSPC); // the record's write
    EXPECT_EQ(again.append(person("TRE"), &saved), 0);
    io::disarm();
    ASSERT_TRUE(saved.failure);
    const WriteOutcome &base = saved;
    ASSERT_TRUE(base.failure());
    EXPECT_EQ(describe(*base.failure()), describe(*saved.failure));
    EXPECT_TRUE(describe(*saved.failure).contains("non c'è spazio sufficiente sul disco"));
    again.close();
    EXPECT_EQ(surnames(), (QStringList{"UNO", "DUE"}));
}

// On a disk that keeps no modes the archive made stays as it was made,
// usable by this user, and the window says once, naming it, that the other
// users of the folder (one every user may write) cannot write it; so is its
// lock file, made anew by every change, that they could not open.
TEST_F(ArchiveJournalTest, ArchiveMadeOnADiskThatRefusesModesIsUsedAndSaidOnce)
{
    QFile::remove(ArchiveFile::path());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    ::umask(077);
    io::failModes(EPERM);
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    trigger(w, "mnuUltimo");
    const QString notice = describeNotShared("file di archivio", ArchiveFile::path(), EPERM);
    const auto told = [&](const RecordedMessage &m) { return m.text == notice; };
    EXPECT_EQ(std::count_if(fake.messages.begin(), fake.messages.end(), told), 1);
    const auto box = std::find_if(fake.messages.begin(), fake.messages.end(), told);
    ASSERT_NE(box, fake.messages.end());
    EXPECT_EQ(box->title, "Zelvano Pro - File di archivio");
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(ArchiveFile::path())));
    EXPECT_TRUE(notice.contains("il disco non lo consente")) << notice.toStdString();
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(ArchiveFile::path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    QList<NotShared> notShared;
    for (const char *surname : {"UNO", "DUE"}) {
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        EXPECT_TRUE(a.write(1, person(surname)));
        notShared += a.notices().notShared;
    }
    EXPECT_EQ(describeEach(notShared),
              describeNotShared("file di blocco", FileLock::lockPathOf(ArchiveFile::path()), EPERM));
    io::disarm();
    EXPECT_EQ(surnames(), QStringList{"DUE"});
    w->close();
    settle();
}

// A journal set aside is told to the user once, naming the file it was kept
// as; the archive is browsed as it is.
TEST_F(ArchiveJournalTest, JournalSetAsideIsToldOnceByName)
{
    const QByteArray journal = deadSaveJournal();
    writeArchive({"A", "X", "C"}); // written over since: not the file that save left
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    const QString aside = QDir::toNativeSeparators(ArchiveFile::journalPath() + ".non-applicato");
    const auto told = [&] {
        return std::count_if(fake.messages.begin(), fake.messages.end(),
                             [&](const RecordedMessage &m) { return m.text.contains(aside); });
    };
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - File di recupero non applicato");
    EXPECT_TRUE(fake.lastText().endsWith("Chiuso questo messaggio, il file sarà conservato come " + aside + "."))
        << fake.lastText().toStdString();
    EXPECT_EQ(pos(w), " 1");
    EXPECT_EQ(w->boxText(F::Surname), "A");
    EXPECT_EQ(readProgramFile("Archivio.zlv-journal.non-applicato"), journal);
    trigger(w, "mnuUltimo");
    trigger(w, "mnuPrimo");
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(surnames(), (QStringList{"A", "X", "C"}));
}

// An archive the system marked unchangeable: its permissions allow the
// change, the mark stops it for every user, root too. The records still
// show, and every change says so and who may lift the mark.
TEST_F(ArchiveJournalTest, ArchiveMarkedImmutableSaysSoAndWhoMayLiftTheMark)
{
    const QByteArray before = writeArchive({"A", "B"});
    ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0666), 0);
    if (!markImmutable(ArchiveFile::path(), true))
        GTEST_SKIP() << "the immutable mark cannot be set here";
    const auto unmark = qScopeGuard([] { markImmutable(ArchiveFile::path(), false); });
    const QString said = "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
        + " non può essere modificato: il sistema lo ha contrassegnato come non modificabile (attributo "
          "\"immutable\"), e il contrassegno vale per ogni utente, qualunque permesso abbia. Soltanto "
          "l'amministratore del sistema (l'utente root) può toglierlo: toglierlo e riprovare.";
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    EXPECT_EQ(w->boxText(F::Surname), "B");
    w->setBoxText(F::Surname, "Rossi");
    trigger(w, "mnuSalva");
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di salvare i dati.\r\n\r\n" + said);
    trigger(w, "mnuElimina"); // Yes
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di cancellare i dati.\r\n\r\n" + said);
    trigger(w, "mnuCaput"); // Yes
    EXPECT_EQ(fake.lastText(), "Il Sistema non permette di eliminare l'archivio.\r\n\r\n" + said);
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
    w->close();
    settle();
}

// The archive keeps the rights every user of the folder has on it, whoever
// rewrites it and whatever the umask; another user's archive says whose it is.
TEST_F(ArchiveJournalTest, ArchiveKeepsItsRightsAndAnotherUsersFileIsNamed)
{
    ::umask(077);
    ArchiveFile made;
    ASSERT_TRUE(made.open());
    made.close();
    EXPECT_EQ(modeOf(ArchiveFile::path()), 0600u) << "made by the program in a folder only its owner may write";

    writeArchive({"A", "B", "C"});
    ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0664), 0);
    const uid_t other = AsOtherUser::uid();
    const bool chowned = ::chown(QFile::encodeName(ArchiveFile::path()).constData(), other, gid_t(-1)) == 0;
    ASSERT_TRUE(ArchiveFile::removeRecord(2));
    EXPECT_EQ(surnames(), (QStringList{"A", "C"}));
    EXPECT_EQ(modeOf(ArchiveFile::path()), 0664u) << "after a delete";
    if (chowned) {
        EXPECT_EQ(ownerOf(ArchiveFile::path()), other) << "after a delete";
    }

    // Another user's archive that this one may read, or not even that.
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    const QString shown = QDir::toNativeSeparators(ArchiveFile::path());
    QFile::remove(ArchiveFile::path()); // root's from here on
    writeArchive({"A"});
    ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0644), 0);
    {
        AsOtherUser nobody;
        if (!nobody.active())
            GTEST_SKIP() << "needs root to be another user";
        ArchiveWindow *w = open();
        trigger(w, "mnuPrimo");
        EXPECT_EQ(w->boxText(F::Surname), "A");
        w->setBoxText(F::Surname, "Rossi");
        trigger(w, "mnuSalva");
        EXPECT_EQ(fake.lastText(),
                  "Il Sistema non permette di salvare i dati.\r\n\r\nIl file di archivio " + shown
                      + " non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. "
                        "Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                        "modifica a questo utente e riprovare.");
        w->close();
        settle();
    }
    ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0600), 0);
    {
        AsOtherUser nobody;
        ArchiveWindow *w = open();
        trigger(w, "mnuPrimo");
        EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Messaggio di Errore");
        EXPECT_EQ(fake.lastText(),
                  "Impossibile leggere l'archivio.\r\n\r\nIl file di archivio " + shown
                      + " non può essere letto: appartiene all'utente root, che non ne consente la lettura. Chiedere "
                        "all'amministratore del sistema (l'utente root) di consentirne la lettura a questo utente e "
                        "riprovare.");
        w->close();
        // A change asks at once for all it needs: reading and writing.
        ArchiveFile a;
        EXPECT_FALSE(a.openForChange());
        ASSERT_TRUE(a.failure());
        EXPECT_EQ(describe(*a.failure()),
                  "Il file di archivio " + shown
                      + " non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. "
                        "Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                        "modifica a questo utente e riprovare.");
        settle();
    }
}

// A pipe or a socket in place of the archive: nothing waits on it, the
// message names it as what it is.
TEST_F(ArchiveJournalTest, PipeOrSocketInPlaceOfTheArchiveIsRefusedWithoutWaiting)
{
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    const struct {
        const char *what;
        std::function<bool()> plant;
        QString said;
    } cases[] = {
        {"pipe", [&] { return ::mkfifo(name.constData(), 0666) == 0; },
         " c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o rinominarlo e riprovare."},
        {"socket",
         [&] {
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un at{};
             at.sun_family = AF_UNIX;
             if (fd < 0 || size_t(name.size()) >= sizeof at.sun_path)
                 return false;
             std::memcpy(at.sun_path, name.constData(), size_t(name.size()));
             const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) == 0;
             ::close(fd);
             return bound;
         },
         " c'è un socket (il punto di collegamento di un altro programma), non un file: eliminarlo o rinominarlo e "
         "riprovare."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ArchiveFile::path());
        ASSERT_TRUE(c.plant());
        ArchiveWindow *w = open();
        trigger(w, "mnuPrimo");
        EXPECT_EQ(fake.lastText(),
                  "Impossibile leggere l'archivio.\r\n\r\nAl posto del file di archivio "
                      + QDir::toNativeSeparators(ArchiveFile::path()) + c.said);
        EXPECT_FALSE(ArchiveFile::length());
        w->setBoxText(F::Surname, "Rossi");
        trigger(w, "mnuSalva");
        EXPECT_TRUE(fake.lastText().endsWith(c.said)) << fake.lastText().toStdString();
        EXPECT_TRUE(QFileInfo(ArchiveFile::path()).exists() && !QFileInfo(ArchiveFile::path()).isFile());
        w->close();
        settle();
    }
}

// A save over a record whose journal is removed and whose folder's sync then
// fails, every later call failing too: the record is new and the save says
// it is done and not yet safe on the disk, never that it failed.
TEST_F(ArchiveJournalTest, SaveWhoseFolderSyncFailsAfterTheJournalGoesIsReportedDoneAndNotYetSafe)
{
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuPrimo");
    w->setBoxText(F::Surname, "Rossi");
    io::startTrace();
    trigger(w, "mnuSalva");
    io::stopTrace();
    ASSERT_EQ(fake.lastTitle(), "Zelvano Pro - Salvataggio terminato");
    const int lastSync = lastTracedCall(io::Call::Fsync);

    writeArchive({"A", "B", "C"});
    trigger(w, "mnuPrimo");
    w->setBoxText(F::Surname, "Rossi");
    io::armFault(lastSync, io::Fault::Crash, EIO);
    trigger(w, "mnuSalva");
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Salvataggio terminato");
    EXPECT_EQ(fake.lastText(),
              "Le modifiche apportate alla scheda n.  1 sono state inserite in archivio.\r\n\r\n" + notSyncedWarning());
    EXPECT_EQ(surnames(), (QStringList{"Rossi", "B", "C"}));
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

// A delete whose folder's sync fails after the new archive took the old
// one's place: done, and said to be not yet safe on the disk.
TEST_F(ArchiveJournalTest, DeleteWhoseFolderSyncFailsIsReportedDoneAndNotYetSafe)
{
    writeArchive({"A", "B", "C"});
    io::startTrace();
    ASSERT_TRUE(ArchiveFile::removeRecord(3));
    io::stopTrace();
    int lastSync = lastTracedCall(io::Call::Fsync);
    writeArchive({"A", "B", "C"});
    ArchiveWindow *w = open();
    trigger(w, "mnuUltimo");
    io::armFault(lastSync, io::Fault::Error, EIO);
    trigger(w, "mnuElimina"); // Yes
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(surnames(), (QStringList{"A", "B"}));
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Scheda eliminata");
    EXPECT_EQ(fake.lastText(),
              "La cancellazione è terminata con successo.\r\n\r\nAttenzione: il sistema non ha "
              "confermato che la modifica sia già registrata sul disco. In caso di interruzione di "
              "corrente potrebbe andare perduta.");
}

} // namespace
} // namespace zp
