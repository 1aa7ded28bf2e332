// Another user's archive or settings, in the folders users share, refused to
// this user: whatever the refusal asks is done as whoever it asks would do
// it (the owner with chmod and setfacl, or the owner, or the administrator,
// making the change with the program), and the whole change is tried again.
// It goes through, and nobody else gains a right on the way.
#include "archive/model/archivefile.h"
#include "backup/backupoperation.h"
#include "platform/accounts.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"
#include "platform/profilefile.h"
#include "platform/programfolder.h"
#include "support/accesslist.h"
#include "support/people.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <functional>
#include <grp.h>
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

// What a change did: whether it went through, and what it said.
struct Ran {
    bool ok = false;
    QString said;
};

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
        if (!accessListsWork(dir.path()))
            GTEST_SKIP() << "needs a disk that keeps access lists";
        // The test's folder reached by every user; the program folder within.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        program = dir.filePath(QStringLiteral("programma"));
        mine = dir.filePath(QStringLiteral("copie"));
        ASSERT_TRUE(QDir().mkpath(program) && QDir().mkpath(mine));
        // This user's copies, in a folder of this user's alone.
        ASSERT_EQ(::chown(QFile::encodeName(mine).constData(), me, ::getpwuid(me)->pw_gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(mine).constData(), 0700), 0);
        ProgramFolder::set(program);
    }

    Ran runAs(uid_t uid, const std::function<Ran()> &change)
    {
        fake.messages.clear();
        fake.answers = {MsgAnswer::Yes};
        const As as(uid);
        return change();
    }

    QString file(const QString &name) const { return program + QLatin1Char('/') + name; }

    uid_t me = 0, owner = 0, third = 0;
    QString program, mine;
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

