#include "backup/backupfiles.h"

#include "platform/accounts.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

CopyResult fail(CopyFailure kind, int error = 0)
{
    return {kind, error};
}

// A file in the way, told as it is.
CopyResult blocked(CopyFailure kind, FileProblem why)
{
    CopyResult r = fail(kind);
    r.inTheWay = std::move(why);
    return r;
}

// An error met while writing the destination (its folder, the temporary,
// the rename).
CopyResult destinationKind(int error)
{
    switch (error) {
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
        return fail(CopyFailure::DriveNotReady, error);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return fail(CopyFailure::AccessDenied, error);
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return fail(CopyFailure::PathNotFound, error);
    default:
        return fail(CopyFailure::Other, error);
    }
}

// An error met while reading the source.
CopyResult sourceKind(int error)
{
    switch (error) {
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENXIO:
        return fail(CopyFailure::DriveNotReady, error);
    case ENOENT:
    case ENOTDIR:
        return fail(CopyFailure::SourceMissing, error);
    default:
        return fail(CopyFailure::SourceUnreadable, error);
    }
}

// The same, naming the file (the destination or the source) it concerns.
CopyResult destinationError(int error, const QString &path)
{
    CopyResult r = destinationKind(error);
    r.path = path;
    return r;
}

CopyResult sourceError(int error, const QString &path)
{
    CopyResult r = sourceKind(error);
    r.path = path;
    return r;
}

// How the messages name a file the wizard copies.
const QString kFileKind = QStringLiteral("file");

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString folderOf(const QString &path)
{
    const QFileInfo fi(path);
    return fi.path();
}

} // namespace

std::optional<qint64> BackupFiles::length(const QString &path, std::optional<FileFailure> *why)
{
    if (path.isEmpty())
        return 0;
    // A file that is there and cannot be read is not an empty one.
    auto unread = [why](const FileFailure &failure) -> std::optional<qint64> {
        if (why)
            *why = failure;
        return std::nullopt;
    };
    FileFailure failure;
    const int fd = openRegularFile(path, O_RDONLY, kFileKind, FileUse::Read, &failure);
    // Only a missing file measures 0: a folder, a pipe or a link in its
    // place is said as the copy would say it.
    if (fd < 0)
        return errno == ENOENT ? std::optional<qint64>(0) : unread(failure);
    const std::optional<struct stat> measured = measureFile(fd, kFileKind, path, &failure);
    ::close(fd);
    if (!measured)
        return unread(failure);
    return qint64(measured->st_size);
}

void BackupFiles::openArchiveInUse(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    // Only ever made new (another instance may create and fill the archive
    // meanwhile), shared by every user of the folder, synced into it.
    Creation created;
    FileFailure unmade;
    const int fd = openRegularFile(path, O_RDONLY | O_CREAT, QStringLiteral("file di archivio"), FileUse::Change,
                                   &unmade, &created);
    if (fd >= 0)
        ::close(fd);
    if (created.made)
        io::syncFolder(io::folderOf(path));
}

double BackupFiles::recordCount(qint64 length)
{
    return double(length) / double(kArchiveRecordLength);
}

QString BackupFiles::formatNumber(double value, const QLocale &locale)
{
    QLocale l = locale;
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    return l.toString(value, 'g', 15);
}

