// Advice that works when followed: for each refusal, its sentence's remedy
// is applied to the file's rights as values and the change's own rule run
// again: it must pass, and no other user may gain a right. Users and groups
// are values too (the groups given in place of the system's), so that any
// user can run it.
#include "platform/accounts.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"
#include "support/otheruser.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace zp;

namespace {

// Other users and groups, by ids no system gives anyone.
constexpr uid_t X = 70001, Y = 70002, Z = 70003;
constexpr gid_t G = 70100, H = 70101, MG = 70102, G2 = 70103;

FileRights rights(uid_t owner, gid_t group, mode_t mode)
{
    return {owner, group, mode_t(S_IFREG | mode), {}, 0};
}

// What a change needs of the file, and how it changes it.
enum class Change { Read, InPlace, Replace, Place };

class AdviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Root may do anything: the refusals are another user's.
        if (::geteuid() == 0) {
            as_ = std::make_unique<AsOtherUser>();
            if (!as_->active())
                GTEST_SKIP() << "needs the user nobody to be a user that can be refused";
        }
        me_ = ::geteuid();
        myGroup_ = ::getegid();
        groups_ = {{G, {X, Y}}, {H, {X, Y, me_}}, {MG, {me_}}, {G2, {Y, me_}}, {myGroup_, {me_}}};
        setGroupsForTesting(groups_);
    }
    void TearDown() override
    {
        setGroupsForTesting(std::nullopt);
        as_.reset();
    }

    // The change's own rule, for the user `by` (of group `byGroup`).
    bool passes(Change change, const FileRights &file, bool sticky, uid_t by, gid_t byGroup) const
    {
        switch (change) {
        case Change::Read:
            return userMay(by, file, S_IROTH);
        case Change::InPlace:
            return by == file.owner ? (file.mode & S_IWUSR) : userMay(by, file, S_IROTH | S_IWOTH);
        case Change::Place:
            return !(sticky && by != file.owner && by != 0);
        case Change::Replace:
            break;
        }
        if (by != 0 && !userMay(by, file, S_IROTH | S_IWOTH))
            return false;
        if (sticky && by != file.owner && by != 0)
            return false;
        const gid_t group = by == 0 || memberOf(by, file.group) ? file.group : byGroup;
        return !judgeReplacement(file, by == 0 ? file.owner : by, group, by);
    }

    // Whether a user other than this one may do with `after` what they may
    // not with `before`.
    std::optional<uid_t> gainer(const FileRights &before, const FileRights &after) const
    {
        for (const uid_t who : {X, Y, Z})
            for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
                if (userMay(who, after, want) && !userMay(who, before, want))
                    return who;
        return std::nullopt;
    }

    // The sentence of the refusal, as the program gives it.
    QString refusal(Change change, const FileRights &file, bool sticky) const
    {
        FileSeen seen;
        seen.there = seen.reached = seen.regular = true;
        seen.owner = seen.nameOwner = file.owner;
        seen.ownerName = seen.nameOwnerName = userCalled(file.owner);
        seen.mode = file.mode;
        seen.ownersOnly = sticky && file.owner != me_;
        const QString kind = QStringLiteral("file delle impostazioni"), path = QStringLiteral("/p/ZelvanoPro.ini");
        switch (change) {
        case Change::Read:
            return describeOpenProblem(kind, path, EACCES, seen, FileUse::Read);
        case Change::InPlace:
            return describeOpenProblem(kind, path, EACCES, seen, FileUse::Change);
        case Change::Place:
            return describeReplaceProblem(kind, path, EPERM, seen, FileUse::Place);
        case Change::Replace:
            break;
        }
        if (sticky || !userMay(me_, file, S_IROTH | S_IWOTH)) {
            seen.grantEnough = grantLetsReplace(file, me_, myGroup_);
            return sticky ? describeReplaceProblem(kind, path, EPERM, seen, FileUse::Replace)
                          : describeOpenProblem(kind, path, EACCES, seen, FileUse::Replace);
        }
        const gid_t group = memberOf(me_, file.group) ? file.group : myGroup_;
        return describeRightsProblem(rightsFailed(kind, path, judgeReplacement(file, me_, group, me_)));
    }

    std::unique_ptr<AsOtherUser> as_;
    uid_t me_ = 0;
    gid_t myGroup_ = 0;
    std::map<gid_t, std::vector<uid_t>> groups_;
};

