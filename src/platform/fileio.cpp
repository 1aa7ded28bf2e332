/*
 * Wraps the system's file calls with retries on EINTR and loops that finish partial transfers, and
 * lets a test bend their outcome. A counted call first asks step(), which updates the one
 * process-wide Seam and answers with a verdict; reads, states and locks look at error fields of
 * their own there instead. Calls that make a file or touch its rights pass their result through
 * watched(), which shows the descriptor to a test's watcher. The functions at the end set or read
 * that shared state, so a fault has to be armed before the calls it is meant for.
 */
#include "platform/fileio.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace zp::io {
namespace {

// What a test has asked for. With the defaults nothing is armed, and calls go straight to the
// system. `kind` and `error` matter only while a countdown runs or `dead` is set.
struct Seam {
    int countdown = 0; // 0: nothing armed
    int second = 0;    // a further failing call (an error), counted alike
    Fault kind = Fault::Error;
    int error = EIO;
    bool hit = false;
    bool dead = false;
    int readError = 0;
    // Matching reads still let through: with 2, two succeed and the third is the first to fail.
    int readsSpared = 0;
    std::function<bool(const QByteArray &)> readOf;
    int lockError = 0;
    int statError = 0;
    std::function<bool(const QByteArray &)> statOf;
    int sizeError = 0;
    int sizesSpared = 0;
    std::function<bool(const QByteArray &)> sizeOfFile;
    int listError = 0;
    int modeError = 0;
    std::function<bool(const QByteArray &)> listOf;
    std::function<void(int)> watch;
    bool linkless = false;
    std::optional<uid_t> noOwners;
    int noOwnersModeError = 0;
    bool tracing = false;
    std::vector<Traced> calls;
};

Seam &seam()
{
    // Made on first use, so it is ready even for a call made while other statics are being
    // initialised.
    static Seam s;
    return s;
}

// Short asks for half the bytes, and Nothing stands for a write that returned 0. Only Write and
// Pwrite ever receive these two, so other callers need only tell Go from Fail.
enum class Verdict { Go, Fail, Short, Nothing };

// Decides the fate of one call; sets errno for a failing one.
Verdict step(Call call, int fd, const QByteArray &path = {})
{
    Seam &s = seam();
    // Recorded before the verdict, so calls made to fail appear in the trace too.
    if (s.tracing)
        s.calls.push_back({call, fd, path});
    // Stays in force for each later counted call until armFault() or disarm() clears it. Reads,
    // states and locks do not pass through here and go on working.
    if (s.dead) {
        errno = s.error;
        return Verdict::Fail;
    }
    // Counted before `countdown`, so both counts run from the same starting call.
    if (s.second > 0 && --s.second == 0) {
        errno = s.error;
        return Verdict::Fail;
    }
    // Armed with 3, two calls bring the count to 2 and 1 and go ahead; the third brings it to 0
    // and meets the fault. A count already at 0 is left there, so later calls pass.
    if (s.countdown == 0 || --s.countdown > 0)
        return Verdict::Go;
    s.hit = true;
    switch (s.kind) {
    case Fault::Kill:
        ::raise(SIGKILL);
        // SIGKILL does not return; this keeps control from falling into the next case on any
        // account.
        std::abort();
    case Fault::Crash:
        s.dead = true;
        errno = s.error;
        return Verdict::Fail;
    case Fault::TornCrash:
        // The count runs over calls of every sort. When the chosen one is no write, the fault is
        // used up and the call goes through, though faultHit() reports it.
        if (call != Call::Write && call != Call::Pwrite)
            return Verdict::Go;
        s.dead = true;
        return Verdict::Short;
    case Fault::ShortWrite:
        if (call != Call::Write && call != Call::Pwrite)
            return Verdict::Go;
        // As a disk fills up: part of the bytes, then the error.
        if (s.error != 0) {
            // A 10-byte write with ENOSPC puts down 5 bytes, then the next counted call, normally
            // the writer's second round, fails with it. With an error of 0 the fault ends here and
            // the second round writes the rest.
            s.countdown = 1;
            s.kind = Fault::Error;
        }
        return Verdict::Short;
    case Fault::NoProgress:
        if (call != Call::Write && call != Call::Pwrite)
            return Verdict::Go;
        // The writer skips the system call and takes 0 as its result, which wrote() turns into
        // ENOSPC.
        return Verdict::Nothing;
    case Fault::Error:
        break;
    }
    errno = s.error;
    return Verdict::Fail;
}

template <typename F>
auto retrying(F f)
{
    // `f` must report failure as a negative value with errno set, as the system calls do. A signal
    // arriving before anything was done thus never reaches the caller as an error.
    for (;;) {
        const auto r = f();
        if (r >= 0 || errno != EINTR)
            return r;
    }
}

// Whether a write went through in part at least; one that wrote nothing
// with no error would have the caller report a stale errno, or loop.
bool wrote(ssize_t n)
{
    if (n == 0)
        errno = ENOSPC;
    return n > 0;
}

const char kAccessList[] = "system.posix_acl_access";

// The path the descriptor was opened with, for a fault meant for one file.
QByteArray pathOf(int fd)
{
    QByteArray path(4096, Qt::Uninitialized);
    const ssize_t n =
        ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), path.data(), size_t(path.size()));
    // readlink adds no terminator and returns the length, so the unused tail is cut off here. A
    // failure (-1) leaves an empty path.
    path.truncate(std::max<ssize_t>(n, 0));
    return path;
}

