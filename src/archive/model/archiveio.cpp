/*
 * Groundwork for changing the archive: it opens and measures files with failures put in the
 * archive's terms, gives an archive with several hard links a file of its own, and writes new
 * files beside it. Both writers of new files pass through fillNewFile(), which sets rights,
 * writes, syncs and closes, and then they sync the folder so that the name lasts too. System
 * errors travel in errno, so each is copied before a later call can overwrite it.
 */
#include "archive/model/archiveio.h"

#include "archive/model/archivepaths.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

FileFailure archiveFailure(FileStep step, int error)
{
    return failedAt(kArchiveKind, archivePath(), step, error);
}

std::optional<struct stat> measureArchive(int fd, FileFailure *why)
{
    return measureFile(fd, kArchiveKind, archivePath(), why, FileUse::Change);
}

// A negative result may leave `why` untouched: that happens when openRegularFile() gave its
// failure no kind.
int openNoting(const QString &path, int flags, const QString &kind, FileUse use, std::optional<FileProblem> *why,
               Creation *created)
{
    FileFailure failure;
    const int fd = openRegularFile(path, flags, kind, use, &failure, created);
    if (fd < 0 && !failure.kind.isEmpty())
        *why = FileProblem{failure};
    return fd;
}

// Returns nothing both when the archive was replaced by its own copy and when no copy was needed
// or tried; a FileProblem means that a copy was due and failed. With two hard links, the other
// name keeps the old file and later changes no longer reach it.
std::optional<FileProblem> separateArchive()
{
    const QString path = archivePath();
    // Measured by its name first, by the system itself: an archive of one
    // name, as almost every one is, costs no call a change makes, and
    // whatever fails here the opening that follows meets and says.
    struct stat named { };
    // lstat() looks at the name itself, so a symbolic link is not a regular file here and is left
    // alone. A link count of 1 ends here, 2 goes on.
    if (::lstat(QFile::encodeName(path).constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_nlink < 2
        || !ownedHere(named.st_uid, path) || othersMakeFilesBeside(path))
        return std::nullopt;
    FileFailure unopened;
    const int fd = openRegularFile(path, O_RDONLY, kArchiveKind, FileUse::Change, &unopened);
    if (fd < 0)
        return std::nullopt;
    const auto closeArchive = qScopeGuard([fd] { ::close(fd); });
    const QString kept = QStringLiteral("L'archivio è rimasto com'era.");
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured)
        return FileProblem{unmeasured, kept};
    const FileRights old = rightsOf(fd);
    bool readFailed = false;
    int readError = 0;
    const WriteOutcome copied = replaceFileWith(
        path, kArchiveKind, &old,
        [&](int copy) {
            // Copies by measured length, not by whole records: of 10700 bytes, the 16 after two
            // records of 5342 are copied too.
            const bool whole = io::copyAll(fd, copy, 0, qint64(measured->st_size), &readFailed);
            readError = errno;
            return whole;
        },
        kept);
    if (copied)
        return std::nullopt;
    // A failed read of the source is told as the archive's own read error, ahead of whatever the
    // replacement reported.
    if (readFailed)
        return FileProblem{archiveFailure(FileStep::Read, readError ? readError : EIO), kept};
    return copied.failure() ? *copied.failure() : FileProblem{archiveFailure(FileStep::Write, EIO), kept};
}

// Takes over `fd` and closes it on every path. Returns 0 or the first error: if the write fails
// with ENOSPC and the close with EIO, ENOSPC is returned. Rights come before the bytes, so no
// content is written when they cannot be set.
int fillNewFile(int fd, const QByteArray &bytes, const FileRights &archive, bool *rightsUnread, bool aside)
{
    int error = 0;
    if (!takeRightsOf(fd, archive, rightsUnread, aside))
        error = errno;
    if (!error && (!io::writeAll(fd, bytes.constData(), bytes.size()) || !io::fsync(fd)))
        error = errno;
    if (!io::close(fd) && !error)
        error = errno;
    return error;
}

std::optional<FileFailure> writeNewFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                        const FileRights &archive, bool aside)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL refuses a name already in use, so the unlink below only concerns a file created here.
    // Mode 0600 keeps it to its owner until the archive's rights are applied.
    const int fd = io::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failedAt(kind, path, FileStep::Open, errno, FileUse::Change, archivePath());
    bool rightsUnread = false;
    int error = fillNewFile(fd, bytes, archive, &rightsUnread, aside);
    if (!error && !io::syncFolder(archiveFolder()))
        error = errno;
    if (!error)
        return std::nullopt;
    io::unlink(name);
    return FileFailure{kind, path, rightsUnread ? FileStep::Read : FileStep::Write, error ? error : EIO};
}

// The bytes are completed under a temporary name first, so `path` does not show a half-written
// file on this route. With `overShort` the rename may replace a file at `path`; without it, an
// existing one is kept and the call fails.
std::optional<FileFailure> writeAsideFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                          const FileRights &archive, bool overShort)
{
    QByteArray temporary;
    const int fd = makeTemporaryOf(archivePath(), &temporary);
    if (fd < 0)
        return failedAt(kind, path, FileStep::Open, errno);
    bool rightsUnread = false;
    if (const int error = fillNewFile(fd, bytes, archive, &rightsUnread, true)) {
        io::unlink(temporary);
        return FileFailure{kind, path, rightsUnread ? FileStep::Read : FileStep::Write, error};
    }
    const QByteArray name = QFile::encodeName(path);
    if (!(overShort ? io::rename(temporary, name) : io::renameNoReplace(temporary, name))) {
        const int refused = errno;
        io::unlink(temporary);
        // A disk that can only rename over a name: made new at its own
        // name, as every disk can, and written there.
        if (refused == ENOTSUP)
            return writeNewFile(path, kind, bytes, archive, true);
        // Something took its name meanwhile: said as what is in the way.
        return failedAt(kind, path, refused == EEXIST ? FileStep::Open : FileStep::Write, refused);
    }
    // The rename lasts through a crash only once the folder is synced.
    if (!io::syncFolder(archiveFolder())) {
        const int unsynced = errno ? errno : EIO;
        io::unlink(name);
        return FileFailure{kind, path, FileStep::Write, unsynced};
    }
    return std::nullopt;
}

} // namespace zp
