#include "platform/atomicwrite.h"

#include "platform/fileio.h"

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

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temp = QFile::encodeName(temporaryPatternFor(path));
    const int fd = io::makeTemporary(temp);
    if (fd < 0)
        return false;
    // The new file keeps the permissions of the one it replaces; a new one
    // gets those any file made here would get.
    struct stat old { };
    mode_t mode = 0;
    if (::stat(target.constData(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode = ::umask(0);
        ::umask(mode);
        mode = 0666 & ~mode;
    }
    ::fchmod(fd, mode);
    bool ok = io::writeAll(fd, bytes.constData(), bytes.size()) && io::fsync(fd);
    ok = io::close(fd) && ok;
    // The name changes only once every byte is on the disk; the folder is
    // synced after it, or a power cut could bring the old file back.
    if (!ok || !io::rename(temp, target)) {
        io::unlink(temp);
        return false;
    }
    return io::syncFolder(io::folderOf(path));
}

} // namespace zp
