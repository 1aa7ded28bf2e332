// The archive in a folder every user of the program shares: never read or
// written through a link, never replaced or removed by a user who may not
// write it, and a file held by another instance said as such.
#include "archive/model/archivefile.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "support/archivefiles.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zp {
namespace {

using ArchiveSharingTest = ArchiveFilesTest;

// Whether a command went through, and what it said when it did not.
struct Ran {
    bool ok = false;
    QString said;
};

QString saidOf(const std::optional<FileProblem> &why)
{
    return why ? describe(*why) : QString();
}

Ran ranAs(const WriteOutcome &outcome)
{
    return {bool(outcome), saidOf(outcome.failure())};
}

struct Command {
    const char *what;
    std::function<Ran()> run;
};

const std::vector<Command> &everyCommand()
{
    static const std::vector<Command> commands{
        {"browse",
         [] {
             ArchiveFile a;
             const bool ok = a.open() && a.count() > 0;
             return Ran{ok, saidOf(a.failure())};
         }},
        {"save",
         [] {
             ArchiveFile a;
             const bool ok = a.openForChange() && a.append(person("NUOVO")) > 0;
             return Ran{ok, saidOf(a.failure())};
         }},
        {"delete a record", [] { return ranAs(ArchiveFile::removeRecord(1)); }},
        {"delete the archive", [] { return ranAs(ArchiveFile::removeFile()); }},
        {"measure",
         [] {
             std::optional<FileProblem> why;
             const bool ok = ArchiveFile::length(&why).has_value();
             return Ran{ok, saidOf(why)};
         }},
    };
    return commands;
}

// Another user plants a link to a file of the victim's: no command reads
// it, writes it or replaces the link, and each names the archive.
TEST_F(ArchiveSharingTest, LinkInPlaceOfTheArchiveIsRefusedByEveryCommand)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("altrove"));
    const QString notes = dir.filePath("altrove/appunti.txt");
    const QByteArray notesBytes = person("APPUNTI").bytes();
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(notesBytes);
    }
    ASSERT_TRUE(QFile::link(notes, ArchiveFile::path()));
    const QString said = "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
        + " è un collegamento, non un file: eliminarlo e riprovare.";
    for (const Command &c : everyCommand()) {
        const Ran ran = c.run();
        EXPECT_FALSE(ran.ok) << c.what;
        EXPECT_EQ(ran.said, said) << c.what;
        EXPECT_TRUE(QFileInfo(ArchiveFile::path()).isSymLink()) << c.what;
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), notesBytes) << c.what;
    }
    EXPECT_EQ(folder(), QStringList{"Archivio.zlv"});
}

