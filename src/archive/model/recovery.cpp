#include "archive/model/recovery.h"

#include "archive/model/archiveio.h"
#include "archive/model/archivepaths.h"
#include "platform/asidename.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/folderfile.h"

#include <QFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <utility>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

// What a file made on a disk that can only rename over a name left at one
// of the names "<stem>", "<stem>-2", ... when the program died making it
// (this user's, that `left` takes by its state): never told, it goes
// before a name is chosen there again, under the archive's lock.
void clearCutShort(const QString &stem, const std::function<bool(const struct stat &)> &left)
{
    for (int n = 1;; ++n) {
        const QByteArray name = QFile::encodeName(n > 1 ? stem + QLatin1Char('-') + QString::number(n) : stem);
        struct stat st { };
        if (!io::lstat(name, &st))
            return;
        if (S_ISREG(st.st_mode) && st.st_nlink == 1 && ownedHere(st.st_uid, archivePath()) && left(st))
            io::unlink(name);
    }
}

// The name a journal is set aside under, free now: an empty file of this
// user's with no rights at all there is what a rename over it left when
// the program died before it (renameOverOwnFile()). On a disk that keeps
// no modes an empty one is: no journal set aside there is ever empty (one
// cut short goes, and every file there shows the same rights, so none is
// distrusted for them, nor another user's).
QString journalAsideName()
{
    const QString path = journalPath();
    clearCutShort(path + QStringLiteral(".non-applicato"), [](const struct stat &st) {
        return st.st_size == 0 && ((st.st_mode & 07777) == 0 || !modesKept(archivePath()));
    });
    return asideName(path, QStringLiteral("non-applicato"));
}

// What is at the journal's name, when it is another user's journal: a
// link or a pipe there is no journal, and is told as what it is.
std::optional<FileSeen> othersJournal()
{
    const FileSeen seen = seeFile(journalPath());
    if (!seen.there || seen.link || !seen.regular || mayBeOwnedHere(seen.nameOwner, archivePath()))
        return std::nullopt;
    return seen;
}

// Who may write the journal must be someone who may write the archive:
// anyone who can read the archive can forge a journal that fits it. A
// group that may write the journal is judged by its members.
Distrust journalDistrusted(const FileRights &journal, const FileRights &archive)
{
    return distrust(journal, archive, S_IWOTH, true);
}

// Whether the user `owner` may not write the archive, as the archive's own
// rights tell, judged as a journal showing no more than its owner (one
// this user cannot read): a journal of theirs was then never made by a
// save of it. False where those rights cannot be read.
bool archiveDenies(uid_t owner)
{
    FileFailure unopened;
    const int fd = openRegularFile(archivePath(), O_RDONLY, kArchiveKind, FileUse::Read, &unopened);
    if (fd < 0)
        return false;
    const FileRights archive = rightsOf(fd);
    io::close(fd);
    FileRights ownersAlone;
    ownersAlone.owner = owner;
    return archive.known() && journalDistrusted(ownersAlone, archive);
}

// Another user's journal (`seen`) that this user could not read, set aside
// or remove (`what` it could not be; `unread`: not even read): it stays until that user opens the
// archive (or the folder's owner removes it); one whose owner may not
// write the archive, until one of them removes it.
FileProblem othersJournalProblem(const FileSeen &seen, const QString &what, bool unread = false)
{
    return {SaidProblem{describe(OthersJournal{.kind = kJournalKind,
                                               .path = journalPath(),
                                               .owner = seen.nameOwner,
                                               .what = what,
                                               .seen = seen,
                                               .unread = unread,
                                               .notASave = archiveDenies(seen.nameOwner)})}};
}

// Whether this user may rename the journal (`seen`): then it goes aside
// only once that is told; else the rename is tried at once, and what stops
// it said.
bool journalMayGoAside(const FileSeen &seen)
{
    return seen.there && seen.folderWritable && !seen.ownersOnly && !seen.immutable;
}

