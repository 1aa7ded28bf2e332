// Another user's archive or settings, in the folders users share, refused to
// this user: whatever the first refusal asks is done as whoever it asks would
// do it (the owner with chmod and setfacl, the administrator lifting the
// system's mark, or the one it names making the change with the program),
// and the whole change is tried again. It goes through at once, and nobody
// else gains or loses a right on the way.
#include "archive/model/archivefile.h"
#include "backup/backupoperation.h"
#include "platform/accounts.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/accesslist.h"
#include "support/archivefiles.h"
#include "support/immutable.h"
#include "support/people.h"
#include "support/rightswatch.h"
#include "support/testenv.h"
#include "support/tornsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <map>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;

namespace {

// The process's own steps as another user, its groups that user's alone;
// root again at the end.
class As
{
public:
    explicit As(uid_t uid)
    {
        const passwd *pw = ::getpwuid(uid);
        if (uid == 0 || !pw)
            return;
        const gid_t gid = pw->pw_gid;
        active_ = ::setgroups(1, &gid) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
    }
    ~As()
    {
        if (!active_ || ::seteuid(0) != 0)
            return;
        const gid_t root = 0;
        [[maybe_unused]] const bool back = ::setegid(0) == 0 && ::setgroups(1, &root) == 0;
    }
    As(const As &) = delete;
    As &operator=(const As &) = delete;

private:
    bool active_ = false;
};

uid_t uidOf(const char *name)
{
    const passwd *pw = ::getpwnam(name);
    return pw ? pw->pw_uid : uid_t(-1);
}

gid_t groupOf(uid_t uid)
{
    return ::getpwuid(uid)->pw_gid;
}

// What a change did: whether it went through, and what it said.
struct Ran {
    bool ok = false;
    QString said;
};

Ran ranOf(const WriteOutcome &outcome)
{
    return {bool(outcome), outcome.failure() ? describe(*outcome.failure()) : QString()};
}

// The rights of `path` as they are now.
FileRights rightsAt(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW);
    const FileRights rights = fd >= 0 ? rightsOf(fd) : FileRights{0, 0, 0, {}, EIO};
    if (fd >= 0)
        ::close(fd);
    return rights;
}

// The file a sentence of `said` is about, and that sentence, for each of
// `files` it names first ("Il file di archivio <path> non ...").
std::vector<std::pair<QString, QString>> sentencesAbout(const QString &said, const QStringList &files)
{
    std::vector<std::pair<QString, QString>> about;
    const QString lead = QStringLiteral("Il file ");
    for (qsizetype at = said.indexOf(lead); at >= 0;) {
        const qsizetype next = said.indexOf(lead, at + 1);
        const QString sentence = said.mid(at, next < 0 ? -1 : next - at);
        const QString head = sentence.left(sentence.indexOf(QStringLiteral(" non ")));
        for (const QString &f : files)
            if (head.endsWith(QLatin1Char(' ') + f))
                about.push_back({f, sentence});
        at = next;
    }
    return about;
}

const QString kMade = QStringLiteral("eseguire questa modifica con Zelvano Pro");

// Whom `said` asks to make the change with the program: the user named in
// the request that ends in it ("chiedere all'utente <name>"), else root.
uid_t namedToMakeIt(const QString &said)
{
    const QString request = said.left(said.indexOf(kMade));
    const qsizetype from = request.lastIndexOf(QRegularExpression(QStringLiteral("[Cc]hieder(e|gli)")));
    const QRegularExpressionMatch user =
        QRegularExpression(QStringLiteral("all'utente (\\S+?),")).match(request.mid(from));
    return user.hasMatch() ? uidOf(user.captured(1).toLocal8Bit().constData()) : uid_t(0);
}

class AdviceFollowedTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        me = uidOf("nobody");
        owner = uidOf("daemon");
        third = uidOf("bin");
        if (::geteuid() != 0 || me == uid_t(-1) || owner == uid_t(-1) || third == uid_t(-1))
            GTEST_SKIP() << "needs root and the users nobody, daemon and bin";
        if (memberOf(owner, groupOf(third)) || memberOf(me, groupOf(third)))
            GTEST_SKIP() << "needs a group of bin's that neither nobody nor daemon is in";
        if (!accessListsWork(dir.path()))
            GTEST_SKIP() << "needs a disk that keeps access lists";
        // The test's folder reached by every user; the program folder
        // within, or within a folder closed to all but root.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        open = dir.filePath(QStringLiteral("programma"));
        closed = dir.filePath(QStringLiteral("chiusa/programma"));
        mine = dir.filePath(QStringLiteral("copie"));
        drop = dir.filePath(QStringLiteral("scambio"));
        ASSERT_TRUE(QDir().mkpath(open) && QDir().mkpath(closed) && QDir().mkpath(mine) && QDir().mkpath(drop));
        ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("chiusa"))).constData(), 0700), 0);
        // This user's copies, in a folder of this user's alone; backups go
        // where every user may put them.
        ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), me, groupOf(me)), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(drop).constData(), 01777), 0);
    }

    Ran runAs(uid_t uid, const std::function<Ran()> &change)
    {
        fake.messages.clear();
        fake.answers = {MsgAnswer::Yes};
        const As as(uid);
        return change();
    }

    uid_t me = 0, owner = 0, third = 0;
    QString open, closed, mine, drop;
};

