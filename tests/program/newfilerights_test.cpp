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
#include "platform/fileproblem.h"
#include "platform/profilefile.h"
#include "support/accesslist.h"
#include "support/archivefiles.h"
#include "support/rightswatch.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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
                EXPECT_GT(watch.steps(), 0) << where << ": no new file seen";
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

} // namespace zp
