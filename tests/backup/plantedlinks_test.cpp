// A second name planted at each name the program uses, leading to a note of
// the user's elsewhere (someone who may write the program folder and read
// the note can make one), or given to every file by a snapshot: whatever
// the program then does there, the other name keeps its bytes and its
// rights, and a change refused says what is there and whose it is.
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"
#include "backup/backupoperation.h"
#include "password/passwordstore.h"
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/archivefiles.h"
#include "support/tornsave.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>

#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

class PlantedLinksTest : public ArchiveFilesTest
{ };

// A save of record 2, and what the opening or the save said where it stopped.
std::optional<QString> saveRecord2()
{
    ArchiveFile archive;
    const SaveOutcome saved =
        archive.openForChange() ? archive.write(2, person("NUOVO")) : SaveOutcome(WriteOutcome::Failed);
    const auto why = saved.WriteOutcome::failure() ? saved.WriteOutcome::failure() : archive.failure();
    QStringList said;
    if (why)
        said << describe(*why);
    for (const SetAside &aside : archive.notices().setAside)
        said << describe(aside);
    return said.isEmpty() ? std::nullopt : std::optional(said.join(' '));
}

std::optional<QString> refusal(const WriteOutcome &outcome)
{
    return outcome.failure() ? std::optional(describe(*outcome.failure())) : std::nullopt;
}

std::optional<QString> copied(const LockedCopy &made)
{
    if (!made.lockProblem.isEmpty())
        return made.lockProblem;
    return made.result.ok() ? std::nullopt : std::optional(QStringLiteral("copia non fatta"));
}

// Each change as the program makes it, and what it said where it stopped;
// the names it writes in place, in the order it meets them (each refused
// where others may have given it another name).
struct Change {
    const char *what;
    std::function<std::optional<QString>()> run;
    QStringList inPlace = {};
};
const Change kChanges[] = {
    {"save", saveRecord2, {"Archivio.zlv"}},
    {"setting",
     [] {
         return writeSetting("Prove", "chiave", "valore") ? std::nullopt
                                                          : std::optional(QStringLiteral("impostazione non scritta"));
     }},
    {"password", [] { return refusal(writeStoredPassword(storedFormOf("nuova"))); }},
    {"delete", [] { return refusal(ArchiveFile::removeRecord(1)); }},
    {"backup",
     [] {
         const BackupOperation &op = BackupOperation::archiveBackup();
         ArchiveNotices told;
         const LockedCopy made = op.copyUnderLock(op.inUsePath(), op.copyPathIn(ProgramFolder::file("copie")), &told);
         ArchiveFile::noticesTold(told);
         return copied(made);
     }},
    {"restore",
     [] {
         const BackupOperation &op = BackupOperation::archiveRestore();
         ArchiveNotices told;
         const LockedCopy made =
             op.copyUnderLock(ProgramFolder::file("ripristino/Archivio.zlv"), op.inUsePath(), &told);
         ArchiveFile::noticesTold(told);
         return copied(made);
     }},
    {"delete the archive", [] { return refusal(ArchiveFile::removeFile()); }},
};

TEST_F(PlantedLinksTest, NoChangeTouchesTheFileALinkAtOneOfTheProgramsNamesLeadsTo)
{
    const QString note = dir.filePath("altrove/nota");
    // As long as two records: read as an archive, it would take a save.
    const QByteArray noteBytes = QByteArray("appunti dell'utente\n").leftJustified(2 * kArchiveRecordLength, '.');
    const QStringList names{"Archivio.zlv",
                            "Archivio.zlv.lock",
                            "Archivio.zlv-journal",
                            "Archivio.zlv-journal.non-applicato",
                            "Archivio.zlv.record-2.sostituito",
                            "ZelvanoPro.ini",
                            "ZelvanoPro.ini.lock",
                            "unins000.dll",
                            "unins000.dll.lock",
                            "copie/Archivio.bkp"};
    // A file replaced by a rename is replaced whatever other names it has.
    const QStringList replaced{"Archivio.zlv restore", "ZelvanoPro.ini setting", "unins000.dll password",
                               "copie/Archivio.bkp backup"};
    const auto &changes = kChanges;
    for (const QString &name : names)
        for (const auto &change : changes) {
            const std::string where = name.toStdString() + ", " + change.what;
            QDir(dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir.filePath("altrove")) && QDir().mkpath(dir.filePath("copie"))
                        && QDir().mkpath(dir.filePath("ripristino")));
            // Every user may make files in the program folder, as it is
            // shared; the note is this user's and its group's.
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
            {
                QFile f(note);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(noteBytes) == noteBytes.size());
            }
            ASSERT_EQ(::chmod(QFile::encodeName(note).constData(), 0660), 0);
            writeProgramFile("ripristino/Archivio.zlv", person("R").bytes());
            if (name != "Archivio.zlv")
                writeArchive({"A", "B"});
            // A journal that no archive can take, set aside under its name.
            if (name == "Archivio.zlv-journal.non-applicato")
                writeProgramFile("Archivio.zlv-journal", QByteArray(40, 'x'));
            ASSERT_EQ(::link(QFile::encodeName(note).constData(), QFile::encodeName(programFile(name)).constData()), 0)
                << where;
            const std::optional<QString> said = change.run();
            struct stat st { };
            ASSERT_EQ(::stat(QFile::encodeName(note).constData(), &st), 0) << where;
            EXPECT_EQ(st.st_mode & 07777, 0660u) << where;
            QFile f(note);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << where;
            EXPECT_EQ(f.readAll(), noteBytes) << where;
            if (replaced.contains(name + ' ' + change.what)) {
                EXPECT_EQ(said, std::nullopt) << where;
                EXPECT_NE(readProgramFile(name), noteBytes) << where;
            }
            // Said of the link as what it is, whose it is, never as a file
            // the program did not make, with the advice that keeps all it
            // holds, and never as a save that was interrupted.
            if (said && said->contains(QDir::toNativeSeparators(programFile(name)) + ' ')) {
                EXPECT_TRUE(said->contains("ha anche altri nomi") && said->contains("che appartiene a questo utente")
                            && said->contains("sostituire questo nome con una copia del file")
                            && !said->contains("non ha creato"))
                    << where << ": " << said->toStdString();
            }
            if (said && name == "Archivio.zlv-journal") {
                EXPECT_FALSE(said->contains("salvataggio interrotto")) << where << ": " << said->toStdString();
            }
        }
}

