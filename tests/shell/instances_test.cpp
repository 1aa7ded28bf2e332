// Several instances of the program writing the settings file and the
// password store: no key lost, and a write that cannot get its turn fails
// without touching the file.
#include "archive/model/archiverecord.h"
#include "password/passwordstore.h"
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/profilefile.h"
#include "shell/passwordchange.h"
#include "support/child.h"
#include "support/defaultstore.h"
#include "support/otheruser.h"
#include "support/testenv.h"
#include "support/workers.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

// Whether a user with no rights of its own may run `path`: the file and every
// folder above it open to others.
bool othersCanRun(const QString &path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    for (;;) {
        struct stat st { };
        if (::stat(QFile::encodeName(p).constData(), &st) != 0 || !(st.st_mode & S_IXOTH))
            return false;
        if (p == QLatin1String("/"))
            return true;
        p = QFileInfo(p).path();
    }
}

} // namespace

class InstancesTest : public ZpTest
{
protected:
    void TearDown() override
    {
        io::disarm();
        FileLock::setWaitMs(wait_);
        ZpTest::TearDown();
    }
    const int wait_ = FileLock::waitMs();

    // A setting written, and what its box said stood in the way (after the
    // headline; empty when no box came): every problem is said afresh.
    QString settingRefused(const QString &key, const QString &value)
    {
        forgetToldSettingsProblems();
        fake.messages.clear();
        if (writeSetting(QStringLiteral("Prove"), key, value))
            return QString();
        return fake.lastText().section(QStringLiteral("\r\n\r\n"), 1);
    }
};

TEST_F(InstancesTest, TwoInstancesWritingSettingsLoseNoKey)
{
    writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Roma"));
    const auto codes = runWorkersTogether({{"setting", "A", "150"}, {"setting", "B", "150"}});
    EXPECT_EQ(codes, (std::vector<int>{0, 0}));
    for (const char *prefix : {"A", "B"})
        for (int i = 0; i < 150; ++i) {
            const QString key = QLatin1String(prefix) + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
            ASSERT_EQ(readSetting(QStringLiteral("Prove"), key), key);
        }
    EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
              QStringLiteral("Roma"));
}

TEST_F(InstancesTest, SettingsWriteWhileAnotherInstanceWritesFailsAndChangesNothing)
{
    writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("/a.pdf"));
    const QByteArray before = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
    FileLock::setWaitMs(50);
    const FileLock other(settingsPath());
    ASSERT_TRUE(other.isLocked());
    EXPECT_FALSE(writeSetting(QStringLiteral("Nascita"), QStringLiteral("Allegato"), QStringLiteral("/b.pdf")));
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before);
}

TEST_F(InstancesTest, PasswordChangeWhileAnotherInstanceWritesTheStoreShowsItsFailure)
{
    installDefaultStore();
    const QByteArray before = readProgramFile(QStringLiteral("unins000.dll"));
    auto *w = qobject_cast<PasswordChangeWindow *>(WindowRegistry::show(windowname::passwordChange()));
    ASSERT_TRUE(w);
    child<QLineEdit>(w, "txtOldPW")->setText(QString::fromLatin1(kDefaultPassword));
    child<QLineEdit>(w, "txtNewPW")->setText(QStringLiteral("nuovapassword"));
    child<QLineEdit>(w, "txtConfirmNew")->setText(QStringLiteral("nuovapassword"));
    FileLock::setWaitMs(50);
    {
        const FileLock other(passwordStorePath());
        ASSERT_TRUE(other.isLocked());
        QTest::mouseClick(child(w, "cmdOK"), Qt::LeftButton);
    }
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Aggiornamento non riuscito"));
    EXPECT_EQ(readProgramFile(QStringLiteral("unins000.dll")), before);
}