// Another user's journal, unread, whose owner may not write the archive:
// never a save of it, it goes beside it without being opened, once its
// notice is told (the journal left to go aside then), or at once where this
// user may not rename it. None where it is not such a journal or could not
// be renamed.
std::optional<std::pair<SetAside, std::optional<JournalLeft>>> setForeignJournalAside(const FileSeen &seen)
{
    if (!archiveDenies(seen.nameOwner))
        return std::nullopt;
    const QString path = journalPath();
    struct stat st { };
    if (!io::lstat(QFile::encodeName(path), &st))
        return std::nullopt;
    const QString aside = journalAsideName();
    const bool deferred = journalMayGoAside(seen);
    if (!deferred) {
        if (!io::rename(QFile::encodeName(path), QFile::encodeName(aside)))
            return std::nullopt;
        io::syncFolder(archiveFolder());
    }
    return std::pair{SetAside{.found = SetAside::NotASave,
                              .kind = kJournalKind,
                              .path = path,
                              .targetKind = kArchiveKind,
                              .target = archivePath(),
                              .aside = aside,
                              .writerName = seen.nameOwnerName,
                              .renamed = !deferred},
                     deferred ? std::optional(JournalLeft{
                         .device = quint64(st.st_dev), .inode = quint64(st.st_ino), .read = false, .asideAs = aside})
                              : std::nullopt};
}

// A rename or removal of the journal that failed with `error`.
FileProblem journalStuck(int error, const QString &what)
{
    const bool refused = error == EACCES || error == EPERM;
    if (const auto owner = othersJournal(); owner && refused)
        return othersJournalProblem(*owner, what);
    return {failedAt(kJournalKind, journalPath(), refused ? FileStep::Replace : FileStep::Write, error)};
}

// A step of the recovery whose call failed with `error` after the journal
// was handled (the folder's sync): said as a write of the journal.
FileProblem journalUnwritten(int error)
{
    return {FileFailure{kJournalKind, journalPath(), FileStep::Write, error ? error : EIO}};
}

// A read of the journal that failed with `error`.
FileProblem journalUnread(int error)
{
    return {FileFailure{kJournalKind, journalPath(), FileStep::Read, error ? error : EIO}};
}

// On a disk that can only rename over a name: `to` made new by this user
// (never over anything there), then `from` renamed over that file alone.
// False, with errno, where either fails; the file made goes again.
bool renameOverOwnFile(const QByteArray &from, const QByteArray &to)
{
    // No rights at all: known for what it is should the program die before
    // the rename (journalAsideName()).
    const int fd = io::open(to, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0);
    if (fd < 0)
        return false;
    io::close(fd);
    if (io::rename(from, to))
        return true;
    const int error = errno;
    io::unlink(to);
    errno = error;
    return false;
}

// The journal told as set aside under `aside`, that could not be renamed so
// (`error`): said as that, never under a name it was not kept under.
FileProblem notSetAside(int error, const QString &aside)
{
    const bool refused = error == EACCES || error == EPERM;
    if (const auto owner = othersJournal(); owner && refused)
        return othersJournalProblem(*owner, QStringLiteral("messo da parte"));
    return {SaidProblem{describeNotSetAside(journalPath(), aside, error)}};
}

// The journal `left`, told, kept under the name its notice gave
// (`asideAs`), never over anything there; where that name was taken
// meanwhile it stays, and the next opening tells it under another.
std::optional<FileProblem> setLeftAside(const JournalLeft &left)
{
    const QByteArray journal = QFile::encodeName(journalPath());
    const QByteArray aside = QFile::encodeName(left.asideAs);
    if (!io::renameNoReplace(journal, aside) && !(errno == ENOTSUP && renameOverOwnFile(journal, aside)))
        return errno == EEXIST ? std::nullopt : std::optional<FileProblem>(notSetAside(errno, left.asideAs));
    if (!io::syncFolder(archiveFolder()))
        return journalUnwritten(errno);
    return std::nullopt;
}

// Who a record is, as a notice names the person: surname and given name.
QString personOf(const QByteArray &record)
{
    const ArchiveRecord r = ArchiveRecord::fromBytes(record);
    const QString name =
        (r.field(ArchiveField::Surname) + QLatin1Char(' ') + r.field(ArchiveField::GivenName)).trimmed();
    return name.isEmpty() ? QStringLiteral("(senza cognome né nome)") : name;
}