TEST_F(AdviceFollowedTest, EveryFirstAdviceFollowedLetsTheWholeChangeThroughAndChangesNobodyElsesRights)
{
    const gid_t myGroup = groupOf(me);
    const gid_t ownerGroup = groupOf(owner);
    const gid_t thirdGroup = groupOf(third);
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
        uid_t by = 0;           // its owner
        QString entries = {};   // added first, as setfacl adds them
        bool lockThere = false; // the owner's lock file left there, open to all
        bool under = false;     // within a folder only root may enter
    } folders[] = {
        {"a folder where only owners replace their files", 01777, 0},
        {"a folder open to every user", 0777, 0},
        {"a folder of this user's group", 02775, myGroup},
        {"a folder of the owner's group", 02775, ownerGroup},
        // Closed to this user: whatever the change makes there, the one
        // who may make it there is named.
        {"the owner's folder, closed to this user", 0755, ownerGroup, owner},
        {"the owner's folder, its list giving this user writing masked away", 0755, ownerGroup, owner, "u:nobody:rwx"},
        {"the owner's folder, closed to this user, a lock file there", 0755, ownerGroup, owner, {}, true},
        // Three people: this user saves, the file is the owner's, the
        // folder a third user's, closed to both or open to the owner.
        {"a third user's folder of a group neither is in", 0775, thirdGroup, third},
        {"a third user's folder of the owner's group", 02775, ownerGroup, third},
        {"a folder open to every user, within one only root may enter", 01777, 0, 0, {}, false, true},
    };
    const struct {
        const char *what;
        mode_t mode;
        QString entries = {}; // added first, as setfacl adds them
        bool immutable = false;
        gid_t group = gid_t(-1); // else the owner's
        bool mine = false;       // this user's file, not the owner's
    } states[] = {
        {"marked read-only", 0444},
        {"its owner's alone, marked", 0400},
        {"marked, an entry of another user's masked", 0444, "u:bin:rw"},
        {"its owner's alone", 0600},
        {"open to every user but this one", 0666, "u:nobody:---"},
        {"marked unchangeable by the system, open to every user", 0666, {}, true},
        {"of a group its owner is not in", 0660, {}, false, thirdGroup},
        {"this user's own, private", 0600, {}, false, gid_t(-1), true},
        {"its owner's alone but for this user's entry", 0600, "u:nobody:rw"},
        {"its own group reading", 0640},
        {"the group nothing, every user reading and writing", 0606},
        {"the group reading, every user reading and writing", 0646},
        // A list the system leaves aside (its mask nothing) that a grant
        // would bring back: the third user reads by the others' bits now.
        {"every user reading, a list naming the third user masked to nothing", 0604, "u:bin:---"},
    };
    // The copies a restore is made from: of every owner, where each may
    // read them or not.
    const struct {
        const char *what;
        uid_t by;
        const char *folder; // the copy's owner's
        mode_t folderMode;
        mode_t mode;
        QString entries;
    } copies[] = {
        {"this user's, in a folder of its own", me, "copie", 0700, 0644, {}},
        {"a third user's, private, in their folder", third, "terzo", 0755, 0600, {}},
        {"the owner's own, private", owner, "proprietario", 0755, 0600, {}},
        {"this user's, its list naming the owner masked to nothing", me, "condivise", 0755, 0644, "u:daemon:r,m::---"},
    };
    // Each change, of the file `target` in the program folder.
    const struct {
        const char *what;
        QString target;
        std::function<Ran(const QString &copy)> run;
        bool restore = false;
    } changes[] = {
        {"save", QStringLiteral("Archivio.zlv"),
         [](const QString &) {
             ArchiveFile a;
             const bool opened = a.openForChange();
             const SaveOutcome saved = opened ? a.write(1, person("NUOVO")) : SaveOutcome();
             const auto &why = opened ? saved.WriteOutcome::failure() : a.failure();
             return Ran{bool(saved), why ? describe(*why) : QString()};
         }},
        {"delete a record", QStringLiteral("Archivio.zlv"),
         [](const QString &) { return ranOf(ArchiveFile::removeRecord(1)); }},
        {"delete the archive", QStringLiteral("Archivio.zlv"),
         [](const QString &) { return ranOf(ArchiveFile::removeFile()); }},
        {"settings", QStringLiteral("ZelvanoPro.ini"),
         [](const QString &) { return ranOf(ProfileFile(settingsPath()).write("A", "K", "nuovo")); }},
        {"backup", QStringLiteral("Archivio.zlv"),
         [this](const QString &) {
             const bool ok = BackupOperation::archiveBackup().carryOut(drop);
             return Ran{ok, fake.lastText()};
         }},
        {"restore", QStringLiteral("Archivio.zlv"),
         [this](const QString &copy) {
             const bool ok = BackupOperation::archiveRestore().carryOut(copy);
             return Ran{ok, fake.lastText()};
         },
         true},
    };
    const QString asksBoth = QStringLiteral("consentirne la lettura e la modifica a questo utente");
    const QString asksRead = QStringLiteral("consentirne la lettura a questo utente");
    const QString unmark = QStringLiteral("togliere il contrassegno di sola lettura");
    const QString lift = QStringLiteral("(attributo \"immutable\")");
    const QString copyUnread = QStringLiteral("non può leggerla");
    const auto owns = [](const QString &path, uid_t uid, mode_t mode) {
        const QByteArray n = QFile::encodeName(path);
        return ::chown(n.constData(), uid, groupOf(uid)) == 0 && ::chmod(n.constData(), mode) == 0;
    };
    int refusals = 0;
    for (const auto &f : folders)
        for (const auto &s : states)
            for (const auto &c : changes)
                for (const auto &k : copies) {
                    // Only a restore reads a copy.
                    if (!c.restore && &k != &copies[0])
                        continue;
                    const std::string where = std::string(f.what) + ", " + s.what + ", " + c.what
                        + (c.restore ? std::string(", a copy ") + k.what : std::string());
                    const QString program = f.under ? closed : open;
                    ProgramFolder::set(program);
                    const auto file = [&](const QString &name) { return program + QLatin1Char('/') + name; };
                    const QString target = file(c.target);
                    // The owner's files, as the state says, and the copy.
                    const QByteArray folderName = QFile::encodeName(program);
                    ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
                    removeAccessLists(program);
                    for (const QString &name : QDir(program).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
                        markImmutable(file(name), false);
                        QFile::remove(file(name));
                    }
                    const QString copyFolder = dir.filePath(QString::fromLatin1(k.folder));
                    const QString copy = copyFolder + QStringLiteral("/Archivio.bkp");
                    QDir().mkpath(copyFolder);
                    QFile::remove(copy);
                    QFile::remove(drop + QStringLiteral("/Archivio.bkp"));
                    writeProgramFile(QStringLiteral("Archivio.zlv"), person("A").bytes() + person("B").bytes());
                    writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=vecchio\r\n");
                    {
                        QFile copied(copy);
                        ASSERT_TRUE(copied.open(QIODevice::WriteOnly));
                        copied.write(person("COPIA").bytes());
                    }
                    ASSERT_TRUE(owns(copyFolder, k.by, k.folderMode));
                    ASSERT_TRUE(owns(copy, k.by, k.mode));
                    if (!k.entries.isEmpty()) {
                        ASSERT_TRUE(addAccessList(copy, k.entries)) << where;
                    }
                    const uid_t fileOwner = s.mine ? me : owner;
                    const QStringList owners = {file("Archivio.zlv"), file("ZelvanoPro.ini")};
                    for (const QString &name : owners) {
                        ASSERT_TRUE(owns(name, fileOwner, 0600));
                        if (s.group != gid_t(-1)) {
                            ASSERT_EQ(::chown(QFile::encodeName(name).constData(), uid_t(-1), s.group), 0);
                        }
                    }
                    // Both files' entries at one go.
                    if (!s.entries.isEmpty()) {
                        ASSERT_TRUE(addAccessList(owners, s.entries)) << where;
                    }
                    for (const QString &name : owners)
                        ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), s.mode), 0);
                    if (s.immutable && !markImmutable(target, true))
                        GTEST_SKIP() << "the immutable mark cannot be set here";
                    if (f.lockThere) {
                        writeProgramFile(QStringLiteral("Archivio.zlv.lock"), QByteArray());
                        ASSERT_TRUE(owns(file(QStringLiteral("Archivio.zlv.lock")), owner, 0644));
                    }
                    ASSERT_EQ(::chown(folderName.constData(), f.by, f.group), 0);
                    if (!f.entries.isEmpty()) {
                        ASSERT_TRUE(addAccessList(program, f.entries)) << where;
                    }
                    ASSERT_EQ(::chmod(folderName.constData(), f.mode), 0);
                    const FileRights archiveBefore = rightsAt(file(QStringLiteral("Archivio.zlv")));

                    const auto run = [&c, &copy] { return c.run(copy); };
                    Ran refused = runAs(me, run);
                    // A lock file there serves whoever may read it: a copy
                    // of an archive this user may read goes through.
                    if (f.lockThere && QString(c.what) == QLatin1String("backup")
                        && userMay(me, archiveBefore, S_IROTH)) {
                        EXPECT_TRUE(refused.ok) << where << ": " << refused.said.toStdString();
                    }
                    if (refused.ok)
                        continue;
                    ++refusals;
                    const QString said = refused.said;
                    SCOPED_TRACE(where + ": " + said.toStdString());
                    const QByteArray targetName = QFile::encodeName(target);
                    // The system's mark, lifted by the administrator where asked.
                    if (said.contains(lift)) {
                        EXPECT_TRUE(markImmutable(target, false));
                    }
                    if (said.contains(kMade)) {
                        EXPECT_FALSE(said.contains(asksBoth) || said.contains(asksRead)) << "asks for more";
                        const uid_t named = namedToMakeIt(said);
                        // The mark, taken away by whom it names (its owner, or root).
                        if (said.contains(unmark)) {
                            EXPECT_TRUE(named == 0 || named == fileOwner) << "the mark asked of another";
                            const FileRights now = rightsAt(target);
                            ASSERT_EQ(::chmod(targetName.constData(), (now.mode & 07777) | S_IWUSR), 0);
                        }
                        // A copy its owner may not read is put where they may.
                        QString from = copy;
                        if (said.contains(copyUnread)) {
                            from = dir.filePath(QStringLiteral("Archivio.bkp"));
                            QFile::remove(from);
                            ASSERT_TRUE(QFile::copy(copy, from));
                            ASSERT_EQ(::chmod(QFile::encodeName(from).constData(), 0644), 0);
                        }
                        // Whoever may not read the copy where it is is
                        // told so, so that it is not asked in vain.
                        if (c.restore) {
                            EXPECT_EQ(said.contains(copyUnread), named != 0 && !userMayRead(named, copy))
                                << "the copy unread by whom it names is unsaid, or said of one who reads it";
                        }
                        Ran byNamed = runAs(named, [&] { return c.run(from); });
                        // Beyond a folder this user may not enter nothing can be
                        // read: the administrator, named, meets the file's marks
                        // there and lifts them.
                        if (!byNamed.ok && f.under && named == 0
                            && byNamed.said.contains(QStringLiteral("contrassegn"))) {
                            markImmutable(target, false);
                            const FileRights now = rightsAt(target);
                            ASSERT_EQ(::chmod(targetName.constData(), (now.mode & 07777) | S_IWUSR), 0);
                            byNamed = runAs(named, [&] { return c.run(from); });
                        }
                        EXPECT_TRUE(byNamed.ok)
                            << "user " << named << ", whom it names, cannot make it: " << byNamed.said.toStdString();
                        continue;
                    }
                    // What it asks of each file's owner, done as they would.
                    bool asked = said.contains(lift);
                    for (const auto &[path, sentence] : sentencesAbout(said, {target, copy})) {
                        const bool both = sentence.contains(asksBoth);
                        struct stat st { };
                        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
                        if (sentence.contains(unmark)) {
                            asked = true;
                            const As as(st.st_uid);
                            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), (st.st_mode & 07777) | S_IWUSR), 0);
                        }
                        if (!both && !sentence.contains(asksRead))
                            continue;
                        asked = true;
                        const FileRights was = rightsAt(path);
                        {
                            const As as(st.st_uid);
                            // The entries it names set to what they have now,
                            // then this user's entry added.
                            if (sentence.contains(QStringLiteral("dell'utente ") + userCalled(third))) {
                                const bool reads = userMay(third, was, S_IROTH), writes = userMay(third, was, S_IWOTH);
                                ASSERT_TRUE(addAccessList(
                                    path, QStringLiteral("u:bin:") + (reads ? "r" : "-") + (writes ? "w" : "-")));
                            }
                            ASSERT_TRUE(addAccessList(
                                path, both ? QStringLiteral("u:nobody:rw") : QStringLiteral("u:nobody:r")));
                        }
                        const FileRights followed = rightsAt(path);
                        for (const uid_t who : {owner, third})
                            for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
                                EXPECT_FALSE(who != st.st_uid
                                             && userMay(who, followed, want) != userMay(who, was, want))
                                    << "user " << who
                                    << " gains or loses a right: " << accessListOf(path).toStdString();
                    }
                    // Every refusal names whom to ask, or what to do.
                    if (!asked) {
                        ADD_FAILURE() << "names no one";
                        continue;
                    }
                    refused = runAs(me, run);
                    EXPECT_TRUE(refused.ok) << "followed, refused again: " << refused.said.toStdString();
                }
    // A table set up wrong would refuse nothing, and prove nothing.
    EXPECT_GT(refusals, 0);
    markImmutable(open + QStringLiteral("/Archivio.zlv"), false);
    markImmutable(closed + QStringLiteral("/Archivio.zlv"), false);
    ::chmod(QFile::encodeName(open).constData(), 0700);
}

