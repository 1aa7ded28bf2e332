#pragma once
// Opening and reading a file of the program folder without ever following a
// link or waiting on a pipe or a device put in its place.
#include "platform/fileproblem.h"
#include "platform/filerights.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace zp {

// The rights of the open file `fd`, read from it.
FileRights rightsOf(int fd);

// The one way the program opens a file of its folder, which every user of
// the folder may have put something in: never through a link (O_NOFOLLOW is
// always added), never waiting on a pipe or device (opened non-blocking,
// then fstat: a regular file only; an fstat that fails is a read that
// failed, with its errno). Returns the descriptor, or -1 with why in
// `failure`. `flags` as for open(): O_CREAT makes a missing file with the
// rights its folder gives (giveNewFileRights()), and `created`
// then says whether this call made it (the caller syncs the folder);
// O_CREAT | O_EXCL takes only a file this call made; O_TRUNC empties the
// file once it is known to be a regular file. Opened for writing, a file
// without any write permission (marked read-only) is refused for every
// user, the superuser too. A missing file without O_CREAT gives -1 with
// errno ENOENT and an empty `failure`.
struct Creation {
    bool made = false;
    // The system's refusal to give the file made the rights its folder
    // gives (a disk that keeps no modes), or the folder's rights that could
    // not be read; none when it has them or nobody else may use the folder:
    // the file is kept as made, usable by this user (see
    // giveNewFileRights(), describeNotShared()).
    Unshared notShared;
};
int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, FileFailure *failure,
                    Creation *created = nullptr);

// What the system tells of the open file `fd` (`kind` at `path`, opened for
// `use`): its length, type, device, inode and last change. The one way a
// file's length is measured: a call that fails is a read of the file that
// failed, with its reason in `failure` (and errno), never a length of 0.
std::optional<struct stat> measureFile(int fd, const QString &kind, const QString &path, FileFailure *failure,
                                       FileUse use = FileUse::Read);

// The whole of a regular file; nothing (with why in `failure`: a failed
// read is told as a read) when it cannot be read, an empty array when it
// is missing. A file longer than `limit` bytes is refused without being
// read: memory stays bounded whatever was put in its place.
std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileFailure *failure,
                                          FileUse use = FileUse::Read, qint64 limit = -1);

// Whether this user may give the name `path` to a new file or remove it:
// only where this user may write the file there itself (its owner and mode,
// a read-only mark), whatever other names it has (it is opened only to be
// read), never over a link, a pipe or a folder, and never
// another user's file in a folder where only owners may replace their
// files (the sticky bit). The rights of what was there go to `old` (not
// known when they could not be read), and `existed` says whether anything
// was. False with why in `failure`, told for `use`: a change that puts a
// new file in its place, or (Change) one that removes it.
bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed, FileFailure *failure,
                FileUse use = FileUse::Replace);

// Whether anyone but this user may make files in the folder of `path`,
// its rights read now (othersMayMakeFiles()): there another name of a file
// may be anyone's doing.
bool othersMakeFilesBeside(const QString &path);

// The same for a new file at `path`, its folder's rights read now.
NewFileRights newFileRightsFor(const QString &path);
// Gives `fd`, made for its owner alone, the `rights` decided for it
// (newFileTakes()): the group first, then the list, while it is still its
// owner's alone, then the mode by `chmod` in one change: never wider at
// any moment than at the end. Why to tell the user of
// (describeNotShared()), none for none: the rights that could not be
// given, only where others than its owner may use the folder; or the
// folder's rights that could not be read.
Unshared giveNewFileRights(int fd, const NewFileRights &rights, bool (*chmod)(int, mode_t));

// Whether `path`, a file of `owner`'s, is another's than the user `me` in a
// folder where only owners may rename or remove their files (the sticky
// bit) and that is not `me`'s: then `me` cannot remove it.
bool ownersOnly(const QString &path, uid_t owner, uid_t me);

// What is at `path` and in its folder now, with the names of their owners:
// read when a call on it fails, for the sentence that tells it.
FileSeen seeFile(const QString &path);
// Whether the user `uid` may reach and read the file at `path`, as the
// rights of each folder on its way and its own tell, read now by name
// (never through a link at its name). False where any cannot be read.
bool userMayRead(uid_t uid, const QString &path);
// A failed call on `path`, with what is at its name now where the sentence
// tells of it (an opening, a replacement or a removal).
// `changed`: the file the change is for, where it is another (the archive
// a journal is made for).
FileFailure failedAt(const QString &kind, const QString &path, FileStep step, int error, FileUse use = FileUse::Change,
                     const QString &changed = QString());
// The whole change `seen` was part of (see WholeChange), read now: the
// file `target` it changes (for `use`; one that `locks` takes its lock),
// its folder and its lock file, with the name of the file's owner; and,
// for another user's file, what its owner is to be asked (seeAdvice()).
void seeChange(FileSeen *seen, const QString &target, FileUse use, bool locks);
// What another user's file needs of its owner for the whole change of the
// user `seen` holds (adviseGrant()), told into `seen` with the names of
// the entries to cut.
void seeAdvice(FileSeen *seen);
// The lock file of `path`, where the lock of its changes is held.
QString lockFileOf(const QString &path);
// A new file that could not have the rights it needed, with the names of
// the owner and group of the file it was to replace.
RightsFailure rightsFailed(const QString &kind, const QString &path, const RightsProblem &problem);
// The name of the user or group `who` is (for every user but a group's
// members, that group; empty for every user).
QString calledBy(const Writer &who);

} // namespace zp
