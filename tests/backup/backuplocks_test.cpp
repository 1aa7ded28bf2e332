// Backups and restores next to another instance of the program, and a
// restore that runs out of room: every file stays whole and the wizard says
// the operation failed.
#include "archive/model/archivefile.h"
#include "backup/backupoperation.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/profilefile.h"
#include "support/filesizelimit.h"
#include "support/iotrace.h"
#include "support/otheruser.h"
#include "support/people.h"
#include "support/testenv.h"
#include "support/tornsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace zp;

namespace {

// Another instance holds the file: the texts name it and ask to try again.
QString inUseText(const QString &shownName)
{
    return QStringLiteral("Il file ") + shownName
        + QStringLiteral(" è in uso da un'altra copia di Zelvano Pro: riprovare tra qualche istante.");
}

class BackupLocksTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("copie")));
        copies = dir.filePath(QStringLiteral("copie"));
    }

    void TearDown() override
    {
        FileLock::setWaitMs(wait_);
        ZpTest::TearDown();
    }

    QString copyPath(const QString &name) const { return copies + QLatin1Char('/') + name; }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Every file of the program folder and of the copies' folder, hidden
    // ones included (a temporary or lock file left behind shows here), with
    // its bytes.
    QMap<QString, QByteArray> allFiles() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &folder : {dir.path(), copies})
            for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                QFile f(folder + QLatin1Char('/') + name);
                files[folder + QLatin1Char('/') + name] = f.open(QIODevice::ReadOnly) ? f.readAll() : "?";
            }
        return files;
    }

    // Each restore, from a copy of its own, is refused before anything is
    // asked, saying "<lead><the file in use><reason>", and every file
    // stays as it was.
    struct Restore {
        const char *what;
        const BackupOperation &op;
        QString copy;
    };
    // The two restores, each from a copy of its own, written now.
    std::vector<Restore> restoresFromCopies()
    {
        writeFile(copyPath("Archivio.bkp"), QByteArray(5342, 'c'));
        writeFile(copyPath("ZelvanoPro.bck"), "[Post-It]\r\nAppunto=copia\r\n");
        return {{"archive restore", BackupOperation::archiveRestore(), copyPath("Archivio.bkp")},
                {"settings restore", BackupOperation::settingsRestore(), copyPath("ZelvanoPro.bck")}};
    }

    void expectEachRestoreRefused(const QString &lead, const QString &reason)
    {
        for (const auto &c : restoresFromCopies()) {
            const QMap<QString, QByteArray> before = allFiles();
            fake.messages.clear();
            EXPECT_FALSE(c.op.carryOut(c.copy)) << c.what;
            ASSERT_EQ(fake.messages.size(), 1) << c.what;
            EXPECT_EQ(fake.lastTitle(), c.op.failureTitle()) << c.what;
            EXPECT_EQ(fake.lastText(),
                      QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\n") + lead
                          + QDir::toNativeSeparators(c.op.inUsePath()) + reason)
                << c.what;
            EXPECT_EQ(allFiles(), before) << c.what;
        }
    }

    QString copies;
    const int wait_ = FileLock::waitMs();
};

struct Operation {
    const char *what;
    const BackupOperation &op;
    QString selection;   // the folder (backup) or the copy (restore)
    QString changed;     // the file a successful operation writes
    QByteArray expected; // ...and what it then holds
    QString reason;
};

} // namespace

