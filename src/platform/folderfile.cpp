#include "platform/folderfile.h"

#include "platform/accounts.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zp {
namespace {

bool forWriting(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

// Whether the system marked the file unchangeable (immutable or append
// only), a mark no permission overrides.
bool markedImmutable(const QByteArray &name)
{
    struct statx sx { };
    if (::statx(AT_FDCWD, name.constData(), AT_SYMLINK_NOFOLLOW, 0, &sx) != 0)
        return false;
    const quint64 marks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    return (sx.stx_attributes_mask & marks) && (sx.stx_attributes & marks);
}

// The folders on the way to `path`, from the root down to its own.
QStringList foldersOnTheWay(const QString &path)
{
    QStringList folders;
    QString at;
    for (const QString &part : io::folderOf(path).split(QLatin1Char('/'))) {
        at += part.isEmpty() && at.isEmpty() ? QStringLiteral("/") : part + QLatin1Char('/');
        folders << (at.size() > 1 ? at.chopped(1) : at);
    }
    return folders;
}

// The first folder on the way to `path` that this user may not enter, and
// its owner, if any.
std::optional<std::pair<QString, uid_t>> closedFolderOn(const QString &path)
{
    for (const QString &folder : foldersOnTheWay(path)) {
        const QByteArray name = QFile::encodeName(folder);
        struct stat st { };
        if (::faccessat(AT_FDCWD, name.constData(), X_OK, AT_EACCESS) != 0 && ::stat(name.constData(), &st) == 0
            && S_ISDIR(st.st_mode))
            return std::pair{folder, st.st_uid};
    }
    return std::nullopt;
}

// Whether the file `fd` gives at least the permissions `mode`; errno is kept
// for the caller.
bool hasRights(int fd, mode_t mode)
{
    const int error = errno;
    struct stat st { };
    const bool has = io::fstat(fd, &st) && (st.st_mode & mode) == mode;
    errno = error;
    return has;
}

// Why this user may not write the open file `fd` as an opening for
// writing would find (0: it may): its read-only mark, which holds for root
// too, the system's mark, its rights, a disk mounted read-only.
int writeRefused(int fd)
{
    struct stat st { };
    if (!io::fstat(fd, &st))
        return errno ? errno : EIO;
    if (markedReadOnly(st.st_mode))
        return EACCES;
    struct statx sx { };
    const quint64 marks = STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND;
    if (::statx(fd, "", AT_EMPTY_PATH, 0, &sx) == 0 && (sx.stx_attributes_mask & marks) && (sx.stx_attributes & marks))
        return EPERM;
    // As this process is, not as whoever started it; asked of the file
    // opened, through its descriptor where the system cannot ask so.
    if (::faccessat(fd, "", W_OK, AT_EACCESS | AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::faccessat(AT_FDCWD, self.constData(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

} // namespace

FileRights rightsOf(int fd)
{
    FileRights rights;
    struct stat st { };
    if (!io::fstat(fd, &st)) {
        rights.error = errno;
        return rights;
    }
    rights.owner = st.st_uid;
    rights.group = st.st_gid;
    rights.mode = st.st_mode;
    if (const auto list = io::accessList(fd))
        rights.accessList = *list;
    else
        rights.error = errno ? errno : EIO;
    return rights;
}

void seeAdvice(FileSeen *seen)
{
    seen->advice = adviseGrant(seen->change, seen->me, seen->myGroup);
    seen->lowered.clear();
    const std::optional<FileRights> &file = seen->change.file;
    for (const Writer &who : seen->advice.lower)
        seen->lowered.append({who, who.kind == Writer::User ? userCalled(uid_t(who.id)) : groupCalled(gid_t(who.id)),
                              who.kind != Writer::User && file && who.id == file->group});
}

FileSeen seeFile(const QString &path)
{
    FileSeen seen;
    const Acting acting = actingUser();
    seen.me = acting.uid;
    seen.myGroup = acting.group;
    const QByteArray name = QFile::encodeName(path);
    struct stat link {
    }, target{};
    seen.there = ::lstat(name.constData(), &link) == 0;
    io::shown(&link);
    if (!seen.there && errno == EACCES)
        if (const auto closed = closedFolderOn(path)) {
            seen.closedFolder = closed->first;
            seen.closedFolderOwner = closed->second;
            seen.closedFolderOwnerName = userCalled(closed->second);
        }
    seen.link = seen.there && S_ISLNK(link.st_mode);
    seen.reached = ::stat(name.constData(), &target) == 0;
    io::shown(&target);
    seen.folder = seen.reached && S_ISDIR(target.st_mode);
    seen.regular = seen.reached && S_ISREG(target.st_mode);
    if (seen.there) {
        seen.nameOwner = link.st_uid;
        seen.nameOwnerName = userCalled(link.st_uid);
        seen.ownersOnly = ownersOnly(path, link.st_uid, seen.me);
        const struct stat &file = seen.reached ? target : link;
        seen.owner = file.st_uid;
        seen.ownerName = file.st_uid == link.st_uid ? seen.nameOwnerName : userCalled(file.st_uid);
        seen.mode = file.st_mode;
        seen.immutable = markedImmutable(name);
    }
    const QByteArray folder = QFile::encodeName(io::folderOf(path));
    // As this process is, not as whoever started it.
    seen.folderWritable = ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
    if (struct stat dir{}; ::stat(folder.constData(), &dir) == 0) {
        io::shown(&dir);
        seen.folderOwner = dir.st_uid;
        seen.folderOwnerName = userCalled(dir.st_uid);
        // Its list read through the name, a link to it too.
        if (const auto list = io::accessListAt(folder + "/."))
            seen.folderRights = FileRights{dir.st_uid, dir.st_gid, dir.st_mode, *list, 0};
    }
    return seen;
}

namespace {

// The rights of the name `name` itself, read without opening it.
FileRights rightsAt(const QByteArray &name, struct stat *st)
{
    if (!io::lstat(name, st))
        return FileRights{0, 0, 0, {}, errno ? errno : EIO};
    FileRights rights{st->st_uid, st->st_gid, st->st_mode, {}, 0};
    if (const auto list = io::accessListAt(name))
        rights.accessList = *list;
    else
        rights.error = errno ? errno : EIO;
    return rights;
}

} // namespace

bool userMayRead(uid_t uid, const QString &path)
{
    for (const QString &on : foldersOnTheWay(path)) {
        struct stat st { };
        const FileRights folder = rightsAt(QFile::encodeName(on), &st);
        if (!S_ISDIR(st.st_mode) || !userMay(uid, folder, S_IXOTH))
            return false;
    }
    struct stat st { };
    const FileRights file = rightsAt(QFile::encodeName(path), &st);
    return S_ISREG(st.st_mode) && userMay(uid, file, S_IROTH);
}

void seeChange(FileSeen *seen, const QString &target, FileUse use, bool locks)
{
    WholeChange &change = seen->change;
    change = {};
    change.use = use == FileUse::Place ? FileUse::Change : use;
    change.locks = locks;
    const QByteArray name = QFile::encodeName(target);
    struct stat st { };
    // The folder through its name, a link to it too.
    change.folder = rightsAt(QFile::encodeName(io::folderOf(target)) + "/.", &st);
    if (change.folder->known() && !S_ISDIR(st.st_mode))
        change.folder->error = ENOTDIR;
    errno = 0;
    const FileRights file = rightsAt(name, &st);
    // Nothing there is a file the change makes new; anything but a regular
    // file there is none the change could use.
    if (file.error != ENOENT) {
        change.file = file;
        if (file.known() && !S_ISREG(st.st_mode))
            change.file->error = EINVAL;
        change.immutable = markedImmutable(name);
        seen->changedOwnerName = userCalled(file.owner);
    }
    // A lock file of this user's goes when its change ends: whoever makes
    // the change next makes their own.
    if (locks)
        if (const FileRights lock = rightsAt(QFile::encodeName(lockFileOf(target)), &st);
            lock.error != ENOENT && (!lock.known() || lock.owner != seen->me))
            change.lock = lock;
    // What this user needs of another user's file.
    if (change.file && change.file->owner != seen->me)
        seeAdvice(seen);
}

FileFailure failedAt(const QString &kind, const QString &path, FileStep step, int error, FileUse use,
                     const QString &changed)
{
    FileFailure failure{kind, path, step, error, use};
    if (step == FileStep::Open || step == FileStep::Replace) {
        failure.seen = seeFile(path);
        // The whole change, of this file or of the one it is made for:
        // another user's file's rights, read by its name, tell what its
        // owner is to be asked.
        seeChange(&failure.seen, changed.isEmpty() ? path : changed, use, use != FileUse::Read);
        FileSeen &seen = failure.seen;
        if (error == EMLINK && seen.change.file) {
            seen.copier = whoCopiesKeepingAll(seen.change, seen.me);
            seen.copierName = userCalled(seen.copier);
            seen.groupName = groupCalled(seen.change.file->group);
        }
    }
    return failure;
}

RightsFailure rightsFailed(const QString &kind, const QString &path, const RightsProblem &problem)
{
    RightsFailure failure{kind, path, problem, userCalled(problem.owner), groupCalled(problem.group), actingUser().uid};
    failure.seen = seeFile(path);
    seeChange(&failure.seen, path, FileUse::Replace, true);
    return failure;
}

QString lockFileOf(const QString &path)
{
    return path + QLatin1String(".lock");
}

QString calledBy(const Writer &who)
{
    switch (who.kind) {
    case Writer::User:
        return userCalled(uid_t(who.id));
    case Writer::Group:
    case Writer::AllBut:
        return groupCalled(gid_t(who.id));
    case Writer::Everyone:
        break;
    }
    return QString();
}

// A folder where only a file's owner (or the folder's) may rename or remove it.
bool ownersOnly(const QString &path, uid_t owner, uid_t me)
{
    struct stat folder { };
    return me != 0 && owner != me && ::stat(QFile::encodeName(io::folderOf(path)).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && folder.st_uid != me;
}

bool othersMakeFilesBeside(const QString &path)
{
    const int fd = ::open(QFile::encodeName(io::folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const FileRights folder = rightsOf(fd);
    ::close(fd);
    return othersMayMakeFiles(folder, actingUser().uid);
}

NewFileRights newFileRightsFor(const QString &path)
{
    // Not one of the calls a change makes: only read.
    const int fd = ::open(QFile::encodeName(io::folderOf(path)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return newFileRights(FileRights{0, 0, 0, {}, errno}, {});
    const FileRights folder = rightsOf(fd);
    const auto defaultList = io::defaultAccessList(fd);
    const int listError = defaultList ? 0 : (errno ? errno : EIO);
    ::close(fd);
    return newFileRights(folder, defaultList.value_or(QByteArray()), listError);
}

Unshared giveNewFileRights(int fd, const NewFileRights &rights, bool (*chmod)(int, mode_t))
{
    int error = 0;
    UnsharedCause cause = UnsharedCause::Change;
    const auto failed = [&](UnsharedCause why) {
        error = errno;
        cause = why;
    };
    FileRights now;
    struct stat st { };
    if (io::fstat(fd, &st)) {
        now = {st.st_uid, st.st_gid, st.st_mode, {}, 0};
        if (rights.group && st.st_gid != *rights.group) {
            if (io::fchown(fd, uid_t(-1), *rights.group))
                now.group = *rights.group;
            else
                failed(UnsharedCause::Change);
        }
        // Without the list the folder's default list left, the group bits
        // would be for whatever group the file was made with.
        if (const auto list = io::accessList(fd))
            now.accessList = *list;
        else if (rights.byDefaultList)
            failed(UnsharedCause::FileUnread);
        if (rights.byDefaultList && now.accessList.isEmpty() && !error)
            error = EOPNOTSUPP;
    } else {
        failed(UnsharedCause::FileUnread);
        now.error = error;
    }
    FileRights final = newFileTakes(rights, now);
    // The list first, while the mode keeps it its owner's alone; a list
    // that could not be cut leaves its group bits (its mask) nothing.
    const QByteArray cut = withMode(final, now.mode).accessList;
    if (cut != now.accessList && !io::setAccessList(fd, cut)) {
        failed(UnsharedCause::Change);
        final.mode &= ~mode_t(070);
    }
    // Refused where the file has them already (a disk that shows every
    // file open to everyone): nothing was kept from anyone.
    if (!chmod(fd, final.mode & 07777) && !hasRights(fd, final.mode & 07777))
        failed(UnsharedCause::Change);
    // A file every user may read and write already (a disk that shows
    // every file so) keeps nothing from the users of the folder, whatever
    // its folder's rights.
    if (rights.unread && !hasRights(fd, 0666))
        return Unshared(rights.unread, UnsharedCause::FolderUnread);
    if (rights.unread)
        return Unshared();
    return rights.mode != 0600 ? Unshared(error, cause) : Unshared();
}

int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, FileFailure *failure,
                    Creation *created)
{
    *failure = {};
    if (created)
        *created = {};
    const QByteArray name = QFile::encodeName(path);
    const bool create = flags & O_CREAT;
    const bool onlyNew = create && (flags & O_EXCL);
    const bool emptied = flags & O_TRUNC;
    const int plain = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NOFOLLOW | O_NONBLOCK;
    int fd = -1;
    // Made new only with O_EXCL, so that the caller knows it made it; a
    // file another instance makes meanwhile is opened as it is.
    for (int attempt = 0; fd < 0 && attempt < 3; ++attempt) {
        if (create) {
            fd = io::open(name, plain | O_CREAT | O_EXCL, 0600);
            if (fd >= 0) {
                // Then opened to the users of the folder, whatever the umask;
                // a disk that refuses leaves the file as made, said by the caller.
                const Unshared notShared = giveNewFileRights(fd, newFileRightsFor(path), io::fchmodNew);
                if (created)
                    *created = {true, notShared};
                break;
            }
            if (errno != EEXIST || onlyNew)
                break;
        }
        fd = io::open(name, plain);
        if (fd >= 0 || errno != ENOENT || !create)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT || create)
            *failure = failedAt(kind, path, FileStep::Open, error, use);
        errno = error;
        return -1;
    }
    // What the system could not tell of the file it opened is a read that
    // failed, with its reason.
    const std::optional<struct stat> measured = measureFile(fd, kind, path, failure, use);
    if (!measured) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    const struct stat &st = *measured;
    int refused = 0;
    if (!S_ISREG(st.st_mode))
        refused = EINVAL;
    else if (forWriting(flags) && markedReadOnly(st.st_mode))
        refused = EACCES;
    // A file with another name too is none the program made: written
    // through this one, it would change under the others (a note of the
    // user's that someone linked here).
    else if (forWriting(flags) && st.st_nlink > 1)
        refused = EMLINK;
    if (refused) {
        ::close(fd);
        *failure = failedAt(kind, path, FileStep::Open, refused == EINVAL ? 0 : refused, use);
        errno = refused;
        return -1;
    }
    // A regular file: the reads and writes wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (emptied && st.st_size > 0 && !io::ftruncate(fd, 0)) {
        const int error = errno;
        ::close(fd);
        *failure = failedAt(kind, path, FileStep::Open, error, use);
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<struct stat> measureFile(int fd, const QString &kind, const QString &path, FileFailure *failure,
                                       FileUse use)
{
    struct stat st { };
    if (io::sizeOf(fd, &st))
        return st;
    const int error = errno ? errno : EIO;
    *failure = {kind, path, FileStep::Read, error, use};
    errno = error;
    return std::nullopt;
}

std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileFailure *failure, FileUse use,
                                          qint64 limit)
{
    const int fd = openRegularFile(path, O_RDONLY, kind, use, failure);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        return std::nullopt;
    }
    auto unread = [&](int error) {
        ::close(fd);
        *failure = {kind, path, FileStep::Read, error, use};
        return std::nullopt;
    };
    if (limit >= 0) {
        const std::optional<struct stat> measured = measureFile(fd, kind, path, failure, use);
        if (!measured) {
            ::close(fd);
            return std::nullopt;
        }
        if (qint64(measured->st_size) > limit) {
            ::close(fd);
            *failure = {kind, path, FileStep::TooLarge, 0, use, qint64(measured->st_size), limit};
            return std::nullopt;
        }
    }
    QByteArray all;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = io::preadAll(fd, buffer, sizeof buffer, all.size());
        if (n < 0)
            return unread(errno);
        if (n == 0)
            break;
        all.append(buffer, n);
        // Still growing while it is read: refused all the same.
        if (limit >= 0 && all.size() > limit) {
            ::close(fd);
            *failure = {kind, path, FileStep::TooLarge, 0, use, all.size(), limit, true};
            return std::nullopt;
        }
    }
    ::close(fd);
    return all;
}

namespace {

// A change that may replace the file, asked for a change of it in place,
// removes it: the whole change is judged so, its folder as for a
// replacement.
void judgedAsRemoval(FileFailure *failure, FileUse use)
{
    FileSeen &seen = failure->seen;
    if (use != FileUse::Change || !seen.change.folder)
        return;
    seen.change.removes = true;
    if (seen.change.file && seen.change.file->owner != seen.me)
        seeAdvice(&seen);
}

} // namespace

bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed, FileFailure *failure,
                FileUse use)
{
    *existed = false;
    // Opened only to be read: a file replaced by a rename is replaced
    // whatever other names it has, never opened for writing to ask.
    int fd = openRegularFile(path, O_RDONLY, kind, use, failure);
    if (fd >= 0) {
        if (const int refused = writeRefused(fd)) {
            ::close(fd);
            fd = -1;
            *failure = failedAt(kind, path, FileStep::Open, refused, use);
            errno = refused;
        }
    }
    if (fd < 0) {
        const int error = errno;
        // Another user's file where only owners may replace theirs: only its
        // owner can make the change, whatever its permissions would allow.
        struct stat st { };
        if ((error == EACCES || error == EPERM) && ::lstat(QFile::encodeName(path).constData(), &st) == 0
            && S_ISREG(st.st_mode) && ownersOnly(path, st.st_uid, actingUser().uid))
            *failure = failedAt(kind, path, FileStep::Replace, EPERM, use);
        judgedAsRemoval(failure, use);
        errno = error;
        return error == ENOENT;
    }
    *existed = true;
    *old = rightsOf(fd);
    ::close(fd);
    if (ownersOnly(path, old->owner, actingUser().uid)) {
        *failure = failedAt(kind, path, FileStep::Replace, EPERM, use);
        judgedAsRemoval(failure, use);
        return false;
    }
    return true;
}

} // namespace zp
