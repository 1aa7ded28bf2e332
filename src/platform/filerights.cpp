#include "platform/filerights.h"

#include "platform/accounts.h"

#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace zp {
namespace {

// An entry of an access list as the system stores it, after its version (2):
// a tag, the permissions (rwx) and the user or group it names, little-endian.
struct ListEntry {
    quint16 tag;
    quint16 perm;
    quint32 id;
};
enum : quint16 {
    kListOwner = 0x01,
    kListUser = 0x02,
    kListOwnGroup = 0x04,
    kListGroup = 0x08,
    kListMask = 0x10,
    kListOthers = 0x20
};

std::vector<ListEntry> entriesOf(const QByteArray &list)
{
    std::vector<ListEntry> entries;
    const char *d = list.constData();
    if (list.size() < 4 || qFromLittleEndian<quint32>(d) != 2)
        return entries;
    for (qsizetype at = 4; at + 8 <= list.size(); at += 8)
        entries.push_back({qFromLittleEndian<quint16>(d + at), qFromLittleEndian<quint16>(d + at + 2),
                           qFromLittleEndian<quint32>(d + at + 4)});
    return entries;
}

// Gives the `i`th entry of the list, as entriesOf() counts them, `perm`.
void setEntryPerm(QByteArray &list, size_t i, unsigned perm)
{
    qToLittleEndian<quint16>(quint16(perm & 7), list.data() + 4 + 8 * qsizetype(i) + 2);
}

unsigned maskOf(const std::vector<ListEntry> &entries)
{
    for (const ListEntry &e : entries)
        if (e.tag == kListMask)
            return e.perm;
    return 7;
}

// The entries the system judges a user by: none where the list's mask (the
// mode's group bits) grants nothing, for then it leaves the list aside and
// reads the mode alone (a user it names by the others' bits, a member of
// the file's group by the group's, which give nothing).
std::vector<ListEntry> judgedEntries(const FileRights &file)
{
    if ((file.mode & S_IRWXG) == 0)
        return {};
    return entriesOf(file.accessList);
}

// Whether the permissions `perm` (rwx) give all of `want`.
bool gives(unsigned perm, unsigned want)
{
    return (perm & want) == want;
}

// Whether the user `uid` may `want` the file: its owner (who may change the
// mode) always.
bool userMayDo(uid_t uid, const FileRights &file, unsigned want)
{
    return file.known() && (uid == file.owner || userMay(uid, file, want));
}

// What the group `gid` has an entry for, within the mask: its own group's
// or a named one's; nothing when the file names it nowhere.
std::optional<unsigned> groupEntry(const FileRights &file, gid_t gid)
{
    if (gid == file.group)
        return ownGroupGrant(file);
    const std::vector<ListEntry> entries = judgedEntries(file);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && e.id == gid)
            return e.perm & maskOf(entries);
    return std::nullopt;
}

// A group entry of the file (a named one's, else its own group's) that
// does not give its members `want` and that `counts` takes in, if any.
template <typename Counts>
std::optional<gid_t> groupNotGiving(const FileRights &file, unsigned want, Counts counts)
{
    const std::vector<ListEntry> entries = judgedEntries(file);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && !gives(e.perm & maskOf(entries), want) && counts(gid_t(e.id)))
            return gid_t(e.id);
    if (!gives(ownGroupGrant(file), want) && counts(file.group))
        return file.group;
    return std::nullopt;
}

// A user the list names by an entry of their own, and that `counts` takes
// in, who may not `want` the file, if any.
template <typename Counts>
std::optional<Writer> namedUserDenied(const FileRights &file, unsigned want, Counts counts)
{
    for (const ListEntry &e : entriesOf(file.accessList))
        if (e.tag == kListUser && counts(uid_t(e.id)) && !userMayDo(uid_t(e.id), file, want))
            return Writer{Writer::User, e.id};
    return std::nullopt;
}