// The users of a folder shared by a group: this user (the saver) and
// the owner its members, the third user outside it, each with the groups the
// system gives them as a process and as the program reads them; what each may
// do with a file, and commands run as any of them.
class SharedGroupTest : public AdviceFollowedTest
{
protected:
    static constexpr gid_t shared = 72400;

    void SetUp() override
    {
        AdviceFollowedTest::SetUp();
        if (IsSkipped())
            return;
        myGroup = groupOf(me);
        ownerGroup = groupOf(owner);
        thirdGroup = groupOf(third);
        saver = {me, myGroup, {myGroup, shared}, "saver"};
        member = {owner, ownerGroup, {ownerGroup, shared}, "member"};
        outsider = {third, thirdGroup, {thirdGroup}, "outsider"};
        setGroupsForTesting(std::map<gid_t, std::vector<uid_t>>{
            {shared, {me, owner}}, {myGroup, {me}}, {ownerGroup, {owner}}, {thirdGroup, {third}}});
    }
    void TearDown() override
    {
        setGroupsForTesting(std::nullopt);
        AdviceFollowedTest::TearDown();
    }

    // What each user may do with the file at `path`, as the system decides,
    // and its owner and group.
    std::string mayDo(const QString &path) const
    {
        QStringList may;
        for (const Identity *who : {&saver, &member, &outsider}) {
            const AsIdentity as(*who);
            for (const int flags : {O_RDONLY, O_WRONLY}) {
                const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW);
                if (fd >= 0)
                    may << QString::fromStdString(who->name) + (flags == O_WRONLY ? " writes" : " reads");
                if (fd >= 0)
                    ::close(fd);
            }
        }
        struct stat st { };
        ::stat(QFile::encodeName(path).constData(), &st);
        return (may << QStringLiteral("owner %1, group %2").arg(st.st_uid).arg(st.st_gid))
            .join(QStringLiteral("; "))
            .toStdString();
    }

    // A command run as `who` with `umask`, in `folder`; whether it did its work.
    static bool runCommandAs(const Identity &who, mode_t umask, const QString &folder, const QStringList &command)
    {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.setChildProcessModifier([who, umask] {
            if (::setgroups(who.groups.size(), who.groups.data()) != 0 || ::setgid(who.gid) != 0
                || ::setuid(who.uid) != 0)
                ::_exit(126);
            ::umask(umask);
        });
        p.start(command.first(), command.mid(1));
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // A file's owner, group, mode and entries added to its access list.
    struct FileState {
        const char *what;
        const Identity *by;
        gid_t group;
        mode_t mode;
        QString entries = {};
    };
    // Gives the file at `path` the state `state`.
    static bool give(const QString &path, const FileState &state)
    {
        const QByteArray name = QFile::encodeName(path);
        return ::chown(name.constData(), state.by->uid, state.group) == 0 && ::chmod(name.constData(), state.mode) == 0
            && (state.entries.isEmpty() || addAccessList(path, state.entries));
    }

    gid_t myGroup = 0, ownerGroup = 0, thirdGroup = 0;
    Identity saver, member, outsider;
    const Identity root{0, 0, {0}, "root"};
};