TEST_F(BackupLocksTest, WhileAnotherInstanceChangesTheFileInUseEachOperationFailsAndChangesNothing)
{
    const QByteArray archive = QByteArray(5342, 'u') + QByteArray(5342, 'v');
    const QByteArray settings("[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n");
    const QByteArray archiveCopy(5342, 'c');
    const QByteArray settingsCopy("[Autocertificazioni]\r\nLuogo Stesura=Lecce\r\n");
    writeProgramFile(QStringLiteral("Archivio.zlv"), archive);
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), settings);

    const std::vector<Operation> operations = {
        {"archive backup", BackupOperation::archiveBackup(), copies, copyPath("Archivio.bkp"), archive,
         QStringLiteral("Impossibile effettuare il backup.\r\n\r\n")
             + inUseText(BackupOperation::archiveBackup().shownName)},
        {"settings backup", BackupOperation::settingsBackup(), copies, copyPath("ZelvanoPro.bck"), settings,
         QStringLiteral("Impossibile effettuare il backup.\r\n\r\n")
             + inUseText(BackupOperation::settingsBackup().shownName)},
        {"archive restore", BackupOperation::archiveRestore(), copyPath("Archivio.bkp"), programFile("Archivio.zlv"),
         archiveCopy,
         QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\n")
             + inUseText(BackupOperation::archiveRestore().shownName)},
        {"settings restore", BackupOperation::settingsRestore(), copyPath("ZelvanoPro.bck"),
         programFile("ZelvanoPro.ini"), settingsCopy,
         QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\n")
             + inUseText(BackupOperation::settingsRestore().shownName)},
    };
    for (const Operation &o : operations) {
        // Older copies in the folder: the backups ask before replacing them,
        // the restores read them.
        writeFile(copyPath("Archivio.bkp"), archiveCopy);
        writeFile(copyPath("ZelvanoPro.bck"), settingsCopy);
        const QMap<QString, QByteArray> before = allFiles();

        FileLock::setWaitMs(50);
        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        bool done = true;
        {
            const FileLock other(o.op.inUsePath());
            ASSERT_TRUE(other.isLocked()) << o.what;
            done = o.op.carryOut(o.selection);
        }
        EXPECT_FALSE(done) << o.what;
        ASSERT_EQ(fake.messages.size(), 2) << o.what; // the question, then the failure
        EXPECT_EQ(fake.messages[1].title, o.op.failureTitle()) << o.what;
        EXPECT_EQ(fake.messages[1].text, o.reason) << o.what;
        EXPECT_EQ(fake.messages[1].icon, MsgIcon::Exclamation) << o.what;
        EXPECT_EQ(allFiles(), before) << o.what;

        // Its turn come, the same operation goes through.
        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        EXPECT_TRUE(o.op.carryOut(o.selection)) << o.what;
        EXPECT_EQ(fake.lastTitle(), o.op.successTitle) << o.what;
        QFile changed(o.changed);
        ASSERT_TRUE(changed.open(QIODevice::ReadOnly)) << o.what;
        EXPECT_EQ(changed.readAll(), o.expected) << o.what;

        writeProgramFile(QStringLiteral("Archivio.zlv"), archive);
        writeProgramFile(QStringLiteral("ZelvanoPro.ini"), settings);
    }
}

// An I/O error while the copy is written is said as that, not as a lack of
// space; the file in use stays whole.
// The disk fails a backup or a restore: an I/O error, a full disk, a disk
// mounted read-only. The message names the file being written, the folder
// that needs room, and the disk's own reason; every file stays whole.
TEST_F(BackupLocksTest, CopyTheDiskFailsSaysWhyNamingTheFileAndLeavesEveryFileWhole)
{
    const QByteArray archive(5342, 'u');
    const QByteArray settings("[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n");
    writeProgramFile(QStringLiteral("Archivio.zlv"), archive);
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), settings);
    std::vector<Restore> ops = restoresFromCopies();
    ops.push_back({"archive backup", BackupOperation::archiveBackup(), copies});
    ops.push_back({"settings backup", BackupOperation::settingsBackup(), copies});
    const struct {
        const char *what;
        io::Call at;
        int error;
        QString reason; // after "Il file <written>"
    } faults[] = {
        {"I/O error", io::Call::Write, EIO,
         " non può essere scritto: il disco ha segnalato un errore di scrittura. Riprovare."},
        {"full disk", io::Call::Write, ENOSPC,
         " non può essere scritto: non c'è spazio sufficiente sul disco. Liberare spazio sul disco della cartella "},
        {"read-only disk", io::Call::MakeTemporary, EROFS,
         " non può essere modificato: il disco è protetto dalla scrittura. Accertarsi che "},
    };
    for (const auto &c : ops) {
        const bool backup = QByteArray(c.what).endsWith("backup");
        const QString written = backup ? c.op.copyPathIn(c.copy) : c.op.inUsePath();
        auto run = [&] {
            fake.messages.clear();
            fake.answers << MsgAnswer::Yes;
            return c.op.carryOut(c.copy);
        };
        io::startTrace();
        ASSERT_TRUE(run()) << c.what;
        io::stopTrace();
        const std::vector<io::Traced> calls = io::trace();
        for (const auto &f : faults) {
            const std::string where = std::string(c.what) + ", " + f.what;
            writeProgramFile(QStringLiteral("Archivio.zlv"), archive);
            writeProgramFile(QStringLiteral("ZelvanoPro.ini"), settings);
            const QMap<QString, QByteArray> before = allFiles();
            int n = 0;
            for (int i = 0; i < int(calls.size()); ++i)
                if (calls[i].call == f.at)
                    n = i + 1;
            ASSERT_GT(n, 0) << where;
            io::armFault(n, io::Fault::Error, f.error);
            EXPECT_FALSE(run()) << where;
            EXPECT_TRUE(io::faultHit()) << where;
            io::disarm();
            const QString said = fake.lastText();
            const QString lead = (backup ? QStringLiteral("Impossibile effettuare il backup.\r\n\r\n")
                                         : QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\n"))
                + "Il file " + QDir::toNativeSeparators(written) + f.reason;
            EXPECT_TRUE(said.startsWith(lead)) << where << ": " << said.toStdString();
            if (f.error == ENOSPC) {
                EXPECT_EQ(said, lead + QDir::toNativeSeparators(QFileInfo(written).absolutePath()) + " e riprovare.")
                    << where;
            }
            EXPECT_EQ(allFiles(), before) << where;
        }
    }
}

