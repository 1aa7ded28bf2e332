#include "platform/fileproblem.h"

#include "platform/fileio.h"
#include "platform/filerights.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zp {
namespace {

QString &latest()
{
    thread_local QString problem;
    return problem;
}

} // namespace

QString theFile(const QString &kind, const QString &path)
{
    return QStringLiteral("Il ") + kind + QLatin1Char(' ') + QDir::toNativeSeparators(path);
}

QString describeFileProblem(const QString &kind, const QString &path, int error, FileUse use)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QByteArray name = QFile::encodeName(path);
    const QString it = theFile(kind, path);
    const QString inPlace = QStringLiteral("Al posto del ") + kind + QLatin1Char(' ') + shown;
    struct stat link {
    }, target{};
    const bool there = ::lstat(name.constData(), &link) == 0;
    const bool reached = ::stat(name.constData(), &target) == 0;
    if (there && S_ISLNK(link.st_mode) && (error == ELOOP || !reached))
        return it + QStringLiteral(" è un collegamento")
            + (reached ? QString() : QStringLiteral(" a un file che non esiste"))
            + QStringLiteral(", non un file: eliminarlo e riprovare.");
    if (reached && S_ISDIR(target.st_mode))
        return inPlace + QStringLiteral(" c'è una cartella: eliminarla o rinominarla e riprovare.");
    if (reached && !S_ISREG(target.st_mode))
        return inPlace
            + QStringLiteral(
                   " c'è un file speciale (una pipe o un dispositivo), non un file: eliminarlo o rinominarlo e "
                   "riprovare.");
    const bool change = use == FileUse::Change;
    switch (error) {
    case EACCES:
    case EPERM:
        if (!reached)
            return it + QStringLiteral(" non può essere creato: la cartella di Zelvano Pro non consente la scrittura.");
        // No write permission for anyone: the read-only mark, not its
        // owner, is what stops the change (root included).
        if (change && target.st_uid != ::geteuid() && (target.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return it
                + QStringLiteral(" non può essere modificato: è contrassegnato di sola lettura, e il contrassegno "
                                 "vale per ogni utente. Chiedere all'utente ")
                + userCalled(target.st_uid)
                + QStringLiteral(", a cui appartiene, di togliere il contrassegno e riprovare.");
        if (target.st_uid != ::geteuid())
            return it
                + (change ? QStringLiteral(" non può essere modificato: appartiene a un altro utente che non ne "
                                           "consente la scrittura.")
                          : QStringLiteral(" non può essere letto: appartiene a un altro utente che non ne consente "
                                           "la lettura."))
                + QStringLiteral(" Chiedere a quell'utente di renderlo leggibile e scrivibile da tutti gli utenti "
                                 "della cartella e riprovare.");
        return it
            + (change ? QStringLiteral(" non può essere modificato: i suoi permessi non consentono la scrittura.")
                      : QStringLiteral(" non può essere letto: i suoi permessi non consentono la lettura."));
    case EROFS:
        return it + QStringLiteral(" non può essere modificato: il disco è protetto dalla scrittura.");
    default:
        return it + QStringLiteral(" non può essere aperto: ") + reasonOf(error) + QLatin1Char('.');
    }
}

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("non c'è spazio sufficiente sul disco");
    case EIO:
        return QStringLiteral("il disco ha segnalato un errore di lettura o scrittura");
    case EACCES:
    case EPERM:
        return QStringLiteral("i permessi del file non lo consentono");
    case EROFS:
        return QStringLiteral("il disco è protetto dalla scrittura");
    case ENOENT:
        return QStringLiteral("il file o la sua cartella non esiste");
    case ENOTDIR:
        return QStringLiteral("una parte del percorso non è una cartella");
    case EISDIR:
        return QStringLiteral("al suo posto c'è una cartella");
    case ELOOP:
        return QStringLiteral("al suo posto c'è un collegamento");
    case ENAMETOOLONG:
        return QStringLiteral("il percorso è troppo lungo");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("sono aperti troppi file");
    case ENOMEM:
        return QStringLiteral("la memoria non è sufficiente");
    case ENOLCK:
        return QStringLiteral("il sistema non ha più blocchi di file disponibili");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("il file è in uso dal sistema");
    case ESTALE:
        return QStringLiteral("il file si trova in rete e non è più raggiungibile");
    case ETIMEDOUT:
        return QStringLiteral("il disco non ha risposto in tempo");
    case ENXIO:
    case ENODEV:
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
        return QStringLiteral("il disco non è collegato");
    case EINVAL:
    case ENOTSUP:
    case ENOSYS:
        return QStringLiteral("il disco non consente questa operazione");
    case EINTR:
    case EAGAIN:
        return QStringLiteral("l'operazione è stata interrotta");
    default:
        return QStringLiteral("il sistema ha segnalato un errore imprevisto (codice %1)").arg(error);
    }
}