// A journal that cannot be shown to belong to this archive, or that someone
// may write who may not write the archive (`why`: anyone who can read the
// archive can forge one), is never applied, nor lost: it is renamed beside
// it, for what was `found`. `bytes`: what was read of it. The notice of
// it, once renamed; why it could not be set aside (or its rename synced),
// else nothing.
Recovery setJournalAside(JournalLeft left, SetAside::Found found, const Distrust &why, const FileRights &rights)
{
    const QByteArray &bytes = left.bytes;
    const QString path = journalPath();
    const QString aside = journalAsideName();
    SetAside notice{.found = found,
                    .kind = kJournalKind,
                    .path = path,
                    .targetKind = kArchiveKind,
                    .target = archivePath(),
                    .aside = aside,
                    .why = why,
                    .record = recordNamed(bytes),
                    .writerName = calledBy(why.writer),
                    .deniedName = calledBy(why.denied)};
    // Another user's: whose it is, not only what it holds.
    if (rights.known() && !mayBeOwnedHere(rights.owner, archivePath()))
        notice.ownerName = calledBy(Writer{Writer::User, rights.owner});
    if (const std::optional<Journal> r = parseJournal(bytes)) {
        notice.person = personOf(r->old);
        if (r->current && personOf(r->replacement) != notice.person)
            notice.savedAs = personOf(r->replacement);
    }
    // Told before it goes aside (letJournalGo()).
    if (journalMayGoAside(seeFile(path))) {
        left.asideAs = aside;
        notice.renamed = false;
        return {.setAside = notice, .left = left};
    }
    if (!io::rename(QFile::encodeName(path), QFile::encodeName(aside)))
        return {.stop = journalStuck(errno, QStringLiteral("applicato né messo da parte"))};
    Recovery done{.setAside = notice};
    if (!io::syncFolder(archiveFolder()))
        done.stop = journalUnwritten(errno);
    return done;
}

// A read that failed during the recovery (`rights`: of the rights that
// decide whether the journal may be applied): the journal stays for an
// opening that can read it, and until then the archive is not changed,
// said when the archive is opened. `torn`: what may be partly written.
KeptJournal keptUnread(const FileFailure &failure, TornRecord torn, bool rights = false)
{
    return {
        .why = {failure, describeJournalKeptUnread(journalPath(), rights, torn)}, .toldAtOpening = true, .torn = torn};
}

// What stops the journal from being used, said only when a change is tried.
KeptJournal inTheWayOf(const FileProblem &why)
{
    return {.why = why};
}

// The longest a save takes from its journal on the disk to its record's
// write: an archive changed later than that was changed since.
constexpr qint64 kSaveSeconds = 120;

// Whether the archive (`archive`, its state) is the very file the journal
// was written for and nothing changed it since that save was interrupted:
// the same device and inode, last changed by the save's own write, which
// comes right after the journal's content (`journalWritten`) is on the
// disk. The journal's content time, not its change time: a change of its
// rights or owner is no save. A folder copied or moved, a disk mounted
// again, a file copied back over the archive later: not known, however
// alike its record.
bool sameFileSinceTheSave(const struct stat &archive, const Journal &r, const timespec &journalWritten)
{
    if (!r.current || quint64(archive.st_dev) != r.device || quint64(archive.st_ino) != r.inode)
        return false;
    const auto nanoseconds = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    const qint64 since = nanoseconds(archive.st_ctim) - nanoseconds(journalWritten);
    return since >= 0 && since <= kSaveSeconds * 1000000000;
}

// An opening that failed (`failure`) on what is no file (a folder, a pipe,
// a socket, a link in its place) or that is refused: said as it is; any
// other failure is a disk that could not read it.
bool inTheWay(const FileFailure &failure)
{
    const int e = failure.error;
    const FileSeen &seen = failure.seen;
    return failure.step == FileStep::Open
        && (e == 0 || e == ELOOP || e == EACCES || e == EPERM || e == EISDIR || seen.link
            || (seen.reached && !seen.regular));
}

