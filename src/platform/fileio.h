#pragma once
// The file calls through which every change to the program's files goes
// (archive, journal, settings, password store, restored copies). They are
// the system calls themselves, plus one seam: a test can make the Nth call
// from now fail (an I/O error, a full disk, a short write, or the process
// dying there) and can watch which calls were made, on which descriptor.
#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <vector>

namespace zp::io {

int open(const QByteArray &path, int flags, mode_t mode = 0);
// Every byte, in as many write calls as it takes; false on the first error.
// A write that puts nothing down and names no error is a full disk (ENOSPC).
bool writeAll(int fd, const char *data, qint64 size);
bool pwriteAll(int fd, const char *data, qint64 size, qint64 offset);
// Reads up to `size` bytes at `offset`, in as many calls as it takes; the
// number read (short only at the end of the file), or -1 on an error.
qint64 preadAll(int fd, char *data, qint64 size, qint64 offset);
// One scattered read at `offset` (preadv), retried on EINTR: the number of
// bytes read, or -1 with errno.
qint64 preadv(int fd, const iovec *pieces, int count, qint64 offset);
// Appends bytes [offset, offset + size) of `from` at the position of `to`,
// in blocks of a megabyte. A file ending before offset + size is a failure
// (errno EIO). Each block counts as one write call, as in writeAll.
// `readFailed`, when given, says whether it was the read that failed.
bool copyAll(int from, int to, qint64 offset, qint64 size, bool *readFailed = nullptr);
bool fsync(int fd);
bool ftruncate(int fd, qint64 length);
bool fchown(int fd, uid_t owner, gid_t group);
bool fchmod(int fd, mode_t mode);
// The same for the mode a file gets as it is made (see openRegularFile()):
// not counted among the calls, so that opening stays one call; see
// failModes().
bool fchmodNew(int fd, mode_t mode);
// The state of the open file (its type, size, owner and mode); false,
// with errno, when the system could not read it. Not counted among the
// calls; see failStats().
bool fstat(int fd, struct stat *st);
// The same of the name `path` itself, never through a link (lstat).
bool lstat(const QByteArray &path, struct stat *st);
// The same where its length is wanted (measureFile()): a size read, which
// a test can fail apart from the others; see failSizeReads().
bool sizeOf(int fd, struct stat *st);
// A state read by the system's own calls, as the disk shows it: unchanged
// but where a test shows a disk that keeps no owners (showNoOwners()).
void shown(struct stat *st);

// Takes or releases a lock on the whole file (flock); not counted among
// the calls, see failLocks().
bool flock(int fd, int operation);
// The file's access list (the extended attribute system.posix_acl_access,
// as the system stores it): empty when it has none or its disk keeps none;
// nothing, with errno, when it cannot be read. Not counted among the calls.
std::optional<QByteArray> accessList(int fd);
// The same for the default access list of a folder (system.posix_acl_default),
// the one every new file made in it starts with.
std::optional<QByteArray> defaultAccessList(int fd);
// The access list of the name `path` itself (never of what a link there
// points at), for a file this user may not open.
std::optional<QByteArray> accessListAt(const QByteArray &path);
// Gives the file exactly that access list; an empty one removes any it has.
bool setAccessList(int fd, const QByteArray &list);
bool rename(const QByteArray &from, const QByteArray &to);
// The same, only where nothing has the name `to` (nothing there is ever
// replaced): false with errno EEXIST where something has. Counted as a
// rename. A disk that can neither rename so nor give a file a second name
// (some shared folders of virtual machines, some FUSE mounts) gives false
// with errno ENOTSUP: the caller makes the file there by an exclusive
// create instead.
bool renameNoReplace(const QByteArray &from, const QByteArray &to);
// Closes the descriptor in any case; false when the close reported an error.
bool close(int fd);
bool unlink(const QByteArray &path);
// A fresh file from a template ending in XXXXXX (filled in); -1 on failure.
int makeTemporary(QByteArray &templ);
// Forces the folder's entries (a new, renamed or removed name) to the disk.
bool syncFolder(const QString &folder);
// The folder of a file path.
QString folderOf(const QString &path);

// Test seam ---------------------------------------------------------------

enum class Call {
    Open,
    Write,
    Pwrite,
    Fsync,
    Ftruncate,
    Rename,
    Close,
    Unlink,
    MakeTemporary,
    Fchown,
    Fchmod,
    SetAccessList
};

enum class Fault {
    Error,      // the call fails with the chosen errno, doing nothing
    ShortWrite, // a write puts down half its bytes; with an errno the
                // next call then fails with it
    Crash,      // the call and every later one fail: the process is dead
                // as far as the disk is concerned
    Kill,       // the process is killed (SIGKILL) in place of the call
    NoProgress, // a write puts nothing down and names no error, as a
                // disk may when it is full
    TornCrash,  // a write puts down half its bytes, then the process is
                // dead as for Crash: a write torn by a power cut
};

// Arms the `n`th call from now (1 = the next one).
void armFault(int n, Fault kind, int error = 5 /* EIO */);
// Two failing calls (Fault::Error), the `first`th and the `then`th from now
// (first < then); faultHit() tells of the first.
void armFaults(int first, int then, int error = 5 /* EIO */);
void disarm();
// Whether the armed fault has been reached.
bool faultHit();
// Every read through preadAll or preadv of a file whose path `of` takes
// fails with `error` from now on (0: none do; no `of`: every file's), but
// for the first `spared` of them; reads are not counted among the calls
// above. disarm() ends it too.
void failReads(int error, std::function<bool(const QByteArray &path)> of = {}, int spared = 0);
// Every fstat (and lstat) of a file whose path `of` takes fails with
// `error` from now on (0: none do; no `of`: every file's). disarm() ends it
// too.
void failStats(int error, std::function<bool(const QByteArray &path)> of = {});
// Every size read (sizeOf()) of a file whose path `of` takes fails with
// `error` from now on (0: none do; no `of`: every file's), but for the
// first `spared` of them; faultHit() tells whether one failed. Not counted
// among the calls; disarm() ends it too.
void failSizeReads(int error, std::function<bool(const QByteArray &path)> of = {}, int spared = 0);
// Every flock fails with `error` from now on (0: none do); disarm() ends it too.
void failLocks(int error);
// Every read of an access list (accessList()) of a file whose path `of`
// takes fails with `error` from now on (0: none do; no `of`: every file's).
// disarm() ends it too.
void failAccessLists(int error, std::function<bool(const QByteArray &path)> of = {});
// Every change of a file's mode (fchmod, fchmodNew) fails with `error` from
// now on, as on a disk that keeps no modes (0: none do); disarm() ends it too.
void failModes(int error);

// From now on (`owner` given), every file and folder shows as that user's,
// with every permission (0777), as on a disk that keeps no owners or
// modes: a change of owner or of access list is refused, and a change of
// mode is refused with `modeError` (0: it does nothing and says it went
// through). None ends it. Kept through disarm(). What a disk keeps is
// learned from what it shows (diskKeeps()): forgetDisks() after a change.
void showNoOwners(std::optional<uid_t> owner, int modeError = 1 /* EPERM */);

// From now on (`linkless`), renames that replace nothing are refused as
// EINVAL and links as EPERM, as on a disk that can do neither; false ends
// it. Kept through disarm().
void refuseNoReplace(bool linkless);

// Calls `watch` with the descriptor after every call that makes a file
// (open, makeTemporary) or may change its rights (fchown, fchmod,
// fchmodNew, setAccessList), whether it went through or not; an empty one
// stops. Kept through disarm().
void watchRights(std::function<void(int fd)> watch);

struct Traced {
    Call call;
    int fd;          // the descriptor (an open, a temporary: the one it gave), else -1
    QByteArray path; // what an open, a temporary, a rename or an unlink names
};
// Starts recording every call (cleared); stopTrace() ends it.
void startTrace();
void stopTrace();
const std::vector<Traced> &trace();

} // namespace zp::io