// A lock the system refuses (an I/O error) is said as such, never as
// another copy of the program at work; nothing is copied.
TEST_F(BackupLocksTest, LockTheSystemRefusesIsSaidWithItsReason)
{
    writeProgramFile(QStringLiteral("Archivio.zlv"), QByteArray(5342, 'u'));
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=v\r\n");
    writeFile(copyPath("Archivio.bkp"), QByteArray(5342, 'c'));
    writeFile(copyPath("ZelvanoPro.bck"), "[A]\r\nK=copia\r\n");
    const struct {
        const BackupOperation &op;
        QString selection;
        QString headline;
    } cases[] = {
        {BackupOperation::archiveBackup(), copies, QStringLiteral("Impossibile effettuare il backup.")},
        {BackupOperation::settingsBackup(), copies, QStringLiteral("Impossibile effettuare il backup.")},
        {BackupOperation::archiveRestore(), copyPath("Archivio.bkp"),
         QStringLiteral("Impossibile effettuare il ripristino.")},
        {BackupOperation::settingsRestore(), copyPath("ZelvanoPro.bck"),
         QStringLiteral("Impossibile effettuare il ripristino.")},
    };
    // The lock files opened stay, unlocked, for the next change.
    auto files = [&] {
        QMap<QString, QByteArray> all = allFiles();
        for (const QString &f : {ArchiveFile::path(), settingsPath()})
            all.remove(FileLock::lockPathOf(f));
        return all;
    };
    for (const auto &c : cases) {
        const QMap<QString, QByteArray> before = files();
        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        io::failLocks(EIO);
        EXPECT_FALSE(c.op.carryOut(c.selection)) << c.op.windowName.toStdString();
        io::disarm();
        EXPECT_EQ(fake.lastText(),
                  c.headline + QStringLiteral("\r\n\r\nIl file di blocco ")
                      + QDir::toNativeSeparators(FileLock::lockPathOf(c.op.inUsePath()))
                      + QStringLiteral(" non può essere bloccato: il disco ha segnalato un errore "
                                       "di lettura o scrittura."))
            << c.op.windowName.toStdString();
        EXPECT_EQ(files(), before) << c.op.windowName.toStdString();
    }
}

TEST_F(BackupLocksTest, RestoreThatDoesNotFitLeavesTheFileInUseWholeAndSaysSo)
{
    const QByteArray archive(5342, 'u');
    const QByteArray settings("[Autocertificazioni]\r\nLuogo Stesura=Roma\r\n");
    const QByteArray archiveCopy = QByteArray(5342, 'a') + QByteArray(5342, 'b') + QByteArray(5342, 'c');
    const QByteArray settingsCopy = "[Post-It]\r\nAppunto=" + QByteArray(4000, 'x') + "\r\n";
    writeFile(copyPath("Archivio.bkp"), archiveCopy);
    writeFile(copyPath("ZelvanoPro.bck"), settingsCopy);

    struct Case {
        const char *what;
        const BackupOperation &op;
        QString copy;
        QByteArray copyBytes;
    };
    const std::vector<Case> cases = {
        {"archive", BackupOperation::archiveRestore(), copyPath("Archivio.bkp"), archiveCopy},
        {"settings", BackupOperation::settingsRestore(), copyPath("ZelvanoPro.bck"), settingsCopy},
    };
    for (const Case &c : cases) {
        writeProgramFile(QStringLiteral("Archivio.zlv"), archive);
        writeProgramFile(QStringLiteral("ZelvanoPro.ini"), settings);
        const QMap<QString, QByteArray> before = allFiles();

        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        bool done = true;
        {
            // Room for the old files, not for the copy.
            FileSizeLimit limit(rlim_t(c.copyBytes.size() / 2));
            ASSERT_TRUE(limit.active());
            done = c.op.carryOut(c.copy);
        }
        EXPECT_FALSE(done) << c.what;
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Ripristino fallito")) << c.what;
        EXPECT_EQ(fake.lastText(),
                  QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\nIl file ")
                      + QDir::toNativeSeparators(c.op.inUsePath()) + " non può essere scritto: " + reasonOf(EFBIG)
                      + ". Riprovare.")
            << c.what;
        EXPECT_EQ(allFiles(), before) << c.what;

        // With room again the restore is whole.
        fake.answers << MsgAnswer::Yes;
        EXPECT_TRUE(c.op.carryOut(c.copy)) << c.what;
        EXPECT_EQ(readProgramFile(QFileInfo(c.op.inUsePath()).fileName()), c.copyBytes) << c.what;
    }
}

