#include "platform/accounts.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <map>
#include <mutex>
#include <optional>
#include <pwd.h>
#include <set>
#include <unistd.h>
#include <vector>

namespace zp {
namespace {

// The entry `id` of the system's users or groups (`get`), in `buffer`, at
// `*found` (null where the system knows none); the errno of a lookup the
// system could not answer (a directory server down), else 0.
template <typename Entry, typename Id, typename Get>
int lookUp(Get get, Id id, int sizeName, Entry *entry, QByteArray &buffer, Entry **found)
{
    const long size = ::sysconf(sizeName);
    buffer = QByteArray(int(size > 0 ? size : 4096), Qt::Uninitialized);
    *found = nullptr;
    int error = 0;
    while ((error = get(id, entry, buffer.data(), size_t(buffer.size()), found)) == ERANGE && buffer.size() < (1 << 20))
        buffer.resize(buffer.size() * 2);
    if (error)
        *found = nullptr;
    return error;
}

// The login name and main group of `uid`; false when the system knows none.
bool account(uid_t uid, QByteArray *name, gid_t *group)
{
    QByteArray buffer;
    passwd entry{};
    passwd *found = nullptr;
    lookUp(::getpwuid_r, uid, _SC_GETPW_R_SIZE_MAX, &entry, buffer, &found);
    if (!found)
        return false;
    *name = QByteArray(found->pw_name);
    *group = found->pw_gid;
    return true;
}

// The groups a test gives in place of the system's, if any.
std::optional<std::map<gid_t, std::vector<uid_t>>> &givenGroups()
{
    static std::optional<std::map<gid_t, std::vector<uid_t>>> groups;
    return groups;
}

// Those of them whose members cannot be listed.
std::set<gid_t> &givenUnlisted()
{
    static std::set<gid_t> unlisted;
    return unlisted;
}

// The system's own lookups, or a test's in their place.
GroupLookups &lookups()
{
    static GroupLookups used{::getgrgid_r, ::getgrouplist};
    return used;
}

} // namespace

void setGroupLookupsForTesting(std::optional<GroupLookups> given)
{
    lookups() = given.value_or(GroupLookups{::getgrgid_r, ::getgrouplist});
}

void setGroupsForTesting(std::optional<std::map<gid_t, std::vector<uid_t>>> groups, std::set<gid_t> unlisted)
{
    givenGroups() = std::move(groups);
    givenUnlisted() = std::move(unlisted);
}

Acting actingUser()
{
    return {::geteuid(), ::getegid()};
}

bool actingMayGive(gid_t gid)
{
    if (::getegid() == gid)
        return true;
    std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

std::optional<gid_t> mainGroupOf(uid_t uid)
{
    QByteArray name;
    gid_t main = 0;
    if (!account(uid, &name, &main))
        return std::nullopt;
    return main;
}

bool memberOf(uid_t uid, gid_t gid)
{
    if (const auto &given = givenGroups()) {
        const auto group = given->find(gid);
        return group != given->end()
            && std::find(group->second.begin(), group->second.end(), uid) != group->second.end();
    }
    QByteArray name;
    gid_t main = 0;
    if (!account(uid, &name, &main))
        return false;
    if (main == gid)
        return true;
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    while (lookups().groupsOf(name.constData(), main, groups.data(), &count) < 0 && count > int(groups.size()))
        groups.resize(size_t(count));
    groups.resize(size_t(std::max(count, 0)));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

QString userCalled(uid_t uid)
{
    QByteArray name;
    gid_t group = 0;
    if (account(uid, &name, &group) && !name.isEmpty())
        return QString::fromLocal8Bit(name);
    return QStringLiteral("con identificativo %1").arg(uid);
}

QString groupCalled(gid_t gid)
{
    QByteArray buffer;
    group entry{};
    group *found = nullptr;
    lookUp(lookups().entry, gid, _SC_GETGR_R_SIZE_MAX, &entry, buffer, &found);
    if (found && found->gr_name[0])
        return QString::fromLocal8Bit(found->gr_name);
    return QStringLiteral("con identificativo %1").arg(gid);
}

std::optional<std::vector<uid_t>> membersOf(gid_t gid)
{
    if (const auto &given = givenGroups()) {
        const auto group = given->find(gid);
        if (givenUnlisted().count(gid))
            return std::nullopt;
        return group != given->end() ? group->second : std::vector<uid_t>{};
    }
    std::vector<uid_t> members;
    // Those whose main group it is: the users are read through once, one
    // reader at a time (the system keeps one place in the list). A list
    // not read to its end tells nothing.
    {
        static std::mutex reading;
        const std::lock_guard<std::mutex> one(reading);
        QByteArray buffer(16384, Qt::Uninitialized);
        passwd entry{};
        passwd *found = nullptr;
        int error = 0;
        ::setpwent();
        while ((error = ::getpwent_r(&entry, buffer.data(), size_t(buffer.size()), &found)) != ENOENT) {
            if (error == ERANGE && buffer.size() < (1 << 20)) {
                buffer.resize(buffer.size() * 2);
                continue;
            }
            if (error != 0 || !found)
                break;
            if (found->pw_gid == gid)
                members.push_back(found->pw_uid);
        }
        ::endpwent();
        if (error != ENOENT)
            return std::nullopt;
    }
    // Those the group names. A group or a user the system could not look
    // up (a directory server down) may hold anyone: that is no list.
    QByteArray buffer;
    group entry{};
    group *found = nullptr;
    if (lookUp(lookups().entry, gid, _SC_GETGR_R_SIZE_MAX, &entry, buffer, &found) != 0)
        return std::nullopt;
    for (char *const *name = found ? found->gr_mem : nullptr; name && *name; ++name) {
        QByteArray userBuffer;
        passwd user{};
        passwd *named = nullptr;
        if (lookUp(::getpwnam_r, static_cast<const char *>(*name), _SC_GETPW_R_SIZE_MAX, &user, userBuffer, &named)
            != 0)
            return std::nullopt;
        if (named && std::find(members.begin(), members.end(), named->pw_uid) == members.end())
            members.push_back(named->pw_uid);
    }
    return members;
}

} // namespace zp
