// Every new file the program makes beside a file it stands for (the journal
// of a save, the new archive of a record delete, the new settings file and
// password store, the archive put back by a restore, a backup copy) is, at
// every step of its making, open to nobody who may not use that file as
// much: watched after every call that makes it or changes its rights, for
// a table of archives, each user of the system trying to open both as the
// system decides.
#include "archive/model/archivefile.h"
#include "backup/backupfiles.h"
#include "password/passwordstore.h"
#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"
#include "platform/profilefile.h"
#include "support/accesslist.h"
#include "support/archivefiles.h"
#include "support/otheruser.h"
#include "support/rightswatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

class NewFileRightsTest : public ArchiveFilesTest
{
protected:
    void TearDown() override
    {
        setGroupsForTesting(std::nullopt);
        AsIdentity::backToRoot();
        ::umask(022);
        aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), dir.path()});
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        ArchiveFilesTest::TearDown();
    }
};

// The rights of the file at `path` as the system reads them.
FileRights rightsAt(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return FileRights{0, 0, 0, {}, errno};
    const FileRights rights = rightsOf(fd);
    ::close(fd);
    return rights;
}

// Whether `who` may open the file at `path` with `flags`, as the system decides.
bool opensAs(const Identity &who, const QString &path, int flags)
{
    AsIdentity as(who);
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// One way of making a new file: the file it stands for, how its path is
// known, and the change itself (true once made).
struct Making {
    const char *what;
    QString standsFor;
    QByteArray marker;
    std::function<bool()> run;
};

} // namespace

