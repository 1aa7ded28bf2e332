#include "archive/model/archiveio.h"

#include "archive/model/archivepaths.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace zp {

FileFailure archiveFailure(FileStep step, int error)
{
    return failedAt(kArchiveKind, archivePath(), step, error);
}

std::optional<struct stat> measureArchive(int fd, FileFailure *why)
{
    return measureFile(fd, kArchiveKind, archivePath(), why, FileUse::Change);
}

int openNoting(const QString &path, int flags, const QString &kind, FileUse use, std::optional<FileProblem> *why,
               Creation *created)
{
    FileFailure failure;
    const int fd = openRegularFile(path, flags, kind, use, &failure, created);
    if (fd < 0 && !failure.kind.isEmpty())
        *why = FileProblem{failure};
    return fd;
}

int fillNewFile(int fd, const QByteArray &bytes, const FileRights &archive, bool *rightsUnread)
{
    int error = 0;
    if (!takeRightsOf(fd, archive, rightsUnread))
        error = errno;
    if (!error && (!io::writeAll(fd, bytes.constData(), bytes.size()) || !io::fsync(fd)))
        error = errno;
    if (!io::close(fd) && !error)
        error = errno;
    return error;
}

std::optional<FileFailure> writeNewFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                        const FileRights &archive)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = io::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failedAt(kind, path, FileStep::Open, errno, FileUse::Change, archivePath());
    bool rightsUnread = false;
    int error = fillNewFile(fd, bytes, archive, &rightsUnread);
    if (!error && !io::syncFolder(archiveFolder()))
        error = errno;
    if (!error)
        return std::nullopt;
    io::unlink(name);
    return FileFailure{kind, path, rightsUnread ? FileStep::Read : FileStep::Write, error ? error : EIO};
}

} // namespace zp