// After a call that made a file or may have changed its rights: `result`
// is handed back as it was, errno with it.
template <typename R>
R watched(int fd, R result)
{
    // The argument is evaluated first, so the watcher sees the file after the change. It may make
    // calls of its own, hence the errno kept around it; otherwise a caller could read the
    // watcher's error as its own.
    if (const auto &watch = seam().watch; watch && fd >= 0) {
        const int error = errno;
        watch(fd);
        errno = error;
    }
    return result;
}

} // namespace

int open(const QByteArray &path, int flags, mode_t mode)
{
    if (step(Call::Open, -1, path) == Verdict::Fail)
        return -1;
    const int fd = retrying([&] { return ::open(path.constData(), flags | O_CLOEXEC, mode); });
    // The descriptor an open gave, for the calls on it that follow.
    Seam &s = seam();
    // step() has just added this call's entry with -1, so the last entry is the one to complete.
    if (s.tracing && fd >= 0)
        s.calls.back().fd = fd;
    return watched(fd, fd);
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const Verdict v = step(Call::Write, fd);
        if (v == Verdict::Fail)
            return false;
        // At least one byte, since half of 1 would be 0 and be taken for a full disk.
        const size_t want = size_t(v == Verdict::Short ? std::max<qint64>(1, size / 2) : size);
        const ssize_t n = v == Verdict::Nothing ? 0 : retrying([&] { return ::write(fd, data, want); });
        if (!wrote(n))
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool pwriteAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const Verdict v = step(Call::Pwrite, fd);
        if (v == Verdict::Fail)
            return false;
        const size_t want = size_t(v == Verdict::Short ? std::max<qint64>(1, size / 2) : size);
        const ssize_t n = v == Verdict::Nothing ? 0 : retrying([&] { return ::pwrite(fd, data, want, off_t(offset)); });
        if (!wrote(n))
            return false;
        data += n;
        size -= n;
        // pwrite does not move the descriptor's own position, so the offset has to advance with
        // the data.
        offset += n;
    }
    return true;
}

bool copyAll(int from, int to, qint64 offset, qint64 size, bool *readFailed)
{
    if (readFailed)
        *readFailed = false;
    // One buffer for the whole copy, a megabyte at a time: measured faster
    // than the system's own file-to-file copy (which goes through a pipe
    // page by page), and than a fresh buffer for each block.
    QByteArray buffer(qsizetype(std::min<qint64>(size, qint64(1) << 20)), Qt::Uninitialized);
    while (size > 0) {
        const Verdict v = step(Call::Write, to);
        if (v == Verdict::Fail)
            return false;
        const qint64 want = std::min<qint64>(v == Verdict::Short ? std::max<qint64>(1, size / 2) : size, buffer.size());
        // Reading at an explicit offset leaves the position of `from` alone; only that of `to`
        // moves.
        const qint64 got = preadAll(from, buffer.data(), want, offset);
        if (got < want) {
            // Reaching the end of the file sets no errno, so one is supplied; a real read error
            // (-1) keeps its own.
            if (got >= 0)
                errno = EIO;
            if (readFailed)
                *readFailed = true;
            return false;
        }
        // Finishes a partly written block without asking step() again, so that a block counts once
        // however many system calls it takes.
        for (qint64 done = 0; done < got;) {
            const ssize_t n = v == Verdict::Nothing
                ? 0
                : retrying([&] { return ::write(to, buffer.constData() + done, size_t(got - done)); });
            if (!wrote(n))
                return false;
            done += n;
        }
        offset += got;
        size -= got;
    }
    return true;
}