// Whether every member of the group `gid` who may `want` `allowed` may
// `want` the file, or what the file denies them: a member named in the
// list by that entry; the group's own entry when it has one; else, its
// members being judged by the others' bits or by the entries of any other
// group they may be in, the others' bits or a group entry that does not
// give it. `byMembers`, where those deny the group, each member the system
// lists is judged instead, who may still have it as the file's owner or by
// an entry of their own: a group is its members, not its name.
std::optional<Writer> groupDenied(gid_t gid, const FileRights &file, const FileRights &allowed, unsigned want,
                                  bool byMembers)
{
    const auto counts = [&](uid_t uid) { return userMayDo(uid, allowed, want); };
    if (const auto user = namedUserDenied(file, want, [&](uid_t uid) { return memberOf(uid, gid) && counts(uid); }))
        return user;
    std::optional<Writer> denied;
    if (const auto grant = groupEntry(file, gid)) {
        if (!gives(*grant, want))
            denied = Writer{Writer::Group, gid};
    } else if (!gives(file.mode, want)) {
        denied = Writer{Writer::Everyone, 0};
    } else if (const auto other = groupNotGiving(file, want, [](gid_t) { return true; })) {
        denied = Writer{Writer::Group, *other};
    }
    if (!denied || !byMembers)
        return denied;
    // Members that cannot be listed prove nothing.
    const auto members = membersOf(gid);
    if (!members)
        return denied;
    for (const uid_t member : *members)
        if (counts(member) && !userMayDo(member, file, want))
            return Writer{Writer::User, member};
    return std::nullopt;
}

// The same for every user who may `want` `allowed` by its others' bits:
// the members of a group it has an entry for are judged by that entry.
std::optional<Writer> everyoneDenied(const FileRights &file, const FileRights &allowed, unsigned want)
{
    if (const auto user = namedUserDenied(file, want, [&](uid_t uid) { return userMayDo(uid, allowed, want); }))
        return user;
    if (!gives(file.mode, want))
        return Writer{Writer::Everyone, 0};
    if (const auto group = groupNotGiving(file, want, [&](gid_t gid) { return !groupEntry(allowed, gid); }))
        return Writer{Writer::Group, *group};
    return std::nullopt;
}

// What the one the entry `e` of the file's list (`entries`) names may
// read or write now (S_IROTH, S_IWOTH): its permissions within the mask;
// where the system leaves the list aside, what a user it names has by the
// mode, and the members of a group by the others' bits (those of the
// file's own group, by its group's bits: nothing).
unsigned entryNow(const FileRights &file, const std::vector<ListEntry> &entries, const ListEntry &e)
{
    const unsigned rw = S_IROTH | S_IWOTH;
    if (!judgedEntries(file).empty())
        return e.perm & maskOf(entries) & rw;
    if (e.tag == kListOwnGroup)
        return (file.mode >> 3) & rw;
    if (e.tag == kListGroup)
        return file.mode & rw;
    unsigned now = 0;
    for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
        if (userMay(uid_t(e.id), file, want))
            now |= want;
    return now;
}

} // namespace

bool userMay(uid_t uid, const FileRights &file, unsigned want)
{
    auto grants = [want](unsigned perm) { return (perm & want) == want; };
    if (!file.known())
        return false;
    if (uid == 0)
        return true;
    if (uid == file.owner)
        return grants((file.mode >> 6) & 7);
    const std::vector<ListEntry> entries = judgedEntries(file);
    if (entries.empty())
        return grants(memberOf(uid, file.group) ? (file.mode >> 3) & 7 : file.mode & 7);
    // As the system reads the list: the user's own entry, else the groups'
    // (a member of any of them is judged by them alone), else the others';
    // every entry but the others' within the mask.
    const unsigned mask = maskOf(entries);
    for (const ListEntry &e : entries)
        if (e.tag == kListUser && e.id == uid)
            return grants(e.perm & mask);
    bool member = false;
    for (const ListEntry &e : entries) {
        if (!(e.tag == kListOwnGroup && memberOf(uid, file.group))
            && !(e.tag == kListGroup && memberOf(uid, gid_t(e.id))))
            continue;
        if (grants(e.perm & mask))
            return true;
        member = true;
    }
    return !member && grants(file.mode & 7);
}

