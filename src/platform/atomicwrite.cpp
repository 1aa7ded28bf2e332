#include "platform/atomicwrite.h"

#include "platform/fileio.h"
#include "platform/fileproblem.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

QString temporaryPatternFor(const QString &path)
{
    const QFileInfo fi(path);
    return io::folderOf(path) + QLatin1String("/.") + fi.fileName() + QLatin1String(".XXXXXX");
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

WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = QFile::encodeName(temporaryPatternFor(path));
    const int fd = io::makeTemporary(temp);
    if (fd < 0)
        return WriteOutcome::Failed;
    struct stat old { };
    takeOverMode(fd, ::stat(target.constData(), &old) == 0 ? &old : nullptr);
    bool ok = io::writeAll(fd, bytes.constData(), bytes.size()) && io::fsync(fd);
    ok = io::close(fd) && ok;
    // The name changes only once every byte is on the disk; the folder is
    // synced after it, or a power cut could bring the old file back.
    if (!ok || !io::rename(temp, target)) {
        io::unlink(temp);
        return WriteOutcome::Failed;
    }
    return io::syncFolder(io::folderOf(path)) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
}

} // namespace zp