bool refused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == EMLINK;
}

// What `now`, the bytes of the record a journal (`r`) names, holds
// measured against that journal: never Missing nor Unread.
Holds holdsOf(const QByteArray &now, const Journal &r)
{
    if (now == r.old)
        return Holds::Old;
    if (!r.current)
        return Holds::Other;
    if (now == r.replacement)
        return Holds::New;
    for (qint64 i = 0; i < L; ++i)
        if (now[i] != r.old[i] && now[i] != r.replacement[i])
            return Holds::Other;
    return Holds::Torn;
}

// The file of this user's in which a recovery kept what record `k` held,
// named as putBack() names them ("Archivio.zlv.record-K.sostituito", then
// "-2", ...), whose bytes `fits` takes; the first found, empty for none.
// Never through a link, never one shown as another user's on a disk known
// to keep owners, nor one with other names where others may make files. One that could not be read leaves the answer unknown:
// empty, with why in `unread`.
QString keptFileOf(int k, const std::function<bool(const QByteArray &)> &fits, std::optional<FileFailure> *unread)
{
    const QString first = archivePath() + QStringLiteral(".record-%1.sostituito").arg(k);
    for (int n = 1;; ++n) {
        const QString name = n > 1 ? first + QLatin1Char('-') + QString::number(n) : first;
        struct stat st { };
        if (!io::lstat(QFile::encodeName(name), &st)) {
            if (errno != ENOENT)
                *unread = FileFailure{kReplacedKind, name, FileStep::Read, errno ? errno : EIO};
            return QString();
        }
        if (!S_ISREG(st.st_mode) || st.st_size != L || !mayBeOwnedHere(st.st_uid, archivePath())
            || (st.st_nlink != 1 && othersMakeFilesBeside(name)))
            continue;
        FileFailure unopened;
        const int fd = openRegularFile(name, O_RDONLY, kReplacedKind, FileUse::Read, &unopened);
        // Gone meanwhile, or no file of ours after all: not this one.
        if (fd < 0 && (errno == ENOENT || errno == ELOOP || errno == EINVAL))
            continue;
        if (fd < 0) {
            *unread = unopened.kind.isEmpty() ? FileFailure{kReplacedKind, name, FileStep::Open, errno} : unopened;
            return QString();
        }
        QByteArray bytes(L, Qt::Uninitialized);
        const qint64 got = io::preadAll(fd, bytes.data(), L, 0);
        const int error = errno;
        ::close(fd);
        if (got < 0) {
            *unread = FileFailure{kReplacedKind, name, FileStep::Read, error ? error : EIO};
            return QString();
        }
        if (got == L && fits(bytes))
            return name;
    }
}