TEST_F(NewFileRightsTest, NoStepOfANewFileLetsInAnyoneWhoMayNotUseTheFileItStandsFor)
{
    if (!accessListsWork(dir.path()))
        GTEST_SKIP() << "setfacl and getfacl, and a disk that keeps access lists, are needed";
    // Root becomes each user; anyone else makes the changes of its own
    // files itself, and the others are judged on the rights as values, in
    // the groups the test gives them: the saver is this user, and staff its
    // own group.
    const bool asRoot = ::geteuid() == 0;
    const uid_t me = asRoot ? 1000 : ::geteuid();
    const gid_t mine = asRoot ? 1000 : ::getegid();
    const gid_t staff = asRoot ? 50 : mine, users = 100;
    // The users who try: each their own group; one in staff, one in users,
    // one in the saver's own group.
    const std::vector<Identity> others = {
        {65534, 65534, {65534}, "nobody"},
        {1, 1, {1}, "daemon"},
        {2001, 2001, {2001, staff}, "a staff member"},
        {2002, 2002, {2002, users}, "a users member"},
        {2003, mine, {mine}, "in the saver's group"},
    };
    if (!asRoot) {
        std::map<gid_t, std::vector<uid_t>> groups;
        for (const Identity &who : others)
            for (const gid_t group : who.groups)
                groups[group].push_back(who.uid);
        std::vector<gid_t> own(size_t(std::max(::getgroups(0, nullptr), 0)));
        own.resize(size_t(std::max(::getgroups(int(own.size()), own.data()), 0)));
        own.push_back(mine);
        for (const gid_t group : own)
            groups[group].push_back(me);
        setGroupsForTesting(groups);
    }
    // Who makes the change: root, or a user of the folder who is in staff.
    const Identity root{0, 0, {0}, "root"};
    const Identity saver{me, mine, {mine, staff}, "saver"};
    // One outside staff, who may use a file of staff's as every user may.
    const Identity outsider{2004, 2004, {2004}, "outsider"};
    const struct {
        const char *what;
        const Identity *by;
        uid_t owner;
        gid_t group;
        mode_t mode;
        QString list;       // added to the file's, if any
        QString folderList; // the folder's default list, if any
        // The new file cannot have the rights whole (the group is refused
        // the saver): it may be narrower, or the change stop.
        bool narrower = false;
    } cases[] = {
        {"root's own", &root, 0, 0, 0600, {}, {}},
        {"readable by all, root's", &root, 0, 0, 0644, {}, {}},
        {"others may write, the group not", &root, 0, staff, 0606, {}, {}},
        // Not given staff, the new file cannot keep staff's members out.
        {"others may write, the group not, by one outside it", &outsider, 0, staff, 0606, {}, {}, true},
        {"others may read and write, the group only write, by one outside it", &outsider, 0, staff, 0626, {}, {}, true},
        {"root's, a named user may write", &root, me, 0, 0640, "u:65534:rw", {}},
        {"the group may write", &saver, 0, staff, 0660, {}, {}},
        {"the group and a named user", &saver, 0, staff, 0664, "u:65534:rw", {}},
        {"open to all, a group the saver is not in", &saver, 0, 0, 0666, {}, {}},
        {"the saver's own, for its group", &saver, me, staff, 0640, {}, {}},
        {"a group the saver is not in, the saver named",
         &saver,
         0,
         users,
         0660,
         "u:" + QString::number(me) + ":rw",
         {},
         true},
        {"a named group and a named reader", &saver, 0, 0, 0660, "g:50:rw,u:1:r", {}, true},
        {"the saver's own, a mask that lets the named only read", &saver, me, staff, 0664, "u:2002:rw,m::r", {}},
        {"the saver's own, a folder list for others",
         &saver,
         me,
         mine,
         0600,
         {},
         "u::rwx,g::rwx,o::rwx,u:65534:rw,g:100:rw"},
        {"the group may write, a folder list for all", &saver, 0, staff, 0660, {}, "u::rw,g::rw,o::rw,u:1:rw"},
    };
    const QString archive = ArchiveFile::path();
    const QString settings = settingsPath();
    const QString store = passwordStorePath();
    const QString copies = dir.filePath(QStringLiteral("copie"));
    const QString copy = copies + QStringLiteral("/Archivio.bkp");
    const std::vector<Making> makings = {
        {"a save's journal", archive, "Archivio.zlv-journal",
         [] {
             ArchiveFile a;
             return a.openForChange() && bool(a.write(2, person("NUOVO")));
         }},
        {"a record delete", archive, ".zp-tmp.", [] { return bool(ArchiveFile::removeRecord(2)); }},
        {"a settings write", settings, ".zp-tmp.",
         [&settings] { return bool(ProfileFile(settings).write("A", "K", "nuovo")); }},
        {"a password change", store, ".zp-tmp.",
         [] { return bool(writeStoredPassword(storedFormOf(QStringLiteral("NUOVA")))); }},
        {"a restore", archive, ".zp-tmp.", [&] { return BackupFiles::copy(copy, archive, {}, true).ok(); }},
        {"a backup", archive, ".zp-tmp.", [&] { return BackupFiles::copy(archive, copy, {}, false).ok(); }},
    };
    const QByteArray folder = QFile::encodeName(dir.path());
    for (const auto &c : cases)
        for (const mode_t mask : {000, 022, 077})
            for (const Making &m : makings) {
                // Without root, only the saver's own files.
                if (!asRoot && (c.by != &saver || c.owner != me))
                    continue;
                const std::string where =
                    std::string(c.what) + ", umask 0" + QString::number(mask, 8).toStdString() + ", " + m.what;
                AsIdentity::backToRoot();
                aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), dir.path()});
                QDir(copies).removeRecursively();
                for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(dir.filePath(name));
                ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("copie")));
                ASSERT_EQ(::chmod(folder.constData(), 0777), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(copies).constData(), 0777), 0);
                writeArchive({"A", "B", "C"});
                writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=vecchio\r\n");
                QFile::copy(settings, store);
                for (const QString &file : {archive, settings, store}) {
                    const QByteArray name = QFile::encodeName(file);
                    ASSERT_EQ(::chown(name.constData(), c.owner, c.group), 0) << where;
                    ASSERT_EQ(::chmod(name.constData(), c.mode), 0) << where;
                    if (!c.list.isEmpty()) {
                        ASSERT_TRUE(addAccessList(file, c.list)) << where;
                    }
                }
                QFile::copy(archive, copy);
                ASSERT_EQ(::chmod(QFile::encodeName(copy).constData(), 0644), 0);
                if (!c.folderList.isEmpty()) {
                    ASSERT_TRUE(addDefaultAccessList(dir.path(), c.folderList)) << where;
                    ASSERT_TRUE(addDefaultAccessList(copies, c.folderList)) << where;
                }
                // The backup goes to a name of its own.
                if (QByteArray(m.what) == "a backup")
                    QFile::remove(copy);

                ::umask(mask);
                RightsWatch watch(m.standsFor, m.marker, others, !asRoot);
                bool done = false;
                if (asRoot) {
                    AsIdentity as(*c.by);
                    ASSERT_TRUE(as.active()) << where;
                    done = m.run();
                } else {
                    done = m.run();
                }
                ::umask(022);
                // A restore whose new file could not have its rights whole
                // stops before it is made.
                EXPECT_TRUE(watch.steps() > 0 || (!done && c.narrower)) << where << ": no new file seen";
                EXPECT_TRUE(watch.breaches().isEmpty())
                    << where << (done ? ", made: " : ", stopped: ") << watch.breaches().join("; ").toStdString();
                EXPECT_TRUE(done || c.narrower) << where;
                if (done && !c.narrower) {
                    EXPECT_EQ(watch.last(), watch.lastOfStandsFor()) << where << ": not given its rights whole";
                }
                // Widened once, straight to its final rights: nobody could
                // open it at a step who cannot at its last.
                for (const std::string &who : watch.ever())
                    EXPECT_TRUE(watch.last().count(who)) << where << ": " << who << " only for a while";
            }
}