QString describe(const FileFailure &failure)
{
    switch (failure.step) {
    case FileStep::Open:
        return describeFileProblem(failure.kind, failure.path, failure.error, FileUse::Change);
    case FileStep::Read:
        return theFile(failure.kind, failure.path)
            + (failure.error == EIO
                   ? QStringLiteral(" non può essere letto: il disco ha segnalato un errore di lettura.")
                   : QStringLiteral(" non può essere letto: ") + reasonOf(failure.error) + QLatin1Char('.'));
    case FileStep::Write:
        break;
    }
    return describeWriteProblem(failure.kind, failure.path, failure.error);
}

QString lastFileProblem()
{
    return latest();
}

void setFileProblem(const QString &problem)
{
    latest() = problem;
}

void clearFileProblem()
{
    latest().clear();
}

namespace {

// Opened for writing but marked read-only: the mark counts for every user,
// the superuser too, as the read-only attribute of the file.
bool markedReadOnly(const struct stat &st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

bool forWriting(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

} // namespace

// A folder where only a file's owner (or the folder's) may rename or remove it.
bool ownersOnly(const QString &path, const struct stat &file)
{
    return ownersOnly(path, file.st_uid);
}

bool ownersOnly(const QString &path, uid_t owner)
{
    struct stat folder { };
    const uid_t me = ::geteuid();
    return me != 0 && owner != me && ::stat(QFile::encodeName(io::folderOf(path)).constData(), &folder) == 0
        && (folder.st_mode & S_ISVTX) && folder.st_uid != me;
}

namespace {

// `size`: what the file measures, or, `atLeast`, what was read of a file
// that grew while it was read.
QString tooLarge(const QString &kind, const QString &path, qint64 size, qint64 limit, bool atLeast = false)
{
    return theFile(kind, path)
        + (atLeast ? QStringLiteral(" misura almeno %1 byte, ") : QStringLiteral(" misura %1 byte, ")).arg(size)
        + (size > 2 * limit ? QStringLiteral("molto più") : QStringLiteral("più"))
        + QStringLiteral(" dei %1 byte che Zelvano Pro vi scrive al massimo: non viene letto. Eliminarlo o "
                         "sostituirlo con una copia di sicurezza e riprovare.")
              .arg(limit);
}

} // namespace

int openRegularFile(const QString &path, int flags, const QString &kind, FileUse use, Creation *created)
{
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
            fd = io::open(name, plain | O_CREAT | O_EXCL, kSharedFileMode);
            if (fd >= 0) {
                // The umask must not keep the other users of the folder out;
                // a disk that refuses leaves the file as made, said by the caller.
                const int notShared = io::fchmodNew(fd, kSharedFileMode) ? 0 : errno;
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
            setFileProblem(describeFileProblem(kind, path, error, use));
        errno = error;
        return -1;
    }
    struct stat st { };
    int refused = 0;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        refused = EINVAL;
    else if (forWriting(flags) && markedReadOnly(st))
        refused = EACCES;
    if (refused) {
        ::close(fd);
        setFileProblem(describeFileProblem(kind, path, refused == EINVAL ? 0 : refused, use));
        errno = refused;
        return -1;
    }
    // A regular file: the reads and writes wait as they always do.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (emptied && st.st_size > 0 && !io::ftruncate(fd, 0)) {
        const int error = errno;
        ::close(fd);
        setFileProblem(describeFileProblem(kind, path, error, use));
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readRegularFile(const QString &path, const QString &kind, FileUse use, qint64 limit)
{
    const int fd = openRegularFile(path, O_RDONLY, kind, use);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        return std::nullopt;
    }
    struct stat st { };
    if (limit >= 0 && ::fstat(fd, &st) == 0 && qint64(st.st_size) > limit) {
        ::close(fd);
        setFileProblem(tooLarge(kind, path, qint64(st.st_size), limit));
        return std::nullopt;
    }
    QByteArray all;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            setFileProblem(describeFileProblem(kind, path, error, use));
            return std::nullopt;
        }
        if (n == 0)
            break;
        all.append(buffer, n);
        // Still growing while it is read: refused all the same.
        if (limit >= 0 && all.size() > limit) {
            ::close(fd);
            setFileProblem(tooLarge(kind, path, all.size(), limit, true));
            return std::nullopt;
        }
    }
    ::close(fd);
    return all;
}