unsigned ownGroupGrant(const FileRights &file)
{
    // With a list, the mode's group bits are its mask.
    const unsigned bits = (file.mode >> 3) & 7;
    for (const ListEntry &e : entriesOf(file.accessList))
        if (e.tag == kListOwnGroup)
            return e.perm & bits;
    return bits;
}

bool userMayWrite(uid_t uid, const FileRights &file)
{
    return userMayDo(uid, file, S_IWOTH);
}

bool namesAnyoneGiven(const QByteArray &list, unsigned want)
{
    const std::vector<ListEntry> entries = entriesOf(list);
    for (const ListEntry &e : entries)
        if ((e.tag == kListUser || e.tag == kListGroup) && gives(e.perm & maskOf(entries), want))
            return true;
    return false;
}

Distrust distrust(const FileRights &file, const FileRights &over, unsigned want, bool byMembers)
{
    if (!file.known())
        return {Distrust::Unread, file.error, {}, {}};
    if (!over.known())
        return {Distrust::OtherUnread, over.error, {}, {}};
    const auto beyond = [](Writer::Kind kind, unsigned id, Writer denied) {
        return Distrust{Distrust::WriterBeyond, 0, {kind, id}, denied};
    };
    // The widest first: every user (but the members of a group whose entry
    // does not give it), the groups, then each user.
    if (gives(file.mode, want))
        if (const auto denied = everyoneDenied(over, file, want)) {
            if (const auto but = groupNotGiving(file, want, [](gid_t) { return true; }))
                return beyond(Writer::AllBut, *but, *denied);
            return beyond(Writer::Everyone, 0, *denied);
        }
    if (gives(ownGroupGrant(file), want))
        if (const auto denied = groupDenied(file.group, over, file, want, byMembers))
            return beyond(Writer::Group, file.group, *denied);
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    const unsigned mask = maskOf(entries);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && gives(e.perm & mask, want))
            if (const auto denied = groupDenied(gid_t(e.id), over, file, want, byMembers))
                return beyond(Writer::Group, e.id, *denied);
    for (const ListEntry &e : entries)
        if (e.tag == kListUser && gives(e.perm & mask, want) && !userMayDo(uid_t(e.id), over, want))
            return beyond(Writer::User, e.id, {Writer::User, e.id});
    if (!userMayDo(file.owner, over, want))
        return beyond(Writer::User, file.owner, {Writer::User, file.owner});
    return {};
}

FileRights withMode(const FileRights &file, mode_t mode)
{
    FileRights changed = file;
    changed.mode = (file.mode & ~mode_t(07777)) | (mode & 07777);
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    const bool masked =
        std::any_of(entries.begin(), entries.end(), [](const ListEntry &e) { return e.tag == kListMask; });
    for (size_t i = 0; i < entries.size(); ++i) {
        const quint16 tag = entries[i].tag;
        const int shift = tag == kListOwner                           ? 6
            : (tag == kListMask || (tag == kListOwnGroup && !masked)) ? 3
            : tag == kListOthers                                      ? 0
                                                                      : -1;
        if (shift >= 0)
            setEntryPerm(changed.accessList, i, mode >> shift);
    }
    return changed;
}

