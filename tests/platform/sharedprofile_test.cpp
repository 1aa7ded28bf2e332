// The settings file in a folder every user of the program shares: never read
// or replaced through a link, never replaced where this user may not write
// it, never read whole when it is far larger than the program makes it.
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/ownfiles.h"
#include "platform/profilefile.h"
#include "support/iotrace.h"
#include "support/otheruser.h"
#include "support/testenv.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

const QByteArray kOld = "[A]\r\nK=vecchio\r\n";

class SharedProfileTest : public ZpTest
{
protected:
    QString path() const { return programFile(QStringLiteral("ZelvanoPro.ini")); }
    QByteArray name() const { return QFile::encodeName(path()); }
    QString read() const
    {
        std::optional<FileFailure> unread;
        const QString value = ProfileFile(path()).read(QStringLiteral("A"), QStringLiteral("K"), &unread);
        said_ = unread ? describe(*unread) : QString();
        return value;
    }
    bool write(const QString &value = QStringLiteral("nuovo")) const
    {
        const WriteOutcome written = ProfileFile(path()).write(QStringLiteral("A"), QStringLiteral("K"), value);
        said_ = written.failure() ? describe(*written.failure()) : QString();
        return written;
    }
    // What the latest read() or write() said stood in the way.
    mutable QString said_;
    bool isLink() const
    {
        struct stat st { };
        return ::lstat(name().constData(), &st) == 0 && S_ISLNK(st.st_mode);
    }
};

// Another user's file outside the folder, reached by a link planted in the
// settings file's place: neither shown to this user nor copied into the
// folder, nor written over.
TEST_F(SharedProfileTest, LinkInPlaceIsNeitherReadNorReplacedNorCopied)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("altrove")));
    const QString secret = dir.filePath(QStringLiteral("altrove/segreto.txt"));
    const QByteArray secretBytes = "[A]\r\nK=segreto\r\n";
    {
        QFile f(secret);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(secretBytes);
    }
    ::chmod(QFile::encodeName(secret).constData(), 0600);
    ASSERT_TRUE(QFile::link(secret, path()));

    EXPECT_EQ(read(), QString());
    const QString said = said_;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(path())))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(" è un collegamento, non un file: eliminarlo e riprovare.")))
        << said.toStdString();

    EXPECT_FALSE(write());
    EXPECT_TRUE(isLink()) << "replaced by a copy";
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), secretBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("ZelvanoPro.ini")});
}

