// A second name planted at each name the program uses, leading to a note of
// the user's elsewhere (someone who may write the program folder and read
// the note can make one): whatever the program then does there, the note
// keeps its bytes and its rights, and a change refused says what is there
// and whose it is.
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"
#include "backup/backupoperation.h"
#include "password/passwordstore.h"
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/archivefiles.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

class PlantedLinksTest : public ArchiveFilesTest
{ };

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
                            "copie/Archivio.zlv"};
    // Each change as the program makes it, and what it said where it stopped.
    const struct {
        const char *what;
        std::function<std::optional<QString>()> run;
    } changes[] = {
        {"save",
         [] {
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
         }},
        {"setting",
         [] {
             writeSetting("Prove", "chiave", "valore");
             return std::optional<QString>();
         }},
        {"password",
         [] {
             const WriteOutcome written = writeStoredPassword(storedFormOf("nuova"));
             return written.failure() ? std::optional(describe(*written.failure())) : std::nullopt;
         }},
        {"backup",
         [] {
             const BackupOperation &op = BackupOperation::archiveBackup();
             ArchiveNotices told;
             const LockedCopy made =
                 op.copyUnderLock(op.inUsePath(), op.copyPathIn(ProgramFolder::file("copie")), &told);
             ArchiveFile::noticesTold(told);
             return made.lockProblem.isEmpty() ? std::nullopt : std::optional(made.lockProblem);
         }},
        {"restore",
         [] {
             const BackupOperation &op = BackupOperation::archiveRestore();
             ArchiveNotices told;
             const LockedCopy made =
                 op.copyUnderLock(ProgramFolder::file("ripristino/Archivio.zlv"), op.inUsePath(), &told);
             ArchiveFile::noticesTold(told);
             return made.lockProblem.isEmpty() ? std::nullopt : std::optional(made.lockProblem);
         }},
    };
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
            // Said of the link as what it is, whose it is, and never as a
            // save that was interrupted.
            if (said && said->contains(QDir::toNativeSeparators(programFile(name)) + ' ')) {
                EXPECT_TRUE(said->contains("ha anche altri nomi") && said->contains("che appartiene a questo utente"))
                    << where << ": " << said->toStdString();
            }
            if (said && name == "Archivio.zlv-journal") {
                EXPECT_FALSE(said->contains("salvataggio interrotto")) << where << ": " << said->toStdString();
            }
        }
}

} // namespace