FileRights withUserEntry(const FileRights &file, uid_t uid, unsigned perm)
{
    std::vector<ListEntry> entries = entriesOf(file.accessList);
    if (entries.empty())
        entries = {{kListOwner, quint16((file.mode >> 6) & 7), 0},
                   {kListOwnGroup, quint16((file.mode >> 3) & 7), 0},
                   {kListOthers, quint16(file.mode & 7), 0}};
    bool named = false;
    for (ListEntry &e : entries)
        if (e.tag == kListUser && e.id == uid) {
            e.perm = quint16(perm & 7);
            named = true;
        }
    if (!named)
        entries.push_back({kListUser, quint16(perm & 7), quint32(uid)});
    // The mask is made again from every entry it bounds.
    quint16 mask = 0;
    for (const ListEntry &e : entries)
        if (e.tag == kListUser || e.tag == kListOwnGroup || e.tag == kListGroup)
            mask |= e.perm;
    std::erase_if(entries, [](const ListEntry &e) { return e.tag == kListMask; });
    entries.push_back({kListMask, mask, 0});
    // Kept in the order the system keeps them: by tag, then by id.
    std::sort(entries.begin(), entries.end(),
              [](const ListEntry &a, const ListEntry &b) { return std::tie(a.tag, a.id) < std::tie(b.tag, b.id); });
    FileRights granted = file;
    granted.accessList = QByteArray(4 + 8 * qsizetype(entries.size()), '\0');
    char *d = granted.accessList.data();
    qToLittleEndian<quint32>(2, d);
    for (size_t i = 0; i < entries.size(); ++i) {
        qToLittleEndian<quint16>(entries[i].tag, d + 4 + 8 * i);
        qToLittleEndian<quint16>(entries[i].perm, d + 4 + 8 * i + 2);
        qToLittleEndian<quint32>(entries[i].id, d + 4 + 8 * i + 4);
    }
    // With a list, the mode's group bits are its mask.
    granted.mode = (file.mode & ~mode_t(070)) | mode_t(mask << 3);
    return granted;
}

std::vector<Writer> grantWidens(const FileRights &file, uid_t uid, unsigned perm)
{
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    if (entries.empty())
        return {};
    const unsigned remade = maskOf(entriesOf(withUserEntry(file, uid, perm).accessList));
    std::vector<Writer> changed;
    for (const ListEntry &e : entries) {
        const bool user = e.tag == kListUser && e.id != uid;
        if (!user && e.tag != kListGroup && e.tag != kListOwnGroup)
            continue;
        // Reading and writing are what a grant may change; the mask may
        // raise nothing else that matters for a data file. A list the
        // system leaves aside today is read once the mask gives anything:
        // an entry may then give less than the others' bits do now.
        if ((e.perm & remade & (S_IROTH | S_IWOTH)) == entryNow(file, entries, e))
            continue;
        changed.push_back(user ? Writer{Writer::User, e.id}
                               : Writer{Writer::Group, e.tag == kListOwnGroup ? unsigned(file.group) : e.id});
    }
    return changed;
}

FileRights withEntriesLowered(const FileRights &file, const std::vector<Writer> &who)
{
    std::vector<ListEntry> entries = entriesOf(file.accessList);
    FileRights lowered = file;
    for (size_t i = 0; i < entries.size(); ++i) {
        const ListEntry &e = entries[i];
        const bool named = std::any_of(who.begin(), who.end(), [&](const Writer &w) {
            if (w.kind == Writer::User)
                return e.tag == kListUser && e.id == w.id;
            return w.kind == Writer::Group
                && ((e.tag == kListGroup && e.id == w.id) || (e.tag == kListOwnGroup && w.id == file.group));
        });
        if (named)
            setEntryPerm(lowered.accessList, i, (e.perm & ~unsigned(S_IROTH | S_IWOTH)) | entryNow(file, entries, e));
    }
    return lowered;
}

FileRights withAdviceFollowed(const FileRights &file, const GrantAdvice &advice, uid_t me)
{
    FileRights followed = file;
    if (advice.unmark)
        followed.mode |= S_IWUSR;
    if (!advice.grant)
        return followed;
    return withUserEntry(withEntriesLowered(followed, advice.lower), me, advice.grant);
}

Distrust beyondOld(const FileRights &final, const FileRights &old)
{
    FileRights judged = final;
    judged.owner = old.owner;
    if (const Distrust writers = distrust(judged, old))
        return writers;
    return distrust(judged, old, S_IROTH);
}

namespace {

// What of reading and writing the owner of `old` could do there and may
// not with the rights `now`.
unsigned ownerLoses(const FileRights &old, const FileRights &now)
{
    unsigned lost = 0;
    const unsigned had = (old.mode >> 6) & (S_IROTH | S_IWOTH);
    for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
        if ((had & want) && !userMay(old.owner, now, want))
            lost |= want;
    return lost;
}

} // namespace