// One row per sentence and per way it could mislead: the remedy the
// sentence gives, applied as values, lets the change through and opens the
// file to nobody else; where no remedy within this user's or the owner's
// reach would, the sentence names who can make the change and asks
// nothing else.
TEST_F(AdviceTest, EachRemedyFollowedLetsTheChangeThroughAndOpensTheFileToNobodyElse)
{
    const QString owner = userCalled(X);
    const QString grantBoth = QStringLiteral(" di consentirne la lettura e la modifica a questo utente e riprovare.");
    const QString grantRead = QStringLiteral(" di consentirne la lettura a questo utente e riprovare.");
    const QString whoCan = QStringLiteral(", o all'amministratore del sistema, di eseguire questa modifica con "
                                          "Zelvano Pro.");
    const QString sameMembers = QStringLiteral("tutti e soltanto gli utenti del gruppo ");
    const QString otherFolder = QStringLiteral("Scegliere un'altra cartella per la copia");
    // A remedy, as values: the file's rights, the folder, this user's groups.
    struct Followed {
        FileRights file;
        bool sticky;
        std::map<gid_t, std::vector<uid_t>> groups;
    };
    const struct {
        const char *what;
        Change change;
        FileRights file;
        bool sticky;
        QString advice; // what the sentence must ask
    } cases[] = {
        {"replaced, another user's private file", Change::Replace, rights(X, G, 0600), false, whoCan},
        // Its owner reads it by the group: this user named, the owner would lose writing.
        {"replaced, another user's, this user reading by the group", Change::Replace, rights(X, H, 0640), false,
         whoCan},
        {"replaced, another user's, written by a group the owner is not in", Change::Replace, rights(X, G2, 0646),
         false, grantBoth},
        {"replaced, root's, readable by all", Change::Replace, rights(0, 0, 0644), false, grantBoth},
        {"replaced, root's, a group with rights of its own", Change::Replace, rights(0, G, 0640), false,
         QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di eseguire questa modifica con "
                        "Zelvano Pro.")},
        {"written in place, another user's", Change::InPlace, rights(X, G, 0600), false, grantBoth},
        {"written in place, another user's readable by all", Change::InPlace, rights(X, G, 0644), false, grantBoth},
        {"read, another user's private file", Change::Read, rights(X, G, 0600), false, grantRead},
        {"replaced, another user's in a sticky folder", Change::Replace, rights(X, G, 0666), true,
         QStringLiteral(", a cui appartiene, di eseguire questa modifica con Zelvano Pro.")},
        {"a copy over another user's file in a sticky folder", Change::Place, rights(X, G, 0644), true, otherFolder},
        // This user's own file of a group it is not in: its members would
        // have what every other user has, more or less than now.
        {"replaced, own, the group reading, the others writing", Change::Replace, rights(0, G, 0646), false,
         sameMembers},
        {"replaced, own, the group nothing, the others writing", Change::Replace, rights(0, G, 0606), false,
         sameMembers},
        {"replaced, own, the group nothing, the others reading", Change::Replace, rights(0, G, 0604), false,
         sameMembers},
        {"replaced, own, the group reading, the others nothing", Change::Replace, rights(0, G, 0640), false,
         sameMembers},
    };
    for (auto c : cases) {
        // "Own": this user's.
        if (c.file.owner == 0 && c.advice == sameMembers)
            c.file.owner = me_;
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(passes(c.change, c.file, c.sticky, me_, myGroup_)) << "not refused at all";
        const QString said = refusal(c.change, c.file, c.sticky);
        EXPECT_TRUE(said.contains(c.advice)) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("perderebbero"))) << said.toStdString();
        // Whoever it names makes the change with this program: the owner, or root.
        if (said.contains(QStringLiteral("di eseguire questa modifica con Zelvano Pro"))) {
            EXPECT_FALSE(said.contains(QStringLiteral("consentir"))) << "asks for more: " << said.toStdString();
            EXPECT_TRUE(passes(c.change, c.file, c.sticky, c.file.owner, c.file.group) || c.sticky)
                << "its owner cannot make it either";
            EXPECT_TRUE(passes(c.change, c.file, false, 0, 0)) << "nor can root";
            if (c.file.owner == 0)
                continue;
            EXPECT_TRUE(said.contains(QStringLiteral("all'utente ") + owner)) << said.toStdString();
            continue;
        }
        std::vector<Followed> followed;
        if (said.contains(grantBoth))
            followed.push_back({withUserEntry(c.file, me_, S_IROTH | S_IWOTH), c.sticky, groups_});
        if (said.contains(grantRead))
            followed.push_back({withUserEntry(c.file, me_, S_IROTH), c.sticky, groups_});
        if (said.contains(otherFolder))
            followed.push_back({c.file, false, groups_});
        if (said.contains(sameMembers)) {
            FileRights sameGroup = c.file;
            sameGroup.group = H; // G's members and this user
            followed.push_back({sameGroup, c.sticky, groups_});
            // Or the administrator adds this user to the group.
            auto joined = groups_;
            joined[G].push_back(me_);
            followed.push_back({c.file, c.sticky, joined});
        }
        ASSERT_FALSE(followed.empty()) << "no remedy found in: " << said.toStdString();
        for (const Followed &f : followed) {
            setGroupsForTesting(f.groups);
            EXPECT_TRUE(passes(c.change, f.file, f.sticky, me_, myGroup_))
                << "followed, refused again: " << said.toStdString();
            if (const auto who = gainer(c.file, f.file))
                ADD_FAILURE() << "user " << *who << " gains a right: " << said.toStdString();
            setGroupsForTesting(groups_);
        }
    }
}

} // namespace
