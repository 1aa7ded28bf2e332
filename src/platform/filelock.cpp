#include "platform/filelock.h"

#include "platform/accounts.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zp {
namespace {

int &wait()
{
    static int ms = 5000;
    return ms;
}

// `held` is what the descriptor holds.
bool sameFile(const struct stat &held, const QByteArray &path)
{
    struct stat named { };
    return ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The user of the process that holds the lock on the file `held`, where the
// system tells (/proc/locks names the holder of a flock() lock), when it is
// another than `me`.
std::optional<uid_t> otherHolder(const struct stat &held, uid_t me)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF"; a
    // waiter's line has "->" before FLOCK.
    const QByteArray file = QStringLiteral("%1:%2:%3")
                                .arg(major(held.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(minor(held.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(held.st_ino)
                                .toLatin1();
    qint64 pid = 0;
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 5 && fields[1] == "FLOCK" && fields[5] == file) {
            pid = fields[4].toLongLong();
            break;
        }
    }
    // None found, or 0: a process the system does not show here.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (pid <= 0 || !status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // "Uid:" real, effective, saved, file system: the effective one is
        // the user whose rights the process uses.
        const QList<QByteArray> ids = line.simplified().split(' ');
        bool ok = false;
        const uid_t uid = ids.size() > 2 && ids[0] == "Uid:" ? uid_t(ids[2].toULong(&ok)) : 0;
        if (ok)
            return uid == me ? std::nullopt : std::optional<uid_t>(uid);
    }
    return std::nullopt;
}

// A lock file of this user's is widened, never narrowed: one already open
// to those who need to read it is left as it is.
bool widenMode(int fd, mode_t mode)
{
    struct stat st { };
    if (!io::fstat(fd, &st))
        return false;
    if ((st.st_mode & mode) == mode || io::fchmodNew(fd, (st.st_mode & 07777) | mode))
        return true;
    // Refused, it still serves where they may read it.
    return (st.st_mode & mode & 0444) == (mode & 0444);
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

QString FileLock::lockPathOf(const QString &path)
{
    return lockFileOf(path);
}

FileLock::FileLock(const QString &path, FileUse use)
{
    const QString lockFile = lockPathOf(path);
    const QByteArray lockName = QFile::encodeName(lockFile);
    const QDeadlineTimer deadline(wait());
    for (;;) {
        // Never through a link: the lock is this one file, or none.
        // Nor waiting on a pipe put in its place.
        FileFailure opening; // said below with the lock's own words
        Creation created;
        const int fd = openRegularFile(lockFile, O_RDONLY | O_CREAT, QStringLiteral("file di blocco"), FileUse::Change,
                                       &opening, &created);
        if (fd < 0) {
            failure_ = LockFailure{opening.step == FileStep::Read ? LockFailure::Unread : LockFailure::Unusable,
                                   lockFile, errno == EINVAL ? 0 : errno};
            failure_->seen = opening.seen;
            if (failure_->stage == LockFailure::Unusable)
                seeChange(&failure_->seen, path, use, true);
            return;
        }
        struct stat st { };
        if (!io::fstat(fd, &st)) {
            failure_ = LockFailure{LockFailure::Unread, lockFile, errno};
            ::close(fd);
            return;
        }
        // Every user of the folder must be able to open it, whatever the
        // umask of whoever made it: one of this user's made narrower (an
        // earlier version's, say) is opened to them, by the rule of every
        // new file. They open it only to read it. One with another name
        // too is no lock file the program made, but someone's file linked
        // here: it serves as it is, its rights untouched.
        Unshared notShared = created.notShared;
        if (!created.made && st.st_uid == actingUser().uid && st.st_nlink == 1)
            notShared = giveNewFileRights(fd, newFileRightsFor(lockFile), widenMode);
        if (io::flock(fd, LOCK_EX | LOCK_NB)) {
            // The holder before us may have removed the file we opened: then
            // the lock is on a file nobody else will see, so start again.
            if (sameFile(st, lockName)) {
                fd_ = fd;
                lockPath_ = lockName;
                notShared_ = notShared;
                // An earlier holder killed halfway left its temporary copies.
                removeTemporariesOf(path);
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        // Anything but another holder (an I/O error, no locks left) is no
        // lock, and said as what it is, never as a copy at work.
        if (error != EWOULDBLOCK) {
            failure_ = LockFailure{LockFailure::NotLocked, lockFile, error};
            return;
        }
        if (deadline.hasExpired()) {
            // The caller's own advice (protection, a missing file) would
            // send the user looking for the wrong thing.
            failure_ = LockFailure{LockFailure::InUse, path, 0, otherHolder(st, actingUser().uid)};
            if (failure_->holder)
                failure_->holderName = userCalled(*failure_->holder);
            return;
        }
        QThread::msleep(5);
    }
}

std::optional<NotShared> FileLock::notSharedNotice() const
{
    if (!notShared_)
        return std::nullopt;
    return NotShared{QStringLiteral("file di blocco"), QFile::decodeName(lockPath_), notShared_};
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
