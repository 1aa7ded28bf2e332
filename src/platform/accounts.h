#pragma once
// The system's users and groups, looked up by number.
#include <QString>

#include <grp.h>
#include <map>
#include <optional>
#include <set>
#include <sys/types.h>
#include <vector>

namespace zp {

// The user `uid` as the messages name it after "l'utente ": the login
// name, or "con identificativo <uid>" when the system knows none.
QString userCalled(uid_t uid);

// The group `gid` as the messages name it after "il gruppo ".
QString groupCalled(gid_t gid);
// The user this process acts as (its effective user), and the group its
// new files get: asked of the system here alone, and handed as a value to
// every rule that judges what that user may do.
struct Acting {
    uid_t uid = 0;
    gid_t group = 0;
};
Acting actingUser();
// Whether this process may give its files the group `gid`: its effective
// group or one of its others, as the system judges a change of group.
bool actingMayGive(gid_t gid);

// The main group of the user `uid`, where the system knows the user.
std::optional<gid_t> mainGroupOf(uid_t uid);
// Whether the user `uid` belongs to the group `gid` (its main group or
// another the system lists it in).
bool memberOf(uid_t uid, gid_t gid);
// The users the system lists in the group `gid`: those whose main group it
// is and those its entry names; none when the list of users, the group's
// entry or a user it names could not be looked up (the system answered
// with an error): such a group may hold anyone.
std::optional<std::vector<uid_t>> membersOf(gid_t gid);

// Test seam: every group with its members, as memberOf() and membersOf()
// then tell them in place of the system's; none to go back to the system's.
// The groups `unlisted` are those whose members membersOf() cannot list.
void setGroupsForTesting(std::optional<std::map<gid_t, std::vector<uid_t>>> groups, std::set<gid_t> unlisted = {});

// Test seam: the lookups memberOf(), membersOf() and groupCalled() ask the
// system's group database with, as getgrgid_r() and getgrouplist() do; none
// to go back to the system's.
struct GroupLookups {
    int (*entry)(gid_t, struct group *, char *, size_t, struct group **);
    int (*groupsOf)(const char *, gid_t, gid_t *, int *);
};
void setGroupLookupsForTesting(std::optional<GroupLookups> given);

} // namespace zp