// A write only where this user may write the file itself: the rename that
// replaces it needs only the folder, and would hand the file over to this
// user with the old keys of someone else.
TEST_F(SharedProfileTest, FileThisUserMayNotWriteIsNotReplacedAndTheReasonIsSaid)
{
    const QString kOnlyItsOwner =
        QStringLiteral(" non può essere sostituito né eliminato: appartiene all'utente root e la cartella di "
                       "Zelvano Pro consente a ogni utente di sostituire soltanto i propri file. Chiedere "
                       "all'amministratore del sistema (l'utente root) di eseguire questa modifica con Zelvano Pro.");
    const QString kOnlyItsOwnerUnmarking =
        QStringLiteral(" non può essere sostituito né eliminato: appartiene all'utente root e la cartella di "
                       "Zelvano Pro consente a ogni utente di sostituire soltanto i propri file. Chiedere "
                       "all'amministratore del sistema (l'utente root) di togliere il contrassegno di sola lettura, "
                       "ridando la scrittura a sé soltanto, e di eseguire questa modifica con Zelvano Pro.");
    const QString kThirdMakesIt =
        QStringLiteral(" non può essere modificato: appartiene all'utente daemon, e il nuovo file che lo "
                       "sostituirebbe apparterrebbe a questo utente, che non può dargli i permessi del file attuale. "
                       "Chiedere all'utente daemon, o all'amministratore del sistema, di eseguire questa modifica con "
                       "Zelvano Pro.");
    const struct {
        const char *what;
        mode_t folder;
        mode_t file;
        bool otherUser; // the write is made as another user
        QString reason;
        bool othersFile = false; // the file is another user's
        bool thirdsFile = false; // ... a third user's, when the write is another's
    } cases[] = {
        {"marked read-only", 0700, 0444, false,
         QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Togliere il contrassegno di sola lettura, ridando la scrittura a questo utente, "
                        "e riprovare.")},
        {"another user's, readable only", 0777, 0644, true,
         QStringLiteral(" non può essere modificato: appartiene all'utente root, che non ne consente la scrittura. "
                        "Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                        "modifica a questo utente e riprovare.")},
        // Replaced, it would be this user's: no grant to this user alone lets
        // its owner keep it, so only who can make the change is named.
        {"a third user's, private", 0777, 0600, true, kThirdMakesIt, false, true},
        {"a third user's, readable only", 0777, 0644, true, kThirdMakesIt, false, true},
        {"another user's in a sticky folder", 01777, 0666, true, kOnlyItsOwner},
        // Not writable either: still only its owner can make the change.
        {"another user's, readable only, in a sticky folder", 01777, 0644, true, kOnlyItsOwner},
        // Its owner's own change would meet the mark: asked away too.
        {"another user's, marked read-only, in a sticky folder", 01777, 0444, true, kOnlyItsOwnerUnmarking},
        // The mark stops root too: it is the reason, not whose the file is.
        {"another user's, marked read-only, written by root", 0777, 0444, false,
         QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Chiedere all'utente nobody, a cui appartiene, di togliere il contrassegno di "
                        "sola lettura, ridando la scrittura a sé soltanto, e riprovare."),
         true},
        {"root's, marked read-only, written by another user", 0777, 0444, true,
         QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno vale per "
                        "ogni utente. Chiedere all'amministratore del sistema (l'utente root) di togliere il "
                        "contrassegno di sola lettura, ridando la scrittura a sé soltanto, e di consentirne la lettura "
                        "e la modifica "
                        "a questo utente e riprovare.")},
    };
    for (const auto &c : cases) {
        QFile::remove(path());
        writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld);
        ASSERT_EQ(::chmod(name().constData(), c.file), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), c.folder), 0);
        if (c.othersFile
            && (AsOtherUser::uid() == ::geteuid() || ::chown(name().constData(), AsOtherUser::uid(), gid_t(-1)) != 0))
            continue; // needs root to give the file away
        if (c.thirdsFile
            && (AsOtherUser::thirdUid() == uid_t(-1)
                || ::chown(name().constData(), AsOtherUser::thirdUid(), AsOtherUser::thirdUid()) != 0))
            continue;
        struct stat before { };
        ::stat(name().constData(), &before);
        bool written = false;
        {
            std::unique_ptr<AsOtherUser> other;
            if (c.otherUser) {
                other = std::make_unique<AsOtherUser>();
                if (!other->active())
                    continue; // needs root to be another user
            }
            written = write();
        }
        EXPECT_FALSE(written) << c.what;
        const QString said = said_;
        EXPECT_EQ(said, QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(path()) + c.reason)
            << c.what << ": " << said.toStdString();
        struct stat after { };
        ::stat(name().constData(), &after);
        EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), kOld) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << ": replaced";
        EXPECT_EQ(after.st_uid, before.st_uid) << c.what;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
    }
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
}