namespace {

// Whether the seam fails this read of `fd`; sets errno for one it fails.
bool readRefused(int fd)
{
    Seam &s = seam();
    // The path is tested before the allowance, so reads of other files do not use it up.
    if (s.readError == 0 || (s.readOf && !s.readOf(pathOf(fd))))
        return false;
    if (s.readsSpared > 0) {
        --s.readsSpared;
        return false;
    }
    errno = s.readError;
    return true;
}

} // namespace

qint64 preadAll(int fd, char *data, qint64 size, qint64 offset)
{
    // Asked once for the whole request, not for each pread in the loop.
    if (readRefused(fd))
        return -1;
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = retrying([&] { return ::pread(fd, data + got, size_t(size - got), off_t(offset + got)); });
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

qint64 preadv(int fd, const iovec *pieces, int count, qint64 offset)
{
    if (readRefused(fd))
        return -1;
    return retrying([&] { return qint64(::preadv(fd, pieces, count, off_t(offset))); });
}

bool fsync(int fd)
{
    // When step() refuses, the system call is not made and errno is the one step() set.
    return step(Call::Fsync, fd) == Verdict::Go && retrying([&] { return ::fsync(fd); }) == 0;
}

bool ftruncate(int fd, qint64 length)
{
    return step(Call::Ftruncate, fd) == Verdict::Go && retrying([&] { return ::ftruncate(fd, off_t(length)); }) == 0;
}

bool fchown(int fd, uid_t owner, gid_t group)
{
    if (step(Call::Fchown, fd) != Verdict::Go)
        return watched(fd, false);
    // Refused as the system refuses a change of owner to an ordinary user.
    if (seam().noOwners) {
        errno = EPERM;
        return watched(fd, false);
    }
    return watched(fd, retrying([&] { return ::fchown(fd, owner, group); }) == 0);
}

bool fchmod(int fd, mode_t mode)
{
    if (step(Call::Fchmod, fd) != Verdict::Go)
        return watched(fd, false);
    // Goes on through the uncounted variant, so failModes() and showNoOwners() act on both in the
    // same way.
    return fchmodNew(fd, mode);
}

bool fchmodNew(int fd, mode_t mode)
{
    const Seam &s = seam();
    // An error from failModes() takes precedence over the one given with showNoOwners().
    if (s.modeError || (s.noOwners && s.noOwnersModeError)) {
        errno = s.modeError ? s.modeError : s.noOwnersModeError;
        return watched(fd, false);
    }
    // Reports success while leaving the file's mode untouched, as a disk without modes may.
    if (s.noOwners)
        return watched(fd, true);
    return watched(fd, retrying([&] { return ::fchmod(fd, mode); }) == 0);
}

bool fstat(int fd, struct stat *st)
{
    if (const Seam &s = seam(); s.statError != 0 && (!s.statOf || s.statOf(pathOf(fd)))) {
        errno = s.statError;
        return false;
    }
    if (::fstat(fd, st) != 0)
        return false;
    shown(st);
    return true;
}

bool lstat(const QByteArray &path, struct stat *st)
{
    if (const Seam &s = seam(); s.statError != 0 && (!s.statOf || s.statOf(path))) {
        errno = s.statError;
        return false;
    }
    if (::lstat(path.constData(), st) != 0)
        return false;
    shown(st);
    return true;
}

bool sizeOf(int fd, struct stat *st)
{
    if (Seam &s = seam(); s.sizeError != 0 && (!s.sizeOfFile || s.sizeOfFile(pathOf(fd)))) {
        if (s.sizesSpared > 0) {
            --s.sizesSpared;
        } else {
            // Shares the flag of the counted faults, so faultHit() answers for either.
            s.hit = true;
            errno = s.sizeError;
            return false;
        }
    }
    // The qualifier is needed: `struct stat` belongs to the global namespace, so a plain fstat
    // would find the system's function as well and be ambiguous.
    return io::fstat(fd, st);
}

void shown(struct stat *st)
{
    if (const auto owner = seam().noOwners) {
        st->st_uid = *owner;
        st->st_gid = 0;
        // The type bits stay, so a regular file of mode 0644 shows as 0777 and is still a regular
        // file.
        st->st_mode = (st->st_mode & S_IFMT) | 0777;
    }
}

bool flock(int fd, int operation)
{
    if (seam().lockError != 0) {
        errno = seam().lockError;
        return false;
    }
    return retrying([&] { return ::flock(fd, operation); }) == 0;
}

namespace {

// The extended attribute `attribute` through `get` (by descriptor or by
// name): empty when the file has none or its disk keeps none.
template <typename Get>
std::optional<QByteArray> attributeBy(Get get)
{
    for (;;) {
        // A size of 0 makes the system return the length without copying, which sizes the buffer
        // for the second call.
        const ssize_t size = get(nullptr, 0);
        if (size < 0 && (errno == ENODATA || errno == ENOTSUP))
            return QByteArray();
        if (size < 0)
            return std::nullopt;
        QByteArray list(qsizetype(size), Qt::Uninitialized);
        const ssize_t got = get(list.data(), size_t(list.size()));
        if (got >= 0) {
            // The attribute may have shrunk between the two calls, so only what was read is kept.
            list.truncate(got);
            return list;
        }
        // Grown since it was measured: measured again.
        if (errno != ERANGE)
            return std::nullopt;
    }
}

std::optional<QByteArray> listAttribute(int fd, const char *attribute)
{
    // Comes before the no-owners answer, so an error asked for by a test is reported on such a
    // disk too.
    if (const Seam &s = seam(); s.listError != 0 && (!s.listOf || s.listOf(pathOf(fd)))) {
        errno = s.listError;
        return std::nullopt;
    }
    if (seam().noOwners)
        return QByteArray();
    return attributeBy([fd, attribute](void *to, size_t size) { return ::fgetxattr(fd, attribute, to, size); });
}

} // namespace

std::optional<QByteArray> accessList(int fd)
{
    return listAttribute(fd, kAccessList);
}

std::optional<QByteArray> defaultAccessList(int fd)
{
    return listAttribute(fd, "system.posix_acl_default");
}

std::optional<QByteArray> accessListAt(const QByteArray &path)
{
    // Does not look at the error of failAccessLists(), which acts through listAttribute() alone.
    if (seam().noOwners)
        return QByteArray();
    return attributeBy([&path](void *to, size_t size) { return ::lgetxattr(path.constData(), kAccessList, to, size); });
}

bool setAccessList(int fd, const QByteArray &list)
{
    if (step(Call::SetAccessList, fd) != Verdict::Go)
        return watched(fd, false);
    // No such attribute, or a disk that keeps none, already is the state asked for and counts as
    // success.
    if (list.isEmpty())
        return watched(fd, ::fremovexattr(fd, kAccessList) == 0 || errno == ENODATA || errno == ENOTSUP);
    if (seam().noOwners) {
        errno = ENOTSUP;
        return watched(fd, false);
    }
    return watched(fd, ::fsetxattr(fd, kAccessList, list.constData(), size_t(list.size()), 0) == 0);
}

bool rename(const QByteArray &from, const QByteArray &to)
{
    return step(Call::Rename, -1, to) == Verdict::Go && std::rename(from.constData(), to.constData()) == 0;
}

bool renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (step(Call::Rename, -1, to) != Verdict::Go)
        return false;
    // Each refusal sets the errno a real disk would give, so a test runs through the same
    // fallbacks below.
    const bool linkless = seam().linkless;
    if (linkless)
        errno = EINVAL;
    else if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A disk that cannot rename so: a second name, then the first removed.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // link() fails with EEXIST when `to` is taken, so this way replaces nothing either. Between
    // the two calls the file has both names.
    if (linkless)
        errno = EPERM;
    else if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    // Nor links: not this file's permissions, but what the disk cannot do.
    if (errno == EPERM || errno == ENOSYS || errno == ENOTSUP)
        errno = ENOTSUP;
    return false;
}