// Deleting a record or the archive replaces or removes the file by its
// name, which the folder alone allows: only a user who may write the
// archive itself may do it, as for a save.
TEST_F(ArchiveSharingTest, ArchiveThisUserMayNotWriteIsNeitherReplacedNorRemoved)
{
    const QString shown = QDir::toNativeSeparators(ArchiveFile::path());
    const struct {
        const char *what;
        mode_t folder;
        mode_t file;
        QString reason;
    } cases[] = {
        {"readable only", 0777, 0644,
         " non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. Chiedere "
         "all'amministratore del sistema (l'utente root) di consentirne la lettura e la modifica a questo utente e "
         "riprovare."},
        {"shared, in a sticky folder", 01777, 0666,
         " non può essere sostituito né eliminato: appartiene all'utente root e la cartella di Zelvano Pro "
         "consente a ogni utente di sostituire soltanto i propri file. Chiedere all'amministratore del sistema "
         "(l'utente root) di eseguire questa modifica con Zelvano Pro."},
    };
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    for (const auto &c : cases) {
        for (const auto &command : {everyCommand()[2], everyCommand()[3]}) {
            QFile::remove(ArchiveFile::path());
            const QByteArray before = writeArchive({"A", "B"}); // root's
            ASSERT_EQ(::chmod(name.constData(), c.file), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
            Ran done;
            {
                AsOtherUser nobody;
                if (!nobody.active())
                    GTEST_SKIP() << "needs root to be another user";
                done = command.run();
            }
            EXPECT_FALSE(done.ok) << c.what << ", " << command.what;
            EXPECT_EQ(done.said, "Il file di archivio " + shown + c.reason) << c.what << ", " << command.what;
            EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << c.what << ", " << command.what;
            EXPECT_EQ(ownerOf(ArchiveFile::path()), 0u) << c.what << ", " << command.what;
            EXPECT_EQ(modeOf(ArchiveFile::path()), c.file) << c.what << ", " << command.what;
        }
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// An archive marked read-only stops root's delete of a record or of the
// archive as it stops a save: the message names the file, its owner and
// the mark, which only that user may take away.
TEST_F(ArchiveSharingTest, ReadOnlyArchiveStopsEveryDeleteNamingItsOwnerAndTheMark)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the archive to another user";
    const QByteArray before = writeArchive({"A", "B"});
    const QByteArray name = QFile::encodeName(ArchiveFile::path());
    ASSERT_EQ(::chown(name.constData(), AsOtherUser::uid(), AsOtherUser::gid()), 0);
    ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    for (const auto &command : {everyCommand()[2], everyCommand()[3]}) {
        const Ran ran = command.run();
        EXPECT_FALSE(ran.ok) << command.what;
        EXPECT_EQ(ran.said,
                  "Il file di archivio " + QDir::toNativeSeparators(ArchiveFile::path())
                      + " non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Chiedere all'utente nobody, a cui appartiene, di togliere il contrassegno di "
                        "sola lettura, ridando la scrittura a sé soltanto, e riprovare.")
            << command.what;
        EXPECT_EQ(readProgramFile("Archivio.zlv"), before) << command.what;
    }
}

// Another user of the folder makes an empty file open to everyone at the
// name the old deletes wrote the remaining records to, or makes it again
// and again: a delete by the archive's owner writes nothing into it, never
// removes it, and the archive stays the owner's, with its mode.
TEST_F(ArchiveSharingTest, DeleteWritesNothingIntoAnotherUsersFileAndKeepsTheArchiveItsOwners)
{
    const uid_t nobody = AsOtherUser::uid();
    const struct {
        const char *what;
        bool victimIsOther; // the archive and its delete are the other user's; else root's
        mode_t folder;
    } cases[] = {
        {"root's archive, sticky folder", false, 01777},
        {"root's archive, folder open to all", false, 0777},
        {"another user's archive, sticky folder", true, 01777},
        {"another user's archive, folder open to all", true, 0777},
    };
    const QString planted = dir.filePath("Archivio.tmp");
    const QByteArray plantedName = QFile::encodeName(planted);
    for (const auto &c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        QFile::remove(ArchiveFile::path());
        QFile::remove(planted);
        const uid_t victim = c.victimIsOther ? nobody : 0;
        const uid_t planter = c.victimIsOther ? 0 : nobody;
        auto as = [](uid_t user, const std::function<void()> &step) {
            std::unique_ptr<AsOtherUser> other;
            if (user != 0)
                other = std::make_unique<AsOtherUser>();
            if (!other || other->active())
                step();
        };
        bool ran = false;
        as(victim, [&] {
            ran = true;
            ArchiveFile a;
            ASSERT_TRUE(a.openForChange()) << c.what;
            for (const char *s : {"SEGRETO1", "SEGRETO2", "SEGRETO3"})
                ASSERT_GT(a.append(person(s)), 0) << c.what;
        });
        if (!ran || ownerOf(ArchiveFile::path()) != victim)
            GTEST_SKIP() << "needs root to be another user";
        ASSERT_EQ(::chmod(QFile::encodeName(ArchiveFile::path()).constData(), 0600), 0);
        as(planter, [&] {
            const int fd = ::open(plantedName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
            ASSERT_GE(fd, 0) << c.what;
            ::fchmod(fd, 0666);
            ::close(fd);
        });
        struct stat before { };
        ASSERT_EQ(::stat(plantedName.constData(), &before), 0);
        Ran removed;
        as(victim, [&] {
            io::startTrace();
            removed = ranAs(ArchiveFile::removeRecord(2));
            io::stopTrace();
        });
        EXPECT_TRUE(removed.ok) << c.what << ": " << removed.said.toStdString();
        EXPECT_EQ(surnames(), (QStringList{"SEGRETO1", "SEGRETO3"})) << c.what;
        EXPECT_EQ(ownerOf(ArchiveFile::path()), victim) << c.what;
        EXPECT_EQ(modeOf(ArchiveFile::path()), 0600u) << c.what;
        struct stat after { };
        ASSERT_EQ(::stat(plantedName.constData(), &after), 0) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        EXPECT_EQ(after.st_uid, planter) << c.what;
        EXPECT_EQ(after.st_size, 0) << c.what << ": the other user's file received records";
        for (const io::Traced &call : io::trace())
            EXPECT_FALSE(call.path.endsWith("/Archivio.tmp")) << c.what << ": the file was touched";
        EXPECT_EQ(folder(), (QStringList{"Archivio.tmp", "Archivio.zlv"})) << c.what;
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// A socket another user put at the journal's name is no journal: the
// opening tells of no save interrupted, and a change names it as what it is.
TEST_F(ArchiveSharingTest, SocketAnotherUserPutAtTheJournalsNameIsToldAsWhatItIs)
{
    writeArchive({"A", "B"});
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    {
        AsOtherUser nobody;
        if (!nobody.active())
            GTEST_SKIP() << "needs root to be another user";
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un at{};
        at.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(ArchiveFile::journalPath());
        ASSERT_LT(size_t(name.size()), sizeof at.sun_path);
        std::copy(name.begin(), name.end(), at.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at), 0);
        ::close(fd);
    }
    const QString said = "Al posto del file di recupero " + QDir::toNativeSeparators(ArchiveFile::journalPath())
        + " c'è un socket (il punto di collegamento di un altro programma), non un file";
    ArchiveFile browsed;
    EXPECT_TRUE(browsed.open());
    browsed.close();
    EXPECT_TRUE(browsed.notices().kept.isEmpty()) << describeEach(browsed.notices().kept).toStdString();
    EXPECT_FALSE(browsed.failure() && describe(*browsed.failure()).contains("salvataggio interrotto"));
    ArchiveFile changed;
    EXPECT_FALSE(changed.openForChange());
    ASSERT_TRUE(changed.failure());
    EXPECT_TRUE(describe(*changed.failure()).startsWith(said)) << describe(*changed.failure()).toStdString();
    EXPECT_FALSE(describe(*changed.failure()).contains("salvataggio interrotto"));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// While another instance holds the archive past the wait, the failure says
// the archive is in use and to try again.
TEST_F(ArchiveSharingTest, ArchiveHeldByAnotherInstanceSaysItIsInUse)
{
    const QByteArray before = writeArchive({"A", "B"});
    const int wait = FileLock::waitMs();
    FileLock::setWaitMs(50);
    const FileLock other(ArchiveFile::path());
    ASSERT_TRUE(other.isLocked());
    for (const Command &c : {everyCommand()[1], everyCommand()[2], everyCommand()[3]}) {
        const Ran ran = c.run();
        EXPECT_FALSE(ran.ok) << c.what;
        EXPECT_EQ(ran.said,
                  "Il file " + QDir::toNativeSeparators(ArchiveFile::path())
                      + " è in uso da un'altra copia di Zelvano Pro: riprovare tra "
                        "qualche istante.")
            << c.what;
    }
    FileLock::setWaitMs(wait);
    EXPECT_EQ(readProgramFile("Archivio.zlv"), before);
}

} // namespace
} // namespace zp
