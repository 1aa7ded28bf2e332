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

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using namespace zp;

namespace {

// Other users and groups, by ids no system gives anyone.
constexpr uid_t X = 70001, Y = 70002, Z = 70003;
constexpr gid_t G = 70100, H = 70101, MG = 70102, G2 = 70103, K = 70104;
// A group whose members cannot be listed.
constexpr gid_t U = 70105;

FileRights rights(uid_t owner, gid_t group, mode_t mode)
{
    return {owner, group, mode_t(S_IFREG | mode), {}, 0};
}

// An access list as the system keeps it, and setfacl's way with it, as
// values, apart from the program's own.
enum : quint16 { kOwner = 0x01, kUser = 0x02, kOwnGroup = 0x04, kGroup = 0x08, kMask = 0x10, kOthers = 0x20 };
struct Entry {
    quint16 tag;
    quint16 perm;
    quint32 id = 0;
};

std::vector<Entry> entriesOf(const FileRights &file)
{
    const QByteArray &list = file.accessList;
    if (list.size() < 4)
        return {{kOwner, quint16((file.mode >> 6) & 7)},
                {kOwnGroup, quint16((file.mode >> 3) & 7)},
                {kOthers, quint16(file.mode & 7)}};
    std::vector<Entry> entries;
    for (qsizetype at = 4; at + 8 <= list.size(); at += 8)
        entries.push_back({qFromLittleEndian<quint16>(list.constData() + at),
                           qFromLittleEndian<quint16>(list.constData() + at + 2),
                           qFromLittleEndian<quint32>(list.constData() + at + 4)});
    return entries;
}

// The file with `entries` as its list: the mode's bits are the owner's,
// the mask's (the group's entry where there is none) and the others'.
FileRights withEntries(FileRights file, std::vector<Entry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return std::tie(a.tag, a.id) < std::tie(b.tag, b.id); });
    file.accessList = QByteArray(4 + 8 * qsizetype(entries.size()), '\0');
    qToLittleEndian<quint32>(2, file.accessList.data());
    bool masked = false;
    for (size_t i = 0; i < entries.size(); ++i) {
        char *at = file.accessList.data() + 4 + 8 * i;
        qToLittleEndian<quint16>(entries[i].tag, at);
        qToLittleEndian<quint16>(entries[i].perm, at + 2);
        qToLittleEndian<quint32>(entries[i].id, at + 4);
        masked = masked || entries[i].tag == kMask;
    }
    for (const Entry &e : entries) {
        const int shift = e.tag == kOwner                         ? 6
            : (e.tag == kMask || (e.tag == kOwnGroup && !masked)) ? 3
            : e.tag == kOthers                                    ? 0
                                                                  : -1;
        if (shift >= 0)
            file.mode = (file.mode & ~mode_t(7 << shift)) | mode_t(e.perm << shift);
    }
    return file;
}

// `setfacl -m`: sets the entry (`tag`, `id`) to `perm`, then makes the
// mask again, the union of every entry it bounds.
FileRights setfacl(const FileRights &file, quint16 tag, quint32 id, unsigned perm)
{
    std::vector<Entry> entries = entriesOf(file);
    auto same = [&](const Entry &e) { return e.tag == tag && e.id == id; };
    if (auto it = std::find_if(entries.begin(), entries.end(), same); it != entries.end())
        it->perm = quint16(perm);
    else
        entries.push_back({tag, quint16(perm), id});
    quint16 mask = 0;
    for (const Entry &e : entries)
        if (e.tag == kUser || e.tag == kGroup || e.tag == kOwnGroup)
            mask |= e.perm;
    std::erase_if(entries, [](const Entry &e) { return e.tag == kMask; });
    entries.push_back({kMask, mask});
    return withEntries(file, entries);
}