TEST_F(BackupLocksTest, RestoresWhileOtherInstancesWriteAreNeverUndoneByThem)
{
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[Prove]\r\n");
    writeProgramFile(QStringLiteral("Archivio.zlv"), person(QStringLiteral("S")).bytes());

    // Other instances saving settings, saving people and deleting the first
    // record, all the time the restores run.
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &job :
         {QStringList{"setting", "A", "600"}, QStringList{"append", "A", "600"}, QStringList{"delete-first", "600"}}) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QStringLiteral(ZP_FILEWORKER), QStringList{dir.path()} + job);
        ASSERT_TRUE(p->waitForStarted());
        workers.push_back(std::move(p));
    }
    writeProgramFile(QStringLiteral("go"), {});
    // Each restore brings copies of its own. A little after it, the files
    // hold that copy plus only what the others saved since: a change that
    // began before the restore never puts the older file back on finishing.
    auto letOthersFinish = [] { QThread::msleep(15); };
    for (int i = 0; i < 60; ++i) {
        const QString tag = QStringLiteral("R%1-").arg(i);
        QByteArray records;
        for (int j = 0; j < 30; ++j)
            records += person(tag + QString::number(j)).bytes();
        writeFile(copyPath("Archivio.bkp"), records);
        writeFile(copyPath("ZelvanoPro.bck"), "[Ripristino]\r\nNumero=" + QByteArray::number(i) + "\r\n");

        fake.answers << MsgAnswer::Yes;
        ASSERT_TRUE(BackupOperation::archiveRestore().carryOut(copyPath("Archivio.bkp")))
            << fake.lastText().toStdString();
        letOthersFinish();
        {
            const FileLock turn(ArchiveFile::path());
            ArchiveFile archive;
            ASSERT_TRUE(archive.open());
            archive.forEach([&](int k, const ArchiveRecord &r) {
                const QString s = r.field(ArchiveField::Surname);
                EXPECT_TRUE(s.startsWith(tag) || s.startsWith(QLatin1Char('A')))
                    << "restore " << i << " record " << k << ": " << s.toStdString();
                return true;
            });
        }
        fake.answers << MsgAnswer::Yes;
        ASSERT_TRUE(BackupOperation::settingsRestore().carryOut(copyPath("ZelvanoPro.bck")))
            << fake.lastText().toStdString();
        letOthersFinish();
        EXPECT_EQ(readSetting(QStringLiteral("Ripristino"), QStringLiteral("Numero")), QString::number(i))
            << "restore " << i;
    }
    for (auto &p : workers)
        ASSERT_TRUE(p->waitForFinished(120000));
    // Saving settings and people never failed for want of a turn.
    EXPECT_EQ(workers[0]->exitCode(), 0);
    EXPECT_EQ(workers[1]->exitCode(), 0);
}

// A restore keeps the rights of the file it replaces, and makes a missing
// one open to the users of the folder (its owner alone, or every user);
// once the copy has taken the file's place it is reported made, even when
// the folder's sync then failed.
TEST_F(BackupLocksTest, RestoreKeepsTheRightsOfTheFileAndIsReportedOnceInPlace)
{
    const mode_t oldMask = ::umask(077);
    const QByteArray copy(5342, 'c');
    writeFile(copyPath("Archivio.bkp"), copy);
    const BackupOperation &restore = BackupOperation::archiveRestore();

    for (const auto &[folder, made] : {std::pair{0700u, 0600u}, std::pair{01777u, 0666u}}) {
        QFile::remove(programFile(QStringLiteral("Archivio.zlv")));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), folder), 0);
        ASSERT_TRUE(restore.carryOut(copyPath("Archivio.bkp")));
        EXPECT_EQ(modeOf(programFile(QStringLiteral("Archivio.zlv"))), made) << "none was there, folder " << folder;
    }
    ASSERT_EQ(::chmod(QFile::encodeName(programFile(QStringLiteral("Archivio.zlv"))).constData(), 0664), 0);
    fake.answers << MsgAnswer::Yes;
    ASSERT_TRUE(restore.carryOut(copyPath("Archivio.bkp")));
    EXPECT_EQ(modeOf(programFile(QStringLiteral("Archivio.zlv"))), 0664u) << "replaced";
    ::umask(oldMask);

    // Where the last sync (the folder's) of a restore falls.
    io::startTrace();
    fake.answers << MsgAnswer::Yes;
    ASSERT_TRUE(restore.carryOut(copyPath("Archivio.bkp")));
    io::stopTrace();
    int lastSync = lastTracedCall(io::Call::Fsync);
    ASSERT_GT(lastSync, 0);
    writeProgramFile(QStringLiteral("Archivio.zlv"), QByteArray(5342, 'u'));
    fake.messages.clear();
    fake.answers << MsgAnswer::Yes;
    io::armFault(lastSync, io::Fault::Error, EIO);
    EXPECT_TRUE(restore.carryOut(copyPath("Archivio.bkp")));
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(readProgramFile(QStringLiteral("Archivio.zlv")), copy);
    EXPECT_EQ(fake.lastTitle(), restore.successTitle);
    EXPECT_EQ(fake.lastText(),
              restore.success
                  + QStringLiteral("\r\n\r\nAttenzione: il sistema non ha confermato che la modifica "
                                   "sia già registrata sul disco. In caso di interruzione di "
                                   "corrente potrebbe andare perduta."));
}

