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

TEST_F(AdviceFollowedTest, EveryAdviceFollowedLetsTheWholeChangeThroughAndOpensTheFilesToNobodyElse)
{
    const gid_t myGroup = ::getpwuid(me)->pw_gid;
    const QString ownerName = userCalled(owner);
    const struct {
        const char *what;
        mode_t mode;
        gid_t group;
    } folders[] = {
        {"a folder where only owners replace their files", 01777, 0},
        {"a folder open to every user", 0777, 0},
        {"a folder of this user's group", 02775, myGroup},
        {"a folder of the owner's group", 02775, ::getpwuid(owner)->pw_gid},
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
    const QString copy = mine + QStringLiteral("/Archivio.bkp");
    const struct {
        const char *what;
        QString target; // the file of the owner's it changes
        std::function<Ran()> run;
    } changes[] = {
        {"save", file("Archivio.zlv"),
         [] {
             ArchiveFile a;
             const bool opened = a.openForChange();
             const SaveOutcome saved = opened ? a.write(1, person("NUOVO")) : SaveOutcome();
             const auto &why = opened ? saved.WriteOutcome::failure() : a.failure();
             return Ran{bool(saved), why ? describe(*why) : QString()};
         }},
        {"delete a record", file("Archivio.zlv"), [] { return ranOf(ArchiveFile::removeRecord(1)); }},
        {"delete the archive", file("Archivio.zlv"), [] { return ranOf(ArchiveFile::removeFile()); }},
        {"settings", file("ZelvanoPro.ini"),
         [] { return ranOf(ProfileFile(settingsPath()).write("A", "K", "nuovo")); }},
        {"backup", file("Archivio.zlv"),
         [this] {
             const bool ok = BackupOperation::archiveBackup().carryOut(mine);
             return Ran{ok, fake.lastText()};
         }},
        {"restore", file("Archivio.zlv"),
         [this, copy] {
             const bool ok = BackupOperation::archiveRestore().carryOut(copy);
             return Ran{ok, fake.lastText()};
         }},
    };
    const QString asksBoth = QStringLiteral("consentirne la lettura e la modifica a questo utente");
    const QString asksRead = QStringLiteral("consentirne la lettura a questo utente");
    const QString unmark = QStringLiteral("togliere il contrassegno di sola lettura");
    const QString made = QStringLiteral("eseguire questa modifica con Zelvano Pro");
    const QString copyUnread = QStringLiteral("non può leggerla");
    for (const auto &f : folders)
        for (const auto &s : states)
            for (const auto &c : changes) {
                const std::string where = std::string(f.what) + ", " + s.what + ", " + c.what;
                // The owner's files, as the state says, and this user's copy.
                const QByteArray folderName = QFile::encodeName(program);
                ASSERT_EQ(::chmod(folderName.constData(), 0755), 0);
                for (const QString &name : QDir(program).entryList(QDir::Files | QDir::Hidden | QDir::System))
                    QFile::remove(file(name));
                QFile::remove(copy);
                writeProgramFile(QStringLiteral("Archivio.zlv"), person("A").bytes() + person("B").bytes());
                writeProgramFile(QStringLiteral("ZelvanoPro.ini"), "[A]\r\nK=vecchio\r\n");
                {
                    QFile copied(copy);
                    ASSERT_TRUE(copied.open(QIODevice::WriteOnly));
                    copied.write(person("COPIA").bytes());
                }
                ASSERT_EQ(::chown(QFile::encodeName(copy).constData(), me, myGroup), 0);
                for (const QString &name : {file("Archivio.zlv"), file("ZelvanoPro.ini")}) {
                    const QByteArray n = QFile::encodeName(name);
                    ASSERT_EQ(::chown(n.constData(), owner, ::getpwuid(owner)->pw_gid), 0);
                    ASSERT_EQ(::chmod(n.constData(), 0600), 0);
                    if (!s.entries.isEmpty()) {
                        ASSERT_TRUE(addAccessList(name, s.entries)) << where;
                    }
                    ASSERT_EQ(::chmod(n.constData(), s.mode), 0);
                }
                ASSERT_EQ(::chown(folderName.constData(), 0, f.group), 0);
                ASSERT_EQ(::chmod(folderName.constData(), f.mode), 0);

                const Ran refused = runAs(me, c.run);
                if (refused.ok)
                    continue;
                const QString &said = refused.said;
                SCOPED_TRACE(where + ": " + said.toStdString());
                const FileRights before = rightsAt(c.target);
                const QByteArray target = QFile::encodeName(c.target);
                // The mark, taken away by its owner, its own writing alone.
                if (said.contains(unmark)) {
                    const As as(owner);
                    ASSERT_EQ(::chmod(target.constData(), (before.mode & 07777) | S_IWUSR), 0);
                }
                if (said.contains(made)) {
                    EXPECT_FALSE(said.contains(asksBoth) || said.contains(asksRead)) << "asks for more";
                    // A copy its owner may not read is put where they may.
                    QString from = copy;
                    if (said.contains(copyUnread)) {
                        from = dir.filePath(QStringLiteral("Archivio.bkp"));
                        QFile::remove(from);
                        ASSERT_TRUE(QFile::copy(copy, from));
                    }
                    const bool restore = QString(c.what) == QLatin1String("restore");
                    // The owner may not read this user's copy where it is:
                    // said, so that it is not asked in vain.
                    if (restore) {
                        EXPECT_TRUE(said.contains(copyUnread)) << "the copy unread by whom it names is unsaid";
                    }
                    const auto changed = [&] {
                        return restore ? Ran{BackupOperation::archiveRestore().carryOut(from), fake.lastText()}
                                       : c.run();
                    };
                    Ran byOwner = runAs(owner, changed);
                    // Else the administrator, whom the sentence names too.
                    if (!byOwner.ok && said.contains(QStringLiteral("amministratore")))
                        byOwner = runAs(0, changed);
                    EXPECT_TRUE(byOwner.ok) << "whom it names cannot make it: " << byOwner.said.toStdString();
                    continue;
                }
                // Nothing asked of anyone: nothing to follow.
                const bool both = said.contains(asksBoth);
                if (!both && !said.contains(asksRead) && !said.contains(unmark))
                    continue;
                {
                    const As as(owner);
                    // The entries it names cut to what the mask gives them
                    // now, then this user's entry added.
                    if (said.contains(QStringLiteral("dell'utente ") + userCalled(third))) {
                        ASSERT_TRUE(addAccessList(c.target, QStringLiteral("u:bin:r")));
                    }
                    if (both || said.contains(asksRead)) {
                        ASSERT_TRUE(addAccessList(c.target,
                                                  both ? QStringLiteral("u:nobody:rw") : QStringLiteral("u:nobody:r")));
                    }
                }
                const FileRights followed = rightsAt(c.target);
                for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
                    EXPECT_FALSE(userMay(third, followed, want) && !userMay(third, before, want))
                        << "another user gains a right: " << accessListOf(c.target).toStdString();
                const Ran again = runAs(me, c.run);
                EXPECT_TRUE(again.ok) << "followed, refused again: " << again.said.toStdString();
            }
    ::chmod(QFile::encodeName(program).constData(), 0700);
}

} // namespace
