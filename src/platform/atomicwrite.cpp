#include "platform/atomicwrite.h"

#include "platform/fileio.h"
#include "platform/fileproblem.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

namespace {

const QLatin1String kTemporaryMark(".zp-tmp.");

} // namespace

QString temporaryPatternFor(const QString &path)
{
    const QFileInfo fi(path);
    return io::folderOf(path) + QLatin1String("/.") + fi.fileName() + kTemporaryMark + QLatin1String("XXXXXX");
}

bool isTemporaryOf(const QString &entry, const QString &path)
{
    const QString stem = QLatin1Char('.') + QFileInfo(path).fileName() + kTemporaryMark;
    if (entry.size() != stem.size() + 6 || !entry.startsWith(stem))
        return false;
    // What mkostemp puts in place of the X's.
    for (const QChar c : entry.right(6))
        if (!(c.unicode() < 128 && c.isLetterOrNumber()))
            return false;
    return true;
}

void takeOverMode(int fd, const struct stat *old)
{
    if (!old) {
        ::fchmod(fd, kSharedFileMode);
        return;
    }
    // The owner first: changing it may clear the set-id bits the mode restores.
    // Only the superuser may give the file away; anyone else keeps it, and
    // the mode keeps the other users' rights.
    [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    ::fchmod(fd, old->st_mode & 07777);
}

WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind)
{
    struct stat old { };
    bool existed = false;
    if (!mayReplace(path, kind, &old, &existed))
        return WriteOutcome::Failed;
    return replaceFileWith(
        path, kind, existed ? &old : nullptr,
        [&bytes](int fd) { return io::writeAll(fd, bytes.constData(), bytes.size()); },
        existed ? QStringLiteral("Il file precedente è rimasto com'era.") : QString());
}

WriteOutcome replaceFileWith(const QString &path, const QString &kind, const struct stat *old,
                             const std::function<bool(int fd)> &write, const QString &kept,
                             const std::function<bool()> &ready)
{
    const QByteArray target = QFile::encodeName(path);
    // Whatever stops the write is said, naming the file: the caller only
    // learns that it failed.
    auto refused = [&](int error) {
        if (error == EACCES || error == EPERM)
            setFileProblem(describeReplaceProblem(kind, path, error));
        else
            setFileProblem(describeWriteProblem(kind, path, error)
                           + (kept.isEmpty() ? QString() : QLatin1Char(' ') + kept));
        return WriteOutcome::Failed;
    };
    // A name nobody else can have taken: a name fixed in advance could be
    // another user's file, made to receive what is written.
    QByteArray temp = QFile::encodeName(temporaryPatternFor(path));
    const int fd = io::makeTemporary(temp);
    if (fd < 0)
        return refused(errno);
    // Set before anything is in the file.
    takeOverMode(fd, old);
    // A failed call that left no errno still fails the write.
    int error = 0;
    if (!write(fd) || !io::fsync(fd))
        error = errno ? errno : EIO;
    if (!io::close(fd) && !error)
        error = errno ? errno : EIO;
    // The name changes only once every byte is on the disk; the folder is
    // synced after it, or a power cut could bring the old file back.
    if (error) {
        io::unlink(temp);
        return refused(error);
    }
    if (ready && !ready()) {
        io::unlink(temp);
        return WriteOutcome::Failed;
    }
    if (!io::rename(temp, target)) {
        error = errno;
        io::unlink(temp);
        return refused(error);
    }
    return io::syncFolder(io::folderOf(path)) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
}

} // namespace zp
