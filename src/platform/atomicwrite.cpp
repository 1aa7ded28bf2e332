#include "platform/atomicwrite.h"

#include "platform/fileio.h"
#include "platform/fileproblem.h"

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

bool takeOverMode(int fd, const struct stat *old)
{
    if (!old)
        return io::fchmod(fd, kSharedFileMode);
    // The owner first: changing it may clear the set-id bits the mode restores.
    // Refused (or a disk that keeps no owners): what the file got is judged
    // by the caller.
    auto notAllowed = [] { return errno == EPERM || errno == EINVAL || errno == ENOTSUP || errno == ENOSYS; };
    if (!io::fchown(fd, old->st_uid, old->st_gid)
        && (!notAllowed() || (!io::fchown(fd, uid_t(-1), old->st_gid) && !notAllowed())))
        return false;
    return io::fchmod(fd, old->st_mode & 07777);
}

namespace {

// A call that was to give the new file the old one's rights failed.
QString rightsNotGiven(const QString &kind, const QString &path, bool replacing, int error)
{
    QString why;
    switch (error) {
    case EIO:
        why = QStringLiteral(": il disco ha segnalato un errore di scrittura.");
        break;
    case ENOSPC:
    case EDQUOT:
        why = QStringLiteral(": non c'è spazio sufficiente sul disco.");
        break;
    default:
        why = QStringLiteral(" (errore %1).").arg(error);
    }
    return theFile(kind, path)
        + (replacing ? QStringLiteral(" non può essere sostituito: non è stato possibile dare al nuovo file i "
                                      "permessi di quello attuale")
                     : QStringLiteral(" non può essere creato: non è stato possibile renderlo leggibile e "
                                      "scrivibile da tutti gli utenti della cartella"))
        + why;
}

} // namespace

QString keepRights(int fd, const KeptRights *old, const QString &kind, const QString &path)
{
    if (!takeOverMode(fd, old ? &old->st : nullptr))
        return rightsNotGiven(kind, path, old, errno);
    if (!old)
        return QString();
    // A list the folder gives every new file goes too, when the old file had none.
    if ((!old->accessList.isEmpty() || !io::accessList(fd).value_or(QByteArray()).isEmpty())
        && !io::setAccessList(fd, old->accessList))
        return rightsNotGiven(kind, path, true, errno);
    struct stat now { };
    if (::fstat(fd, &now) != 0)
        return rightsNotGiven(kind, path, true, errno);
    const uid_t owner = old->st.st_uid;
    const QString openToAll =
        QStringLiteral("di renderlo leggibile e scrivibile da tutti gli utenti della cartella e riprovare.");
    // Another group matters only where the old one had other rights than
    // everyone else.
    if (now.st_gid != old->st.st_gid && ownGroupGrant(old->st, old->accessList) != (old->st.st_mode & 7))
        return theFile(kind, path) + QStringLiteral(" non può essere sostituito: appartiene al gruppo ")
            + groupCalled(old->st.st_gid)
            + QStringLiteral(", di cui questo utente non fa parte, e il nuovo file non potrebbe appartenervi: gli "
                             "utenti di quel gruppo perderebbero i loro permessi. ")
            + (owner == ::geteuid()
                   ? QStringLiteral("Renderlo leggibile e scrivibile da tutti gli utenti della cartella e riprovare.")
                   : QStringLiteral("Chiedere all'utente ") + userCalled(owner) + QStringLiteral(", a cui appartiene, ")
                       + openToAll);
    // Another owner, only where the old one keeps what it could do.
    if (now.st_uid != owner) {
        const unsigned had = (old->st.st_mode >> 6) & (S_IROTH | S_IWOTH);
        const bool reads = !(had & S_IROTH) || userMay(owner, now, old->accessList, S_IROTH);
        const bool writes = !(had & S_IWOTH) || userMay(owner, now, old->accessList, S_IWOTH);
        if (!reads || !writes) {
            const QString name = userCalled(owner);
            return theFile(kind, path)
                + QStringLiteral(" non può essere sostituito: il nuovo file apparterrebbe a questo utente e "
                                 "l'utente ")
                + name + QStringLiteral(", a cui appartiene ora, non potrebbe più ")
                + (!reads && !writes ? QStringLiteral("leggerlo né modificarlo")
                       : !writes     ? QStringLiteral("modificarlo")
                                     : QStringLiteral("leggerlo"))
                + QStringLiteral(". Chiedere all'utente ") + name + QLatin1Char(' ') + openToAll;
        }
    }
    return QString();
}

WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind)
{
    KeptRights old;
    bool existed = false;
    if (!mayReplace(path, kind, &old.st, &existed, &old.accessList))
        return WriteOutcome::Failed;
    return replaceFileWith(
        path, kind, existed ? &old : nullptr,
        [&bytes](int fd) { return io::writeAll(fd, bytes.constData(), bytes.size()); },
        existed ? QStringLiteral("Il file precedente è rimasto com'era.") : QString());
}

WriteOutcome replaceFileWith(const QString &path, const QString &kind, const KeptRights *old,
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
    if (const QString lost = keepRights(fd, old, kind, path); !lost.isEmpty()) {
        io::close(fd);
        io::unlink(temp);
        return failed(lost);
    }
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
    return io::syncFolder(io::folderOf(path)) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
}

} // namespace zp
