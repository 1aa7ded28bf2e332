#include "platform/filerights.h"

#include "platform/accounts.h"
#include "platform/fileio.h"

#include <QtEndian>

#include <cerrno>
#include <sys/stat.h>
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
enum : quint16 { kListUser = 0x02, kListOwnGroup = 0x04, kListGroup = 0x08, kListMask = 0x10 };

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

unsigned maskOf(const std::vector<ListEntry> &entries)
{
    for (const ListEntry &e : entries)
        if (e.tag == kListMask)
            return e.perm;
    return 7;
}

bool writes(unsigned perm)
{
    return perm & S_IWOTH;
}

// What the group `gid` has an entry for, within the mask: its own group's
// or a named one's; nothing when the file names it nowhere.
std::optional<unsigned> groupEntry(const FileRights &file, gid_t gid)
{
    if (gid == file.group)
        return ownGroupGrant(file);
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && e.id == gid)
            return e.perm & maskOf(entries);
    return std::nullopt;
}

// Whether every group entry of the file (its own group's and the named
// ones) lets its members write.
bool everyGroupWrites(const FileRights &file)
{
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && !writes(e.perm & maskOf(entries)))
            return false;
    return writes(ownGroupGrant(file));
}

// Whether every user the list names by an entry of their own, and that
// `counts` takes in, may write the file.
template <typename Counts>
bool namedUsersWrite(const FileRights &file, Counts counts)
{
    for (const ListEntry &e : entriesOf(file.accessList))
        if (e.tag == kListUser && counts(uid_t(e.id)) && !userMayWrite(uid_t(e.id), file))
            return false;
    return true;
}

// Whether every member of the group `gid` may write the file, whoever they
// are: a member named in the list by that entry, any other by the group's
// entry when it lets them write, else only where every group and the
// others may (the member may be in any of them, or in none).
bool groupMayWrite(gid_t gid, const FileRights &file)
{
    if (!namedUsersWrite(file, [gid](uid_t uid) { return memberOf(uid, gid); }))
        return false;
    if (const auto grant = groupEntry(file, gid); grant && writes(*grant))
        return true;
    return everyGroupWrites(file) && writes(file.mode);
}

bool everyoneMayWrite(const FileRights &file)
{
    return namedUsersWrite(file, [](uid_t) { return true; }) && everyGroupWrites(file) && writes(file.mode);
}

} // namespace

FileRights rightsOf(int fd)
{
    FileRights rights;
    struct stat st { };
    if (::fstat(fd, &st) != 0) {
        rights.error = errno;
        return rights;
    }
    rights.owner = st.st_uid;
    rights.group = st.st_gid;
    rights.mode = st.st_mode;
    if (const auto list = io::accessList(fd))
        rights.accessList = *list;
    else
        rights.error = errno ? errno : EIO;
    return rights;
}

bool userMay(uid_t uid, const FileRights &file, unsigned want)
{
    auto grants = [want](unsigned perm) { return (perm & want) == want; };
    if (!file.known())
        return false;
    if (uid == 0)
        return true;
    if (uid == file.owner)
        return grants((file.mode >> 6) & 7);
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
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
    return file.known() && (uid == file.owner || userMay(uid, file, S_IWOTH));
}

Distrust distrust(const FileRights &file, const FileRights &over)
{
    if (!file.known())
        return {Distrust::Unread, file.error, {}};
    if (!over.known())
        return {Distrust::OtherUnread, over.error, {}};
    const auto beyond = [](Writer::Kind kind, unsigned id) { return Distrust{Distrust::WriterBeyond, 0, {kind, id}}; };
    // The widest first: every user, the groups, then each user.
    if (writes(file.mode) && !everyoneMayWrite(over))
        return beyond(Writer::Everyone, 0);
    if (writes(ownGroupGrant(file)) && !groupMayWrite(file.group, over))
        return beyond(Writer::Group, file.group);
    const std::vector<ListEntry> entries = entriesOf(file.accessList);
    const unsigned mask = maskOf(entries);
    for (const ListEntry &e : entries)
        if (e.tag == kListGroup && writes(e.perm & mask) && !groupMayWrite(gid_t(e.id), over))
            return beyond(Writer::Group, e.id);
    for (const ListEntry &e : entries)
        if (e.tag == kListUser && writes(e.perm & mask) && !userMayWrite(uid_t(e.id), over))
            return beyond(Writer::User, e.id);
    if (!userMayWrite(file.owner, over))
        return beyond(Writer::User, file.owner);
    return {};
}

} // namespace zp