// A file whose list holds `extra` beside the mode's own entries, the mask
// `mask`, as `setfacl` then `chmod` leave it.
FileRights listed(uid_t owner, gid_t group, mode_t mode, unsigned ownGroup, std::vector<Entry> extra)
{
    std::vector<Entry> entries = {{kOwner, quint16((mode >> 6) & 7)},
                                  {kOwnGroup, quint16(ownGroup)},
                                  {kMask, quint16((mode >> 3) & 7)},
                                  {kOthers, quint16(mode & 7)}};
    entries.insert(entries.end(), extra.begin(), extra.end());
    return withEntries(rights(owner, group, mode), entries);
}

bool marked(const FileRights &file)
{
    return (file.mode & 0222) == 0;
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
        groups_ = {{G, {X, Y}}, {H, {X, Y, me_}}, {MG, {me_}}, {G2, {Y, me_}}, {K, {Z}}, {myGroup_, {me_}}};
        setGroupsForTesting(groups_, {U});
    }
    void TearDown() override
    {
        setGroupsForTesting(std::nullopt);
        as_.reset();
    }

    // The change's own rule, for the user `by` (of group `byGroup`): the
    // system's, the read-only mark for every user, and the rule of a file
    // that replaces another.
    bool passes(Change change, const FileRights &file, bool sticky, uid_t by, gid_t byGroup, bool closed = false) const
    {
        // Every change that writes makes files in the folder: its lock, a
        // journal, the new file. The folder is closed to this user alone.
        if (change != Change::Read && closed && by == me_)
            return false;
        switch (change) {
        case Change::Read:
            return userMay(by, file, S_IROTH);
        case Change::InPlace:
            return !marked(file) && (by == file.owner ? (file.mode & S_IWUSR) : userMay(by, file, S_IROTH | S_IWOTH));
        case Change::Place:
            return !(sticky && by != file.owner && by != 0);
        case Change::Replace:
            break;
        }
        if (marked(file) || (by != 0 && !userMay(by, file, S_IROTH | S_IWOTH)))
            return false;
        if (sticky && by != file.owner && by != 0)
            return false;
        return !judgeReplacementBy(file, by, byGroup);
    }

    // A user other than this one and the file's owner who may do with
    // `after` other than with `before`: more, or less.
    std::optional<uid_t> changedFor(const FileRights &before, const FileRights &after) const
    {
        for (const uid_t who : {X, Y, Z})
            for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
                if (who != before.owner)
                    if (userMay(who, after, want) != userMay(who, before, want))
                        return who;
        return std::nullopt;
    }

    // The sentence of the refusal, as the program gives it.
    QString refusal(Change change, const FileRights &file, bool sticky, bool closed = false,
                    std::optional<FileRights> folder = std::nullopt) const
    {
        FileSeen seen;
        seen.me = me_;
        seen.there = seen.reached = seen.regular = true;
        seen.owner = seen.nameOwner = file.owner;
        seen.ownerName = seen.nameOwnerName = userCalled(file.owner);
        seen.mode = file.mode;
        seen.ownersOnly = sticky && file.owner != me_;
        seen.myGroup = myGroup_;
        seen.folderWritable = !closed;
        // The folder: the owner's, closed to this user; else root's, open
        // to every user (only owners replacing their files where sticky).
        const FileRights dir = folder ? *folder
            : closed                  ? FileRights{file.owner, G, mode_t(S_IFDIR | 0755), {}, 0}
                                      : FileRights{0, 0, mode_t(S_IFDIR | (sticky ? 01777 : 0777)), {}, 0};
        seen.folderRights = dir;
        seen.folderOwner = dir.owner;
        seen.folderOwnerName = userCalled(dir.owner);
        const QString kind = QStringLiteral("file delle impostazioni"), path = QStringLiteral("/p/ZelvanoPro.ini");
        // The whole change, and what its owner is to be asked, as the
        // program judges it.
        const FileUse use = change == Change::Read ? FileUse::Read
            : change == Change::Replace            ? FileUse::Replace
                                                   : FileUse::Change;
        seen.change = {use, dir, file, false, change != Change::Read};
        seen.changedOwnerName = seen.ownerName;
        if (file.owner != me_)
            seeAdvice(&seen);
        switch (change) {
        case Change::Read:
        case Change::InPlace:
            return describeOpenProblem(kind, path, EACCES, seen, use);
        case Change::Place:
            return describeReplaceProblem(kind, path, EPERM, seen, FileUse::Place);
        case Change::Replace:
            break;
        }
        // Refused the file itself: the program judges the whole change, its
        // folder too. Else only a folder where owners alone may replace
        // their files stops it, once the file is found writable.
        if (marked(file) || !userMay(me_, file, S_IROTH | S_IWOTH))
            return describeOpenProblem(kind, path, EACCES, seen, FileUse::Replace);
        if (sticky)
            return describeReplaceProblem(kind, path, EPERM, seen, FileUse::Replace);
        const gid_t group = memberOf(me_, file.group) ? file.group : myGroup_;
        RightsFailure failure = rightsFailed(kind, path, judgeReplacement(file, me_, group, me_));
        failure.seen = seen;
        return describeRightsProblem(failure);
    }

    std::unique_ptr<AsOtherUser> as_;
    uid_t me_ = 0;
    gid_t myGroup_ = 0;
    std::map<gid_t, std::vector<uid_t>> groups_;
};

