#pragma once
// Who could open a new file the program makes, at every step of making it:
// after each call through the file seam that makes it or changes its
// rights, each of a set of other users tries, as the system itself decides,
// to open it and the file it stands for. Anyone who could open the new one
// (for reading or for writing) and not the other is a breach.
#include "platform/fileio.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zp {

// A user as the system sees a process: its ids and every group it is in.
struct Identity {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
    std::string name;
};

// Runs what follows as `who`, the test being root: effective ids only, so
// that root can come back (and the watch below can switch meanwhile).
class AsIdentity
{
public:
    explicit AsIdentity(const Identity &who)
    {
        if (::geteuid() != 0)
            return;
        active_ = ::setgroups(who.groups.size(), who.groups.data()) == 0 && ::setegid(who.gid) == 0
            && ::seteuid(who.uid) == 0;
    }
    ~AsIdentity()
    {
        if (active_)
            backToRoot();
    }
    AsIdentity(const AsIdentity &) = delete;
    AsIdentity &operator=(const AsIdentity &) = delete;
    bool active() const { return active_; }

    static void backToRoot()
    {
        const gid_t root = 0;
        [[maybe_unused]] const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0 && ::setgroups(1, &root) == 0;
    }

private:
    bool active_ = false;
};

class RightsWatch
{
public:
    // Watches the new files whose path holds `marker` (".zp-tmp.", the
    // journal's name), each standing for `standsFor` (empty: a file every
    // user may write), tried by `others`.
    // `byValues`: judged on the files' rights as values, as the system
    // would decide for each of them (their groups given by the test in
    // place of the system's), for a test that cannot become them.
    RightsWatch(const QString &standsFor, const QByteArray &marker, std::vector<Identity> others, bool byValues = false)
        : standsFor_(QFile::encodeName(standsFor))
        , marker_(marker)
        , others_(std::move(others))
        , byValues_(byValues)
    {
        io::watchRights([this](int fd) { look(fd); });
    }
    ~RightsWatch() { io::watchRights({}); }
    RightsWatch(const RightsWatch &) = delete;
    RightsWatch &operator=(const RightsWatch &) = delete;

    // Every breach seen, as "<call>: <user> may <read|write>".
    const QStringList &breaches() const { return breaches_; }
    // The steps seen.
    int steps() const { return steps_; }
    // Who could open a new file at its last step, and at any step before:
    // a file widened once, straight to its final rights, never had anyone
    // in between who is not there at the end.
    const std::set<std::string> &last() const { return last_; }
    const std::set<std::string> &ever() const { return ever_; }
    // Who could open the file it stands for at that last step: a new file
    // given its rights whole lets in the same.
    const std::set<std::string> &lastOfStandsFor() const { return lastOfStandsFor_; }

private:
    // Whether `who` may open `path` with `flags` as the system decides.
    static bool opens(const QByteArray &path, int flags)
    {
        const int fd = ::open(path.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0;
    }

    void look(int fd)
    {
        QByteArray path(4096, '\0');
        const ssize_t n =
            ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), path.data(), size_t(path.size()));
        path.truncate(std::max<ssize_t>(n, 0));
        if (!path.contains(marker_) || path.endsWith(" (deleted)"))
            return;
        ++steps_;
        if (byValues_) {
            judgeByValues(fd);
            return;
        }
        // Whoever the program runs as, the test is root underneath.
        const uid_t euid = ::geteuid();
        const gid_t egid = ::getegid();
        std::vector<gid_t> groups(size_t(std::max(::getgroups(0, nullptr), 0)));
        groups.resize(size_t(std::max(::getgroups(int(groups.size()), groups.data()), 0)));
        [[maybe_unused]] const int root = ::seteuid(0);
        std::set<std::string> now, standsFor;
        for (const Identity &who : others_) {
            AsIdentity as(who);
            if (!as.active()) {
                breaches_ << QStringLiteral("cannot become %1").arg(QString::fromStdString(who.name));
                continue;
            }
            for (const int flags : {O_RDONLY, O_WRONLY}) {
                const std::string what = who.name + (flags == O_WRONLY ? " writes" : " reads");
                struct stat target { };
                const bool owns = ::stat(standsFor_.constData(), &target) == 0 && target.st_uid == who.uid;
                const bool mayUseOld = standsFor_.isEmpty() || owns || opens(standsFor_, flags);
                if (mayUseOld)
                    standsFor.insert(what);
                if (!opens(path, flags))
                    continue;
                now.insert(what);
                if (mayUseOld)
                    continue;
                breaches_ << QStringLiteral("step %1: %2").arg(steps_).arg(QString::fromStdString(what));
            }
        }
        [[maybe_unused]] const bool back =
            ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(egid) == 0 && ::seteuid(euid) == 0;
        last_ = now;
        lastOfStandsFor_ = standsFor;
        ever_.insert(now.begin(), now.end());
    }

    // The same, each user judged on the rights of the new file `fd` and of
    // the file it stands for.
    void judgeByValues(int fd)
    {
        const FileRights made = rightsOf(fd);
        FileRights old;
        old.error = ENOENT;
        if (!standsFor_.isEmpty()) {
            const int sfd = ::open(standsFor_.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (sfd >= 0) {
                old = rightsOf(sfd);
                ::close(sfd);
            }
        }
        std::set<std::string> now, standsFor;
        for (const Identity &who : others_)
            for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)}) {
                const std::string what = who.name + (want == S_IWOTH ? " writes" : " reads");
                const bool mayUseOld =
                    standsFor_.isEmpty() || (old.known() && old.owner == who.uid) || userMay(who.uid, old, want);
                if (mayUseOld)
                    standsFor.insert(what);
                if (!userMay(who.uid, made, want))
                    continue;
                now.insert(what);
                if (!mayUseOld)
                    breaches_ << QStringLiteral("step %1: %2").arg(steps_).arg(QString::fromStdString(what));
            }
        last_ = now;
        lastOfStandsFor_ = standsFor;
        ever_.insert(now.begin(), now.end());
    }

    QByteArray standsFor_;
    QByteArray marker_;
    std::vector<Identity> others_;
    bool byValues_ = false;
    QStringList breaches_;
    int steps_ = 0;
    std::set<std::string> last_, ever_, lastOfStandsFor_;
};

} // namespace zp
