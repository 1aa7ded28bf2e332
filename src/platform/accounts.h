#pragma once
// The system's users and groups, looked up by number.
#include <QString>

#include <map>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace zp {

// The user `uid` as the messages name it after "l'utente ": the login
// name, or "con identificativo <uid>" when the system knows none.
QString userCalled(uid_t uid);

// The group `gid` as the messages name it after "il gruppo ".
QString groupCalled(gid_t gid);
// Whether the user `uid` belongs to the group `gid` (its main group or
// another the system lists it in).
bool memberOf(uid_t uid, gid_t gid);
// The users the system lists in the group `gid`: those whose main group it
// is and those it names; none when the list of users could not be read.
std::optional<std::vector<uid_t>> membersOf(gid_t gid);

// Test seam: every group with its members, as memberOf() and membersOf()
// then tell them in place of the system's; none to go back to the system's.
void setGroupsForTesting(std::optional<std::map<gid_t, std::vector<uid_t>>> groups);

} // namespace zp