// One row per sentence and per way it could mislead: the remedy the
// sentence gives, applied as values as its owner would apply it (chmod,
// setfacl, which makes the mask again), lets the change through and opens
// the file to nobody else; where no remedy within this user's or the
// owner's reach would, the sentence names who can make the change and
// asks nothing else.
TEST_F(AdviceTest, EachRemedyFollowedLetsTheChangeThroughAndOpensTheFileToNobodyElse)
{
    const QString owner = userCalled(X);
    const QString grantBoth = QStringLiteral(" di consentirne la lettura e la modifica a questo utente e riprovare.");
    const QString grantRead = QStringLiteral(" di consentirne la lettura a questo utente e riprovare.");
    const QString asksBoth = QStringLiteral("consentirne la lettura e la modifica a questo utente");
    const QString asksRead = QStringLiteral("consentirne la lettura a questo utente");
    // A grant that would remake the mask: asked of the owner or the
    // administrator, with the entries to cut first.
    const QString notWidening = QStringLiteral(", a cui appartiene, o all'amministratore del sistema di consentirne "
                                               "la lettura e la modifica a questo utente senza aprirlo ad altri");
    const QString readNotWidening = QStringLiteral(", a cui appartiene, o all'amministratore del sistema di "
                                                   "consentirne la lettura a questo utente senza aprirlo ad altri");
    const QString whoCan = QStringLiteral(", o all'amministratore del sistema, di eseguire questa modifica con "
                                          "Zelvano Pro.");
    const QString made = QStringLiteral("di eseguire questa modifica con Zelvano Pro");
    const QString unmark = QStringLiteral("togliere il contrassegno di sola lettura, ridando la scrittura a sé "
                                          "soltanto");
    const QString unmarkOwn = QStringLiteral("Togliere il contrassegno di sola lettura, ridando la scrittura a questo "
                                             "utente, e riprovare.");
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
        QString advice;           // what the sentence must ask
        bool own = false;         // this user's file
        bool closed = false;      // a folder this user may not make files in
        bool deniesMe = false;    // an entry of this user's that gives nothing
        bool rootsFolder = false; // the folder closed is root's 0755: its owner may not make files there either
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
         sameMembers, true},
        {"replaced, own, the group nothing, the others writing", Change::Replace, rights(0, G, 0606), false,
         sameMembers, true},
        {"replaced, own, the group nothing, the others reading", Change::Replace, rights(0, G, 0604), false,
         sameMembers, true},
        {"replaced, own, the group reading, the others nothing", Change::Replace, rights(0, G, 0640), false,
         sameMembers, true},
        // An access list whose mask (chmod 600, 640) holds back an entry
        // that a grant, remaking the mask, would open.
        {"written in place, a user's entry masked to nothing", Change::InPlace, listed(X, G, 0600, 4, {{kUser, 6, Z}}),
         false, notWidening},
        {"written in place, a group's entry masked to reading", Change::InPlace,
         listed(X, G, 0640, 0, {{kGroup, 6, K}}), false, notWidening},
        {"written in place, the file's own group masked to reading", Change::InPlace, listed(X, G, 0640, 6, {}), false,
         notWidening},
        {"read, a user's entry masked to nothing", Change::Read, listed(X, G, 0600, 0, {{kUser, 4, Z}}), false,
         readNotWidening},
        // A list whose mask grants nothing is left aside, the others' bits
        // giving its users reading: a grant brings it back, and what they
        // have is kept, not what their entries say.
        {"written in place, every user reading, a user's entry giving nothing, the mask nothing", Change::InPlace,
         listed(X, G, 0604, 0, {{kUser, 0, Z}}), false, notWidening},
        {"written in place, every user reading, a group's entry giving nothing, the mask nothing", Change::InPlace,
         listed(X, G, 0604, 0, {{kGroup, 0, K}}), false, notWidening},
        // Whom a group holds that cannot be listed may be anyone: a grant
        // that remakes the mask over its entry is asked of nobody.
        {"written in place, a group's entry whose members cannot be listed, the mask nothing", Change::InPlace,
         listed(X, G, 0600, 0, {{kGroup, 6, U}}), false, whoCan},
        {"read, masked entries that a grant of reading leaves as they are", Change::Read,
         listed(X, G, 0640, 4, {{kUser, 4, Z}}), false, grantRead},
        {"replaced, a user's entry masked to reading", Change::Replace, listed(X, G, 0644, 4, {{kUser, 6, Z}}), false,
         whoCan},
        // A read-only mark: named, and asked away with all else at once.
        {"written in place, another user's marked read-only", Change::InPlace, rights(X, G, 0444), false, unmark},
        {"written in place, marked, a masked entry", Change::InPlace, listed(X, G, 0440, 4, {{kUser, 6, Z}}), false,
         QStringLiteral("o all'amministratore del sistema di ") + unmark
             + QStringLiteral(", e di consentirne la lettura e la modifica a questo utente senza aprirlo ad altri")},
        {"replaced, marked, in a sticky folder", Change::Replace, rights(X, G, 0444), true,
         QStringLiteral(", a cui appartiene, di ") + unmark + QStringLiteral(", e di eseguire questa modifica")},
        {"replaced, marked, in an open folder", Change::Replace, rights(X, G, 0444), false,
         QStringLiteral("di ") + unmark + QStringLiteral(", e di eseguire questa modifica")},
        {"written in place, own, marked read-only", Change::InPlace, rights(0, G, 0444), false, unmarkOwn, true},
        // A grant of reading remakes the mask over the file's own group's
        // entry too, which holds more than the mask gives it.
        {"read, the file's own group masked to reading", Change::Read, listed(X, G, 0640, 6, {}), false,
         readNotWidening},
        // What the folder stops, no grant on the file lets through.
        {"replaced, readable by all, in a sticky folder", Change::Replace, rights(X, G, 0644), true,
         QStringLiteral(", a cui appartiene, di eseguire questa modifica con Zelvano Pro.")},
        {"replaced, open to all but this user, in a sticky folder", Change::Replace, rights(X, G, 0666), true,
         QStringLiteral(", a cui appartiene, di eseguire questa modifica con Zelvano Pro."), false, false, true},
        {"replaced, readable by its owner alone, marked, in a sticky folder", Change::Replace, rights(X, G, 0400), true,
         QStringLiteral(", a cui appartiene, di ") + unmark + QStringLiteral(", e di eseguire questa modifica")},
        {"written in place, in a folder this user may not make files in", Change::InPlace, rights(X, G, 0600), false,
         whoCan, false, true},
        {"replaced, marked, in a folder this user may not make files in", Change::Replace, rights(X, G, 0444), false,
         QStringLiteral("di ") + unmark + QStringLiteral(", e di eseguire questa modifica"), false, true},
        {"read, in a folder this user may not make files in", Change::Read, rights(X, G, 0600), false, grantRead, false,
         true},
        {"written in place, in root's folder that its owner may not make files in either", Change::InPlace,
         rights(X, G, 0600), false,
         QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di eseguire questa modifica"), false,
         true, false, true},
        // Its group does not hold this user: its other members would gain
        // the others' rights, and with the group kept its owner would lose
        // its own. Only the owner can make it.
        {"replaced, another user's, its group nothing, the others writing", Change::Replace, rights(X, G, 0606), false,
         QStringLiteral("gli utenti di quel gruppo avrebbero i permessi di ogni altro utente invece di quelli del "
                        "gruppo. Chiedere all'utente ")
             + owner + whoCan},
        {"replaced, another user's, its group reading, the others writing", Change::Replace, rights(X, G, 0646), false,
         QStringLiteral("gli utenti di quel gruppo avrebbero i permessi di ogni altro utente invece di quelli del "
                        "gruppo. Chiedere all'utente ")
             + owner + whoCan},
        // Root's file: the administrator, named as everywhere.
        {"written in place, root's marked read-only", Change::InPlace, rights(0, G, 0444), false,
         QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di ") + unmark},
        {"written in place, root's, a masked entry", Change::InPlace, listed(0, G, 0600, 4, {{kUser, 6, Z}}), false,
         QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di consentirne la lettura e la "
                        "modifica a questo utente senza aprirlo ad altri")},
    };
    for (auto c : cases) {
        if (c.own)
            c.file.owner = me_;
        if (c.deniesMe)
            c.file = setfacl(c.file, kUser, me_, 0);
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(passes(c.change, c.file, c.sticky, me_, myGroup_, c.closed)) << "not refused at all";
        const QString said = refusal(c.change, c.file, c.sticky, c.closed,
                                     c.rootsFolder ? std::optional(rights(0, 0, S_IFDIR | 0755)) : std::nullopt);
        EXPECT_TRUE(said.contains(c.advice)) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("perderebbero"))
                     || said.contains(QStringLiteral("hiedere all'utente root")))
            << said.toStdString();
        // The mark, where there is one and the change writes, is named.
        if (marked(c.file) && c.change != Change::Read) {
            EXPECT_TRUE(said.contains(QStringLiteral("contrassegno di sola lettura"))) << said.toStdString();
        }
        // Its owner takes the mark away, giving back its own writing alone.
        FileRights unmarked = c.file;
        if (said.contains(unmark) || said.contains(unmarkOwn))
            unmarked.mode |= S_IWUSR;
        // Whoever it names makes the change with this program: the owner, or root.
        if (said.contains(made)) {
            EXPECT_FALSE(said.contains(QStringLiteral("consentir"))) << "asks for more: " << said.toStdString();
            EXPECT_TRUE(passes(c.change, unmarked, c.sticky, c.file.owner, c.file.group) || c.sticky)
                << "its owner cannot make it either";
            EXPECT_TRUE(passes(c.change, unmarked, false, 0, 0)) << "nor can root";
            if (c.file.owner == 0 || c.rootsFolder)
                continue;
            EXPECT_TRUE(said.contains(QStringLiteral("all'utente ") + owner)) << said.toStdString();
            continue;
        }
        std::vector<Followed> followed;
        const bool both = said.contains(asksBoth);
        if (both || said.contains(asksRead)) {
            // The entries it names set to what whom they name may read and
            // write now (a group: its first member), then this user's entry
            // added: each as setfacl makes it.
            FileRights granted = unmarked;
            const auto now = [&](const Entry &e) {
                uid_t who = e.tag == kUser ? uid_t(e.id) : uid_t(-1);
                if (const auto members = groups_.find(e.tag == kOwnGroup ? c.file.group : gid_t(e.id));
                    e.tag != kUser && members != groups_.end())
                    for (const uid_t member : members->second)
                        if (member != c.file.owner && who == uid_t(-1))
                            who = member;
                return (e.perm & 1) | (userMay(who, unmarked, S_IROTH) ? 4 : 0)
                    | (userMay(who, unmarked, S_IWOTH) ? 2 : 0);
            };
            for (const Entry &e : entriesOf(unmarked)) {
                const QString name = e.tag == kUser ? QStringLiteral("dell'utente ") + userCalled(e.id)
                    : e.tag == kGroup               ? QStringLiteral("del gruppo ") + groupCalled(e.id)
                    : e.tag == kOwnGroup            ? QStringLiteral("del gruppo ") + groupCalled(c.file.group)
                        + QStringLiteral(" (il gruppo del file)")
                                         : QString();
                if (!name.isEmpty() && said.contains(name))
                    granted = setfacl(granted, e.tag, e.id, unsigned(now(e)));
            }
            followed.push_back({setfacl(granted, kUser, me_, both ? 6 : 4), c.sticky, groups_});
        } else if (said.contains(unmarkOwn)) {
            followed.push_back({unmarked, c.sticky, groups_});
        }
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
            setGroupsForTesting(f.groups, {U});
            EXPECT_TRUE(passes(c.change, f.file, f.sticky, me_, myGroup_, c.closed))
                << "followed, refused again: " << said.toStdString();
            if (const auto who = changedFor(c.file, f.file))
                ADD_FAILURE() << "user " << *who << " gains or loses a right: " << said.toStdString();
            setGroupsForTesting(groups_, {U});
        }
    }
}