// A lock file is open to the users of its folder whatever the umask, as
// every new file: made so, or, one of this user's left narrower, widened to
// it (never narrowed).
TEST_F(InstancesTest, LockFileIsOpenToTheUsersOfItsFolderWhateverTheUmask)
{
    const mode_t old = ::umask(077);
    const QByteArray lockName = QFile::encodeName(FileLock::lockPathOf(settingsPath()));
    const struct {
        mode_t folder;
        mode_t left; // a lock file of this user's there before, 0 for none
        mode_t held;
    } cases[] = {
        {0700, 0, 0600},
        {01777, 0, 0666},
        {01777, 0600, 0666},
        {0700, 0644, 0644},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        if (c.left) {
            writeProgramFile(QStringLiteral("ZelvanoPro.ini.lock"), {});
            ASSERT_EQ(::chmod(lockName.constData(), c.left), 0);
        }
        const FileLock lock(settingsPath());
        ASSERT_TRUE(lock.isLocked());
        struct stat st { };
        ASSERT_EQ(::stat(lockName.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.held) << "folder " << c.folder << ", left " << c.left;
    }
    ::umask(old);
}

// A lock file that cannot be used keeps every change out, with a message of
// its own that names it; none of them is the "in use" of a busy lock.
TEST_F(InstancesTest, LockFileInTheWayStopsTheChangeAndIsNamed)
{
    writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("vecchio"));
    const QString lock = FileLock::lockPathOf(settingsPath());
    // Given away where this test may give it.
    const uid_t otherUser = ::geteuid() == 0 ? AsOtherUser::uid() : ::geteuid();
    const struct {
        const char *what;
        std::function<void()> plant;
        QString reason;
    } cases[] = {
        {"another user's file",
         [&] {
             writeProgramFile(QStringLiteral("ZelvanoPro.ini.lock"), {});
             [[maybe_unused]] const int given = ::chown(QFile::encodeName(lock).constData(), otherUser, gid_t(-1));
             io::armFault(1, io::Fault::Error, EACCES); // what opening it does for another user
         },
         " non può essere aperto: appartiene all'utente " + userCalled(otherUser)
             + ". Se nessun'altra copia di Zelvano Pro è in uso, eliminarlo e riprovare."},
        {"folder", [&] { QDir().mkdir(lock); }, " c'è una cartella: eliminarla o rinominarla e riprovare."},
        {"dangling link", [&] { QFile::link(dir.filePath(QStringLiteral("altrove")), lock); },
         " è un collegamento a un file che non esiste, non un file: eliminarlo e riprovare."},
        // Opening a pipe to read waits for a writer: it must be refused instead.
        {"pipe", [&] { ::mkfifo(QFile::encodeName(lock).constData(), 0666); },
         " c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o rinominarlo e riprovare."},
    };
    for (const auto &c : cases) {
        const QByteArray before = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
        c.plant();
        const QString problem = settingRefused(QStringLiteral("Chiave"), QStringLiteral("nuovo"));
        io::disarm();
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(lock))) << problem.toStdString();
        EXPECT_TRUE(problem.endsWith(c.reason)) << problem.toStdString();
        EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before) << c.what;
        QFileInfo(lock).isDir() ? QDir(lock).removeRecursively() : QFile::remove(lock);
        // With the file out of the way the change goes through.
        EXPECT_TRUE(writeSetting(QStringLiteral("Prove"), QStringLiteral("Altra"), QStringLiteral("x"))) << c.what;
    }
}

// A lock file of another user's that this user may not open: the message
// says whose it is and who may remove it, which in a folder where only
// owners may remove their files is not this user.
TEST_F(InstancesTest, AnotherUsersLockFileSaysWhoseItIsAndWhoMayRemoveIt)
{
    const uid_t third = AsOtherUser::thirdUid();
    if (::geteuid() != 0 || third == uid_t(-1))
        GTEST_SKIP() << "needs root to be another user, and a third user";
    writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("vecchio"));
    const QByteArray settings = QFile::encodeName(settingsPath());
    ASSERT_EQ(::chmod(settings.constData(), 0666), 0);
    const QString lock = FileLock::lockPathOf(settingsPath());
    const QString ownersOnly = QStringLiteral(
        ", e la cartella di Zelvano Pro consente a ogni utente di eliminare soltanto i propri file. Se nessun'altra "
        "copia di Zelvano Pro è in uso, chiedere ");
    const struct {
        const char *what;
        mode_t folder; // root's
        uid_t owner;   // of the lock file, mode 0600
        QString said;  // after "appartiene all'utente "
        bool mayRemove;
    } cases[] = {
        {"a third user's, in a sticky folder", 01777, third,
         "daemon" + ownersOnly
             + "all'utente daemon di eliminarlo, oppure all'amministratore del sistema (l'utente root), proprietario "
               "della cartella di Zelvano Pro, di eliminare il file, e riprovare.",
         false},
        {"the folder owner's, in a sticky folder", 01777, 0,
         "root" + ownersOnly + "all'amministratore del sistema (l'utente root) di eliminarlo e riprovare.", false},
        {"a third user's, in a folder open to all", 0777, third,
         "daemon. Se nessun'altra copia di Zelvano Pro è in uso, eliminarlo e riprovare.", true},
    };
    for (const auto &c : cases) {
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        writeProgramFile(QStringLiteral("ZelvanoPro.ini.lock"), {});
        const QByteArray lockName = QFile::encodeName(lock);
        ASSERT_EQ(::chmod(lockName.constData(), 0600), 0);
        ASSERT_EQ(::chown(lockName.constData(), c.owner, gid_t(-1)), 0);
        const QByteArray before = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
        QString said;
        bool removed = false;
        {
            AsOtherUser nobody;
            ASSERT_TRUE(nobody.active());
            said = settingRefused(QStringLiteral("Chiave"), QStringLiteral("nuovo"));
            // What the message says this user may do, this user can.
            removed = ::unlink(lockName.constData()) == 0;
        }
        EXPECT_EQ(said,
                  QStringLiteral("Il file di blocco ") + QDir::toNativeSeparators(lock)
                      + QStringLiteral(" non può essere aperto: appartiene all'utente ") + c.said)
            << c.what;
        EXPECT_EQ(removed, c.mayRemove) << c.what;
        EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before) << c.what;
        QFile::remove(lock);
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// Another user's copy of the program holds the file past the wait: the
// failure says whose copy it is, as the system tells; a copy of this
// user's is said as ever.
TEST_F(InstancesTest, LockHeldPastTheWaitSaysWhoseCopyHoldsIt)
{
    ASSERT_TRUE(AsOtherUser::openFolder(dir.path()));
    writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("vecchio"));
    const QByteArray before = readProgramFile(QStringLiteral("ZelvanoPro.ini"));
    const QString busy = QStringLiteral("Il file ") + QDir::toNativeSeparators(settingsPath())
        + QStringLiteral(" è in uso da un'altra copia di Zelvano Pro");
    FileLock::setWaitMs(50);
    {
        const OtherUsersLock other(FileLock::lockPathOf(settingsPath()));
        if (!other.held())
            GTEST_SKIP() << "needs root to start a process as another user";
        EXPECT_EQ(settingRefused(QStringLiteral("Chiave"), QStringLiteral("nuovo")),
                  busy + QStringLiteral(", avviata dall'utente nobody: riprovare tra qualche istante."));
    }
    {
        const FileLock own(settingsPath());
        ASSERT_TRUE(own.isLocked());
        EXPECT_EQ(settingRefused(QStringLiteral("Chiave"), QStringLiteral("nuovo")),
                  busy + QStringLiteral(": riprovare tra qualche istante."));
    }
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before);
}