RightsProblem judgeReplacement(const FileRights &old, uid_t owner, gid_t group, uid_t me)
{
    RightsProblem problem;
    problem.owner = old.owner;
    problem.group = old.group;
    auto stop = [&problem](RightsProblem::Reason reason) {
        problem.reason = reason;
        problem.error = EPERM;
        return problem;
    };
    FileRights final = old;
    final.owner = owner;
    final.group = group;
    // An owner who would lose what it could do, even with the group kept:
    // no group makes up for it. Where it would not with the group the file
    // gets, the group not kept is what stops the change (its other members
    // would have what every other user has), and the owner is still the
    // one to make it.
    unsigned lostWithGroupKept = 0;
    if (owner != old.owner && me != 0) {
        FileRights groupKept = final;
        groupKept.group = old.group;
        lostWithGroupKept = ownerLoses(old, groupKept);
        if (lostWithGroupKept && (group == old.group || ownerLoses(old, final))) {
            problem.lost = lostWithGroupKept;
            return stop(RightsProblem::OwnerLoses);
        }
    }
    // Another group matters only where the old one had other rights than
    // everyone else, or where its members could then write what they could
    // not before.
    const Distrust beyond = beyondOld(final, old);
    if ((group != old.group && ownGroupGrant(old) != (old.mode & 7))
        || (beyond && beyond.writer.kind == Writer::Group)) {
        problem.member = me == 0 || memberOf(me, old.group);
        problem.lost = lostWithGroupKept;
        return stop(RightsProblem::GroupNotKept);
    }
    if (owner != old.owner) {
        // Root gives every file back to its owner; anyone else's new file is
        // theirs, only where the owner keeps what it could do.
        if (me == 0)
            return stop(RightsProblem::OwnerNotKept);
        if ((problem.lost = ownerLoses(old, final)))
            return stop(RightsProblem::OwnerLoses);
    }
    // Whoever may write the new file must have been able to write the old.
    if (beyond)
        return stop(RightsProblem::NotGiven);
    return problem;
}

RightsProblem judgeReplacementBy(const FileRights &old, uid_t me, gid_t myGroup)
{
    if (me == 0)
        return judgeReplacement(old, old.owner, old.group, me);
    return judgeReplacement(old, me, memberOf(me, old.group) ? old.group : myGroup, me);
}

RightsProblem judgeReplacementIn(const FileRights &old, const FileRights &folder, uid_t me, gid_t myGroup)
{
    const bool folderGroup = folder.known() && (folder.mode & S_ISGID);
    if (me == 0 || !folderGroup || memberOf(me, old.group))
        return judgeReplacementBy(old, me, myGroup);
    return judgeReplacement(old, me, folder.group, me);
}

FileRights withOwnGroupGrant(const FileRights &file, unsigned grant)
{
    FileRights narrowed = file;
    std::vector<ListEntry> entries = entriesOf(file.accessList);
    if (entries.empty()) {
        narrowed.mode = (file.mode & ~mode_t(070)) | mode_t((grant & 7) << 3);
        return narrowed;
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].tag == kListOwnGroup)
            setEntryPerm(narrowed.accessList, i, grant);
    return narrowed;
}

namespace {

// Whether the user `by` (not root) may make files in the folder of the
// change: its owner may always open it to itself.
bool makesFilesIn(const WholeChange &change, uid_t by)
{
    const std::optional<FileRights> &folder = change.folder;
    return folder && folder->known() && (folder->owner == by || userMay(by, *folder, S_IWOTH | S_IXOTH));
}

// Whether the folder of the change lets only owners (of the file or of the
// folder) replace the file, and `by` is neither.
bool ownersOnlyFor(const WholeChange &change, uid_t by)
{
    return by != 0 && change.file && change.folder && (change.folder->mode & S_ISVTX) && change.file->owner != by
        && change.folder->owner != by;
}

// Whether anyone but `me` is in the group `gid`, as the system lists its
// members; members that cannot be listed may be anyone.
bool holdsOthers(gid_t gid, uid_t me)
{
    const auto members = membersOf(gid);
    return !members || std::any_of(members->begin(), members->end(), [me](uid_t m) { return m != me; });
}

// A user the list of `before` names, or a member of a group it names (the
// file's own too), other than `me` and the owner, who may read or write
// with `after` other than with `before`; a group whose members cannot be
// listed is taken as changed (what cannot be read proves nothing).
bool changesForOthers(const FileRights &before, const FileRights &after, uid_t me)
{
    std::vector<uid_t> judged;
    for (const ListEntry &e : entriesOf(before.accessList)) {
        if (e.tag == kListUser)
            judged.push_back(uid_t(e.id));
        if (e.tag != kListGroup && e.tag != kListOwnGroup)
            continue;
        const auto members = membersOf(e.tag == kListGroup ? gid_t(e.id) : before.group);
        if (!members)
            return true;
        judged.insert(judged.end(), members->begin(), members->end());
    }
    for (const uid_t who : judged)
        for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
            if (who != me && who != before.owner && userMay(who, after, want) != userMay(who, before, want))
                return true;
    return false;
}

} // namespace