// What `me` saw of a plain file of `owner`'s with `mode`, there or not.
FileSeen fileSeen(uid_t me, bool there, uid_t owner, mode_t mode)
{
    FileSeen s;
    s.me = me;
    s.there = s.reached = s.regular = there;
    s.owner = s.nameOwner = owner;
    s.ownerName = s.nameOwnerName = userCalled(owner);
    s.mode = S_IFREG | mode;
    return s;
}

// What no grant on the file lets through is said with who can do it, as
// any user: the user is a value of what was seen, not this process.
TEST(AdviceWords, TheSystemsMarkAndAFolderClosedToThisUserNameWhoCanLiftOrMakeIt)
{
    const QString path = QStringLiteral("/p/Archivio.zlv"), lock = QStringLiteral("/p/Archivio.zlv.lock");
    const QString x = userCalled(X);
    // Another user's file there, or nothing yet, in a folder of `folderOwner`'s.
    const auto seen = [](uid_t me, bool there, uid_t owner, bool sticky, bool writable, uid_t folderOwner) {
        FileSeen s = fileSeen(me, there, owner, 0666);
        s.ownersOnly = sticky && there && owner != me && me != 0;
        s.folderWritable = writable;
        s.folderOwner = folderOwner;
        s.folderOwnerName = userCalled(folderOwner);
        // The whole change: a replacement of that file, or, with none, a
        // new one, in a folder of every user (its owner's alone where
        // closed to this user).
        const mode_t dir = S_IFDIR | (writable ? 0777 : 0755) | (sticky ? S_ISVTX : 0);
        s.change = {FileUse::Replace, FileRights{folderOwner, 0, dir, {}, 0},
                    there ? std::optional(FileRights{owner, 0, s.mode, {}, 0}) : std::nullopt, false, true};
        s.changedOwnerName = s.ownerName;
        return s;
    };
    const QString whoCan = QStringLiteral(", o all'amministratore del sistema, di eseguire questa modifica con "
                                          "Zelvano Pro.");
    const QString unlifted = QStringLiteral(" non può essere modificato: il sistema lo ha contrassegnato come non "
                                            "modificabile (attributo \"immutable\"), e il contrassegno vale per ogni "
                                            "utente, qualunque permesso abbia. Soltanto l'amministratore del sistema "
                                            "(l'utente root) può toglierlo: ");
    FileSeen marked = seen(Y, true, X, true, true, 0);
    marked.immutable = marked.change.immutable = true;
    FileSeen markedByRoot = marked;
    markedByRoot.me = 0;
    // Who is named of three people: this user, the file's owner and the
    // folder's, where only owners replace their files and either could.
    const FileSeen threeOwners = seen(Y, true, X, true, true, Z);
    // The folder's owner, who may open it to itself however closed.
    FileSeen closedToItsOwner = seen(Y, false, 0, false, false, X);
    closedToItsOwner.change.folder->mode = S_IFDIR | 0055;
    // A read under a lock another holds, in a third user's folder that
    // the file's owner may not enter.
    FileSeen unentered = seen(Y, true, X, false, false, Z);
    unentered.change.use = FileUse::Read;
    unentered.change.folder->mode = S_IFDIR | 0700;
    unentered.change.lock = FileRights{Z, 0, S_IFREG | 0644, {}, 0};
    const struct {
        const char *what;
        QString said;
        QString expected;
    } cases[] = {
        // Only owners replace their files there, and the mark stops its
        // owner too: both said at once.
        {"another user's file marked unchangeable, in a sticky folder",
         describeReplaceProblem(QStringLiteral("file di archivio"), path, EPERM, marked, FileUse::Replace),
         QStringLiteral("Il file di archivio ") + path + unlifted
             + QStringLiteral("chiedergli di toglierlo. Poi chiedere all'utente ") + x + whoCan},
        {"the same, as root",
         describeOpenProblem(QStringLiteral("file di archivio"), path, EPERM, markedByRoot, FileUse::Change),
         QStringLiteral("Il file di archivio ") + path + unlifted + QStringLiteral("toglierlo e riprovare.")},
        {"a lock file its owner's folder does not let this user make",
         describe(
             LockFailure{LockFailure::Unusable, lock, EACCES, std::nullopt, {}, seen(Y, false, 0, false, false, X)}),
         QStringLiteral("Il file di blocco ") + lock
             + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente a questo utente di "
                              "crearvi file. Chiedere all'utente ")
             + x + whoCan},
        {"a lock file in root's folder",
         describe(
             LockFailure{LockFailure::Unusable, lock, EACCES, std::nullopt, {}, seen(Y, false, 0, false, false, 0)}),
         QStringLiteral("Il file di blocco ") + lock
             + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente a questo utente di "
                              "crearvi file. Chiedere all'amministratore del sistema (l'utente root) di eseguire "
                              "questa modifica con Zelvano Pro.")},
        {"a lock file in this user's own folder, closed",
         describe(
             LockFailure{LockFailure::Unusable, lock, EACCES, std::nullopt, {}, seen(Y, false, 0, false, false, Y)}),
         QStringLiteral("Il file di blocco ") + lock
             + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente la scrittura.")},
        {"another user's file in a third user's folder where only owners replace their files",
         describeReplaceProblem(QStringLiteral("file di archivio"), path, EPERM, threeOwners, FileUse::Replace),
         QStringLiteral("Il file di archivio ") + path
             + QStringLiteral(" non può essere sostituito né eliminato: "
                              "appartiene all'utente ")
             + x
             + QStringLiteral(" e la cartella di Zelvano Pro consente a ogni utente di sostituire soltanto i propri "
                              "file. Chiedere all'utente ")
             + x + QStringLiteral(", a cui appartiene, di eseguire questa modifica con Zelvano Pro.")},
        {"a lock file in another user's folder closed to its owner too",
         describe(LockFailure{LockFailure::Unusable, lock, EACCES, std::nullopt, {}, closedToItsOwner}),
         QStringLiteral("Il file di blocco ") + lock
             + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente a questo utente di "
                              "crearvi file. Chiedere all'utente ")
             + x + whoCan},
        {"a read under a lock, in a third user's folder the file's owner may not enter",
         describeOpenProblem(QStringLiteral("file di archivio"), path, EACCES, unentered, FileUse::Read),
         QStringLiteral("Il file di archivio ") + path + QStringLiteral(" non può essere letto: appartiene all'utente ")
             + x
             + QStringLiteral(", e la cartella di Zelvano Pro non consente a questo utente di crearvi i file che la "
                              "modifica richiede. Chiedere all'utente ")
             + userCalled(Z) + whoCan},
        {"this user's own file, replaced in another user's folder",
         describeReplaceProblem(QStringLiteral("file di archivio"), path, EACCES, seen(Y, true, Y, false, false, X)),
         QStringLiteral("Il file di archivio ") + path
             + QStringLiteral(" non può essere sostituito né eliminato: la cartella di Zelvano Pro non consente a "
                              "questo utente di sostituirvi o eliminarvi file. Chiedere all'utente ")
             + x + whoCan},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.said, c.expected) << c.what << ": " << c.said.toStdString();
}