// Every file's state under a folder, by its path there: bytes, mode, inode.
QMap<QString, QByteArray> statesUnder(const QString &folder)
{
    QMap<QString, QByteArray> states;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        struct stat st { };
        QFile f(path);
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && f.open(QIODevice::ReadOnly))
            states[path.mid(folder.size())] =
                QByteArray::number(st.st_mode & 07777, 8) + ' ' + QByteArray::number(st.st_ino) + ' ' + f.readAll();
    }
    return states;
}

// The program folder and its backup folder snapshotted with `cp -al` (every
// file given a second name): in a folder only this user may make files in
// (its own 0755, or 0775 of a group no other user is in), every change goes
// through, a journal and a record a recovery kept are used as any, and the
// snapshot keeps every byte; where others may make files (every user, or
// the folder's owner), a change made in place is refused, saying so, and
// the copy the refusal advises, made as written, lets it through, the
// snapshot kept all the same.
TEST_F(PlantedLinksTest, ASnapshotMadeWithHardLinksKeepsWhatItHeld)
{
    // This user's private group, as umask 002 gives each user one: a
    // folder open to it is open to nobody else.
    const bool privateGroup = membersOf(::getegid()) == std::optional(std::vector<uid_t>{::geteuid()});
    const passwd *nobody = ::getpwnam("nobody");
    // The program folder, its backups' and its restores', each so.
    const struct {
        const char *what;
        mode_t mode;
        bool othersMakeFiles;
        bool anothers = false;       // the user nobody's
        const char *needs = nullptr; // what the row needs that is not here
    } folders[] = {
        {"this user's alone", 0755, false},
        {"of this user's private group", 0775, false, false,
         privateGroup ? nullptr : "this user's group to hold no other user"},
        {"open to every user, only owners replacing", 01777, true},
        {"another user's, closed to others", 0755, true, true,
         ::geteuid() == 0 && nobody ? nullptr : "root and the user nobody"},
    };
    const QString kept = "Archivio.zlv.record-2.sostituito";
    std::optional<QString> keptTold;
    // A save of record 2 torn by a crash, its journal older than the
    // archive's last change by more than a save takes: the opening that
    // puts the record back keeps what it held aside, and its journal stays
    // until that is told.
    const auto keptUntold = [this, &kept] {
        tearSaveOfRecord2([this] { writeArchive({"A", "B", "C"}); });
        struct stat st { };
        ASSERT_EQ(::stat(QFile::encodeName(ArchiveFile::path()).constData(), &st), 0);
        const timespec times[2] = {st.st_ctim, {st.st_ctim.tv_sec - 121, st.st_ctim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(ArchiveFile::journalPath()).constData(), times, 0), 0);
        ArchiveFile opened;
        ASSERT_TRUE(opened.open());
        ASSERT_TRUE(opened.notices().journalLeft && QFile::exists(programFile(kept)));
    };
    // The next opening: told again where only this user makes files.
    const Change opening{"opening with a journal and a record kept",
                         [&] {
                             ArchiveFile a;
                             a.open();
                             a.close();
                             keptTold.reset();
                             for (const RecordReplaced &r : a.notices().replaced)
                                 keptTold = r.kept;
                             const QStringList said = openingSaid(a);
                             return said.isEmpty() ? std::nullopt : std::optional(said.join(' '));
                         },
                         {"Archivio.zlv-journal", "Archivio.zlv"}};
    std::vector<Change> changes(std::begin(kChanges), std::end(kChanges));
    changes.push_back(opening);
    for (const auto &f : folders)
        for (const Change &change : changes) {
            const std::string where = std::string(f.what) + ", " + change.what;
            if (f.needs)
                continue;
            QDir(dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir.filePath("copie")) && QDir().mkpath(dir.filePath("ripristino")));
            writeArchive({"A", "B", "C"});
            ASSERT_TRUE(writeSetting("Prove", "chiave", "prima"));
            ASSERT_TRUE(writeStoredPassword(storedFormOf("vecchia")));
            writeProgramFile("copie/Archivio.bkp", person("K").bytes());
            writeProgramFile("ripristino/Archivio.zlv", person("R").bytes());
            if (&change == &changes.back())
                keptUntold();
            const QString snapshot = dir.path() + ".istantanea";
            QDir(snapshot).removeRecursively();
            ASSERT_EQ(QProcess::execute("cp", {"-al", dir.path(), snapshot}), 0) << where;
            const auto removeSnapshot = qScopeGuard([&] { QDir(snapshot).removeRecursively(); });
            for (const QString &folder : {dir.path(), dir.filePath("copie"), dir.filePath("ripristino")})
                ASSERT_TRUE(
                    ::chown(QFile::encodeName(folder).constData(), f.anothers ? nobody->pw_uid : uid_t(-1), ::getegid())
                        == 0
                    && ::chmod(QFile::encodeName(folder).constData(), f.mode) == 0);
            const QMap<QString, QByteArray> before = statesUnder(snapshot);
            std::optional<QString> said = change.run();
            // Only a change made in place is refused, and only where others
            // may have given the other name: each name in turn, saying so,
            // and the copy each refusal advises lets it through.
            for (const QString &inPlace : f.othersMakeFiles ? change.inPlace : QStringList()) {
                const QString name = programFile(inPlace);
                ASSERT_TRUE(said) << where;
                EXPECT_TRUE(said->contains(QDir::toNativeSeparators(name) + " non ")
                            && said->contains("ha anche altri nomi") && said->contains("che appartiene a questo utente")
                            && !said->contains("non ha creato"))
                    << where << ": " << said->toStdString();
                // As it is written.
                ASSERT_TRUE(said->contains("copiarlo con \"cp -p\"") && said->contains("con \"mv\"")) << where;
                ASSERT_EQ(QProcess::execute("cp", {"-p", name, programFile("copia")}), 0) << where;
                ASSERT_EQ(QProcess::execute("mv", {programFile("copia"), name}), 0) << where;
                said = change.run();
            }
            EXPECT_EQ(said, std::nullopt) << where << ": " << said.value_or(QString()).toStdString();
            if (change.what == std::string("save")) {
                EXPECT_EQ(surnames(), (QStringList{"A", "NUOVO", "C"})) << where;
            }
            // The record kept, whatever other names it has, is told again
            // where they are this user's own doing; the journal goes.
            if (&change == &changes.back()) {
                EXPECT_EQ(keptTold, f.othersMakeFiles ? std::nullopt : std::optional(programFile(kept))) << where;
                EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath())) << where;
            }
            EXPECT_EQ(statesUnder(snapshot), before) << where;
        }
    for (const auto &f : folders)
        if (f.needs)
            GTEST_SKIP() << "the rows of a folder " << f.what << " need " << f.needs;
}