// Something in place of the archive's journal stops a backup or restore of
// the archive with a message that names it.
TEST_F(BackupLocksTest, JournalInTheWayOfAnArchiveBackupIsNamed)
{
    writeProgramFile(QStringLiteral("Archivio.zlv"), QByteArray(5342, 'u'));
    const QString journal = ArchiveFile::journalPath();
    ASSERT_TRUE(QDir().mkdir(journal));
    EXPECT_FALSE(BackupOperation::archiveBackup().carryOut(copies));
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Backup fallito"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Impossibile effettuare il backup.\r\n\r\nAl posto del file di recupero ")
                  + QDir::toNativeSeparators(journal)
                  + QStringLiteral(" c'è una cartella: eliminarla o rinominarla e riprovare."));
    EXPECT_FALSE(QFile::exists(copyPath("Archivio.bkp")));
}

// A save torn over record 2, its journal beside an archive that may not be
// the file it was written for: the recovery before a backup or a restore
// keeps what record 2 holds aside and puts B back. That is told before the
// copy is made, its journal still there; then the copy is made.
TEST_F(BackupLocksTest, RecordKeptAsideBeforeACopyIsToldFirst)
{
    const qsizetype L = kArchiveRecordLength;
    // Each half of the torn record holds bytes of one save only.
    const QByteArray b = person(QStringLiteral("B")).bytes();
    const QByteArray nuovo =
        record({{ArchiveField::Surname, QStringLiteral("NUOVO")}, {ArchiveField::AttachedFile, QStringLiteral("/x")}})
            .bytes();
    const QByteArray torn = nuovo.left(L / 2) + b.mid(L / 2);
    ASSERT_TRUE(torn != b && torn != nuovo);
    const QByteArray whole = person(QStringLiteral("A")).bytes() + b + person(QStringLiteral("C")).bytes();
    // Written for another file (device and inode 0).
    const QByteArray journal = journalBytes({.current = true, .k = 2, .length = 3 * L, .old = b, .replacement = nuovo});
    const QString kept = ArchiveFile::path() + QStringLiteral(".record-2.sostituito");
    const QByteArray restored = person(QStringLiteral("X")).bytes();
    writeFile(copyPath("ripristino.bkp"), restored);
    const struct {
        const char *what;
        const BackupOperation &op;
        QString selection;
        QString changed;     // the file the copy makes
        QByteArray expected; // ...and what it holds
    } cases[] = {
        {"backup", BackupOperation::archiveBackup(), copies, copyPath("Archivio.bkp"), whole},
        {"restore", BackupOperation::archiveRestore(), copyPath("ripristino.bkp"), ArchiveFile::path(), restored},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(kept);
        writeProgramFile(QStringLiteral("Archivio.zlv"), whole.left(L) + torn + whole.mid(2 * L));
        writeProgramFile(QStringLiteral("Archivio.zlv-journal"), journal);
        fake.messages.clear();
        bool unchangedAtTheNotice = false;
        fake.onMessage = [&](const RecordedMessage &m) {
            if (m.title == QStringLiteral("Zelvano Pro - File di recupero applicato"))
                unchangedAtTheNotice = QFile::exists(ArchiveFile::journalPath()) && readFile(c.changed) != c.expected;
        };
        EXPECT_TRUE(c.op.carryOut(c.selection));
        fake.onMessage = nullptr;
        EXPECT_TRUE(unchangedAtTheNotice);
        EXPECT_EQ(fake.messages.constLast().title, c.op.successTitle);
        EXPECT_EQ(readFile(c.changed), c.expected);
        EXPECT_EQ(readFile(kept), torn);
        EXPECT_FALSE(QFile::exists(ArchiveFile::journalPath()));
    }
}