bool changePasses(const WholeChange &change, uid_t by, gid_t byGroup)
{
    const bool writes = change.use != FileUse::Read;
    const std::optional<FileRights> &file = change.file;
    // The marks stop every user, root too.
    if (writes && file && (change.immutable || (file->known() && markedReadOnly(file->mode))))
        return false;
    if (by == 0)
        return true;
    const std::optional<FileRights> &folder = change.folder;
    if (!folder || !folder->known() || (folder->owner != by && !userMay(by, *folder, S_IXOTH)))
        return false;
    const bool makesFiles = makesFilesIn(change, by);
    if (change.locks && !(change.lock ? userMay(by, *change.lock, S_IROTH) : makesFiles))
        return false;
    if (!file)
        return !writes || makesFiles;
    if (!userMay(by, *file, writes ? S_IROTH | S_IWOTH : S_IROTH))
        return false;
    if (!writes)
        return true;
    if (!makesFiles)
        return false;
    if (change.use != FileUse::Replace && !change.removes)
        return true;
    if (ownersOnlyFor(change, by))
        return false;
    return change.use != FileUse::Replace || !judgeReplacementIn(*file, *folder, by, byGroup);
}

WholeChange withMarksLifted(const WholeChange &change, uid_t by)
{
    WholeChange lifted = change;
    lifted.immutable = false;
    // Its owner's own writing back, as its owner (or root) would give it.
    if (lifted.file && lifted.file->known() && (by == 0 || by == lifted.file->owner)
        && markedReadOnly(lifted.file->mode))
        lifted.file->mode |= S_IWUSR;
    return lifted;
}

GrantAdvice adviseGrant(const WholeChange &change, uid_t me, gid_t myGroup)
{
    GrantAdvice advice;
    const bool read = change.use == FileUse::Read;
    // What no right on the file gives: the change's files in its folder,
    // another user's file replaced where only owners may.
    if (!read && me != 0 && !makesFilesIn(change, me))
        advice.folder = GrantAdvice::NoFiles;
    else if ((change.use == FileUse::Replace || change.removes) && ownersOnlyFor(change, me))
        advice.folder = GrantAdvice::OwnersOnly;
    // The system's mark is lifted by root alone, and said apart.
    WholeChange followed = withMarksLifted(change, me);
    if (!change.file || !change.file->known()) {
        advice.enough = changePasses(followed, me, myGroup);
        return advice;
    }
    const FileRights &rights = *change.file;
    advice.known = true;
    const unsigned want = read ? S_IROTH : S_IROTH | S_IWOTH;
    // The mark stops its owner's own change too: taken away as its owner
    // would, giving back its own write bit alone.
    advice.unmark = !read && markedReadOnly(rights.mode);
    if (advice.folder != GrantAdvice::Lets)
        return advice;
    const FileRights unmarked = withAdviceFollowed(rights, advice, me); // no grant yet: the mark alone
    if (rights.owner != me && !userMay(me, unmarked, want)) {
        advice.grant = want;
        advice.lower = grantWidens(unmarked, me, want);
    }
    followed.file = withAdviceFollowed(rights, advice, me);
    advice.othersChanged = advice.grant && changesForOthers(unmarked, *followed.file, me);
    advice.enough = changePasses(followed, me, myGroup) && !advice.othersChanged;
    // A grant that would not let it through is asked of nobody.
    if (!advice.enough) {
        advice.grant = 0;
        advice.lower.clear();
    }
    return advice;
}

