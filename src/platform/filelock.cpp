#include "platform/filelock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

int &wait()
{
    static int ms = 5000;
    return ms;
}

bool sameFile(int fd, const QByteArray &path)
{
    struct stat held {}, named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

} // namespace

int FileLock::waitMs()
{
    return wait();
}

void FileLock::setWaitMs(int ms)
{
    wait() = ms;
}

FileLock::FileLock(const QString &path)
{
    const QByteArray lockName = QFile::encodeName(path + QLatin1String(".lock"));
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QDeadlineTimer deadline(wait());
    for (;;) {
        bool ownFile = true;
        int fd = ::open(lockName.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
            // A folder nobody may write to: only changes in place are
            // possible there, and the folder itself serves as the lock.
            ownFile = false;
            fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us may have removed the file we opened: then
            // the lock is on a file nobody else will see, so start again.
            if (!ownFile || sameFile(fd, lockName)) {
                fd_ = fd;
                if (ownFile)
                    lockPath_ = lockName;
                return;
            }
            ::close(fd);
            continue;
        }
        const bool busy = errno == EWOULDBLOCK || errno == EINTR;
        ::close(fd);
        if (!busy || deadline.hasExpired())
            return;
        QThread::msleep(5);
    }
}

FileLock::~FileLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take a lock on a file that is
    // about to go.
    if (!lockPath_.isEmpty())
        ::unlink(lockPath_.constData());
    ::close(fd_);
}

} // namespace zp