// A save torn by a power cut left its journal, which the disk cannot read
// now, or whose rights it cannot read: the backup and the restore make the
// same recovery as the archive, keep the journal and the torn archive as
// they are and say why; with the disk well again the backup copies the
// archive the journal put right.
TEST_F(BackupLocksTest, JournalTheDiskCannotReadStopsTheArchiveCopiesAndStays)
{
    const QByteArray before = person(QStringLiteral("A")).bytes() + person(QStringLiteral("B")).bytes();
    tearSaveOfRecord2([&] { writeProgramFile(QStringLiteral("Archivio.zlv"), before); });
    const QByteArray torn = readProgramFile(QStringLiteral("Archivio.zlv"));
    ASSERT_NE(torn, before);
    const QString journal = ArchiveFile::journalPath();
    const QByteArray journalBytes = readProgramFile(QStringLiteral("Archivio.zlv-journal"));
    // Its rights that cannot be read stop the copies alike: they decide
    // whether it may be applied, and say nothing of it unread.
    const QString rights = QStringLiteral(" Non è stato possibile leggerne i permessi, che decidono se il file di "
                                          "recupero può essere applicato.");
    // The record it names, once it could be read.
    const struct {
        const char *what;
        void (*fail)();
        QString ofRights;
        QString record;
    } faults[] = {
        {"its read",
         [] { io::failReads(EIO, [](const QByteArray &path) { return path.endsWith("-journal"); }); },
         {},
         "un record dell'archivio"},
        {"its rights",
         [] { io::failAccessLists(EIO, [](const QByteArray &path) { return path.endsWith("-journal"); }); }, rights,
         "il record 2 dell'archivio"},
    };
    const QString unread = QStringLiteral("Il file di recupero ") + QDir::toNativeSeparators(journal)
        + " non può essere letto: il disco ha segnalato un errore di lettura.";
    const auto kept = [&](const QString &record) {
        return " Un salvataggio interrotto ha lasciato il file di recupero " + QDir::toNativeSeparators(journal)
            + ", che è stato conservato: finché non può essere applicato, " + record
            + " potrebbe restare modificato in parte e l'archivio si può consultare ma non modificare. Riprovare "
              "più tardi; se il problema persiste, verificare il disco.";
    };
    writeFile(copyPath("Archivio.bkp"), QByteArray(5342, 'c'));
    const struct {
        const char *what;
        const BackupOperation &op;
        QString selection;
        QString lead;
    } cases[] = {
        {"backup", BackupOperation::archiveBackup(), copies, QStringLiteral("Impossibile effettuare il backup.")},
        {"restore", BackupOperation::archiveRestore(), copyPath("Archivio.bkp"),
         QStringLiteral("Impossibile effettuare il ripristino.")},
    };
    for (const auto &f : faults)
        for (const auto &c : cases) {
            const QMap<QString, QByteArray> files = allFiles();
            fake.messages.clear();
            fake.answers << MsgAnswer::Yes;
            f.fail();
            EXPECT_FALSE(c.op.carryOut(c.selection)) << c.what << ", " << f.what;
            io::disarm();
            EXPECT_EQ(fake.lastText(), c.lead + "\r\n\r\n" + unread + f.ofRights + kept(f.record))
                << c.what << ", " << f.what;
            EXPECT_EQ(allFiles(), files) << c.what << ", " << f.what;
        }
    EXPECT_EQ(readProgramFile(QStringLiteral("Archivio.zlv-journal")), journalBytes);
    EXPECT_EQ(readProgramFile(QStringLiteral("Archivio.zlv")), torn);
    fake.answers << MsgAnswer::Yes;
    EXPECT_TRUE(BackupOperation::archiveBackup().carryOut(copies));
    QFile copy(copyPath("Archivio.bkp"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    const QByteArray copied = copy.readAll();
    EXPECT_EQ(copied, before);
    EXPECT_FALSE(QFile::exists(journal));
}

// A link planted in place of the file in use: the backup does not copy what
// it points at, the restore does not write over it or the link, and both
// name the file.
TEST_F(BackupLocksTest, LinkInPlaceOfTheFileInUseIsNamedAndNeitherCopiedNorReplaced)
{
    const QString secret = dir.filePath(QStringLiteral("segreto.txt"));
    writeFile(secret, "segreto");
    writeFile(copyPath("Archivio.bkp"), QByteArray(5342, 'c'));
    writeFile(copyPath("ZelvanoPro.bck"), "[Post-It]\r\nAppunto=copia\r\n");
    ASSERT_TRUE(QFile::link(secret, programFile(QStringLiteral("Archivio.zlv"))));
    ASSERT_TRUE(QFile::link(secret, programFile(QStringLiteral("ZelvanoPro.ini"))));
    const struct {
        const char *what;
        const BackupOperation &op;
        QString selection;
        QString headline;
    } cases[] = {
        {"archive backup", BackupOperation::archiveBackup(), copies,
         QStringLiteral("Impossibile effettuare il backup.")},
        {"settings backup", BackupOperation::settingsBackup(), copies,
         QStringLiteral("Impossibile effettuare il backup.")},
        {"archive restore", BackupOperation::archiveRestore(), copyPath("Archivio.bkp"),
         QStringLiteral("Impossibile effettuare il ripristino.")},
        {"settings restore", BackupOperation::settingsRestore(), copyPath("ZelvanoPro.bck"),
         QStringLiteral("Impossibile effettuare il ripristino.")},
    };
    for (const auto &c : cases) {
        const QMap<QString, QByteArray> before = allFiles();
        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        EXPECT_FALSE(c.op.carryOut(c.selection)) << c.what;
        EXPECT_EQ(fake.lastTitle(), c.op.failureTitle()) << c.what;
        EXPECT_EQ(fake.lastText(),
                  c.headline + QStringLiteral("\r\n\r\nIl file ") + QDir::toNativeSeparators(c.op.inUsePath())
                      + QStringLiteral(" è un collegamento, non un file: eliminarlo e riprovare."))
            << c.what;
        EXPECT_EQ(allFiles(), before) << c.what;
        EXPECT_TRUE(QFileInfo(c.op.inUsePath()).isSymLink()) << c.what;
    }
}

// A folder planted in place of the file in use: the restore writes nothing
// and says which name the folder took and what to do.
TEST_F(BackupLocksTest, FolderInPlaceOfTheFileInUseIsNamedByTheRestore)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archivio.zlv")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ZelvanoPro.ini")));
    expectEachRestoreRefused(QStringLiteral("Al posto del file "),
                             QStringLiteral(" c'è una cartella: eliminarla o rinominarla e riprovare."));
    EXPECT_TRUE(QFileInfo(programFile(QStringLiteral("Archivio.zlv"))).isDir());
    EXPECT_TRUE(QFileInfo(programFile(QStringLiteral("ZelvanoPro.ini"))).isDir());
}

