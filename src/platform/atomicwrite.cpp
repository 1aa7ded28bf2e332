#include "platform/atomicwrite.h"

#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/ownfiles.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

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
    const bool has = io::fstat(fd, &st) && (st.st_mode & 07777) == mode;
    errno = error;
    return has;
}

} // namespace

namespace {

// Every new file starts owner-only, with no access list: what the folder's
// default list gave it goes (made owner-only, its entries grant nothing,
// but a later change of mode would bring them back). The errno of what
// could not be done, and whether it was a read of the new file's state or
// of its list.
int ownerOnly(int fd, bool *unread)
{
    *unread = false;
    struct stat st { };
    if (!io::fstat(fd, &st)) {
        *unread = true;
        return errno;
    }
    // Made 0600 or narrower; a disk that gives every file its own mode
    // refuses to change it, and the final mode is judged on the file.
    if (st.st_mode & 077)
        io::fchmod(fd, st.st_mode & 0700);
    const auto list = io::accessList(fd);
    if (list && list->isEmpty())
        return 0;
    const int readError = list ? 0 : errno;
    if (io::setAccessList(fd, {}))
        return 0;
    *unread = readError != 0;
    return readError ? readError : errno;
}

// The owner and group of `like`, given while the file is still owner-only,
// as far as the system lets this user: a refusal leaves what it had, which
// the caller judges. The errno of any other failure, else 0.
int giveOwnerAndGroup(int fd, const FileRights &like, int *ownerRefused, int *groupRefused)
{
    *ownerRefused = *groupRefused = 0;
    if (io::fchown(fd, like.owner, like.group))
        return 0;
    if (!refusedChange(errno))
        return errno;
    *ownerRefused = errno;
    if (io::fchown(fd, uid_t(-1), like.group))
        return 0;
    if (!refusedChange(errno))
        return errno;
    *groupRefused = errno;
    return 0;
}

// From owner-only straight to `final`, in one call: a list sets the
// permission bits with it; only the set-id and sticky bits then want the
// mode too, which no longer widens anything. A disk that keeps no modes
// may already have given the file the same one.
bool widenTo(int fd, const FileRights &final)
{
    const mode_t mode = final.mode & 07777;
    if (final.accessList.isEmpty())
        return io::fchmod(fd, mode) || hasMode(fd, mode);
    return io::setAccessList(fd, final.accessList) && (!(mode & 07000) || io::fchmod(fd, mode));
}

// The rights `final` of a copy of `like` made by another user, which keep
// `like`'s owner reading it: an entry of their own, the entries it would
// widen set first to what they have now. As they were where it reads it
// already, or could not read `like`.
FileRights withOwnerReading(const FileRights &final, const FileRights &like)
{
    if (final.owner == like.owner || !userMay(like.owner, like, S_IROTH) || userMay(like.owner, final, S_IROTH))
        return final;
    return withUserEntry(withEntriesLowered(final, grantWidens(final, like.owner, S_IROTH)), like.owner, S_IROTH);
}

} // namespace

bool takeRightsOf(int fd, const FileRights &like, bool *unread, bool ownerReads)
{
    bool stateUnread = false;
    if (const int error = ownerOnly(fd, &stateUnread)) {
        if (unread)
            *unread = stateUnread;
        errno = error;
        return false;
    }
    if (!like.known())
        return true;
    int ownerRefused = 0, groupRefused = 0;
    if (const int error = giveOwnerAndGroup(fd, like, &ownerRefused, &groupRefused)) {
        errno = error;
        return false;
    }
    // Judged on what the file now is: the group it could be given, or the
    // one it was made with.
    const FileRights now = rightsOf(fd);
    if (!now.known())
        return true;
    FileRights final = like;
    final.owner = now.owner;
    final.group = now.group;
    // Not given the group: its own gets no more than every user has.
    if (now.group != like.group)
        final = withOwnGroupGrant(final, ownGroupGrant(like) & like.mode & 7);
    // A disk that keeps no access lists refuses the owner's entry: the
    // copy then takes what it can.
    const FileRights read = ownerReads ? withOwnerReading(final, like) : final;
    if (!beyondOld(read, like) && widenTo(fd, read))
        return true;
    if (read.accessList != final.accessList && !beyondOld(final, like))
        widenTo(fd, final);
    return true;
}

RightsProblem keepRights(int fd, const FileRights *old, const QString &path)
{
    RightsProblem problem;
    if (old) {
        problem.owner = old->owner;
        problem.group = old->group;
    }
    auto stop = [&problem](RightsProblem::Reason reason, int error) {
        problem.reason = reason;
        problem.error = error;
        return problem;
    };
    if (old && !old->known())
        return stop(RightsProblem::OldUnreadable, old->error);
    // A file with none to stand for is opened to the users of its folder,
    // as the folder's own default list (if any) lets them, in one call.
    if (!old) {
        if (const Unshared why = giveNewFileRights(fd, newFileRightsFor(path), io::fchmod)) {
            problem.unshared = why.cause;
            return stop(RightsProblem::NotShared, why.error);
        }
        return problem;
    }
    bool unread = false;
    if (const int error = ownerOnly(fd, &unread))
        return stop(unread ? RightsProblem::NewUnreadable : RightsProblem::NotGiven, error);
    // The owner first, the group with it: changing the owner may clear the
    // set-id bits the mode restores.
    int ownerRefused = 0, groupRefused = 0;
    if (const int error = giveOwnerAndGroup(fd, *old, &ownerRefused, &groupRefused))
        return stop(RightsProblem::NotGiven, error);
    const FileRights now = rightsOf(fd);
    if (!now.known())
        return stop(RightsProblem::NewUnreadable, now.error);
    // What it is to be, decided before it is opened to anyone.
    FileRights final = *old;
    final.owner = now.owner;
    final.group = now.group;
    if (RightsProblem judged = judgeReplacement(*old, now.owner, now.group, actingUser().uid)) {
        // The system's own refusal, where it gave one, is the reason.
        if (judged.reason == RightsProblem::GroupNotKept && groupRefused)
            judged.error = groupRefused;
        if (judged.reason == RightsProblem::OwnerNotKept && ownerRefused)
            judged.error = ownerRefused;
        if (judged.reason == RightsProblem::OwnerLoses)
            judged.error = 0;
        return judged;
    }
    if (!widenTo(fd, final))
        return stop(RightsProblem::NotGiven, errno);
    return problem;
}

WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind)
{
    FileRights old;
    bool existed = false;
    FileFailure refused;
    if (!mayReplace(path, kind, &old, &existed, &refused))
        return FileProblem{refused};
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
    // Whatever stops the write goes back with the outcome, naming the file.
    auto refused = [&](int error) -> WriteOutcome {
        if (error == EACCES || error == EPERM)
            return FileProblem{failedAt(kind, path, FileStep::Replace, error)};
        return FileProblem{FileFailure{kind, path, FileStep::Write, error}, kept};
    };
    // A name nobody else can have taken: a name fixed in advance could be
    // another user's file, made to receive what is written.
    QByteArray temp;
    const int fd = makeTemporaryOf(path, &temp);
    if (fd < 0)
        return refused(errno);
    // Set before anything is in the file: a file the other users of the
    // folder could no longer use never takes the old one's place.
    const RightsProblem lost = keepRights(fd, old, path);
    if (lost && lost.reason != RightsProblem::NotShared) {
        io::close(fd);
        io::unlink(temp);
        return FileProblem{rightsFailed(kind, path, lost), kept};
    }
    // Made only this user's: that is for the caller to say.
    const Unshared notShared = lost ? Unshared(lost.error, lost.unshared) : Unshared();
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
