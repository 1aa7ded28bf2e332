#include "platform/folderfile.h"

#include "platform/fileio.h"
#include "platform/fileproblem.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

// Opened for writing but marked read-only: the mark counts for every user,
// the superuser too, as the read-only attribute of the file.
bool markedReadOnly(const struct stat &st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool forWriting(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

} // namespace

// A folder where only a file's owner (or the folder's) may rename or remove it.
bool ownersOnly(const QString &path, const struct stat &file)
{
    return ownersOnly(path, file.st_uid);
}

bool ownersOnly(const QString &path, uid_t owner)
{
    struct stat folder { };
    const uid_t me = ::geteuid();
    return me != 0 && owner != me && ::stat(QFile::encodeName(io::folderOf(path)).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && folder.st_uid != me;
}

int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, FileFailure *failure,
                    Creation *created)
{
    *failure = {};
    if (created)
        *created = {};
    const QByteArray name = QFile::encodeName(path);
    const bool create = flags & O_CREAT;
    const bool onlyNew = create && (flags & O_EXCL);
    const bool emptied = flags & O_TRUNC;
    const int plain = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    // Made new only with O_EXCL, so that the caller knows it made it; a
    // file another instance makes meanwhile is opened as it is.
    for (int attempt = 0; fd < 0 && attempt < 3; ++attempt) {
        if (create) {
            fd = io::open(name, plain | O_CREAT | O_EXCL, kSharedFileMode);
            if (fd >= 0) {
                // The umask must not keep the other users of the folder out;
                // a disk that refuses leaves the file as made, said by the caller.
                const int notShared = io::fchmodNew(fd, kSharedFileMode) ? 0 : errno;
                if (created)
                    *created = {true, notShared};
                break;
            }
            if (errno != EEXIST || onlyNew)
                break;
        }
        fd = io::open(name, plain);
        if (fd >= 0 || errno != ENOENT || !create)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT || create)
            *failure = {kind, path, FileStep::Open, error, use};
        errno = error;
        return -1;
    }
    struct stat st { };
    // What the system could not tell of the file it opened is a read that
    // failed, with its reason.
    if (!io::fstat(fd, &st)) {
        const int error = errno;
        ::close(fd);
        *failure = {kind, path, FileStep::Read, error, use};
        errno = error;
        return -1;
    }
    int refused = 0;
    if (!S_ISREG(st.st_mode))
        refused = EINVAL;
    else if (forWriting(flags) && markedReadOnly(st))
        refused = EACCES;
    if (refused) {
        ::close(fd);
        *failure = {kind, path, FileStep::Open, refused == EINVAL ? 0 : refused, use};
        errno = refused;
        return -1;
    }
    // A regular file: the reads and writes wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (emptied && st.st_size > 0 && !io::ftruncate(fd, 0)) {
        const int error = errno;
        ::close(fd);
        *failure = {kind, path, FileStep::Open, error, use};
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileFailure *failure, FileUse use,
                                          qint64 limit)
{
    const int fd = openRegularFile(path, O_RDONLY, kind, use, failure);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        return std::nullopt;
    }
    auto unread = [&](int error) {
        ::close(fd);
        *failure = {kind, path, FileStep::Read, error, use};
        return std::nullopt;
    };
    struct stat st { };
    if (limit >= 0 && !io::fstat(fd, &st))
        return unread(errno);
    if (limit >= 0 && qint64(st.st_size) > limit) {
        ::close(fd);
        *failure = {kind, path, FileStep::TooLarge, 0, use, qint64(st.st_size), limit};
        return std::nullopt;
    }
    QByteArray all;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = io::preadAll(fd, buffer, sizeof buffer, all.size());
        if (n < 0)
            return unread(errno);
        if (n == 0)
            break;
        all.append(buffer, n);
        // Still growing while it is read: refused all the same.
        if (limit >= 0 && all.size() > limit) {
            ::close(fd);
            *failure = {kind, path, FileStep::TooLarge, 0, use, all.size(), limit, true};
            return std::nullopt;
        }
    }
    ::close(fd);
    return all;
}

bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed, FileFailure *failure)
{
    *existed = false;
    // Opening it for writing asks the system whether this user may write it.
    const int fd = openRegularFile(path, O_RDWR, kind, FileUse::Change, failure);
    if (fd < 0) {
        const int error = errno;
        // Another user's file where only owners may replace theirs: only its
        // owner can make the change, whatever its permissions would allow.
        struct stat st { };
        if ((error == EACCES || error == EPERM) && ::lstat(QFile::encodeName(path).constData(), &st) == 0
            && S_ISREG(st.st_mode) && ownersOnly(path, st))
            *failure = {kind, path, FileStep::Replace, EPERM};
        errno = error;
        return error == ENOENT;
    }
    *existed = true;
    *old = rightsOf(fd);
    ::close(fd);
    if (ownersOnly(path, old->owner)) {
        *failure = {kind, path, FileStep::Replace, EPERM};
        return false;
    }
    return true;
}

} // namespace zp