// Every new file the program makes with none to stand for (the archive,
// its lock file, the settings, the password store) is open to exactly the
// users who may make files in its folder, whatever the umask.
TEST_F(NewFileRightsTest, ANewFileIsOpenToTheUsersOfItsFolderAlone)
{
    const bool root = ::geteuid() == 0;
    // As root, a group the test gives the folder; else the user's own.
    const gid_t group = root ? 50 : ::getegid();
    const uid_t nobody = 65534, daemon = 1;
    const QByteArray folder = QFile::encodeName(dir.path());
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
        QString defaultList;
        mode_t made;
        bool needsRoot = false;
    } cases[] = {
        {"0700", 0700, ::getegid(), {}, 0600},
        {"0755", 0755, ::getegid(), {}, 0600},
        {"2775 of a group", 02775, group, {}, 0660},
        // Made with the maker's group, then given the folder's.
        {"0770 of a group the maker is not of", 0770, group, {}, 0660, true},
        {"1777", 01777, ::getegid(), {}, 0666},
        {"0777", 0777, ::getegid(), {}, 0666},
        {"0755, a default list naming nobody a writer", 0755, ::getegid(), QStringLiteral("u:65534:rwx"), 0660},
        // The folder's group, given to every file, may not make files there.
        {"2755 of a group, a default list naming nobody a writer", 02755, group, QStringLiteral("u:65534:rwx"), 0660,
         true},
    };
    const QString archive = ArchiveFile::path();
    const QString lock = FileLock::lockPathOf(archive);
    for (const auto &c : cases)
        for (const mode_t mask : {000, 077}) {
            const std::string where = std::string(c.what) + ", umask 0" + QString::number(mask, 8).toStdString();
            if (c.needsRoot && !root)
                continue;
            if (!c.defaultList.isEmpty() && !accessListsWork(dir.path()))
                continue;
            for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(dir.filePath(name));
            aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), dir.path()});
            ASSERT_EQ(::chown(folder.constData(), uid_t(-1), c.group), 0) << where;
            ASSERT_EQ(::chmod(folder.constData(), c.mode), 0) << where;
            if (!c.defaultList.isEmpty()) {
                ASSERT_TRUE(addDefaultAccessList(dir.path(), c.defaultList)) << where;
            }
            ::umask(mask);
            mode_t lockMode = 0;
            QString notShared;
            {
                ArchiveFile a;
                ASSERT_TRUE(a.openForChange()) << where;
                lockMode = modeOf(lock);
                EXPECT_GT(a.append(person("NUOVO")), 0) << where;
                notShared = describeEach(a.notices().notShared);
            }
            EXPECT_TRUE(ProfileFile(settingsPath()).write("A", "K", "nuovo")) << where;
            EXPECT_EQ(setUpStore(), StoreSetup::Made) << where;
            ::umask(022);
            EXPECT_EQ(lockMode, c.made) << where << ": the lock file";
            EXPECT_EQ(notShared, QString()) << where;
            for (const QString &file : {archive, settingsPath(), passwordStorePath()}) {
                const std::string which = where + ", " + QFileInfo(file).fileName().toStdString();
                const FileRights made = rightsAt(file);
                ASSERT_TRUE(made.known()) << which;
                EXPECT_EQ(made.mode & 07777, c.made) << which;
                if (c.made == 0660 && c.defaultList.isEmpty()) {
                    EXPECT_EQ(made.group, c.group) << which;
                }
                // The list the folder gives: its writer may use the file,
                // no one else but its owner, a member of its group neither.
                if (!c.defaultList.isEmpty()) {
                    setGroupsForTesting(std::map<gid_t, std::vector<uid_t>>{{made.group, {daemon}}});
                    EXPECT_TRUE(userMay(nobody, made, S_IROTH | S_IWOTH)) << which << accessListOf(file).toStdString();
                    EXPECT_FALSE(userMay(daemon, made, S_IROTH)) << which << accessListOf(file).toStdString();
                    setGroupsForTesting(std::nullopt);
                }
            }
        }

    // A folder whose rights cannot be read gives nobody else anything, and
    // that is said.
    QFile::remove(settingsPath());
    ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
    const QByteArray real = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath());
    io::failAccessLists(EIO, [real](const QByteArray &path) { return path == real; });
    const WriteOutcome written = ProfileFile(settingsPath()).write("A", "K", "nuovo");
    io::disarm();
    EXPECT_TRUE(written);
    EXPECT_EQ(written.notShared(), EIO);
    EXPECT_EQ(modeOf(settingsPath()), 0600u);
    // Said as the read it was.
    const QString said =
        describe(NotShared{QStringLiteral("file delle impostazioni"), settingsPath(), written.notShared()});
    EXPECT_TRUE(said.contains(QStringLiteral("non è stato possibile leggere i permessi della cartella di Zelvano Pro "
                                             "(il disco ha segnalato un errore di lettura)")))
        << said.toStdString();
}