bool mayReplace(const QString &path, const QString &kind, FileRights *old, bool *existed)
{
    *existed = false;
    // Opening it for writing asks the system whether this user may write it.
    const int fd = openRegularFile(path, O_RDWR, kind, FileUse::Change);
    if (fd < 0)
        return errno == ENOENT;
    *existed = true;
    *old = rightsOf(fd);
    ::close(fd);
    if (ownersOnly(path, old->owner)) {
        setFileProblem(describeReplaceProblem(kind, path, EPERM));
        return false;
    }
    return true;
}

QString describeReplaceProblem(const QString &kind, const QString &path, int error)
{
    struct stat st { };
    const bool there = ::lstat(QFile::encodeName(path).constData(), &st) == 0;
    if ((error == EPERM || error == EACCES) && there && ownersOnly(path, st)) {
        const QString owner = userCalled(st.st_uid);
        return theFile(kind, path) + QStringLiteral(" non può essere sostituito né eliminato: appartiene all'utente ")
            + owner
            + QStringLiteral(" e la cartella di Zelvano Pro consente a ogni utente di sostituire soltanto i propri "
                             "file. Chiedere all'utente ")
            + owner + QStringLiteral(", a cui appartiene, di eseguire questa modifica con Zelvano Pro.");
    }
    const QByteArray folder = QFile::encodeName(io::folderOf(path));
    if ((error == EPERM || error == EACCES) && ::access(folder.constData(), W_OK | X_OK) != 0)
        return theFile(kind, path)
            + QStringLiteral(" non può essere sostituito né eliminato: la cartella di Zelvano Pro non consente la "
                             "scrittura.");
    return describeFileProblem(kind, path, error, FileUse::Change);
}

QString describeWriteProblem(const QString &kind, const QString &path, int error)
{
    const QString it = theFile(kind, path);
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return it
            + QStringLiteral(" non può essere scritto: non c'è spazio sufficiente sul disco. Liberare spazio "
                             "e riprovare.");
    case EIO:
        return it + QStringLiteral(" non può essere scritto: il disco ha segnalato un errore di scrittura.");
    case EROFS:
        return it + QStringLiteral(" non può essere modificato: il disco è protetto dalla scrittura.");
    default:
        return it + QStringLiteral(" non può essere scritto: ") + reasonOf(error) + QLatin1Char('.');
    }
}

QString notSyncedWarning()
{
    return QStringLiteral("Attenzione: il sistema non ha confermato che la modifica sia già registrata sul disco. In "
                          "caso di interruzione di corrente potrebbe andare perduta.");
}

namespace {

// The entry `id` of the system's users or groups (`get`), in `buffer`;
// null when the system knows none.
template <typename Entry, typename Id>
Entry *lookUp(int (*get)(Id, Entry *, char *, size_t, Entry **), Id id, int sizeName, Entry *entry, QByteArray &buffer)
{
    const long size = ::sysconf(sizeName);
    buffer = QByteArray(int(size > 0 ? size : 4096), Qt::Uninitialized);
    Entry *found = nullptr;
    while (get(id, entry, buffer.data(), size_t(buffer.size()), &found) == ERANGE && buffer.size() < (1 << 20))
        buffer.resize(buffer.size() * 2);
    return found;
}

// The login name and main group of `uid`; false when the system knows none.
bool account(uid_t uid, QByteArray *name, gid_t *group)
{
    QByteArray buffer;
    passwd entry{};
    const passwd *found = lookUp(::getpwuid_r, uid, _SC_GETPW_R_SIZE_MAX, &entry, buffer);
    if (!found)
        return false;
    *name = QByteArray(found->pw_name);
    *group = found->pw_gid;
    return true;
}

} // namespace