bool othersMayMakeFiles(const FileRights &folder, uid_t me)
{
    const unsigned makes = S_IWOTH | S_IXOTH;
    if (!folder.known() || folder.owner != me || (folder.mode & makes) == makes)
        return true;
    if ((ownGroupGrant(folder) & makes) == makes && holdsOthers(folder.group, me))
        return true;
    // Each user or group the list names by an entry of their own: this
    // user's own entry, or a group of this user's alone, lets no one else.
    const std::vector<ListEntry> entries = judgedEntries(folder);
    for (const ListEntry &e : entries)
        if (gives(e.perm & maskOf(entries), makes)
            && ((e.tag == kListUser && e.id != me) || (e.tag == kListGroup && holdsOthers(gid_t(e.id), me))))
            return true;
    return false;
}

uid_t whoCopiesKeepingAll(const WholeChange &change, uid_t me)
{
    const std::optional<FileRights> &file = change.file, &folder = change.folder;
    if (me == 0 || !file || !file->known() || !folder || !folder->known())
        return 0;
    const auto keeps = [&](uid_t by) {
        const bool folderGives = (folder->mode & S_ISGID) && folder->group == file->group;
        return by != 0 && by == file->owner && userMay(by, *file, S_IROTH) && userMay(by, *folder, S_IWOTH | S_IXOTH)
            && (folderGives || memberOf(by, file->group));
    };
    return keeps(me) ? me : keeps(file->owner) ? file->owner : 0;
}

std::optional<uid_t> whoElseMakesIt(const WholeChange &change, uid_t me)
{
    // The file's owner, the folder's owner: each as they would make it,
    // the read-only mark the file's owner's own to take away.
    for (const std::optional<FileRights> &of : {change.file, change.folder})
        if (of && of->known() && of->owner != me && of->owner != 0) {
            const uid_t by = of->owner;
            if (changePasses(withMarksLifted(change, by), by, mainGroupOf(by).value_or(gid_t(-1))))
                return by;
        }
    return me == 0 ? std::nullopt : std::optional<uid_t>(0);
}

NewFileRights newFileRights(const FileRights &folder, const QByteArray &defaultList, int defaultListError)
{
    NewFileRights rights;
    if (!folder.known() || defaultListError) {
        rights.unread = folder.known() ? defaultListError : folder.error;
        return rights;
    }
    // Making a file there takes writing and entering the folder.
    const unsigned makes = S_IWOTH | S_IXOTH;
    if ((folder.mode & makes) == makes) {
        rights.mode = 0666;
    } else if ((ownGroupGrant(folder) & makes) == makes) {
        rights.mode = 0660;
        rights.group = folder.group;
    } else if (namesAnyoneGiven(defaultList, S_IWOTH)) {
        rights.mode = 0660;
        rights.byDefaultList = true;
    }
    return rights;
}

FileRights newFileTakes(const NewFileRights &rights, const FileRights &now)
{
    if (!now.known() || rights.unread)
        return withMode(now, 0600);
    FileRights final = now;
    mode_t mode = rights.mode;
    // Group bits for no other group than the one they are meant for: made
    // with this user's own, they would give its members the folder's files.
    const bool forTheirGroup = rights.group ? now.group == *rights.group
        : rights.byDefaultList              ? !now.accessList.isEmpty()
                                            : true;
    if (!forTheirGroup)
        mode &= ~mode_t(070);
    // The list the folder's default list left: the file's own group gets
    // what the mode gives the folder's group, no more (and, by a list made
    // for a writer it names, nothing: the folder's group makes no files
    // there).
    if (!now.accessList.isEmpty())
        final = withOwnGroupGrant(final, rights.byDefaultList ? 0 : (mode >> 3) & 7);
    return withMode(final, mode);
}

} // namespace zp
