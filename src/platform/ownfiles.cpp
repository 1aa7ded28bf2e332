#include "platform/ownfiles.h"

#include "platform/accounts.h"
#include "platform/fileio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <tuple>
#include <unistd.h>

// A mount's number that no later mount takes again (Linux 6.8 and later);
// older systems give only the plain one, which a later mount may reuse.
#ifndef STATX_MNT_ID_UNIQUE
#define STATX_MNT_ID_UNIQUE 0x00004000U
#endif

namespace zp {
namespace {

const QLatin1String kTemporaryMark(".zp-tmp.");

// Whether a run still writes the temporary `name` (it holds it: see
// makeTemporaryOf()); one that cannot be opened or asked is taken to be.
bool inUse(const QByteArray &name, const struct stat &seen)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return true;
    struct stat st { };
    const bool same = ::fstat(fd, &st) == 0 && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino;
    const bool free = same && io::flock(fd, LOCK_EX | LOCK_NB);
    ::close(fd);
    return !free;
}

// Which mount a folder is on: its device, the mount's own number and the
// kind of disk, so that a disk mounted anew under the same device number
// is another.
struct Mount {
    dev_t device = 0;
    quint64 id = 0;
    long type = 0;
    bool operator<(const Mount &other) const
    {
        return std::tie(device, id, type) < std::tie(other.device, other.id, other.type);
    }
};

std::optional<Mount> mountOf(const QByteArray &folder)
{
    struct statx sx { };
    if (::statx(AT_FDCWD, folder.constData(), 0, STATX_MNT_ID | STATX_MNT_ID_UNIQUE, &sx) != 0)
        return std::nullopt;
    struct statfs fs { };
    if (::statfs(folder.constData(), &fs) != 0)
        return std::nullopt;
    Mount mount;
    mount.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    mount.id = (sx.stx_mask & (STATX_MNT_ID | STATX_MNT_ID_UNIQUE)) ? sx.stx_mnt_id : 0;
    mount.type = long(fs.f_type);
    return mount;
}

std::map<Mount, DiskKeeps> &learned()
{
    static std::map<Mount, DiskKeeps> disks;
    return disks;
}

Kept kept(bool yes)
{
    return yes ? Kept::Yes : Kept::No;
}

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

int makeTemporaryOf(const QString &path, QByteArray *name)
{
    *name = QFile::encodeName(temporaryPatternFor(path));
    const int fd = io::makeTemporary(*name);
    // Where the system refuses the lock, only the owner's clears it: no
    // run of another user's takes it for its own.
    if (fd >= 0)
        io::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

void removeTemporariesOf(const QString &path)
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
        if (io::lstat(leftover, &st) && S_ISREG(st.st_mode) && ownedHere(st.st_uid, path) && !inUse(leftover, st))
            io::unlink(leftover);
    }
}

DiskKeeps diskKeeps(const QString &beside)
{
    const std::optional<Mount> mount = mountOf(QFile::encodeName(io::folderOf(beside)));
    if (!mount)
        return {};
    if (const auto known = learned().find(*mount); known != learned().end())
        return known->second;
    QByteArray name = QFile::encodeName(temporaryPatternFor(beside));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    // Made with no rights at all: a disk that keeps modes shows just that;
    // one that refuses the change keeps none. What could not be read is
    // not learned: asked again next time.
    DiskKeeps keeps;
    const bool changed = ::fchmod(fd, 0) == 0;
    struct stat made { };
    if (io::fstat(fd, &made)) {
        keeps.owners = kept(made.st_uid == actingUser().uid);
        keeps.modes = kept(changed && (made.st_mode & 07777) == 0);
        learned()[*mount] = keeps;
    }
    ::close(fd);
    ::unlink(name.constData());
    return keeps;
}

void forgetDisks()
{
    learned().clear();
}

bool ownedHere(uid_t owner, const QString &beside)
{
    return owner == actingUser().uid || diskKeeps(beside).owners == Kept::No;
}

bool mayBeOwnedHere(uid_t owner, const QString &beside)
{
    return owner == actingUser().uid || diskKeeps(beside).owners != Kept::Yes;
}

bool modesKept(const QString &beside)
{
    return diskKeeps(beside).modes != Kept::No;
}

} // namespace zp