bool memberOf(uid_t uid, gid_t gid)
{
    QByteArray name;
    gid_t main = 0;
    if (!account(uid, &name, &main))
        return false;
    if (main == gid)
        return true;
    std::vector<gid_t> groups(64);
    int count = int(groups.size());
    while (::getgrouplist(name.constData(), main, groups.data(), &count) < 0 && count > int(groups.size()))
        groups.resize(size_t(count));
    groups.resize(size_t(std::max(count, 0)));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

QString userCalled(uid_t uid)
{
    QByteArray name;
    gid_t group = 0;
    if (account(uid, &name, &group) && !name.isEmpty())
        return QString::fromLocal8Bit(name);
    return QStringLiteral("con identificativo %1").arg(uid);
}

QString askOwnerOrFolderOwner(const QString &path, uid_t owner, const QString &request, const QString &when)
{
    struct stat dir { };
    const bool folderKnown = ::stat(QFile::encodeName(io::folderOf(path)).constData(), &dir) == 0;
    const bool askFolderOwner = folderKnown && dir.st_uid != owner && dir.st_uid != ::geteuid();
    return when + (when.isEmpty() ? QStringLiteral("Chiedere") : QStringLiteral("chiedere"))
        + QStringLiteral(" all'utente ") + userCalled(owner) + request
        + (askFolderOwner ? QStringLiteral(", oppure all'utente ") + userCalled(dir.st_uid)
                   + QStringLiteral(", proprietario della cartella di Zelvano Pro, di eliminare il file,")
                          : QString())
        + QStringLiteral(" e riprovare.");
}

QString groupCalled(gid_t gid)
{
    QByteArray buffer;
    group entry{};
    const group *found = lookUp(::getgrgid_r, gid, _SC_GETGR_R_SIZE_MAX, &entry, buffer);
    if (found && found->gr_name[0])
        return QString::fromLocal8Bit(found->gr_name);
    return QStringLiteral("con identificativo %1").arg(gid);
}

namespace {

// The reason of a call that would give or read a file's rights, after a
// colon: a refusal there is the disk's (a mount that keeps no owners or
// lists), not the file's permissions.
QString rightsReason(int error)
{
    switch (error) {
    case EIO:
        return QStringLiteral("il disco ha segnalato un errore di scrittura");
    case EPERM:
    case EINVAL:
    case ENOTSUP:
    case ENOSYS:
        return QStringLiteral("il disco non lo consente");
    default:
        return reasonOf(error);
    }
}

// The same for a read.
QString readReason(int error)
{
    return error == EIO ? QStringLiteral("il disco ha segnalato un errore di lettura") : rightsReason(error);
}

} // namespace

QString describeRightsProblem(const QString &kind, const QString &path, const RightsProblem &problem)
{
    const QString it = theFile(kind, path);
    const QString replaced = it + QStringLiteral(" non può essere sostituito: ");
    const QString openToAll =
        QStringLiteral("di renderlo leggibile e scrivibile da tutti gli utenti della cartella e riprovare.");
    const QString askOwner = problem.owner == ::geteuid()
        ? QStringLiteral("Renderlo leggibile e scrivibile da tutti gli utenti della cartella e riprovare.")
        : QStringLiteral("Chiedere all'utente ") + userCalled(problem.owner) + QStringLiteral(", a cui appartiene, ")
            + openToAll;
    switch (problem.reason) {
    case RightsProblem::None:
        break;
    case RightsProblem::NotShared:
        return describeNotShared(kind, path, problem.error);
    case RightsProblem::NotGiven:
        return replaced + QStringLiteral("non è stato possibile dare al nuovo file i permessi di quello attuale: ")
            + rightsReason(problem.error) + QLatin1Char('.');
    case RightsProblem::OldUnreadable:
        return replaced + QStringLiteral("i suoi permessi non possono essere letti (") + readReason(problem.error)
            + QStringLiteral("), e il nuovo file non potrebbe mantenerli.");
    case RightsProblem::NewUnreadable:
        return replaced + QStringLiteral("i permessi del nuovo file non possono essere letti (")
            + readReason(problem.error) + QStringLiteral("), e non si può sapere se sono quelli del file attuale.");
    case RightsProblem::OwnerNotKept:
        return replaced + QStringLiteral("appartiene all'utente ") + userCalled(problem.owner)
            + QStringLiteral(" e il nuovo file non può essere dato a quell'utente: ") + rightsReason(problem.error)
            + QStringLiteral(", e il file passerebbe a questo utente.");
    case RightsProblem::OwnerLoses: {
        const QString name = userCalled(problem.owner);
        const bool reads = !(problem.lost & S_IROTH), writes = !(problem.lost & S_IWOTH);
        return replaced + QStringLiteral("il nuovo file apparterrebbe a questo utente e l'utente ") + name
            + QStringLiteral(", a cui appartiene ora, non potrebbe più ")
            + (!reads && !writes ? QStringLiteral("leggerlo né modificarlo")
                   : !writes     ? QStringLiteral("modificarlo")
                                 : QStringLiteral("leggerlo"))
            + QStringLiteral(". Chiedere all'utente ") + name + QLatin1Char(' ') + openToAll;
    }
    case RightsProblem::GroupNotKept:
        return replaced + QStringLiteral("appartiene al gruppo ") + groupCalled(problem.group)
            + (problem.member ? QStringLiteral(" e il nuovo file non può essere dato a quel gruppo: ")
                       + rightsReason(problem.error) + QLatin1Char(',')
                              : QStringLiteral(", di cui questo utente non fa parte, e il nuovo file non potrebbe "
                                               "appartenervi:"))
            + QStringLiteral(" gli utenti di quel gruppo perderebbero i loro permessi. ")
            // A disk that refuses the group refuses it to everyone alike:
            // opening the file to every user would be asking too much.
            + (problem.member ? QStringLiteral("Chiedere all'amministratore del sistema di consentire su questo disco "
                                               "il cambio di gruppo dei file e riprovare.")
                              : askOwner);
    }
    return QString();
}

QString describeNotShared(const QString &kind, const QString &path, int error)
{
    return theFile(kind, path)
        + QStringLiteral(" è stato creato, ma non è stato possibile renderlo leggibile e scrivibile da tutti gli "
                         "utenti della cartella: ")
        + rightsReason(error)
        + QStringLiteral(". Questo utente può usarlo; gli altri utenti della cartella non potranno modificarlo.");
}

QString describeSetAside(const QString &kind, const QString &path, const QString &targetKind, const QString &target,
                         const Distrust &why, const QString &aside)
{
    const QString other = QStringLiteral("il ") + targetKind + QLatin1Char(' ') + QDir::toNativeSeparators(target);
    QString because;
    switch (why.reason) {
    case Distrust::None:
        return QString();
    case Distrust::Unread:
    case Distrust::OtherUnread:
        because = (why.reason == Distrust::Unread ? QStringLiteral("i suoi permessi")
                                                  : QStringLiteral("i permessi del") + other.mid(2))
            + QStringLiteral(" non possono essere letti (") + readReason(why.error)
            + QStringLiteral("), e non si può sapere chi poteva modificarlo");
        break;
    case Distrust::WriterBeyond: {
        // Who could write it, and exactly what of the other file denies them.
        QString denied;
        switch (why.denied.kind) {
        case Writer::User:
            denied = QStringLiteral("l'utente ") + userCalled(uid_t(why.denied.id))
                + QStringLiteral(" non può modificare ") + other;
            break;
        case Writer::Group:
            denied = other + QStringLiteral(" non concede la modifica al gruppo ") + groupCalled(gid_t(why.denied.id));
            break;
        case Writer::Everyone:
            denied = other + QStringLiteral(" non concede la modifica a ogni utente");
            break;
        }
        switch (why.writer.kind) {
        case Writer::User:
            // The user is who the other file denies.
            because = QStringLiteral("l'utente ") + userCalled(uid_t(why.writer.id))
                + QStringLiteral(" può modificarlo ma non può modificare ") + other;
            break;
        case Writer::Group:
            because = QStringLiteral("gli utenti del gruppo ") + groupCalled(gid_t(why.writer.id))
                + QStringLiteral(" possono modificarlo, ma ") + denied;
            break;
        case Writer::Everyone:
            because = QStringLiteral("tutti gli utenti possono modificarlo, ma ") + denied;
            break;
        }
        break;
    }
    }
    return theFile(kind, path) + QStringLiteral(" non è stato applicato: ") + because + QStringLiteral(". Il ")
        + targetKind + QStringLiteral(" è rimasto com'era e il ") + kind + QStringLiteral(" è stato conservato come ")
        + QDir::toNativeSeparators(aside) + QLatin1Char('.');
}

QString asideName(const QString &path, const QString &word)
{
    for (int n = 1;; ++n) {
        const QString name =
            path + QLatin1Char('.') + word + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString());
        struct stat st { };
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
            return name;
    }
}

} // namespace zp