// Puts the old record back over a torn one and removes the journal. Where
// the archive may not be the file the journal was written for (`known`
// false), what the record holds (`now`) may be a save made since: it is
// first kept in a file of its own beside the archive, with the archive's
// rights, which the user is told of, whatever fails after it. Where it
// cannot be kept, the journal stays and the record is left as it is.
Recovery putBack(ArchiveFound &archive, const Journal &r, const QByteArray &now, bool known, const JournalLeft &left)
{
    std::optional<RecordReplaced> replaced;
    if (!known) {
        // Kept once: what an earlier recovery of this journal, cut short,
        // kept already is told again rather than kept twice.
        std::optional<FileFailure> unread;
        QString keptAs = keptFileOf(
            r.k, [&now](const QByteArray &bytes) { return bytes == now; }, &unread);
        // Not known to be kept already: the journal stays, and so does the
        // record as it is, until that can be read.
        if (unread)
            return {.stop = keptUnread(*unread, TornRecord::named(r.k)).why,
                    .toldAtOpening = true,
                    .torn = TornRecord::named(r.k)};
        if (keptAs.isEmpty()) {
            // A record is kept whole: a shorter file is a making cut short.
            const QString word = QStringLiteral("record-%1.sostituito").arg(r.k);
            clearCutShort(archivePath() + QLatin1Char('.') + word,
                          [](const struct stat &st) { return st.st_size < L; });
            keptAs = asideName(archivePath(), word);
            if (const auto unwritten = writeAsideFile(keptAs, kReplacedKind, now, archive.rights))
                return {.stop = FileProblem{*unwritten, describeJournalKeptUntilRecordKept(r.k, journalPath())},
                        .toldAtOpening = true,
                        .torn = TornRecord::named(r.k)};
        }
        replaced = RecordReplaced{.journal = journalPath(), .record = r.k, .kept = keptAs};
    }
    std::optional<FileProblem> why;
    const bool written = io::pwriteAll(archive.fd, r.old.constData(), L, (r.k - 1) * L) && io::fsync(archive.fd);
    if (!written)
        why = FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO)};
    // The archive's own close may be the last word of its write: the
    // journal stays for the next opening, though the record, written and
    // synced, is back.
    if (!io::close(std::exchange(archive.fd, -1)) && !why)
        why = FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO)};
    if (why) {
        // Kept but not put back: told now, and again by the next opening,
        // which finds the journal and puts the record back.
        if (replaced)
            replaced->putBack = written;
        return {.stop = why, .replaced = replaced};
    }
    // Told before the journal goes (letJournalGo()).
    if (replaced)
        return {.replaced = replaced, .left = left};
    return {.stop = dropJournal()};
}

// Removes the journal of a record found whole. Where that is the old record
// and a file of this user's keeps what a recovery of this journal put it
// back over (one cut short before the journal went: the user may never
// have been told of it), that file is told again.
Recovery dropWholeRecord(const std::optional<Journal> &parsed, Holds holds, const JournalLeft &left)
{
    if (parsed && parsed->current && holds == Holds::Old) {
        const Journal &r = *parsed;
        std::optional<FileFailure> unread;
        const QString kept = keptFileOf(
            r.k, [&r](const QByteArray &bytes) { return holdsOf(bytes, r) == Holds::Torn; }, &unread);
        if (unread)
            return {.stop = keptUnread(*unread, TornRecord{}).why, .toldAtOpening = true};
        if (!kept.isEmpty())
            return {.replaced = RecordReplaced{.journal = journalPath(), .record = r.k, .kept = kept}, .left = left};
    }
    return {.stop = dropJournal()};
}

} // namespace

std::optional<FileProblem> dropJournal()
{
    if (!io::unlink(QFile::encodeName(journalPath())) && errno != ENOENT)
        return journalStuck(errno, QStringLiteral("rimosso"));
    if (!io::syncFolder(archiveFolder()))
        return journalUnwritten(errno);
    return std::nullopt;
}

std::optional<FileProblem> letJournalGo(const JournalLeft &left)
{
    const QByteArray path = QFile::encodeName(journalPath());
    if (!left.read) {
        // Another user's, unread: known by its file.
        struct stat st { };
        if (!io::lstat(path, &st))
            return errno == ENOENT ? std::nullopt : std::optional<FileProblem>(journalUnread(errno));
        if (quint64(st.st_dev) != left.device || quint64(st.st_ino) != left.inode)
            return std::nullopt;
        return setLeftAside(left);
    }
    FileFailure unopened;
    const int fd = openRegularFile(journalPath(), O_RDONLY, kJournalKind, FileUse::Read, &unopened);
    // Gone already: another instance told it.
    if (fd < 0 && unopened.error == ENOENT)
        return std::nullopt;
    if (fd < 0)
        return FileProblem{unopened};
    const auto closeJournal = qScopeGuard([fd] { ::close(fd); });
    struct stat st { };
    if (!io::fstat(fd, &st))
        return journalUnread(errno);
    // Another journal written since at its name is another save's (one the
    // recovery could not measure is known by its bytes alone).
    const bool measured = left.device || left.inode;
    if (measured && (quint64(st.st_dev) != left.device || quint64(st.st_ino) != left.inode))
        return std::nullopt;
    QByteArray bytes(kJournalLength + 1, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, bytes.data(), bytes.size(), 0);
    if (got < 0)
        return journalUnread(errno);
    if (bytes.left(got) != left.bytes)
        return std::nullopt;
    if (!left.asideAs.isEmpty())
        return setLeftAside(left);
    if (!io::unlink(path) && errno != ENOENT)
        return journalStuck(errno, QStringLiteral("rimosso"));
    return std::nullopt;
}

