// A second name planted at each name the program uses, leading to a note of
// the user's elsewhere (someone who may write the program folder and read
// the note can make one), or given to every file by a snapshot: whatever
// the program then does there, the other name keeps its bytes and its
// rights, and a change refused says what is there and whose it is.
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"
#include "backup/backupoperation.h"
#include "password/passwordstore.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/archivefiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>

#include <cstdio>
#include <functional>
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

// Each change as the program makes it, and what it said where it stopped.
struct Change {
    const char *what;
    std::function<std::optional<QString>()> run;
};
const Change kChanges[] = {
    {"save", saveRecord2},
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
// file given a second name): in a folder only this user may make files in,
// every change goes through and the snapshot keeps every byte; where others
// may make files, a change made in place is refused, saying so, and the
// copy the refusal advises lets it through, the snapshot kept all the same.
TEST_F(PlantedLinksTest, ASnapshotMadeWithHardLinksKeepsWhatItHeld)
{
    for (const mode_t folderMode : {mode_t(0755), mode_t(01777)})
        for (const Change &change : kChanges) {
            const std::string where = std::to_string(folderMode) + ", " + change.what;
            QDir(dir.path()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(dir.filePath("copie")) && QDir().mkpath(dir.filePath("ripristino")));
            writeArchive({"A", "B", "C"});
            ASSERT_TRUE(writeSetting("Prove", "chiave", "prima"));
            ASSERT_TRUE(writeStoredPassword(storedFormOf("vecchia")));
            writeProgramFile("copie/Archivio.bkp", person("K").bytes());
            writeProgramFile("ripristino/Archivio.zlv", person("R").bytes());
            const QString snapshot = dir.path() + ".istantanea";
            QDir(snapshot).removeRecursively();
            ASSERT_EQ(QProcess::execute("cp", {"-al", dir.path(), snapshot}), 0) << where;
            const auto removeSnapshot = qScopeGuard([&] { QDir(snapshot).removeRecursively(); });
            for (const QString &folder : {dir.path(), dir.filePath("copie"), dir.filePath("ripristino")})
                ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), folderMode), 0);
            const QMap<QString, QByteArray> before = statesUnder(snapshot);
            std::optional<QString> said = change.run();
            // Only a change made in place is refused, and only where others
            // may have given the other name.
            const bool inPlace = change.what == std::string("save");
            if (folderMode == 0755 || !inPlace) {
                EXPECT_EQ(said, std::nullopt) << where;
            } else {
                ASSERT_TRUE(said) << where;
                EXPECT_TRUE(said->contains("ha anche altri nomi") && said->contains("che appartiene a questo utente")
                            && !said->contains("non ha creato"))
                    << where << ": " << said->toStdString();
                // The advice followed: a copy given the archive's name.
                ASSERT_TRUE(QFile::copy(ArchiveFile::path(), programFile("copia.zlv")));
                ASSERT_EQ(std::rename(QFile::encodeName(programFile("copia.zlv")).constData(),
                                      QFile::encodeName(ArchiveFile::path()).constData()),
                          0);
                said = change.run();
                EXPECT_EQ(said, std::nullopt) << where;
            }
            if (inPlace) {
                EXPECT_EQ(surnames(), (QStringList{"A", "NUOVO", "C"})) << where;
            }
            EXPECT_EQ(statesUnder(snapshot), before) << where;
        }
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