// Root's restore onto another user's file marked read-only: the mark stops
// root too, and the message names the file, its owner and the mark, for the
// settings as for the archive; nothing is asked or changed.
TEST_F(BackupLocksTest, RestoreOntoAnotherUsersReadOnlyFileNamesItsOwnerAndTheMark)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the files away";
    writeProgramFile(QStringLiteral("Archivio.zlv"), QByteArray(5342, 'u'));
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[Post-It]\r\nAppunto=vecchio\r\n");
    for (const char *file : {"Archivio.zlv", "ZelvanoPro.ini"}) {
        const QByteArray name = QFile::encodeName(programFile(QLatin1String(file)));
        ASSERT_EQ(::chown(name.constData(), AsOtherUser::uid(), AsOtherUser::gid()), 0);
        ASSERT_EQ(::chmod(name.constData(), 0444), 0);
    }
    expectEachRestoreRefused(QStringLiteral("Il file "),
                             QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il "
                                            "contrassegno vale per ogni utente. Chiedere all'utente nobody, a cui "
                                            "appartiene, di togliere il contrassegno di sola lettura, ridando la "
                                            "scrittura a sé soltanto, e riprovare."));
    EXPECT_EQ(ownerOf(programFile(QStringLiteral("Archivio.zlv"))), AsOtherUser::uid());
    EXPECT_EQ(ownerOf(programFile(QStringLiteral("ZelvanoPro.ini"))), AsOtherUser::uid());
}

// Another user's copy of the program holds the file in use past the wait:
// the wizard says whose copy it is.
TEST_F(BackupLocksTest, FileHeldByAnotherUsersCopyIsSaidWithWhoseItIs)
{
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[Post-It]\r\nAppunto=vecchio\r\n");
    writeFile(copyPath("ZelvanoPro.bck"), "[Post-It]\r\nAppunto=copia\r\n");
    const BackupOperation &restore = BackupOperation::settingsRestore();
    FileLock::setWaitMs(50);
    const OtherUsersLock other(FileLock::lockPathOf(restore.inUsePath()));
    if (!other.held())
        GTEST_SKIP() << "needs root to start a process as another user";
    const QMap<QString, QByteArray> before = allFiles();
    fake.answers << MsgAnswer::Yes;
    EXPECT_FALSE(restore.carryOut(copyPath("ZelvanoPro.bck")));
    EXPECT_EQ(fake.lastTitle(), restore.failureTitle());
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\nIl file ZelvanoPro.ini è in "
                             "uso da un'altra copia di Zelvano Pro, avviata dall'utente nobody: "
                             "riprovare tra qualche istante."));
    EXPECT_EQ(allFiles(), before);
}