JournalFound readJournal()
{
    JournalFound found;
    std::optional<FileProblem> why;
    const QString path = journalPath();
    const int jfd = openNoting(path, O_RDONLY, kJournalKind, FileUse::Read, &why);
    if (jfd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return found;
        found.there = true;
        if (error == EACCES || error == EPERM)
            if (const auto owner = othersJournal()) {
                // Never a save of the archive: as if there had been none,
                // but for its notice, after which it goes aside.
                if (auto setAside = setForeignJournalAside(*owner))
                    return {.setAside = setAside->first, .foreignLeft = setAside->second};
                found.unusable = inTheWayOf(othersJournalProblem(*owner, QStringLiteral("letto"), true));
                return found;
            }
        const FileFailure failure = why && std::holds_alternative<FileFailure>(why->why)
            ? std::get<FileFailure>(why->why)
            : failedAt(kJournalKind, path, FileStep::Open, error, FileUse::Read);
        found.unusable =
            inTheWay(failure) ? inTheWayOf(FileProblem{failure}) : keptUnread(failure, TornRecord::named(0));
        return found;
    }
    found.there = true;
    found.rights = rightsOf(jfd);
    FileFailure unmeasured;
    if (const auto measured = measureFile(jfd, kJournalKind, path, &unmeasured)) {
        found.written = measured->st_mtim; // else never taken for the same file
        found.device = measured->st_dev;
        found.inode = measured->st_ino;
        // Another name leads to it too where others may make files in the
        // folder: maybe someone's file linked here, no journal a save left.
        // Not applied, nor renamed: said as it is. Where only this user may,
        // it is this user's own doing, and the journal is used as any.
        if (measured->st_nlink > 1 && othersMakeFilesBeside(path)) {
            ::close(jfd);
            found.unusable =
                inTheWayOf(FileProblem{failedAt(kJournalKind, path, FileStep::Open, EMLINK, FileUse::Read)});
            return found;
        }
    }
    // A read that fails is no journal cut short: it stays, and so does the
    // archive as it is, until it can be read.
    found.bytes = QByteArray(kJournalLength + 1, Qt::Uninitialized);
    const qint64 got = io::preadAll(jfd, found.bytes.data(), found.bytes.size(), 0);
    const int readError = errno;
    ::close(jfd);
    if (got < 0) {
        found.unusable = keptUnread({kJournalKind, path, FileStep::Read, readError}, TornRecord::named(0));
        return found;
    }
    found.bytes.truncate(got);
    return found;
}

ArchiveFound openArchiveForRecovery(int named)
{
    ArchiveFound found;
    const QString path = archivePath();
    std::optional<FileProblem> why;
    // Another name of this user's own keeps what it held: the record goes
    // back into a file of the archive's own.
    const std::optional<FileProblem> unseparated = separateArchive();
    found.fd = unseparated ? -1 : openNoting(path, O_RDWR, kArchiveKind, FileUse::Change, &why);
    int error = unseparated ? EMLINK : errno;
    if (found.fd < 0 && error == ENOENT) {
        found.missing = true;
        return found;
    }
    if (found.fd < 0 && refused(error)) {
        // Kept for an opening that may write it; meanwhile it is read.
        found.refusal = unseparated ? *unseparated : why ? *why : FileProblem{archiveFailure(FileStep::Open, error)};
        found.fd = openNoting(path, O_RDONLY, kArchiveKind, FileUse::Read, &why);
        error = errno;
    }
    if (found.fd < 0) {
        const FileFailure failure =
            why ? std::get<FileFailure>(why->why) : failedAt(kArchiveKind, path, FileStep::Open, error);
        // Not to be read by this user, or no file in its place: the opening
        // fails with that. Any other failure is the disk's: the journal
        // waits for it.
        found.unopened = refused(error) || inTheWay(failure) ? inTheWayOf(FileProblem{failure})
                                                             : keptUnread(failure, TornRecord::named(named));
        return found;
    }
    found.rights = rightsOf(found.fd);
    FileFailure unmeasured;
    if (const auto measured = measureArchive(found.fd, &unmeasured)) {
        found.st = *measured;
    } else {
        found.unopened = keptUnread(unmeasured, TornRecord::named(named));
        ::close(std::exchange(found.fd, -1));
    }
    return found;
}