bool close(int fd)
{
    // The descriptor goes whatever happens: an injected failure only
    // changes what the caller is told.
    const bool ok = step(Call::Close, fd) == Verdict::Go;
    const int saved = errno;
    // Called once, without retrying(): Linux releases the descriptor even on EINTR, and a second
    // close could hit one that another thread has just been given.
    const bool closed = ::close(fd) == 0;
    // An injected error wins over whatever the real close left in errno.
    if (!ok)
        errno = saved;
    return ok && closed;
}

bool unlink(const QByteArray &path)
{
    return step(Call::Unlink, -1, path) == Verdict::Go && ::unlink(path.constData()) == 0;
}

int makeTemporary(QByteArray &templ)
{
    if (step(Call::MakeTemporary, -1) == Verdict::Fail)
        return -1;
    // mkostemp writes the chosen name into the buffer; data() detaches it first, so other copies
    // of the template keep their XXXXXX.
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (Seam &s = seam(); s.tracing && fd >= 0) {
        s.calls.back().fd = fd;
        // The name is known only now; the entry step() made had neither path nor descriptor.
        s.calls.back().path = templ;
    }
    return watched(fd, fd);
}

bool syncFolder(const QString &folder)
{
    // This open, fsync and close are the counted ones above, so a folder sync takes three calls:
    // armFault(2, ...) just before it fails the fsync.
    const int fd = open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    // A file system that cannot sync a folder says so (EINVAL): its
    // entries are then as safe as it makes them.
    const bool synced = fsync(fd) || errno == EINVAL || errno == ENOTSUP;
    // close() stands first so that the descriptor is released even when the sync failed.
    return close(fd) && synced;
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

void armFault(int n, Fault kind, int error)
{
    Seam &s = seam();
    s.countdown = n;
    // Arming replaces an earlier fault entirely, including a second failure still waiting and a
    // simulated crash.
    s.second = 0;
    s.kind = kind;
    s.error = error;
    s.hit = false;
    s.dead = false;
}

void armFaults(int first, int then, int error)
{
    // Must come before the next line, as armFault() clears `second`. With 2 and 4, the second and
    // fourth calls fail and the third goes through.
    armFault(first, Fault::Error, error);
    seam().second = then;
}

void disarm()
{
    // `hit` is left alone, so faultHit() can still be asked afterwards; the trace and its
    // recording are not touched either.
    Seam &s = seam();
    s.countdown = 0;
    s.second = 0;
    s.dead = false;
    s.readError = 0;
    s.readsSpared = 0;
    s.lockError = 0;
    s.statError = 0;
    s.statOf = {};
    s.sizeError = 0;
    s.sizesSpared = 0;
    s.sizeOfFile = {};
    s.listError = 0;
    s.modeError = 0;
    s.listOf = {};
    s.readOf = {};
}

bool faultHit()
{
    return seam().hit;
}

void failReads(int error, std::function<bool(const QByteArray &path)> of, int spared)
{
    seam().readError = error;
    seam().readsSpared = spared;
    seam().readOf = std::move(of);
}

void failStats(int error, std::function<bool(const QByteArray &path)> of)
{
    seam().statError = error;
    seam().statOf = std::move(of);
}

void failSizeReads(int error, std::function<bool(const QByteArray &path)> of, int spared)
{
    Seam &s = seam();
    s.sizeError = error;
    s.sizesSpared = spared;
    s.sizeOfFile = std::move(of);
    // Forgets a hit of an earlier counted fault, so read faultHit() for that one before arming
    // this.
    s.hit = false;
}

void failLocks(int error)
{
    seam().lockError = error;
}

void failAccessLists(int error, std::function<bool(const QByteArray &path)> of)
{
    seam().listError = error;
    seam().listOf = std::move(of);
}

void failModes(int error)
{
    seam().modeError = error;
}

void showNoOwners(std::optional<uid_t> owner, int modeError)
{
    seam().noOwners = owner;
    seam().noOwnersModeError = modeError;
}

void refuseNoReplace(bool linkless)
{
    seam().linkless = linkless;
}

void watchRights(std::function<void(int fd)> watch)
{
    seam().watch = std::move(watch);
}

void startTrace()
{
    // Empties the same list that trace() hands out, so a reference taken earlier sees it cleared.
    seam().calls.clear();
    seam().tracing = true;
}

void stopTrace()
{
    seam().tracing = false;
}

const std::vector<Traced> &trace()
{
    // The live list, not a copy: while recording runs, another call may move its elements, so stop
    // the trace before holding on to one.
    return seam().calls;
}

} // namespace zp::io