// A copy this user cannot read is refused before the last warning, saying
// why: its folder, that this user may not enter (the file may well be
// there), with whose folder it is; or the file itself, with its owner.
TEST_F(BackupLocksTest, RestoreFromACopyThisUserCannotReadIsRefusedBeforeAnyQuestion)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to be another user";
    const QString closed = copyPath(QStringLiteral("chiusa"));
    ASSERT_TRUE(QDir(copies).mkdir(QStringLiteral("chiusa")));
    ASSERT_EQ(::chmod(QFile::encodeName(closed).constData(), 0700), 0);
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    ASSERT_TRUE(AsOtherUser::openFolder(copies));
    writeProgramFile(QStringLiteral("Archivio.zlv"), QByteArray(5342, 'u'));
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[Post-It]\r\nAppunto=in uso\r\n");
    // The archive, root's and not writable by this user, asks its own grant
    // with the copy's: the restore is judged whole.
    const QString archiveToo = QStringLiteral(" Il file ")
        + QDir::toNativeSeparators(dir.filePath(QStringLiteral("Archivio.zlv")))
        + QStringLiteral(" non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. "
                         "Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                         "modifica a questo utente e riprovare.");
    const struct {
        const char *what;
        QString copy;
        mode_t mode;
        QString reason; // after "Il file <copy>"
    } cases[] = {
        {"in a folder this user may not enter", closed + QStringLiteral("/Archivio.bkp"), 0644,
         QStringLiteral(" non può essere letto: la cartella ") + QDir::toNativeSeparators(closed)
             + QStringLiteral(", che appartiene all'utente root, non consente a questo utente di accedervi.")
             + archiveToo},
        {"root's own, not readable", copyPath(QStringLiteral("privata.bkp")), 0600,
         QStringLiteral(" non può essere letto: appartiene all'utente root, che non ne consente la lettura. Chiedere "
                        "all'amministratore del sistema (l'utente root) di consentirne la lettura a questo utente e "
                        "riprovare.")
             + archiveToo},
    };
    for (const auto &c : cases) {
        writeFile(c.copy, QByteArray(5342, 'c'));
        ASSERT_EQ(::chmod(QFile::encodeName(c.copy).constData(), c.mode), 0);
        const QMap<QString, QByteArray> before = allFiles();
        fake.messages.clear();
        fake.answers << MsgAnswer::Yes;
        bool done = true;
        {
            AsOtherUser other;
            ASSERT_TRUE(other.active());
            done = BackupOperation::archiveRestore().carryOut(c.copy);
        }
        EXPECT_FALSE(done) << c.what;
        ASSERT_EQ(fake.messages.size(), 1) << c.what << ": asked first";
        EXPECT_EQ(fake.lastText(),
                  QStringLiteral("Impossibile effettuare il ripristino.\r\n\r\nIl file ")
                      + QDir::toNativeSeparators(c.copy) + c.reason)
            << c.what << ": " << fake.lastText().toStdString();
        EXPECT_EQ(allFiles(), before) << c.what;
        fake.answers.clear();
    }
}

// What stands at the name of the file a restore replaces, when it is no
// file, is named in the summary as what it is, never as the file in use.
TEST_F(BackupLocksTest, RestoreSummaryNamesWhatStandsInPlaceOfTheFileInUse)
{
    const BackupOperation &op = BackupOperation::archiveRestore();
    writeFile(copyPath("Archivio.bkp"), QByteArray(kArchiveRecordLength, ' '));
    const QString to = " con la copia di sicurezza (dimensione: 5342 byte; totale record: 1) presente nel seguente "
                       "percorso:";
    const struct {
        const char *what;
        std::function<bool()> plant;
        QString there;
    } cases[] = {
        {"folder", [] { return QDir().mkdir(ArchiveFile::path()); }, "una cartella"},
        {"dangling link", [this] { return QFile::link(dir.filePath("manca"), ArchiveFile::path()); },
         "un collegamento"},
        {"pipe", [] { return ::mkfifo(QFile::encodeName(ArchiveFile::path()).constData(), 0600) == 0; },
         "un file speciale (una pipe o un dispositivo)"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(c.plant()) << c.what;
        EXPECT_EQ(op.restoreSummary(copyPath("Archivio.bkp")),
                  "Si è scelto di ripristinare il file Archivio.zlv, al cui posto ora c'è " + c.there + "," + to)
            << c.what;
        QFileInfo(ArchiveFile::path()).isDir() && !QFileInfo(ArchiveFile::path()).isSymLink()
            ? QDir(ArchiveFile::path()).removeRecursively()
            : QFile::remove(ArchiveFile::path());
    }
    // A file whose length cannot be read is still the file in use.
    writeProgramFile("Archivio.zlv", QByteArray(kArchiveRecordLength, ' '));
    io::failStats(EIO, [](const QByteArray &path) { return path.endsWith("/Archivio.zlv"); });
    EXPECT_EQ(op.restoreSummary(copyPath("Archivio.bkp")), op.restoreSummaryWithoutSizes());
    io::disarm();
}
