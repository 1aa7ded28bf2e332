#pragma once
// The steps of a test run as another user ("nobody") while the test itself
// runs as root: the files the program meets are then someone else's; and
// another user's process holding a lock.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zp {

class AsOtherUser
{
public:
    AsOtherUser()
    {
        const passwd *nobody = ::getpwnam("nobody");
        if (::geteuid() != 0 || !nobody)
            return;
        active_ = ::setegid(nobody->pw_gid) == 0 && ::seteuid(nobody->pw_uid) == 0;
    }
    ~AsOtherUser()
    {
        if (active_ && ::seteuid(0) == 0) [[maybe_unused]]
            const int back = ::setegid(0);
    }
    AsOtherUser(const AsOtherUser &) = delete;
    AsOtherUser &operator=(const AsOtherUser &) = delete;

    bool active() const { return active_; }

    // That user, for a file to belong to.
    static uid_t uid()
    {
        const passwd *nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_uid : uid_t(-1);
    }
    // A third user ("daemon"), who only owns what the test gives it.
    static uid_t thirdUid()
    {
        const passwd *daemon = ::getpwnam("daemon");
        return daemon ? daemon->pw_uid : uid_t(-1);
    }
    // The main group of the other user.
    static gid_t gid()
    {
        const passwd *nobody = ::getpwnam("nobody");
        return nobody ? nobody->pw_gid : gid_t(-1);
    }
    // Lets that user into the test's folder.
    static bool openFolder(const QString &folder) { return ::chmod(QFile::encodeName(folder).constData(), 0777) == 0; }

private:
    bool active_ = false;
};

// Another user's copy of the program holding its lock on a file: a child
// process, turned into "nobody", that holds the lock on the lock file
// `lockFile` (as the program does, with flock()) until this is destroyed.
// The lock file's folder must be open to that user.
class OtherUsersLock
{
public:
    explicit OtherUsersLock(const QString &lockFile)
    {
        const passwd *nobody = ::getpwnam("nobody");
        int ready[2], stop[2];
        if (::geteuid() != 0 || !nobody || ::pipe2(ready, O_CLOEXEC) != 0)
            return;
        if (::pipe2(stop, O_CLOEXEC) != 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        const uid_t uid = nobody->pw_uid;
        const gid_t gid = nobody->pw_gid;
        const QByteArray name = QFile::encodeName(lockFile);
        pid_ = ::fork();
        if (pid_ == 0) {
            // Only system calls from here: the test's other threads are gone.
            // The test's ends of the pipes are closed, so that closing its
            // own ends is seen here.
            ::close(ready[0]);
            ::close(stop[1]);
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
                ::_exit(1);
            const int fd = ::open(name.constData(), O_RDONLY | O_CREAT, 0666);
            if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
                ::_exit(2);
            char c = 'x';
            if (::write(ready[1], &c, 1) != 1)
                ::_exit(3);
            // Until the test closes its end.
            [[maybe_unused]] const ssize_t n = ::read(stop[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stop[0]);
        stop_ = stop[1];
        char c = 0;
        held_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
    }
    ~OtherUsersLock()
    {
        if (stop_ >= 0)
            ::close(stop_);
        if (pid_ > 0)
            ::waitpid(pid_, nullptr, 0);
    }
    OtherUsersLock(const OtherUsersLock &) = delete;
    OtherUsersLock &operator=(const OtherUsersLock &) = delete;

    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    int stop_ = -1;
    bool held_ = false;
};

// The permission bits and owner of a file.
inline mode_t modeOf(const QString &path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}
inline uid_t ownerOf(const QString &path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

} // namespace zp