// An instance run by another user meets a lock file of mode 0600 that an
// older instance of ours made (held or left behind): it stays out and says
// why, where it used to lock the folder and append alongside the holder.
TEST_F(InstancesTest, LockFileOtherUsersCannotOpenKeepsTheirInstanceOut)
{
    const passwd *nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody) {
        GTEST_SKIP() << "needs root to start an instance as another user";
    }
    if (!othersCanRun(QStringLiteral(ZP_FILEWORKER))) {
        GTEST_SKIP() << "another user cannot reach " << ZP_FILEWORKER
                     << " (a folder above it is closed to other users): build where other users may enter";
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    const QString archive = programFile(QStringLiteral("Archivio.zlv"));
    writeProgramFile(QStringLiteral("Archivio.zlv"), {});
    ASSERT_EQ(::chmod(QFile::encodeName(archive).constData(), 0666), 0);
    writeProgramFile(QStringLiteral("go"), {});

    QString said;
    auto otherUserAppends = [&] {
        QProcess p;
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(101);
        });
        p.start(QStringLiteral(ZP_FILEWORKER), {dir.path(), "append", "U", "1"});
        EXPECT_TRUE(p.waitForFinished(120000));
        said = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    auto records = [&] { return QFileInfo(archive).size() / kArchiveRecordLength; };

    ASSERT_EQ(otherUserAppends(), 0) << "with no lock file in the way the other user saves";
    ASSERT_EQ(records(), 1);

    const QByteArray lock = QFile::encodeName(FileLock::lockPathOf(archive));
    const int fd = ::open(lock.constData(), O_RDONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, 0600), 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(otherUserAppends(), 1) << "held by the older instance";
    EXPECT_TRUE(said.contains(QStringLiteral("Il file di blocco ") + QString::fromLocal8Bit(lock)))
        << said.toStdString();
    ::close(fd);
    EXPECT_EQ(otherUserAppends(), 1) << "left behind";
    EXPECT_EQ(records(), 1);
}

// What a killed writer left beside the settings file goes with the next
// change; the user's own copies stay, however alike their names.
TEST_F(InstancesTest, LeftoversOfAKilledSettingsWriteGoWithTheNextChange)
{
    const QStringList leftovers{QStringLiteral(".ZelvanoPro.ini.zp-tmp.aB3dE5"),
                                QStringLiteral(".ZelvanoPro.ini.zp-tmp.Zz9yY8")};
    const QStringList others{QStringLiteral("ZelvanoPro.ini.backup"),      QStringLiteral("ZelvanoPro.ini.Vecchi"),
                             QStringLiteral("unins000.dll.aB3dE5"),        QStringLiteral("ZelvanoPro.ini.aB3dE5"),
                             QStringLiteral(".ZelvanoPro.ini.Zz9yY8"),     QStringLiteral("ZelvanoPro.ini.bak001"),
                             QStringLiteral(".unins000.dll.zp-tmp.aB3dE5")};
    for (const QString &name : leftovers + others)
        writeProgramFile(name, "x");
    ASSERT_TRUE(writeSetting(QStringLiteral("Prove"), QStringLiteral("Chiave"), QStringLiteral("valore")));
    QStringList expected = others + QStringList{QStringLiteral("ZelvanoPro.ini")};
    expected.sort();
    QStringList found = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    found.sort();
    EXPECT_EQ(found, expected);
}