bool BackupFiles::sameFile(const QString &a, const QString &b)
{
    struct stat sa {
    }, sb{};
    return !a.isEmpty() && !b.isEmpty() && ::stat(native(a).constData(), &sa) == 0
        && ::stat(native(b).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

CopyResult BackupFiles::probeLock(const QString &inUse, FileUse use)
{
    const QString lockFile = FileLock::lockPathOf(inUse);
    FileSeen seen = seeFile(lockFile);
    if (seen.there || seen.folderWritable)
        return {};
    seeChange(&seen, inUse, use, true);
    LockFailure unmade{LockFailure::Unusable, lockFile, EACCES};
    unmade.seen = seen;
    return blocked(CopyFailure::Other, {unmade});
}

CopyResult BackupFiles::probeDestination(const QString &path, bool *exists, bool shared)
{
    const uid_t me = actingUser().uid;
    if (exists)
        *exists = false;
    if (path.isEmpty())
        return fail(CopyFailure::PathNotFound);

    struct stat folder { };
    if (::stat(native(folderOf(path)).constData(), &folder) != 0)
        return destinationError(errno, path);
    if (!S_ISDIR(folder.st_mode))
        return fail(CopyFailure::PathNotFound);
    if (markedReadOnly(folder.st_mode))
        return fail(CopyFailure::AccessDenied);
    if (::faccessat(AT_FDCWD, native(folderOf(path)).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        // The program's folder closed to this user: said with who can make the restore.
        if (shared && errno == EACCES)
            return blocked(CopyFailure::AccessDenied,
                           {failedAt(kFileKind, path, FileStep::Replace, EACCES, FileUse::Replace)});
        return destinationError(errno, path);
    }

    // The name itself, never what a link there points at.
    struct stat file { };
    if (::lstat(native(path).constData(), &file) != 0) {
        if (errno == ENOENT)
            return {};
        return destinationError(errno, path);
    }
    if (exists)
        *exists = true;
    if (S_ISDIR(file.st_mode)) {
        // A folder put in the file's place: said as such, naming it.
        return blocked(CopyFailure::Other, {failedAt(kFileKind, path, FileStep::Open, 0)});
    }
    if (S_ISREG(file.st_mode) && markedReadOnly(file.st_mode)) {
        // Another user's: named with its owner, who alone may clear the mark.
        if (file.st_uid != me)
            return blocked(
                CopyFailure::AccessDenied,
                {failedAt(kFileKind, path, FileStep::Open, EACCES, shared ? FileUse::Replace : FileUse::Change)});
        return fail(CopyFailure::AccessDenied);
    }
    // A backup copy is a new file put in place by a rename: another user's
    // file there goes where the folder lets this user replace it, and only
    // a folder where owners alone may do so stops it.
    if (!shared && S_ISREG(file.st_mode) && file.st_uid != me) {
        if (ownersOnly(path, file.st_uid, me))
            return blocked(CopyFailure::AccessDenied,
                           {failedAt(kFileKind, path, FileStep::Replace, EPERM, FileUse::Place)});
        return {};
    }
    // A link, a pipe, another user's file: the problem names it.
    FileRights old;
    bool there = false;
    FileFailure refused;
    if (!mayReplace(path, kFileKind, &old, &there, &refused))
        return blocked(CopyFailure::AccessDenied, {refused});
    // The file in use, restored, is a new file of this user's that must
    // keep the rights of the one it replaces: judged now as the copy will
    // judge it, so that nothing is asked for a restore that would stop there.
    if (shared && there && me != 0) {
        // Made with the folder's group where it says so, else this
        // process's; given the old one's where this process may.
        const gid_t group = actingMayGive(old.group) ? old.group
            : (folder.st_mode & S_ISGID)             ? folder.st_gid
                                                     : actingUser().group;
        if (const RightsProblem lost = judgeReplacement(old, me, group, me))
            return blocked(CopyFailure::AccessDenied, {rightsFailed(kFileKind, path, lost)});
    }
    return {};
}

namespace {

// The file to copy, opened to be read: never what a link there points at.
// -1, with why in `why`, when it cannot be.
int openSource(const QString &source, CopyResult *why)
{
    if (source.isEmpty()) {
        *why = fail(CopyFailure::SourceMissing);
        return -1;
    }
    FileFailure unread;
    const int in = openRegularFile(source, O_RDONLY, kFileKind, FileUse::Read, &unread);
    if (in < 0) {
        *why = errno == EINVAL ? fail(CopyFailure::SourceMissing) : sourceError(errno, source);
        if (!unread.kind.isEmpty())
            why->inTheWay = FileProblem{unread};
    }
    return in;
}

} // namespace

CopyResult BackupFiles::probeSource(const QString &source)
{
    CopyResult why;
    const int in = openSource(source, &why);
    if (in >= 0)
        ::close(in);
    return why;
}

CopyResult BackupFiles::copy(const QString &source, const QString &destination,
                             const std::function<bool(qint64)> &keepGoing, bool shared)
{
    CopyResult unopened;
    const int in = openSource(source, &unopened);
    if (in < 0)
        return unopened;
    auto refuse = [in](CopyResult r) {
        ::close(in);
        return r;
    };

    if (sameFile(source, destination))
        return refuse(fail(CopyFailure::SameFile));
    bool exists = false;
    const CopyResult probe = probeDestination(destination, &exists, shared);
    if (!probe.ok())
        return refuse(probe);
    // What a restored file takes over, from the very file it replaces; a
    // backup takes nothing from the file at its name.
    FileRights old;
    FileFailure refused;
    if (shared && !mayReplace(destination, kFileKind, &old, &exists, &refused))
        return refuse(blocked(CopyFailure::AccessDenied, {refused}));

    const QFileInfo target(destination);
    // What a copy of this user's killed halfway left there goes first, as
    // the program folder's leftovers do under the lock the copy is made
    // under: in a folder others share, only those no run still writes.
    removeTemporariesOf(destination);
    QByteArray temp;
    const int out = makeTemporaryOf(destination, &temp);
    if (out < 0)
        return refuse(destinationError(errno, destination));

    CopyResult result;
    auto abandon = [&](CopyResult r) {
        if (result.ok())
            result = r;
    };

    // The file in use, restored, keeps the rights of the one it replaces,
    // else the other users of the folder would lose it: what cannot be kept
    // stops the restore. A backup copy takes the rights of the archive it
    // copies, never those of a file that was at its name (another user's,
    // or wider), as far as its disk allows.
    if (shared) {
        if (const RightsProblem lost = keepRights(out, exists ? &old : nullptr, destination)) {
            abandon(blocked(CopyFailure::AccessDenied, {rightsFailed(kFileKind, destination, lost)}));
        }
    } else if (bool stateUnread = false; !takeRightsOf(out, rightsOf(in), &stateUnread)) {
        const int error = errno;
        abandon(destinationError(error, destination));
        // What the system could not tell of the new copy is a read that failed.
        if (stateUnread)
            result.inTheWay = FileProblem{FileFailure{kFileKind, destination, FileStep::Read, error}};
    }

    static constexpr ssize_t kChunk = 64 * 1024;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    qint64 copied = 0;
    while (result.ok()) {
        const ssize_t n = ::read(in, buffer.data(), size_t(kChunk));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(sourceError(errno, source));
            break;
        }
        if (n == 0)
            break;
        if (!io::writeAll(out, buffer.constData(), n)) {
            abandon(destinationError(errno, destination));
            break;
        }
        copied += n;
        if (keepGoing && !keepGoing(copied)) {
            abandon(fail(CopyFailure::Other));
            break;
        }
    }
    ::close(in);

    if (result.ok() && !io::fsync(out))
        abandon(destinationError(errno, destination));
    if (!io::close(out))
        abandon(destinationError(errno, destination));
    if (result.ok() && !io::rename(temp, native(destination))) {
        const int error = errno;
        abandon(destinationError(error, destination));
        if (error == EACCES || error == EPERM)
            result.inTheWay = FileProblem{
                failedAt(kFileKind, destination, FileStep::Replace, error, shared ? FileUse::Change : FileUse::Place)};
    }

    if (!result.ok()) {
        io::unlink(temp);
        return result;
    }

    // The rename itself must reach the disk before the copy is reported;
    // should that fail, the copy is in place all the same and says so.
    result.synced = io::syncFolder(target.absolutePath());
    return result;
}

} // namespace zp
