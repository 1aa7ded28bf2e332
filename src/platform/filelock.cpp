#include "platform/filelock.h"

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

// An earlier holder killed halfway left its temporary copies: the random
// part of the name is six letters and digits. A name ending in a word
// ("Archivio.zlv.backup") is the user's own and stays.
void removeLeftovers(const QString &path)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    QDir folder(target.absolutePath());
    const QStringList found =
        folder.entryList({QLatin1Char('.') + name + QLatin1String(".??????"), name + QLatin1String(".??????")},
                         QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : found) {
        const QString suffix = entry.right(6);
        bool random = true;
        for (const QChar c : suffix)
            random = random && c.unicode() < 128 && c.isLetterOrNumber();
        const bool hidden = entry.startsWith(QLatin1Char('.'));
        if (!random)
            continue;
        if (!hidden) {
            // Our own temporaries of today are hidden; the visible pattern
            // stays only for leftovers of earlier versions.
            const bool word = suffix == suffix.toLower() || suffix == suffix.toUpper()
                || (suffix.at(0).isUpper() && suffix.mid(1) == suffix.mid(1).toLower());
            bool digit = false;
            for (const QChar c : suffix)
                digit = digit || c.isDigit();
            if (word && !digit)
                continue;
        }
        const QString leftover = folder.filePath(entry);
        if (QFileInfo(leftover).isFile() && !QFileInfo(leftover).isSymLink())
            io::unlink(QFile::encodeName(leftover));
    }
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
        const int fd = io::open(lockName, O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (fd < 0) {
            problem_ = describe(errno, lockFile);
            setFileProblem(problem_);
            return;
        }
        struct stat st { };
        if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
            ::close(fd);
            problem_ = describe(0, lockFile);
            setFileProblem(problem_);
            return;
        }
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
    ::unlink(lockPath_.constData());
    ::close(fd_);
}

} // namespace zp