// Files with another name (a snapshot made with `cp -al` beside them) in a
// folder others may make files in, changed by one of a group it shares
// with another user: a save, and the opening after a save cut short (the
// journal, then the archive). Each copy a refusal asks for is made as
// written, by the one it names, with a umask that gives or keeps group
// writing, until the change goes through; every user can then do with each
// file copied what they could before (its owner and group the same), and the
// snapshot keeps its bytes.
TEST_F(SharedGroupTest, TheCopyAskedForAFileWithAnotherNameKeepsEveryUsersRights)
{
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
    } folders[] = {
        {"0775 of the shared group", 0775, shared},
        {"0770 of the shared group", 0770, shared},
        {"1777, root's", 01777, 0},
    };
    const FileState states[] = {
        {"the saver's, the group writing", &saver, shared, 0660},
        {"the saver's, the group reading, the third user's entry reading", &saver, shared, 0640, "u:bin:r"},
        {"the saver's, every user reading", &saver, shared, 0664},
        {"the other member's, the group writing", &member, shared, 0660},
        {"the saver's, of the third user's group", &saver, thirdGroup, 0660},
        {"the saver's alone", &saver, myGroup, 0600},
    };
    const auto save = [] {
        ArchiveFile a;
        const bool opened = a.openForChange();
        const SaveOutcome saved = opened ? a.write(1, person("NUOVO")) : SaveOutcome();
        const auto &why = opened ? saved.WriteOutcome::failure() : a.failure();
        return Ran{bool(saved), why ? describe(*why) : QString()};
    };
    // The opening after a save cut short: whatever stops it or keeps a
    // file unused.
    const auto opening = [] {
        ArchiveFile a;
        a.open();
        a.close();
        const QStringList said = openingSaid(a);
        return Ran{said.isEmpty(), said.join(QLatin1Char(' '))};
    };
    const QString program = dir.filePath(QStringLiteral("condivisa"));
    const QString snapshot = dir.filePath(QStringLiteral("istantanea"));
    ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(snapshot));
    ProgramFolder::set(program);
    const QString archive = program + QStringLiteral("/Archivio.zlv");
    const struct {
        const char *what;
        std::function<Ran()> run;
        bool torn;
    } changes[] = {{"save", save, false}, {"opening after a save cut short", opening, true}};
    for (const auto &f : folders)
        for (const auto &s : states)
            for (const auto &c : changes)
                for (const mode_t umask : {mode_t(022), mode_t(002)}) {
                    SCOPED_TRACE(std::string(f.what) + ", " + s.what + ", " + c.what + ", umask 0"
                                 + (umask == 022 ? "22" : "2"));
                    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);
                    for (const QString &folder : {program, snapshot})
                        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                            QFile::remove(folder + QLatin1Char('/') + name);
                    const QByteArray records = person("A").bytes() + person("B").bytes() + person("C").bytes();
                    writeProgramFile(QStringLiteral("Archivio.zlv"), records);
                    ASSERT_TRUE(give(archive, s));
                    ASSERT_EQ(::chown(QFile::encodeName(program).constData(), f.mode == 01777 ? 0 : me, f.group), 0);
                    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), f.mode), 0);
                    if (c.torn) {
                        const AsIdentity as(saver);
                        tearSaveOfRecord2([&] { writeProgramFile(QStringLiteral("Archivio.zlv"), records); });
                    }
                    // The snapshot, and what every user may do with each file.
                    std::map<QString, std::pair<std::string, QByteArray>> before;
                    for (const QString &name : QDir(program).entryList(QDir::Files | QDir::Hidden)) {
                        const QString path = program + QLatin1Char('/') + name;
                        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                                         QFile::encodeName(snapshot + QLatin1Char('/') + name).constData()),
                                  0);
                        before[path] = {mayDo(path), readProgramFile(name)};
                    }
                    Ran ran;
                    for (int followed = 0;; ++followed) {
                        {
                            const AsIdentity as(saver);
                            ran = c.run();
                        }
                        if (ran.ok || followed == 3)
                            break;
                        const QString &said = ran.said;
                        SCOPED_TRACE(said.toStdString());
                        // The file it is about, and whom it asks to make the
                        // copy: this user, where it asks no one.
                        const QRegularExpressionMatch about =
                            QRegularExpression(QStringLiteral("^Il file di \\S+ (\\S+) non (viene|può)")).match(said);
                        if (!about.hasMatch() || !said.contains(QStringLiteral("ha anche altri nomi"))) {
                            ADD_FAILURE() << "refused otherwise";
                            break;
                        }
                        const QString path = about.captured(1);
                        const QString advice = said.mid(said.indexOf(QStringLiteral("È un file con più nomi")));
                        const qsizetype asks = advice.indexOf(QStringLiteral("Chiedere "));
                        const Identity *copier = &saver;
                        if (asks >= 0) {
                            const QRegularExpressionMatch user =
                                QRegularExpression(QStringLiteral("^Chiedere all'utente ([^ ,]+)"))
                                    .match(advice.mid(asks));
                            copier = !user.hasMatch()                                        ? &root
                                : uidOf(user.captured(1).toLocal8Bit().constData()) == owner ? &member
                                                                                             : nullptr;
                            if (!copier) {
                                ADD_FAILURE() << "asks a user outside the table";
                                break;
                            }
                        }
                        // The copy as written: with the options it names.
                        const QStringList copy = advice.contains(QStringLiteral("\"cp -p\""))
                            ? QStringList{QStringLiteral("cp"), QStringLiteral("-p")}
                            : QStringList{QStringLiteral("cp")};
                        const QString name = QFileInfo(path).fileName();
                        if (!runCommandAs(*copier, umask, program, copy + QStringList{name, QStringLiteral("copia")})
                            || !runCommandAs(*copier, umask, program,
                                             {QStringLiteral("mv"), QStringLiteral("copia"), name})) {
                            ADD_FAILURE() << "cannot be followed as written by " << copier->name;
                            break;
                        }
                        ASSERT_TRUE(before.count(path));
                        EXPECT_EQ(mayDo(path), before[path].first) << "copied by " << copier->name;
                    }
                    EXPECT_TRUE(ran.ok) << "followed, refused again: " << ran.said.toStdString();
                    EXPECT_EQ(mayDo(archive), before[archive].first);
                    for (const auto &[path, was] : before) {
                        QFile kept(snapshot + QLatin1Char('/') + QFileInfo(path).fileName());
                        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                        EXPECT_EQ(kept.readAll(), was.second);
                    }
                }
}