// The copy that gives the archive a file of its own, each of its calls and
// the save's failing in turn (an error, or the process dead there): the
// other name keeps every byte, the archive holds the records before or
// after the save, and no temporary outlasts the next change.
TEST_F(PlantedLinksTest, AnArchiveGivenAFileOfItsOwnKeepsBothWhateverFails)
{
    const QString other = dir.filePath("istantanea.zlv");
    for (const io::Fault kind : {io::Fault::Error, io::Fault::Crash})
        for (int n = 1;; ++n) {
            const std::string where = std::to_string(int(kind)) + " at call " + std::to_string(n);
            ASSERT_LT(n, 100) << where;
            for (const QString &name : folder())
                QFile::remove(programFile(name));
            const QByteArray before = writeArchive({"A", "B", "C"});
            QFile::remove(other);
            ASSERT_EQ(::link(QFile::encodeName(ArchiveFile::path()).constData(), QFile::encodeName(other).constData()),
                      0);
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            io::armFault(n, kind);
            bool saved = false;
            {
                ArchiveFile archive;
                saved = archive.openForChange() && archive.write(2, person("NUOVO"));
            }
            const bool hit = io::faultHit();
            io::disarm();
            QFile f(other);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << where;
            EXPECT_EQ(f.readAll(), before) << where;
            const QStringList now = surnames();
            EXPECT_TRUE(now == (QStringList{"A", "B", "C"}) || now == (QStringList{"A", "NUOVO", "C"}))
                << where << ": " << now.join(',').toStdString();
            if (saved) {
                EXPECT_EQ(now, (QStringList{"A", "NUOVO", "C"})) << where;
            }
            // What a run that died left goes with the next change.
            ArchiveFile().openForChange();
            for (const QString &name : folder())
                EXPECT_FALSE(name.contains(".zp-tmp.")) << where << ": " << name.toStdString();
            if (!hit)
                break;
        }
}

} // namespace