TEST_F(AdviceFollowedTest, EveryAdviceFollowedLetsTheWholeChangeThroughAndOpensTheFilesToNobodyElse)
{
    const gid_t myGroup = ::getpwuid(me)->pw_gid;
    const gid_t ownerGroup = ::getpwuid(owner)->pw_gid;
    const QString ownerName = userCalled(owner);
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
        uid_t by = 0;           // its owner
        QString entries = {};   // added first, as setfacl adds them
        bool lockThere = false; // the owner's lock file left there, open to all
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
    };
    const struct {
        const char *what;
        mode_t mode;
        QString entries; // added first, as setfacl adds them
    } states[] = {
        {"marked read-only", 0444, {}},
        {"its owner's alone, marked", 0400, {}},
        {"marked, an entry of another user's masked", 0444, "u:bin:rw"},
        {"its owner's alone", 0600, {}},
        {"open to every user but this one", 0666, "u:nobody:---"},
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
    const struct {
        const char *what;
        QString target; // the file of the owner's it changes
        std::function<Ran(const QString &copy)> run;
        bool restore = false;
    } changes[] = {
        {"save", file("Archivio.zlv"),
         [](const QString &) {
             ArchiveFile a;
             const bool opened = a.openForChange();
             const SaveOutcome saved = opened ? a.write(1, person("NUOVO")) : SaveOutcome();
             const auto &why = opened ? saved.WriteOutcome::failure() : a.failure();
             return Ran{bool(saved), why ? describe(*why) : QString()};
         }},
        {"delete a record", file("Archivio.zlv"), [](const QString &) { return ranOf(ArchiveFile::removeRecord(1)); }},
        {"delete the archive", file("Archivio.zlv"), [](const QString &) { return ranOf(ArchiveFile::removeFile()); }},
        {"settings", file("ZelvanoPro.ini"),
         [](const QString &) { return ranOf(ProfileFile(settingsPath()).write("A", "K", "nuovo")); }},
        {"backup", file("Archivio.zlv"),
         [this](const QString &) {
             const bool ok = BackupOperation::archiveBackup().carryOut(mine);
             return Ran{ok, fake.lastText()};
         }},
        {"restore", file("Archivio.zlv"),
         [this](const QString &copy) {
             const bool ok = BackupOperation::archiveRestore().carryOut(copy);
             return Ran{ok, fake.lastText()};
         },
         true},
    };
    const QString asksBoth = QStringLiteral("consentirne la lettura e la modifica a questo utente");
    const QString asksRead = QStringLiteral("consentirne la lettura a questo utente");
    const QString unmark = QStringLiteral("togliere il contrassegno di sola lettura");
    const QString made = QStringLiteral("eseguire questa modifica con Zelvano Pro");
    const QString copyUnread = QStringLiteral("non può leggerla");
    const QString byAdministrator = QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di");
    const auto owns = [](const QString &path, uid_t uid, mode_t mode) {
        const QByteArray n = QFile::encodeName(path);
        return ::chown(n.constData(), uid, ::getpwuid(uid)->pw_gid) == 0 && ::chmod(n.constData(), mode) == 0;
    };
    for (const auto &f : folders)
        for (const auto &s : states)
            for (const auto &c : changes)
                for (const auto &k : copies) {
                    // Only a restore reads a copy.
                    if (!c.restore && &k != &copies[0])
                        continue;
                    const std::string where = std::string(f.what) + ", " + s.what + ", " + c.what
                        + (c.restore ? std::string(", a copy ") + k.what : std::string());
                    // The owner's files, as the state says, and the copy.
                    const QByteArray folderName = QFile::encodeName(program);
                    ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
                    aclTool(QStringLiteral("setfacl"), {QStringLiteral("-b"), program});
                    for (const QString &name : QDir(program).entryList(QDir::Files | QDir::Hidden | QDir::System))
                        QFile::remove(file(name));
                    const QString copyFolder = dir.filePath(QString::fromLatin1(k.folder));
                    const QString copy = copyFolder + QStringLiteral("/Archivio.bkp");
                    QDir().mkpath(copyFolder);
                    QFile::remove(copy);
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
                    for (const QString &name : {file("Archivio.zlv"), file("ZelvanoPro.ini")}) {
                        ASSERT_TRUE(owns(name, owner, 0600));
                        if (!s.entries.isEmpty()) {
                            ASSERT_TRUE(addAccessList(name, s.entries)) << where;
                        }
                        ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), s.mode), 0);
                    }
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
                    // Followed to the end: every round's advice done as whoever it
                    // names would do it, the whole change tried again.
                    for (int round = 0; !refused.ok; ++round) {
                        const QString said = refused.said;
                        SCOPED_TRACE(where + ", round " + std::to_string(round) + ": " + said.toStdString());
                        ASSERT_LT(round, 2) << "still refused";
                        const FileRights before = rightsAt(c.target);
                        const QByteArray target = QFile::encodeName(c.target);
                        // The mark, taken away by its owner, its own writing alone.
                        if (said.contains(unmark) && !said.contains(byAdministrator)) {
                            const As as(owner);
                            ASSERT_EQ(::chmod(target.constData(), (before.mode & 07777) | S_IWUSR), 0);
                        }
                        if (said.contains(made)) {
                            EXPECT_FALSE(said.contains(asksBoth) || said.contains(asksRead)) << "asks for more";
                            // Whom it names: first of all, before any grant.
                            EXPECT_EQ(round, 0) << "a grant asked before, in vain";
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
                                const bool unreadByOwner = !userMayRead(owner, copy);
                                EXPECT_EQ(said.contains(copyUnread), unreadByOwner && !said.contains(byAdministrator))
                                    << "the copy unread by whom it names is unsaid, or said of one who reads it";
                            }
                            const uid_t named = said.contains(byAdministrator) ? 0 : owner;
                            const auto changed = [&] { return c.run(from); };
                            Ran byOwner = runAs(named, changed);
                            // A folder's refusal knows nothing of the file's mark:
                            // whom it names meets it, and its owner takes it away.
                            if (!byOwner.ok
                                && (byOwner.said.contains(QStringLiteral("contrassegno di sola lettura"))
                                    || byOwner.said.contains(QStringLiteral("protetti dalla scrittura")))) {
                                {
                                    const As as(owner);
                                    const FileRights now = rightsAt(c.target);
                                    ASSERT_EQ(::chmod(target.constData(), (now.mode & 07777) | S_IWUSR), 0);
                                }
                                byOwner = runAs(named, changed);
                            }
                            // Else the administrator, whom the sentence names too.
                            if (!byOwner.ok && said.contains(QStringLiteral("amministratore")))
                                byOwner = runAs(0, changed);
                            EXPECT_TRUE(byOwner.ok) << "whom it names cannot make it: " << byOwner.said.toStdString();
                            break;
                        }
                        // What it asks of each file's owner, done as they would.
                        bool asked = false;
                        for (const auto &[path, sentence] : sentencesAbout(said, {c.target, copy})) {
                            const bool both = sentence.contains(asksBoth);
                            if (!both && !sentence.contains(asksRead))
                                continue;
                            asked = true;
                            struct stat st { };
                            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
                            const FileRights was = rightsAt(path);
                            {
                                const As as(st.st_uid);
                                // The entries it names cut to what the mask gives them
                                // now, then this user's entry added.
                                if (sentence.contains(QStringLiteral("dell'utente ") + userCalled(third))) {
                                    ASSERT_TRUE(addAccessList(path, QStringLiteral("u:bin:r")));
                                }
                                ASSERT_TRUE(addAccessList(
                                    path, both ? QStringLiteral("u:nobody:rw") : QStringLiteral("u:nobody:r")));
                            }
                            const FileRights followed = rightsAt(path);
                            for (const uid_t who : {owner, third})
                                for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
                                    EXPECT_FALSE(who != st.st_uid && userMay(who, followed, want)
                                                 && !userMay(who, was, want))
                                        << "another user gains a right: " << accessListOf(path).toStdString();
                        }
                        // Nothing asked of anyone: nothing to follow. A folder
                        // closed to this user always names who can make the change.
                        if (!asked && !said.contains(unmark)) {
                            EXPECT_NE(f.by, owner) << "names no one";
                            break;
                        }
                        refused = runAs(me, run);
                        EXPECT_TRUE(refused.ok) << "followed, refused again: " << refused.said.toStdString();
                    }
                }
    ::chmod(QFile::encodeName(program).constData(), 0700);
}

} // namespace