// What `cp -p` and `mv` keep, made by each user of a folder: the copy keeps
// what every user may do with the file, its owner and its group exactly
// where the copy would be asked of that user (root always), whatever the
// folder gives its new files and whatever access list the file has.
TEST_F(SharedGroupTest, ACopyMadeWithCpKeepsEveryRightExactlyWhereItIsAskedOfItsMaker)
{
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
        uid_t by;
    } folders[] = {
        {"0775 of the shared group", 0775, shared, me},
        {"2775 of the third user's group", 02775, thirdGroup, me},
        {"1777, root's", 01777, 0, 0},
        {"0755, the saver's", 0755, myGroup, me},
    };
    const FileState files[] = {
        {"the saver's, of the shared group", &saver, shared, 0660},
        {"the saver's, its list naming the third user", &saver, shared, 0640, "u:bin:r"},
        {"the saver's, of the third user's group", &saver, thirdGroup, 0660},
        {"the member's, of the shared group", &member, shared, 0664},
    };
    const QString folder = dir.filePath(QStringLiteral("cartella"));
    const QString file = folder + QStringLiteral("/file");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    int kept = 0;
    for (const auto &f : folders)
        for (const auto &k : files)
            for (const Identity *copier : std::initializer_list<const Identity *>{&saver, &member, &outsider, &root}) {
                SCOPED_TRACE(std::string(f.what) + ", " + k.what + ", copied by " + copier->name);
                ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
                for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                    QFile::remove(folder + QLatin1Char('/') + name);
                {
                    QFile made(file);
                    ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("dati") == 4);
                }
                ASSERT_TRUE(give(file, k));
                ASSERT_EQ(::chown(folderName.constData(), f.by, f.group), 0);
                ASSERT_EQ(::chmod(folderName.constData(), f.mode), 0);
                WholeChange change;
                change.folder = rightsAt(folder);
                change.file = rightsAt(file);
                const bool asked = copier->uid == 0 || whoCopiesKeepingAll(change, copier->uid) == copier->uid;
                const std::string before = mayDo(file);
                const bool copied =
                    runCommandAs(*copier, 022, folder,
                                 {QStringLiteral("cp"), QStringLiteral("-p"), file, QStringLiteral("copia")})
                    && runCommandAs(*copier, 022, folder, {QStringLiteral("mv"), QStringLiteral("copia"), file});
                EXPECT_EQ(copied && mayDo(file) == before, asked) << before << " -> " << mayDo(file);
                kept += asked;
            }
    // Each side of the rule is met.
    EXPECT_GT(kept, 0);
}

} // namespace