Judged judgeRecord(int fd, const Journal &r)
{
    QByteArray now(L, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, now.data(), L, (r.k - 1) * L);
    if (got < 0)
        return {.holds = Holds::Unread, .error = errno ? errno : EIO};
    if (got != L)
        return {.holds = Holds::Missing};
    return {.holds = holdsOf(now, r), .now = now};
}

Verdict verdictOn(const JournalFound &journal, const ArchiveFound &archive, const std::optional<Journal> &parsed,
                  const Judged &judged)
{
    if (!journal.there)
        return {.act = Verdict::NoJournal};
    if (journal.unusable)
        return {.act = Verdict::Keep, .kept = journal.unusable};
    // A journal no archive can take: one cut short by a save killed while
    // writing it (the archive was never touched) goes; any other, with no
    // archive to put it into (moved or removed since: the record it names
    // may be partly written wherever it is now) or damaged, is set aside.
    const auto unused = [&] {
        if (!parsed && cutShort(journal.bytes))
            return Verdict{.act = Verdict::Drop};
        return Verdict{.act = Verdict::SetAside, .found = parsed ? SetAside::Unmatched : SetAside::Damaged};
    };
    if (archive.missing)
        return unused();
    if (archive.unopened)
        return {.act = Verdict::Keep, .kept = archive.unopened};
    const Holds holds = judged.holds;
    // What a kept journal says of the record it names: nothing where that
    // holds one version whole.
    const TornRecord torn = parsed && (holds == Holds::Old || holds == Holds::New)
        ? TornRecord{}
        : TornRecord::named(recordNamed(journal.bytes));
    // Rights that could not be read say nothing of who wrote the journal:
    // it stays, to be judged again by the next opening.
    if (!journal.rights.known())
        return {.act = Verdict::Keep,
                .kept = keptUnread({kJournalKind, journalPath(), FileStep::Read, journal.rights.error}, torn, true)};
    if (!archive.rights.known())
        return {.act = Verdict::Keep,
                .kept = keptUnread(archiveFailure(FileStep::Read, archive.rights.error), torn, true)};
    if (const Distrust distrusted = journalDistrusted(journal.rights, archive.rights))
        return {.act = Verdict::SetAside, .found = SetAside::Distrusted, .distrusted = distrusted};
    if (!parsed)
        return unused();
    if (holds == Holds::Unread)
        return {.act = Verdict::Keep, .kept = keptUnread(archiveFailure(FileStep::Read, judged.error), torn)};
    if (archive.refusal) {
        // Kept for an opening that may write the archive; meanwhile the
        // record may be left as the interrupted save left it. One found
        // wholly new proves nothing here: a disk that went read-only after
        // an error may show what it never wrote.
        KeptJournal kept{.why = *archive.refusal, .toldAtOpening = holds != Holds::Old};
        if (kept.toldAtOpening) {
            kept.why.after = describeJournalKeptUntilWritable(parsed->k, journalPath());
            kept.torn = TornRecord::named(parsed->k);
        }
        return {.act = Verdict::Keep, .kept = kept};
    }
    // Judged by what the record holds, not by the file's inode alone: a
    // folder copied or moved to another disk keeps its records, not its
    // inodes. A record of neither version, or an archive of another length,
    // was not left so by this journal's save: the archive was changed since,
    // and no record number need say where that save's record is now (a
    // record removed before it moves it). A journal of earlier versions
    // knows no new bytes: a record not the old one may be that save's, torn.
    const bool sameLength = qint64(archive.st.st_size) == parsed->length;
    if (!sameLength || holds == Holds::Other || holds == Holds::Missing)
        return {.act = Verdict::SetAside,
                .found = sameLength && !parsed->current ? SetAside::Unmatched : SetAside::ChangedSince};
    if (holds == Holds::Old || holds == Holds::New)
        return {.act = Verdict::Drop};
    return {.act = Verdict::PutBack, .known = sameFileSinceTheSave(archive.st, *parsed, journal.written)};
}