// A file with other names: the copy that gives its name a file of its own
// is asked of this user where this user's copy keeps every right, else of
// whom the rule names, saying why this user's would not.
TEST(AdviceWords, AFileWithOtherNamesAsksTheCopyOfOneWhoseCopyKeepsEveryRight)
{
    const QString path = QStringLiteral("/p/Archivio.zlv");
    const auto seen = [](uid_t owner, uid_t copier, mode_t folderMode) {
        FileSeen s = fileSeen(Y, true, owner, 0660);
        s.change = {FileUse::Change, FileRights{0, 0, mode_t(S_IFDIR | folderMode), {}, 0},
                    FileRights{owner, G, s.mode, {}, 0}, false, true};
        s.copier = copier;
        s.copierName = userCalled(copier);
        s.groupName = QStringLiteral("condivisi");
        return s;
    };
    const QString refused = QStringLiteral("Il file di archivio ") + path
        + QStringLiteral(" non viene modificato: ha anche altri nomi, e la modifica lo cambierebbe anche sotto "
                         "quelli. È un file con più nomi, che appartiene ");
    const QString copy = QStringLiteral(
        "sostituire questo nome con una copia del file (copiarlo con \"cp -p\" nella stessa cartella "
        "con un altro nome, poi dare alla copia questo nome con \"mv\"), con Zelvano Pro chiuso per ogni "
        "utente della cartella, perché quanto vi salvasse nel frattempo andrebbe perso, e riprovare: la "
        "copia conserva "
        "il contenuto, il proprietario, il gruppo e i permessi del file, e gli altri nomi restano al "
        "file com'è.");
    const QString root = QStringLiteral("Chiedere all'amministratore del sistema (l'utente root) di ");
    const struct {
        const char *what;
        FileSeen seen;
        QString expected;
    } cases[] = {
        {"this user's, copied by this user", seen(Y, Y, 01777), QStringLiteral("a questo utente: ") + copy},
        {"another user's, copied by its owner", seen(X, X, 01777),
         QStringLiteral("all'utente ") + userCalled(X)
             + QStringLiteral(": una copia fatta da questo utente apparterrebbe a questo utente. Chiedere all'utente ")
             + userCalled(X) + QStringLiteral(" di ") + copy},
        {"root's", seen(0, 0, 01777),
         QStringLiteral("all'amministratore del sistema: una copia fatta da questo utente apparterrebbe a questo "
                        "utente. ")
             + root + copy},
        {"this user's, of a group it is not in", seen(Y, 0, 01777),
         QStringLiteral("a questo utente e al gruppo condivisi, di cui questo utente non fa parte: una copia fatta da "
                        "questo utente non apparterrebbe a quel gruppo. ")
             + root + copy},
        {"this user's, in a folder it may not make files in", seen(Y, 0, 0755),
         QStringLiteral("a questo utente: la cartella di Zelvano Pro non consente a questo utente di crearvi file. ")
             + root + copy},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describeOpenProblem(QStringLiteral("file di archivio"), path, EMLINK, c.seen, FileUse::Change),
                  refused + c.expected)
            << c.what;
}

} // namespace
