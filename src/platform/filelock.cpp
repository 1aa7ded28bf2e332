#include "platform/filelock.h"

#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"

#include <QDeadlineTimer>
#include <QDir>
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
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev
        && held.st_ino == named.st_ino;
}

// What stands in the way of the lock file, as the user is told.
QString describe(int error, const QString &lockPath)
{
    const QString shown = QDir::toNativeSeparators(lockPath);
    QFileInfo fi(lockPath);
    // A link, a folder or a special file in its place: said as for any file.
    if (fi.isSymLink() || (fi.exists() && !fi.isFile()))
        return describeFileProblem(QStringLiteral("file di blocco"), lockPath, error, FileUse::Change);
    switch (error) {
    case EACCES:
    case EPERM:
        if (fi.exists())
            return QStringLiteral("Il file di blocco ") + shown
                + QStringLiteral(" non può essere aperto: appartiene a un altro utente. Se nessun'altra copia "
                                 "di Zelvano Pro è in uso, eliminarlo e riprovare.");
        return QStringLiteral("Il file di blocco ") + shown
            + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente la scrittura.");
    case EROFS:
        return QStringLiteral("Il file di blocco ") + shown
            + QStringLiteral(" non può essere creato: il disco è protetto dalla scrittura.");
    default:
        return QStringLiteral("Il file di blocco ") + shown
            + QStringLiteral(" non può essere aperto (errore %1).").arg(error);
    }
}

// An earlier holder killed halfway left its temporary copies, under the
// program's own names: only those go, never a copy the user made.
void removeLeftovers(const QString &path)
{
    const QFileInfo target(path);
    QDir folder(target.absolutePath());
    const QStringList found =
        folder.entryList({QLatin1Char('.') + target.fileName() + QLatin1String(".*")}, QDir::Files | QDir::Hidden);
    for (const QString &entry : found) {
        if (!isTemporaryOf(entry, path))
            continue;
        const QByteArray leftover = QFile::encodeName(folder.filePath(entry));
        struct stat st { };
        if (::lstat(leftover.constData(), &st) == 0 && S_ISREG(st.st_mode))
            io::unlink(leftover);
    }
}

QString busy(const QString &path)
{
    return QStringLiteral("Il file ") + QDir::toNativeSeparators(path)
        + QStringLiteral(" è in uso da un'altra copia di Zelvano Pro: riprovare tra qualche istante.");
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

QString FileLock::lastProblem()
{
    return lastFileProblem();
}

QString FileLock::lockPathOf(const QString &path)
{
    return path + QLatin1String(".lock");
}

FileLock::FileLock(const QString &path)
{
    clearFileProblem();
    const QString lockFile = lockPathOf(path);
    const QByteArray lockName = QFile::encodeName(lockFile);
    const QDeadlineTimer deadline(wait());
    for (;;) {
        // Never through a link: the lock is this one file, or none.
        // Nor waiting on a pipe put in its place.
        const int fd = openRegularFile(lockFile, O_RDONLY | O_CREAT, QStringLiteral("file di blocco"), FileUse::Change);
        if (fd < 0) {
            problem_ = describe(errno == EINVAL ? 0 : errno, lockFile);
            setFileProblem(problem_);
            return;
        }
        struct stat st { };
        ::fstat(fd, &st);
        // Every user of the folder must be able to open it, whatever the
        // umask of whoever made it.
        if (st.st_uid == ::geteuid() && (st.st_mode & 0666) != 0666)
            ::fchmod(fd, (st.st_mode & 07777) | 0666);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The holder before us may have removed the file we opened: then
            // the lock is on a file nobody else will see, so start again.
            if (sameFile(fd, lockName)) {
                fd_ = fd;
                lockPath_ = lockName;
                removeLeftovers(path);
                return;
            }
            ::close(fd);
            continue;
        }
        const bool held = errno == EWOULDBLOCK || errno == EINTR;
        ::close(fd);
        if (!held)
            return;
        if (deadline.hasExpired()) {
            // The caller's own advice (protection, a missing file) would
            // send the user looking for the wrong thing.
            setFileProblem(busy(path));
            return;
        }
        QThread::msleep(5);
    }
}

FileLock::~FileLock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so nobody can take a lock on a file that is
    // about to go.
    ::unlink(lockPath_.constData());
    ::close(fd_);
}

} // namespace zp