// A lock file whose own rights cannot be read is said as that read, not as
// a write the disk refused.
TEST_F(NewFileRightsTest, ALockWhoseRightsCannotBeReadIsSaidAsThatRead)
{
    if (!accessListsWork(dir.path()))
        GTEST_SKIP() << "setfacl, and a disk that keeps access lists, are needed";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_TRUE(addDefaultAccessList(dir.path(), QStringLiteral("u:65534:rwx")));
    const QString archive = ArchiveFile::path();
    io::failAccessLists(EIO, [](const QByteArray &path) { return path.endsWith(".lock"); });
    const FileLock lock(archive);
    io::disarm();
    ASSERT_TRUE(lock.isLocked());
    const auto notice = lock.notSharedNotice();
    ASSERT_TRUE(notice);
    const QString said = describe(*notice);
    EXPECT_TRUE(said.contains(QStringLiteral("non è stato possibile leggerne i permessi (il disco ha segnalato un "
                                             "errore di lettura)")))
        << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("scrittura"))) << said.toStdString();
}

// Another user of the machine can neither read nor write what the program
// made in a folder only its owner may write; in a folder every user may
// write (1777, root's), another user saves records in the archive the first
// one's run made and takes turns with it on the archive's lock.
TEST_F(NewFileRightsTest, AnotherUserCannotUseAPrivateFolderButSharesAnOpenOne)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to be other users";
    const Identity nobody{65534, 65534, {65534}, "nobody"};
    const Identity daemon{1, 1, {1}, "daemon"};
    const QByteArray folder = QFile::encodeName(dir.path());
    const QString archive = ArchiveFile::path();

    ::umask(022);
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);
    {
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        ASSERT_GT(a.append(person("PRIVATO")), 0);
    }
    ASSERT_TRUE(ProfileFile(settingsPath()).write("A", "K", "privato"));
    ASSERT_EQ(setUpStore(), StoreSetup::Made);
    for (const QString &file : {archive, settingsPath(), passwordStorePath()}) {
        EXPECT_FALSE(opensAs(nobody, file, O_RDONLY)) << file.toStdString();
        EXPECT_FALSE(opensAs(nobody, file, O_WRONLY)) << file.toStdString();
    }

    for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(name));
    ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
    ::umask(077);
    {
        AsIdentity as(daemon);
        ASSERT_TRUE(as.active());
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        ASSERT_GT(a.append(person("PRIMO")), 0);
    }
    {
        AsIdentity as(nobody);
        ASSERT_TRUE(as.active());
        ArchiveFile a;
        ASSERT_TRUE(a.openForChange());
        EXPECT_GT(a.append(person("SECONDO")), 0);
    }
    EXPECT_EQ(surnames(), (QStringList{"PRIMO", "SECONDO"}));
    EXPECT_EQ(ownerOf(archive), daemon.uid);
    // Turns on the lock: the one held by the first user's copy keeps the
    // other's waiting, as in use, never as a lock file it cannot open.
    const int wait = FileLock::waitMs();
    FileLock::setWaitMs(100);
    {
        std::optional<FileLock> held;
        {
            AsIdentity as(daemon);
            held.emplace(archive);
        }
        ASSERT_TRUE(held->isLocked());
        AsIdentity as(nobody);
        const FileLock waiting(archive);
        EXPECT_FALSE(waiting.isLocked());
        ASSERT_TRUE(waiting.failure().has_value());
        EXPECT_EQ(waiting.failure()->stage, LockFailure::InUse);
    }
    {
        AsIdentity as(nobody);
        const FileLock taken(archive);
        EXPECT_TRUE(taken.isLocked());
    }
    FileLock::setWaitMs(wait);
    ::umask(022);
}

} // namespace zp