Recovery recoverJournal()
{
    const JournalFound journal = readJournal();
    ArchiveFound archive;
    if (journal.there && !journal.unusable)
        archive = openArchiveForRecovery(recordNamed(journal.bytes));
    const auto closeArchive = qScopeGuard([&archive] {
        if (archive.fd >= 0)
            ::close(archive.fd);
    });
    const std::optional<Journal> parsed = parseJournal(journal.bytes);
    const Judged judged = parsed && archive.fd >= 0 ? judgeRecord(archive.fd, *parsed) : Judged{};
    const Verdict verdict = verdictOn(journal, archive, parsed, judged);
    const JournalLeft left{.device = journal.device, .inode = journal.inode, .bytes = journal.bytes};
    switch (verdict.act) {
    case Verdict::NoJournal:
        return {.setAside = journal.setAside, .noJournal = true, .left = journal.foreignLeft};
    case Verdict::Keep:
        return {.stop = verdict.kept->why, .toldAtOpening = verdict.kept->toldAtOpening, .torn = verdict.kept->torn};
    case Verdict::SetAside:
        return setJournalAside(left, verdict.found, verdict.distrusted, journal.rights);
    case Verdict::Drop:
        return dropWholeRecord(parsed, judged.holds, left);
    case Verdict::PutBack:
        break;
    }
    return putBack(archive, *parsed, judged.now, verdict.known, left);
}

void noteRecovered(const Recovery &recovery, ArchiveNotices *told, bool opening)
{
    // A journal gone (or none there): the next one kept is news.
    ToldInThisRun &memory = ToldInThisRun::instance();
    if (recovery.noJournal || !recovery.stop)
        memory.journalGone();
    if (!told)
        return;
    if (recovery.setAside)
        told->setAside.append(*recovery.setAside);
    if (recovery.replaced)
        told->replaced.append(*recovery.replaced);
    if (recovery.left)
        told->journalLeft = recovery.left;
    if (opening && recovery.stop && recovery.toldAtOpening
        && memory.keptIsNews(keptFacts(*recovery.stop, recovery.torn)))
        told->kept.append(*recovery.stop);
}

ToldInThisRun &ToldInThisRun::instance()
{
    static ToldInThisRun told;
    return told;
}

KeptFacts keptFacts(const FileProblem &why, TornRecord torn)
{
    struct Facts {
        KeptFacts operator()(const FileFailure &f) const
        {
            return {.path = f.path, .step = int(f.step), .error = f.error};
        }
        KeptFacts operator()(const LockFailure &f) const
        {
            return {.path = f.path, .step = int(f.stage), .error = f.error};
        }
        KeptFacts operator()(const RightsFailure &f) const
        {
            return {.path = f.path, .step = int(f.problem.reason), .error = f.problem.error};
        }
        KeptFacts operator()(const GrowthRefused &f) const { return {.path = f.path}; }
        // Said by a module above: its sentence is all there is of it.
        KeptFacts operator()(const SaidProblem &f) const { return {.path = f.sentence}; }
    };
    KeptFacts facts = std::visit(Facts(), why.why);
    facts.what = why.why.index();
    facts.torn = torn;
    return facts;
}

bool ToldInThisRun::keptIsNews(const KeptFacts &why)
{
    if (keptLast_ == why)
        return false;
    keptLast_ = why;
    return true;
}

bool ToldInThisRun::partIsNews(const QString &found)
{
    if (partLast_ == found)
        return false;
    partLast_ = found;
    return true;
}

bool ToldInThisRun::notSharedIsNews(const NotShared &notice)
{
    if (notShared_.contains(notice))
        return false;
    notShared_.append(notice);
    return true;
}

} // namespace zp