// Whatever another user puts there, a file far larger than the program ever
// writes is refused at once, unread, naming it; the program goes on with
// its defaults and never replaces it.
TEST_F(SharedProfileTest, FileFarLargerThanTheProgramWritesIsRefusedUnread)
{
    const struct {
        const char *what;
        std::function<void()> make;
        QString over; // how the size stands to the bound
    } cases[] = {
        {"line breaks", [&] { writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld + QByteArray(3 << 20, '\n')); },
         QStringLiteral("molto più")},
        {"a gigabyte of zeros",
         [&] {
             writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld);
             ASSERT_EQ(::truncate(name().constData(), off_t(1) << 30), 0);
         },
         QStringLiteral("molto più")},
        {"one byte over",
         [&] {
             writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld);
             ASSERT_EQ(::truncate(name().constData(), off_t(kLargestProfileFile + 1)), 0);
         },
         QStringLiteral("più")},
    };
    for (const auto &c : cases) {
        c.make();
        struct stat before { };
        ::stat(name().constData(), &before);
        QElapsedTimer took;
        took.start();
        EXPECT_EQ(read(), QString()) << c.what;
        EXPECT_FALSE(write()) << c.what;
        EXPECT_LT(took.elapsed(), 2000) << c.what << ": read whole";
        EXPECT_EQ(said_,
                  QStringLiteral("Il file delle impostazioni %1 misura %2 byte, %3 dei %4 byte che Zelvano Pro "
                                 "vi scrive al massimo: non viene letto. Eliminarlo o sostituirlo con una copia di "
                                 "sicurezza e riprovare.")
                      .arg(QDir::toNativeSeparators(path()))
                      .arg(qint64(before.st_size))
                      .arg(c.over)
                      .arg(kLargestProfileFile))
            << c.what;
        struct stat after { };
        ::stat(name().constData(), &after);
        EXPECT_EQ(after.st_size, before.st_size) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
    }
    // Up to the bound a file reads as ever.
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld + QByteArray(kLargestProfileFile - kOld.size(), '\n'));
    ASSERT_EQ(::truncate(name().constData(), off_t(kLargestProfileFile)), 0);
    EXPECT_EQ(read(), QStringLiteral("vecchio"));
}

// A write that would take the file past the bound every read keeps to is
// refused, naming the file: written, it would be refused whole from then
// on, every key with it. Up to the bound itself it is written.
TEST_F(SharedProfileTest, WriteThatWouldPassTheBoundIsRefusedAndTheFileKept)
{
    // One long line of no key fills the file.
    const QByteArray before = kOld + ';' + QByteArray(1048566 - kOld.size() - 3, 'x') + "\r\n";
    ASSERT_EQ(before.size(), 1048566);
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), before);
    struct stat was { };
    ::stat(name().constData(), &was);
    // "vecchio" becomes 36 letters: 29 bytes more.
    EXPECT_FALSE(write(QString(36, QLatin1Char('x'))));
    EXPECT_EQ(said_,
              QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(path())
                  + QStringLiteral(" non può essere scritto: con questo valore misurerebbe 1048595 byte, più dei "
                                   "1048576 byte che Zelvano Pro vi scrive al massimo. Il file è rimasto com'era."));
    struct stat now { };
    ::stat(name().constData(), &now);
    EXPECT_EQ(now.st_ino, was.st_ino);
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), before);
    EXPECT_EQ(read(), QStringLiteral("vecchio"));

    const QString largest(7 + 10, QLatin1Char('x'));
    EXPECT_TRUE(ProfileFile(path()).write(QStringLiteral("A"), QStringLiteral("K"), largest));
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")).size(), kLargestProfileFile);
    EXPECT_EQ(read(), largest);
}

// The new settings in place but their folder's sync failed: in force, and
// the user is told that a power cut could still take the change away.
TEST_F(SharedProfileTest, SettingWhoseFolderCannotBeSyncedSaysItMayNotSurviveAPowerCut)
{
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld);
    forgetToldSettingsProblems();
    io::startTrace();
    ASSERT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("primo")));
    io::stopTrace();
    ASSERT_TRUE(fake.messages.isEmpty());
    io::armFault(lastTracedCall(io::Call::Fsync), io::Fault::Error, EIO);
    EXPECT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("nuovo")));
    EXPECT_TRUE(io::faultHit());
    io::disarm();
    EXPECT_EQ(read(), QStringLiteral("nuovo"));
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Le impostazioni sono state salvate nel file ") + QDir::toNativeSeparators(path())
                  + QStringLiteral(".\r\n\r\n") + notSyncedWarning());
}

