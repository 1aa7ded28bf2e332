#pragma once
// What stands in the way of one of the program's files, said to the user in
// Italian and naming the file; and reading or opening such a file without
// ever waiting on a pipe or a device put in its place.
#include "platform/filerights.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace zp {

// What the file was wanted for: the sentence names the permission that lacks.
enum class FileUse { Read, Change };

// The sentence for a file that cannot be used. `kind` names it as the texts
// do ("file di blocco", "file di archivio", ...); `error` is the errno of the
// failed call (0 when the call went through and the file turned out not to
// be a regular file). A link in its place is named as such when the call
// refused it (ELOOP) or points nowhere.
// "Il <kind> <path>": how every sentence about a file of the folder begins.
QString theFile(const QString &kind, const QString &path);
QString describeFileProblem(const QString &kind, const QString &path, int error, FileUse use = FileUse::Read);

// The latest such sentence of this thread, for callers that only learn that
// an operation failed; each operation on a file clears it first.
QString lastFileProblem();
void setFileProblem(const QString &problem);
void clearFileProblem();

// The one way the program opens a file of its folder, which every user of
// the folder may have put something in: never through a link (O_NOFOLLOW is
// always added), never waiting on a pipe or device (opened non-blocking,
// then fstat: a regular file only). Returns the descriptor, or -1 with the
// problem described and recorded. `flags` as for open(): O_CREAT makes a
// missing file with the mode every user of the folder needs, and `created`
// then says whether this call made it (the caller syncs the folder);
// O_CREAT | O_EXCL takes only a file this call made; O_TRUNC empties the
// file once it is known to be a regular file. Opened for writing, a file
// without any write permission (marked read-only) is refused for every
// user, the superuser too. A missing file without O_CREAT gives -1 with
// errno ENOENT and records nothing.
struct Creation {
    bool made = false;
    // The errno of the system's refusal to give the file made the shared
    // mode (a disk that keeps no modes), 0 when it has it: the file is kept
    // as made, usable by this user (see describeNotShared()).
    int notShared = 0;
};
int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, Creation *created = nullptr);

// The whole of a regular file; nothing (with the problem recorded) when it
// cannot be read, an empty array when it is missing. A file longer than
// `limit` bytes is refused without being read: memory stays bounded
// whatever was put in its place.
std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileUse use = FileUse::Read,
                                          qint64 limit = -1);

// Whether this user may give the name `path` to a new file or remove it:
// only where this user may write the file there itself (its owner and mode,
// a read-only mark), never over a link, a pipe or a folder, and never
// another user's file in a folder where only owners may replace their
// files (the sticky bit). The rights of what was there go to `old` (not
// known when they could not be read), and `existed` says whether anything
// was. False with the problem recorded.
bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed);

// The reason of a failed call with errno `error`, in Italian words that
// follow a colon: "non c'è spazio sufficiente sul disco", "il disco ha
// segnalato un errore di lettura o scrittura", "i permessi del file non lo
// consentono", ...
QString reasonOf(int error);

// What the call on a file was doing when it failed.
enum class FileStep { Open, Read, Write };

// Why a call on one of the program's files failed, kept as it is from the
// call up to the message: the file (`kind` as the sentences name it, and
// its path), what the call was doing and its errno.
struct FileFailure {
    QString kind;
    QString path;
    FileStep step = FileStep::Write;
    int error = 0;
};

// The whole sentence for it, naming the file.
QString describe(const FileFailure &failure);

// The sentence for a replacing rename or removal of `path` that failed
// with `error`.
QString describeReplaceProblem(const QString &kind, const QString &path, int error);

// The sentence for the bytes of a file that could not be written out
// (a full disk, an I/O error) with `error`.
QString describeWriteProblem(const QString &kind, const QString &path, int error);

// The mode of a file the program makes that several users share: readable
// and writable by every user of the folder, whatever the umask.
inline constexpr unsigned kSharedFileMode = 0666;

// The sentence for the file `path` (`kind`) this user made, that the system
// refused (`error`) the mode every user of the folder needs: the other users
// will not be able to write it.
QString describeNotShared(const QString &kind, const QString &path, int error);

// The paragraph added to the report of a change that took effect but whose
// last sync failed.
QString notSyncedWarning();

// The user `uid` as the messages name it after "l'utente ": the login
// name, or "con identificativo <uid>" when the system knows none.
QString userCalled(uid_t uid);

// Whether `path`, this `file`, is another user's in a folder where only
// owners may rename or remove their files (the sticky bit) and that is not
// this user's: then this user cannot remove it.
bool ownersOnly(const QString &path, const struct stat &file);
bool ownersOnly(const QString &path, uid_t owner);

// The sentence that says whom to ask about another user's file `path` that
// stands in the way: "Chiedere all'utente <owner>" and `request`, then the
// folder's owner, who may remove it, when that is neither the file's owner
// nor this user, "e riprovare.". `when`, a clause ending in a comma, leads
// the sentence ("Se ..., chiedere ...").
QString askOwnerOrFolderOwner(const QString &path, uid_t owner, const QString &request,
                              const QString &when = QString());

// The group `gid` as the messages name it after "il gruppo ".
QString groupCalled(gid_t gid);
// Whether the user `uid` belongs to the group `gid` (its main group or
// another the system lists it in).
bool memberOf(uid_t uid, gid_t gid);

// The sentence for a new file that was to replace `path` (or, with no
// file there, to be made there) and could not have the rights it needed.
QString describeRightsProblem(const QString &kind, const QString &path, const RightsProblem &problem);

// The sentence for the file `path` (`kind`) that was to change the file
// `target` (`targetKind`), was not trusted to, for `why`, and was kept as
// `aside` instead.
QString describeSetAside(const QString &kind, const QString &path, const QString &targetKind, const QString &target,
                         const Distrust &why, const QString &aside);

// A free name beside `path` for a file put aside: "<path>.<word>", then
// "<path>.<word>-2", "-3", ...
QString asideName(const QString &path, const QString &word);

} // namespace zp
