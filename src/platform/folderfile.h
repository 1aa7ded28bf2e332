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
// a read-only mark), never over a link, a pipe or a folder, and never
// another user's file in a folder where only owners may replace their
// files (the sticky bit). The rights of what was there go to `old` (not
// known when they could not be read), and `existed` says whether anything
// was. False with why in `failure`, told for `use`: a change that puts a
// new file in its place, or (Change) one that removes it.
bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed, FileFailure *failure,
                FileUse use = FileUse::Replace);

// The rights of a new file the program makes in a folder (the archive, the
// settings, the password store, a lock file): readable and writable by
// exactly the users who may make files in that folder, whatever the umask.
struct NewFileRights {
    mode_t mode = 0600;
    // The group its group bits are for (the folder's), given to the file
    // where it is made with another: where this user cannot give it, the
    // group gets nothing.
    std::optional<gid_t> group;
    // Its group bits are the mask of the access list the folder's default
    // list gives it: a file made without one gets none.
    bool byDefaultList = false;
    // The errno of the folder's rights that could not be read: then the file
    // is its owner's alone, and that is said.
    int unread = 0;
};

// Decided from the folder's own rights (`folder`: mode, owner, group, access
// list) and its default access list (`defaultListError`, the errno of one
// that could not be read):
// - every user may write in it and enter it (its others' bits, as 1777 or
//   0777): 0666;
// - its group may (its group's bits, or the group's entry within the mask,
//   as 2775): 0660, of that group;
// - its default list gives a user or a group it names write: 0660, and the
//   list the file starts with says what each of them gets;
// - else (only its owner may, as 0755 or 0700), or where the folder's
//   rights or its default list could not be read: 0600, its owner's alone.
// A user or group the folder's access list names gets the files through its
// default list, as with any program.
NewFileRights newFileRights(const FileRights &folder, const QByteArray &defaultList, int defaultListError = 0);
// The same for a new file at `path`, its folder's rights read now.
NewFileRights newFileRightsFor(const QString &path);
// The one rule of what a new file takes, as values: the rights the file
// `now` (made for its owner alone: its owner, the group it was made with
// or given, the list the folder's default list left on it) is given from
// those decided for it. Its mode's group bits go only to the group they are
// meant for (the folder's, where the file has it; the mask of a list the
// file has); the list's entry for the file's own group gives it what the
// mode gives the folder's group, no more: nothing where the folder's
// group may not make files there. Rights not read: its owner's alone.
FileRights newFileTakes(const NewFileRights &rights, const FileRights &now);
// Gives `fd`, made for its owner alone, the `rights` decided for it
// (newFileTakes()): the group first, then the list, while it is still its
// owner's alone, then the mode by `chmod` in one change: never wider at
// any moment than at the end. Why to tell the user of
// (describeNotShared()), none for none: the rights that could not be
// given, only where others than its owner may use the folder; or the
// folder's rights that could not be read.
Unshared giveNewFileRights(int fd, const NewFileRights &rights, bool (*chmod)(int, mode_t));

// Whether `path`, this `file`, is another user's in a folder where only
// owners may rename or remove their files (the sticky bit) and that is not
// this user's: then this user cannot remove it.
bool ownersOnly(const QString &path, const struct stat &file);
bool ownersOnly(const QString &path, uid_t owner);

// What is at `path` and in its folder now, with the names of their owners:
// read when a call on it fails, for the sentence that tells it.
FileSeen seeFile(const QString &path);
// A failed call on `path`, with what is at its name now where the sentence
// tells of it (an opening, a replacement or a removal).
FileFailure failedAt(const QString &kind, const QString &path, FileStep step, int error, FileUse use = FileUse::Change);
// The one judgement of what another user's file of `rights` needs of its
// owner for a change (`use`: a read, a write in place or a copy put there
// asks to read and write it, a replacement too, whose new file, this
// user's, must then take those rights: judgeReplacementBy()) of the user
// `me` (whose new files get the group `myGroup` where they cannot get the
// old one's): see GrantAdvice. A grant that would remake the mask of its
// access list for others asks their entries cut first.
GrantAdvice adviseGrant(const FileRights &rights, uid_t me, gid_t myGroup, FileUse use);
// The same, told into `seen` with the names of the entries to cut.
void seeAdvice(FileSeen *seen, const FileRights &rights, FileUse use, uid_t me, gid_t myGroup);
// A new file that could not have the rights it needed, with the names of
// the owner and group of the file it was to replace.
RightsFailure rightsFailed(const QString &kind, const QString &path, const RightsProblem &problem);
// The name of the user or group `who` is (for every user but a group's
// members, that group; empty for every user).
QString calledBy(const Writer &who);

} // namespace zp