// On a disk that keeps no modes the settings file made stays this user's,
// as it was made, and, in a folder other users may write, says once that
// they cannot write it, and so does its lock file, made anew by each write,
// that they could not open; the later writes go on as before. In a folder
// only its owner may write nobody else could use them: nothing is said.
TEST_F(SharedProfileTest, SettingsMadeOnADiskThatRefusesModesAreKeptAndSaidOnce)
{
    const mode_t umask = ::umask(077);
    for (const mode_t folder : {mode_t(0700), mode_t(01777)}) {
        QFile::remove(path());
        forgetToldSettingsProblems();
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), folder), 0);
        io::failModes(EPERM);
        EXPECT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("primo")));
        EXPECT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("nuovo")));
        io::disarm();
        EXPECT_EQ(read(), QStringLiteral("nuovo"));
        struct stat st { };
        ASSERT_EQ(::stat(name().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        if (folder == 0700) {
            EXPECT_TRUE(fake.messages.empty()) << fake.lastText().toStdString();
        }
    }
    ::umask(umask);
    const QString saved =
        QStringLiteral("Le impostazioni sono state salvate nel file ") + QDir::toNativeSeparators(path());
    const QString lock = FileLock::lockPathOf(path());
    const QStringList told{saved + QStringLiteral(".\r\n\r\n")
                               + describeNotShared(QStringLiteral("file delle impostazioni"), path(), EPERM),
                           saved + QStringLiteral(".\r\n\r\n")
                               + describeNotShared(QStringLiteral("file di blocco"), lock, EPERM)};
    ASSERT_EQ(fake.messages.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(fake.messages[i].text, told[i]);
    EXPECT_TRUE(told[1].contains(QDir::toNativeSeparators(lock)));
}

// On a disk that shows every file open to every user (exFAT), whether it
// refuses a change of mode or does nothing with it, and whether or not the
// folder's rights could be read: the settings and their lock file have the
// rights they were to get, and nothing is said of them.
TEST_F(SharedProfileTest, NothingIsSaidOfRightsAFileOnADiskOpenToAllHasAlready)
{
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const int refused : {EPERM, 0, -EIO}) {
        QFile::remove(path());
        forgetToldSettingsProblems();
        io::showNoOwners(AsOtherUser::uid(), std::max(refused, 0));
        forgetDisks();
        if (refused < 0)
            io::failAccessLists(-refused, [&folder](const QByteArray &at) { return at == folder; });
        EXPECT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("primo")));
        EXPECT_TRUE(writeSetting(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("nuovo")));
        io::disarm();
        io::showNoOwners(std::nullopt);
        forgetDisks();
        EXPECT_EQ(read(), QStringLiteral("nuovo")) << refused;
        EXPECT_TRUE(fake.messages.empty()) << refused << ": " << fake.lastText().toStdString();
    }
}

// Another instance holds the file past the wait: the failure says so, not
// that something is wrong with the file.
TEST_F(SharedProfileTest, FileHeldByAnotherInstanceSaysItIsInUse)
{
    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), kOld);
    const int wait = FileLock::waitMs();
    FileLock::setWaitMs(50);
    const FileLock other(path());
    ASSERT_TRUE(other.isLocked());
    EXPECT_FALSE(write());
    FileLock::setWaitMs(wait);
    EXPECT_EQ(said_,
              QStringLiteral("Il file ") + QDir::toNativeSeparators(path())
                  + QStringLiteral(" è in uso da un'altra copia di Zelvano Pro: riprovare tra "
                                   "qualche istante."));
    EXPECT_EQ(readProgramFile(QStringLiteral("ZelvanoPro.ini")), kOld);
}

} // namespace
