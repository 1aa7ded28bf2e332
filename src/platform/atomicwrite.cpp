#include "platform/atomicwrite.h"

#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

namespace {

const QLatin1String kTemporaryMark(".zp-tmp.");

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

namespace {

// A change of owner or group that the system refuses this user, or a disk
// that keeps no owners: what the file got is judged after.
bool refusedChange(int error)
{
    return error == EPERM || error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

// Whether the file `fd` has the mode `mode`; errno is kept for the caller.
bool hasMode(int fd, mode_t mode)
{
    const int error = errno;
    struct stat st { };
    const bool has = ::fstat(fd, &st) == 0 && (st.st_mode & 07777) == mode;
    errno = error;
    return has;
}

} // namespace

void takeOverMode(int fd, const FileRights &old)
{
    if (!io::fchown(fd, old.owner, old.group))
        io::fchown(fd, uid_t(-1), old.group);
    io::fchmod(fd, old.mode & 07777);
}

RightsProblem keepRights(int fd, const FileRights *old)
{
    RightsProblem problem;
    if (!old) {
        if (!io::fchmod(fd, kSharedFileMode)) {
            problem.reason = RightsProblem::NotShared;
            problem.error = errno;
        }
        return problem;
    }
    problem.owner = old->owner;
    problem.group = old->group;
    auto stop = [&problem](RightsProblem::Reason reason, int error) {
        problem.reason = reason;
        problem.error = error;
        return problem;
    };
    if (!old->known())
        return stop(RightsProblem::OldUnreadable, old->error);
    // The owner first: changing it may clear the set-id bits the mode restores.
    int ownerRefused = 0, groupRefused = 0;
    if (!io::fchown(fd, old->owner, old->group)) {
        if (!refusedChange(errno))
            return stop(RightsProblem::NotGiven, errno);
        ownerRefused = errno;
        if (!io::fchown(fd, uid_t(-1), old->group)) {
            if (!refusedChange(errno))
                return stop(RightsProblem::NotGiven, errno);
            groupRefused = errno;
        }
    }
    // A disk that keeps no modes has already given the new file the old
    // one's, where it made both alike.
    if (!io::fchmod(fd, old->mode & 07777) && !hasMode(fd, old->mode & 07777))
        return stop(RightsProblem::NotGiven, errno);
    // A list the folder gives every new file goes too, when the old file had
    // none; one that cannot be read may be that one.
    const auto list = io::accessList(fd);
    if (!list)
        return stop(RightsProblem::NewUnreadable, errno);
    if ((!old->accessList.isEmpty() || !list->isEmpty()) && !io::setAccessList(fd, old->accessList))
        return stop(RightsProblem::NotGiven, errno);
    const FileRights now = rightsOf(fd);
    if (!now.known())
        return stop(RightsProblem::NewUnreadable, now.error);
    // Another group matters only where the old one had other rights than
    // everyone else.
    if (now.group != old->group && ownGroupGrant(*old) != (old->mode & 7)) {
        const uid_t me = ::geteuid();
        problem.member = me == 0 || memberOf(me, old->group);
        return stop(RightsProblem::GroupNotKept, groupRefused ? groupRefused : EPERM);
    }
    if (now.owner == old->owner)
        return {};
    // Root gives every file back to its owner; anyone else's new file is
    // theirs, only where the owner keeps what it could do.
    if (::geteuid() == 0)
        return stop(RightsProblem::OwnerNotKept, ownerRefused ? ownerRefused : EPERM);
    const unsigned had = (old->mode >> 6) & (S_IROTH | S_IWOTH);
    for (const unsigned want : {unsigned(S_IROTH), unsigned(S_IWOTH)})
        if ((had & want) && !userMay(old->owner, now, want))
            problem.lost |= want;
    return problem.lost ? stop(RightsProblem::OwnerLoses, 0) : RightsProblem{};
}

WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind)
{
    FileRights old;
    bool existed = false;
    if (!mayReplace(path, kind, &old, &existed))
        return WriteOutcome::Failed;
    return replaceFileWith(
        path, kind, existed ? &old : nullptr,
        [&bytes](int fd) { return io::writeAll(fd, bytes.constData(), bytes.size()); },
        existed ? QStringLiteral("Il file precedente è rimasto com'era.") : QString());
}

WriteOutcome replaceFileWith(const QString &path, const QString &kind, const FileRights *old,
                             const std::function<bool(int fd)> &write, const QString &kept,
                             const std::function<bool()> &ready)
{
    const QByteArray target = QFile::encodeName(path);
    // Whatever stops the write is said, naming the file: the caller only
    // learns that it failed.
    auto failed = [&](const QString &problem) {
        setFileProblem(problem + (kept.isEmpty() ? QString() : QLatin1Char(' ') + kept));
        return WriteOutcome::Failed;
    };
    auto refused = [&](int error) {
        if (error == EACCES || error == EPERM) {
            setFileProblem(describeReplaceProblem(kind, path, error));
            return WriteOutcome::Failed;
        }
        return failed(describeWriteProblem(kind, path, error));
    };
    // A name nobody else can have taken: a name fixed in advance could be
    // another user's file, made to receive what is written.
    QByteArray temp = QFile::encodeName(temporaryPatternFor(path));
    const int fd = io::makeTemporary(temp);
    if (fd < 0)
        return refused(errno);
    // Set before anything is in the file: a file the other users of the
    // folder could no longer use never takes the old one's place.
    const RightsProblem lost = keepRights(fd, old);
    if (lost && lost.reason != RightsProblem::NotShared) {
        io::close(fd);
        io::unlink(temp);
        return failed(describeRightsProblem(kind, path, lost));
    }
    // Made only this user's: that is for the caller to say.
    const int notShared = lost ? lost.error : 0;
    // A write cut short without a reason found the disk full: whatever
    // errno an earlier call left is no reason.
    errno = 0;
    int error = 0;
    if (!write(fd))
        error = errno ? errno : ENOSPC;
    else if (!io::fsync(fd))
        error = errno ? errno : EIO;
    if (!io::close(fd) && !error)
        error = errno ? errno : EIO;
    // The name changes only once every byte is on the disk; the folder is
    // synced after it, or a power cut could bring the old file back.
    if (error) {
        io::unlink(temp);
        return refused(error);
    }
    if (ready && !ready()) {
        io::unlink(temp);
        return WriteOutcome::Failed;
    }
    if (!io::rename(temp, target)) {
        error = errno;
        io::unlink(temp);
        return refused(error);
    }
    return {io::syncFolder(io::folderOf(path)) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced, notShared};
}

} // namespace zp
