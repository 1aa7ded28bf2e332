#pragma once
// The steps of a test run as another user ("nobody") while the test itself
// runs as root: the files the program meets are then someone else's.
#include <QFile>
#include <QString>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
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
