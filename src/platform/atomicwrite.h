#pragma once
// Writing a whole file so that a failure leaves the old one intact.
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/ownfiles.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/stat.h>

namespace zp {

// What became of a change that replaces a file: not made (the old file is
// whole), made, or made with the last sync of its folder failed: the new
// file is in force but a power cut could still bring the old one back.
// True once the change took effect; not made, it carries why, when the
// change was stopped by something it can tell (see describe()).
class WriteOutcome
{
public:
    enum Kind { Failed, Done, DoneNotSynced };
    WriteOutcome(Kind kind = Failed, Unshared notShared = {})
        : kind_(kind)
        , notShared_(notShared)
    { }
    WriteOutcome(FileProblem why)
        : kind_(Failed)
        , notShared_()
        , failure_(std::move(why))
    { }
    operator bool() const { return kind_ != Failed; }
    Kind kind() const { return kind_; }
    // Made and known to be on the disk.
    bool synced() const { return kind_ == Done; }
    // A new file made that the system refused the rights the other users of
    // the folder need, or whose folder's rights could not be read: why (the
    // errno, 0 when it has them). It went in all the same, usable by this
    // user alone (see describeNotShared()).
    Unshared notShared() const { return notShared_; }
    // Why it failed; none when it was made, or stopped by a caller's own
    // check that said why itself.
    const std::optional<FileProblem> &failure() const { return failure_; }

private:
    Kind kind_;
    Unshared notShared_;
    std::optional<FileProblem> failure_;
};

// Replaces the whole file at `path` with `bytes`. The bytes go to a
// temporary file beside it; only once every one of them is written and on
// the disk does the temporary take the old file's place, and the folder is
// synced after that. The new file keeps the rights of the one it replaces
// (see keepRights()); a new file is readable and writable by the users of
// the folder, whatever the umask, or, where the disk refuses, said so by the
// outcome. Only a file this user may write itself is
// replaced (see mayReplace()); `kind` names it in the failure when it may
// not.
WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind);

// The same for a file whose new content `write` puts through the
// descriptor it is given (false, with errno, when it fails; a failure
// that names no error is a full disk), once the caller has found that it
// may replace the file (mayReplace()): `old` is what the file replaced
// had, null for a new one, and `kept` the sentence that ends the message
// of a change that failed (empty for none). The new file takes the old
// one's rights (keepRights()); what it cannot take stops the change before
// the old file is touched. `ready`, when set, is asked once the new file
// is whole and on the disk, and may still stop the change, saying why
// itself.
WriteOutcome replaceFileWith(const QString &path, const QString &kind, const FileRights *old,
                             const std::function<bool(int fd)> &write, const QString &kept,
                             const std::function<bool()> &ready = {});

// Gives the new file `fd` the rights of the one it is to replace (`old`),
// or, for none, the rights a new file at `path` gets from its folder
// (giveNewFileRights()): the mode, the
// group and the access list (not the one the folder gives every new file),
// and the owner. Only root may give a file to another user: root's change
// stops where the owner cannot be kept; anyone else's new file is theirs,
// and goes in only where the owner keeps the access it had. A group that
// had rights of its own must be kept. The file, made owner-only, stays so
// while its owner and group are given, and is opened once, straight to
// its final rights, only once they are known to let nobody write it who
// may not write the old file. Why not, as data.
RightsProblem keepRights(int fd, const FileRights *old, const QString &path);

// Gives the new file `fd`, made owner-only, the rights of `like` (the file
// it stands for) as far as this user and the disk allow: its inherited
// list goes and the owner and group are given while it is owner-only; then
// it takes the mode and list of `like` in one call (where the group could
// not be given, its own group getting no more than every user), but only
// where nobody but its owner may then read or write it who may not read or
// write `like`: else it stays owner-only. False, with errno, when not even
// that could be made sure of, and `unread` then says whether it was a read
// of the new file's state or list that failed. With `ownerReads`, a copy
// of `like` made by another user keeps `like`'s owner reading it, by an
// entry of their own, where that widens nothing for anyone else.
bool takeRightsOf(int fd, const FileRights &like, bool *unread = nullptr, bool ownerReads = false);

} // namespace zp
