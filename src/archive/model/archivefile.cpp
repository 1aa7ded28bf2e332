#include "archive/model/archivefile.h"

#include "platform/asidename.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"
#include "platform/programfolder.h"

#include <QScopeGuard>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

std::function<bool()> &beforeReplace()
{
    static std::function<bool()> hook;
    return hook;
}

const QString kArchiveKind = QStringLiteral("file di archivio");
const QString kJournalKind = QStringLiteral("file di recupero");
const QString kReplacedKind = QStringLiteral("file del record sostituito");

// What failed on the archive, at which step.
FileFailure archiveFailure(FileStep step, int error)
{
    return failedAt(kArchiveKind, ArchiveFile::path(), step, error);
}

// The rollback journal: the bytes of the one record a save is about to
// overwrite and of the record that replaces them, with the record's number
// and the archive file it was written for (its device, inode and length),
// closed by a checksum so that a journal cut short by a crash is known and
// ignored (the archive is touched only once the whole journal is on the
// disk). Journals of earlier versions ("ZPJ1") hold the old bytes and the
// length only. The device and inode are kept but not compared: a disk
// mounted again gives the same file another device number, and a folder
// copied or moved gives it another inode; the length and what the record
// holds decide.
constexpr char kJournalMagic[] = "ZPJ2";
constexpr char kOldJournalMagic[] = "ZPJ1";
constexpr qint64 kJournalLength = 4 + 4 + 8 + 8 + 8 + 2 * L + 8;
constexpr qint64 kOldJournalLength = 4 + 4 + 8 + L + 8;

quint64 checksum(const char *data, qint64 size)
{
    quint64 h = 14695981039346656037ull; // FNV-1a
    for (qint64 i = 0; i < size; ++i)
        h = (h ^ quint8(data[i])) * 1099511628211ull;
    return h;
}

struct Journal {
    bool current = false; // written by this version: knows its archive
    int k = 0;
    qint64 length = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray old;
    QByteArray replacement;
};

void appendNumber(QByteArray &j, quint64 v, int bytes)
{
    char n[8];
    qToLittleEndian<quint64>(v, n);
    j.append(n, bytes);
}

QByteArray journalBytes(const Journal &r)
{
    QByteArray j(kJournalMagic, 4);
    appendNumber(j, quint32(r.k), 4);
    appendNumber(j, quint64(r.length), 8);
    appendNumber(j, r.device, 8);
    appendNumber(j, r.inode, 8);
    j += r.old;
    j += r.replacement;
    appendNumber(j, checksum(j.constData(), j.size()), 8);
    return j;
}

bool whole(const QByteArray &j, const char *magic, qint64 length)
{
    return j.size() == length && j.startsWith(QByteArray(magic, 4))
        && qFromLittleEndian<quint64>(j.constData() + length - 8) == checksum(j.constData(), length - 8);
}

std::optional<Journal> parseJournal(const QByteArray &j)
{
    Journal r;
    const char *d = j.constData();
    if (whole(j, kJournalMagic, kJournalLength)) {
        r.current = true;
        r.device = qFromLittleEndian<quint64>(d + 16);
        r.inode = qFromLittleEndian<quint64>(d + 24);
        r.old = j.mid(32, L);
        r.replacement = j.mid(32 + L, L);
    } else if (whole(j, kOldJournalMagic, kOldJournalLength)) {
        r.old = j.mid(16, L);
    } else {
        return std::nullopt;
    }
    r.k = int(qFromLittleEndian<quint32>(d + 4));
    r.length = qint64(qFromLittleEndian<quint64>(d + 8));
    if (r.k < 1 || qint64(r.k) * L > r.length)
        return std::nullopt;
    return r;
}

// A save killed while writing its journal: the archive was never touched.
bool cutShort(const QByteArray &j)
{
    for (const char *magic : {kJournalMagic, kOldJournalMagic}) {
        const qint64 length = magic == kJournalMagic ? kJournalLength : kOldJournalLength;
        if (j.size() < length && QByteArray(magic, 4).startsWith(j.left(4)))
            return true;
    }
    return false;
}

// The archive open as `fd`, measured on the disk (measureFile()): nothing,
// with why in `why`, when the system cannot tell, never a length of 0.
std::optional<struct stat> measureArchive(int fd, FileFailure *why)
{
    return measureFile(fd, kArchiveKind, ArchiveFile::path(), why, FileUse::Change);
}

// Its length alone, -1 where it cannot be told: for a look after a failed
// write, whose failure already carries its reason.
qint64 lengthAfterFailure(int fd)
{
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    return measured ? qint64(measured->st_size) : qint64(-1);
}

QString folder()
{
    return io::folderOf(ArchiveFile::path());
}

// `bytes` in the new file `path` (`kind`), never through a link, never over
// anything already there: recover() has cleared the way under the same
// lock. Made for its owner alone and given the rights of the archive
// (`archive`) before anything is in it, so that another user of the folder
// may use it; where those would let anyone read or write it who may not
// read or write the archive, it stays its owner's alone, and at no moment
// is it wider. Synced, and its name synced into the folder. Why it could
// not be written (it is then removed again), or nothing once it is on the
// disk.
std::optional<FileFailure> writeNewFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                        const FileRights &archive)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = io::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0)
        return failedAt(kind, path, FileStep::Open, errno);
    int error = 0;
    bool rightsUnread = false;
    if (!takeRightsOf(fd, archive, &rightsUnread))
        error = errno;
    if (!error && (!io::writeAll(fd, bytes.constData(), bytes.size()) || !io::fsync(fd)))
        error = errno;
    if (!io::close(fd) && !error)
        error = errno;
    if (!error && !io::syncFolder(folder()))
        error = errno;
    if (!error)
        return std::nullopt;
    io::unlink(name);
    return FileFailure{kind, path, rightsUnread ? FileStep::Read : FileStep::Write, error ? error : EIO};
}

// The journal is on the disk, its name too, before the archive changes.
std::optional<FileFailure> writeJournal(const Journal &r, const FileRights &archive)
{
    return writeNewFile(ArchiveFile::journalPath(), kJournalKind, journalBytes(r), archive);
}

// A journal kept for a later opening, while the record it names may be
// left partly written: told when the archive is opened, once for as long
// as the same reason keeps it.
QList<FileProblem> &keptNotices()
{
    static QList<FileProblem> notices;
    return notices;
}

QString &keptToldLast()
{
    static QString told;
    return told;
}

void noteKept(const FileProblem &why)
{
    const QString said = describe(why);
    if (said == keptToldLast())
        return;
    keptToldLast() = said;
    keptNotices().append(why);
}

// A file this user made (the archive, its lock file) that the others cannot
// write or lock, to be told (`told`): each once in a run, though the lock
// file is made anew by every change. One nobody is to be told of is told by
// a later opening.
void noteNotShared(const std::optional<NotShared> &notice, ArchiveNotices *told)
{
    static QList<NotShared> toldInThisRun;
    if (!notice || !told || toldInThisRun.contains(*notice))
        return;
    toldInThisRun.append(*notice);
    told->notShared.append(*notice);
}

// What is at the journal's name, when it is another user's journal: a
// link or a pipe there is no journal, and is told as what it is.
std::optional<FileSeen> othersJournal()
{
    const FileSeen seen = seeFile(ArchiveFile::journalPath());
    if (!seen.there || seen.nameOwner == ::geteuid() || seen.link || !seen.regular)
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
    const int fd = openRegularFile(ArchiveFile::path(), O_RDONLY, kArchiveKind, FileUse::Read, &unopened);
    if (fd < 0)
        return false;
    const FileRights archive = rightsOf(fd);
    io::close(fd);
    FileRights ownersAlone;
    ownersAlone.owner = owner;
    return archive.known() && journalDistrusted(ownersAlone, archive);
}

// Another user's journal (`seen`) that this user could not read, set aside
// or remove (`what` it could not be): it stays until that user opens the
// archive (or the folder's owner removes it); one whose owner may not
// write the archive, until one of them removes it.
FileProblem othersJournalProblem(const FileSeen &seen, const QString &what)
{
    return {OthersJournal{kJournalKind, ArchiveFile::journalPath(), seen.nameOwner, what, seen, false,
                          archiveDenies(seen.nameOwner)}};
}

// Another user's journal, unread, whose owner may not write the archive:
// never a save of it, it is renamed beside it without being opened, and
// said once: its notice. None where it is not such a journal or could not
// be renamed.
std::optional<SetAside> setForeignJournalAside(const FileSeen &seen)
{
    if (!archiveDenies(seen.nameOwner))
        return std::nullopt;
    const QString path = ArchiveFile::journalPath();
    const QString aside = asideName(path, QStringLiteral("non-applicato"));
    if (!io::rename(QFile::encodeName(path), QFile::encodeName(aside)))
        return std::nullopt;
    io::syncFolder(folder());
    return SetAside{SetAside::NotASave, kJournalKind, path, kArchiveKind, ArchiveFile::path(), aside, {}, 0,
                    seen.nameOwnerName};
}

// A rename or removal of the journal that failed with `error`.
FileProblem journalStuck(int error, const QString &what)
{
    const bool refused = error == EACCES || error == EPERM;
    if (const auto owner = othersJournal(); owner && refused)
        return othersJournalProblem(*owner, what);
    return {failedAt(kJournalKind, ArchiveFile::journalPath(), refused ? FileStep::Replace : FileStep::Write, error)};
}

// A step of the recovery whose call failed with `error` after the journal
// was handled (the folder's sync): said as a write of the journal.
FileProblem journalUnwritten(int error)
{
    return {FileFailure{kJournalKind, ArchiveFile::journalPath(), FileStep::Write, error ? error : EIO}};
}

// The journal removed, its removal synced into the folder; why not, else
// nothing.
std::optional<FileProblem> dropJournal()
{
    if (!io::unlink(QFile::encodeName(ArchiveFile::journalPath())) && errno != ENOENT)
        return journalStuck(errno, QStringLiteral("rimosso"));
    if (!io::syncFolder(folder()))
        return journalUnwritten(errno);
    return std::nullopt;
}

// The record a journal names, read from its header alone: a hint for the
// user where the journal is not whole or not trusted; 0 when it names none.
int recordNamed(const QByteArray &j)
{
    if (j.size() < 8 || !(j.startsWith(kJournalMagic) || j.startsWith(kOldJournalMagic)))
        return 0;
    const quint32 k = qFromLittleEndian<quint32>(j.constData() + 4);
    return k >= 1 && k <= quint32(INT_MAX / L) ? int(k) : 0;
}

// What a recovery leaves for the opening: why the archive may not be
// changed now, and whether that is a journal kept for a later opening
// while the record it names may be partly written (said when the archive
// is opened, once); the journal it set aside, or the record it put back
// over bytes that may have been a later save, to be told.
struct Recovery {
    std::optional<FileProblem> stop;
    bool toldAtOpening = false;
    std::optional<SetAside> setAside = std::nullopt;
    std::optional<RecordReplaced> replaced = std::nullopt;
};

// What the recovery did that the user is to be told of, added to `told`
// when given.
void noteRecovered(const Recovery &recovery, ArchiveNotices *told)
{
    if (!told)
        return;
    if (recovery.setAside)
        told->setAside.append(*recovery.setAside);
    if (recovery.replaced)
        told->replaced.append(*recovery.replaced);
}

// A journal that cannot be shown to belong to this archive, or that someone
// may write who may not write the archive (`why`: anyone who can read the
// archive can forge one), is never applied, nor lost: it is renamed beside it.
// `bytes`: what was read of it; `untouched`: the record it names was read
// and holds nothing the interrupted save wrote (or there is no archive, or
// no such record). The notice of it, once renamed; why it could not be set
// aside (or its rename synced), else nothing.
Recovery setJournalAside(const QByteArray &bytes, const Distrust &why = {}, bool untouched = false)
{
    const QString path = ArchiveFile::journalPath();
    const QString aside = asideName(path, QStringLiteral("non-applicato"));
    if (!io::rename(QFile::encodeName(path), QFile::encodeName(aside)))
        return {journalStuck(errno, QStringLiteral("applicato né messo da parte"))};
    // The archive is said to be as it was only once its record was read and
    // found to hold nothing of the journal's; a damaged journal, or a
    // record not read, proves nothing of the kind.
    const SetAside::Found found = why ? SetAside::Distrusted
        : !parseJournal(bytes)        ? SetAside::Damaged
        : untouched                   ? SetAside::Foreign
                                      : SetAside::Unmatched;
    Recovery done;
    done.setAside = SetAside{found,
                             kJournalKind,
                             path,
                             kArchiveKind,
                             ArchiveFile::path(),
                             aside,
                             why,
                             recordNamed(bytes),
                             calledBy(why.writer),
                             calledBy(why.denied)};
    if (!io::syncFolder(folder()))
        done.stop = journalUnwritten(errno);
    return done;
}

// Why the lock of the archive was not taken; none when it was.
std::optional<FileProblem> lockProblem(const FileLock &lock)
{
    if (lock.failure())
        return FileProblem{*lock.failure()};
    return std::nullopt;
}

// A change stopped, with why when it is known.
WriteOutcome stopped(const std::optional<FileProblem> &why)
{
    return why ? WriteOutcome(*why) : WriteOutcome(WriteOutcome::Failed);
}

// Opened as openRegularFile() opens; what stands in the way goes to `why`
// (a missing file leaves it as it was).
int openNoting(const QString &path, int flags, const QString &kind, FileUse use, std::optional<FileProblem> *why,
               Creation *created = nullptr)
{
    FileFailure failure;
    const int fd = openRegularFile(path, flags, kind, use, &failure, created);
    if (fd < 0 && !failure.kind.isEmpty())
        *why = FileProblem{failure};
    return fd;
}

// What stops the locked archive from being replaced: a
// journal that cannot be applied, the read-only mark (root's changes too,
// said as for a save: the file, its owner and the mark), or a file this
// user may not replace; none when nothing does. `existed`: whether the
// archive is there; `use`: a new archive put in its place, or (Change) the
// archive removed. The journal the recovery set aside goes to `told`.
std::optional<FileProblem> mayReplaceArchive(FileRights *old, bool *existed, ArchiveNotices *told,
                                             FileUse use = FileUse::Replace)
{
    if (auto why = ArchiveFile::recover(told))
        return why;
    if (ArchiveFile::isProtected())
        return FileProblem{archiveFailure(FileStep::Open, EACCES)};
    FileFailure refused;
    if (!mayReplace(ArchiveFile::path(), kArchiveKind, old, existed, &refused, use))
        return FileProblem{refused};
    return std::nullopt;
}

// What record k of the archive holds, measured against the journal of the
// save that was interrupted over it.
enum class Holds {
    Old,     // the record as it was before that save, whole
    New,     // the save's own record, whole: the save reached the file
    Torn,    // each byte the old one or the new one, as a crash tears a write
    Other,   // some byte of neither: written since, or another archive's
    Missing, // the archive ends before it
    Unread,  // the read failed (`error`)
};

struct Judged {
    Holds holds = Holds::Unread;
    // Whether it holds a byte that only the interrupted save wrote there;
    // a journal of the earlier format knows no new bytes, and proves
    // nothing untouched but the old record itself.
    bool touched = false;
    int error = 0;
    QByteArray now; // what it holds
};

Judged judgeRecord(int fd, const Journal &r)
{
    QByteArray now(L, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, now.data(), L, (r.k - 1) * L);
    if (got < 0)
        return {Holds::Unread, false, errno ? errno : EIO, {}};
    if (got != L)
        return {Holds::Missing, false, 0, {}};
    if (now == r.old)
        return {Holds::Old, false, 0, now};
    if (!r.current)
        return {Holds::Other, true, 0, now};
    if (now == r.replacement)
        return {Holds::New, true, 0, now};
    bool neither = false, touched = false;
    for (qint64 i = 0; i < L; ++i) {
        if (now[i] != r.old[i] && now[i] != r.replacement[i])
            neither = true;
        else if (now[i] != r.old[i])
            touched = true;
    }
    return {neither ? Holds::Other : Holds::Torn, touched, 0, now};
}

// A read that failed during the recovery (`rights`: of the rights that
// decide whether the journal may be applied): the journal stays for an
// opening that can read it, and until then the archive is not changed.
// `torn`: the record the interrupted save may have left partly written (0:
// not known which), none when it was found holding one version whole.
FileProblem keptUnread(const FileFailure &failure, std::optional<int> torn, bool rights = false)
{
    return {failure, describeJournalKeptUnread(ArchiveFile::journalPath(), rights, torn)};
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

Recovery keptForLater(const FileProblem &why)
{
    return {why, true};
}

// The journal as the recovery finds it: not there (or, `setAside`, another
// user's that was never a save of the archive, gone); there but not to be
// used now (`unusable`: in the way, another user's, or kept for a later
// opening as a read that failed); else what was read of it, its rights and
// when its content was written.
struct JournalFound {
    bool there = false;
    std::optional<SetAside> setAside;
    std::optional<Recovery> unusable;
    QByteArray bytes;
    FileRights rights;
    timespec written{};
};

// An opening that failed (`failure`) on what is no file (a folder, a pipe,
// a link in its place) or that is refused: said as it is; any other
// failure is a disk that could not read it.
bool inTheWay(const FileFailure &failure)
{
    const int e = failure.error;
    return failure.step == FileStep::Open && (e == 0 || e == ELOOP || e == EACCES || e == EPERM || e == EISDIR);
}

JournalFound readJournal()
{
    JournalFound found;
    std::optional<FileProblem> why;
    const QString path = ArchiveFile::journalPath();
    const int jfd = openNoting(path, O_RDONLY, kJournalKind, FileUse::Read, &why);
    if (jfd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return found;
        found.there = true;
        if (error == EACCES || error == EPERM)
            if (const auto owner = othersJournal()) {
                // Never a save of the archive: gone from its name, as if
                // there had been none, but for its notice.
                if (auto setAside = setForeignJournalAside(*owner)) {
                    JournalFound gone;
                    gone.setAside = std::move(setAside);
                    return gone;
                }
                FileProblem notRead = othersJournalProblem(*owner, QStringLiteral("letto"));
                std::get<OthersJournal>(notRead.why).unread = true;
                found.unusable = Recovery{notRead};
                return found;
            }
        const FileFailure failure = why && std::holds_alternative<FileFailure>(why->why)
            ? std::get<FileFailure>(why->why)
            : failedAt(kJournalKind, path, FileStep::Open, error, FileUse::Read);
        found.unusable = inTheWay(failure) ? Recovery{FileProblem{failure}} : keptForLater(keptUnread(failure, 0));
        return found;
    }
    found.there = true;
    found.rights = rightsOf(jfd);
    FileFailure unmeasured;
    if (const auto measured = measureFile(jfd, kJournalKind, path, &unmeasured))
        found.written = measured->st_mtim; // else never taken for the same file
    // A read that fails is no journal cut short: it stays, and so does the
    // archive as it is, until it can be read.
    found.bytes = QByteArray(kJournalLength + 1, Qt::Uninitialized);
    const qint64 got = io::preadAll(jfd, found.bytes.data(), found.bytes.size(), 0);
    const int readError = errno;
    ::close(jfd);
    if (got < 0) {
        found.unusable = keptForLater(keptUnread({kJournalKind, path, FileStep::Read, readError}, 0));
        return found;
    }
    found.bytes.truncate(got);
    return found;
}

// The archive as the recovery opens it: not there (`missing`), not opened
// (`unopened`: why), or open (`fd`) with its rights and state; open only
// to be read where writing it is refused (`refusal`: why).
struct ArchiveFound {
    int fd = -1;
    bool missing = false;
    std::optional<Recovery> unopened;
    std::optional<FileProblem> refusal;
    FileRights rights;
    struct stat st { };
};

bool refused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

// `named`: the record the journal names, for a journal kept.
ArchiveFound openArchiveForRecovery(int named)
{
    ArchiveFound found;
    const QString path = ArchiveFile::path();
    std::optional<FileProblem> why;
    found.fd = openNoting(path, O_RDWR, kArchiveKind, FileUse::Change, &why);
    int error = errno;
    if (found.fd < 0 && error == ENOENT) {
        found.missing = true;
        return found;
    }
    if (found.fd < 0 && refused(error)) {
        // Kept for an opening that may write it; meanwhile it is read.
        found.refusal = why ? *why : FileProblem{archiveFailure(FileStep::Open, error)};
        found.fd = openNoting(path, O_RDONLY, kArchiveKind, FileUse::Read, &why);
        error = errno;
    }
    if (found.fd < 0) {
        const FileFailure failure =
            why ? std::get<FileFailure>(why->why) : failedAt(kArchiveKind, path, FileStep::Open, error);
        // Not to be read by this user, or no file in its place: the opening
        // fails with that. Any other failure is the disk's: the journal
        // waits for it.
        found.unopened = refused(error) || inTheWay(failure) ? Recovery{FileProblem{failure}}
                                                             : keptForLater(keptUnread(failure, named));
        return found;
    }
    found.rights = rightsOf(found.fd);
    FileFailure unmeasured;
    if (const auto measured = measureArchive(found.fd, &unmeasured)) {
        found.st = *measured;
    } else {
        found.unopened = keptForLater(keptUnread(unmeasured, named));
        ::close(std::exchange(found.fd, -1));
    }
    return found;
}

// A journal no archive can take: one cut short by a save killed while
// writing it (the archive was never touched) goes; any other, with no
// archive or record to put it into, is set aside.
Recovery unusedJournal(const QByteArray &bytes)
{
    if (!parseJournal(bytes) && cutShort(bytes))
        return {dropJournal()};
    return setJournalAside(bytes, {}, true);
}

// Puts the old record back over a torn one and removes the journal. Where
// the archive may not be the file the journal was written for (`known`
// false), what the record holds (`now`) may be a save made since: it is
// first kept in a file of its own beside the archive, with the archive's
// rights, which the user is told of.
Recovery putBack(ArchiveFound &archive, const Journal &r, const QByteArray &now, bool known)
{
    std::optional<RecordReplaced> replaced;
    if (!known) {
        const QString keptAs = asideName(ArchiveFile::path(), QStringLiteral("record-%1.sostituito").arg(r.k));
        if (const auto unwritten = writeNewFile(keptAs, kReplacedKind, now, archive.rights))
            return {FileProblem{*unwritten}};
        replaced = RecordReplaced{ArchiveFile::journalPath(), r.k, keptAs};
    }
    std::optional<FileProblem> why;
    if (!io::pwriteAll(archive.fd, r.old.constData(), L, (r.k - 1) * L) || !io::fsync(archive.fd))
        why = FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO)};
    // The archive's own close may be the last word of its write.
    if (!io::close(std::exchange(archive.fd, -1)) && !why)
        why = FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO)};
    if (why)
        return {why};
    return {dropJournal(), false, std::nullopt, replaced};
}

// Under the archive's lock: read the journal, open the archive, judge what
// the record it names holds, then act on that.
Recovery recoverJournal()
{
    const JournalFound journal = readJournal();
    if (!journal.there) {
        keptToldLast().clear();
        return {std::nullopt, false, journal.setAside};
    }
    if (journal.unusable)
        return *journal.unusable;
    ArchiveFound archive = openArchiveForRecovery(recordNamed(journal.bytes));
    if (archive.missing)
        return unusedJournal(journal.bytes);
    if (archive.unopened)
        return *archive.unopened;
    const auto closeArchive = qScopeGuard([&archive] {
        if (archive.fd >= 0)
            ::close(archive.fd);
    });
    const std::optional<Journal> parsed = parseJournal(journal.bytes);
    const Judged judged = parsed ? judgeRecord(archive.fd, *parsed) : Judged{};
    const Holds holds = judged.holds;
    // What a kept journal says of the record it names: nothing where that
    // holds one version whole.
    const std::optional<int> torn = parsed && (holds == Holds::Old || holds == Holds::New)
        ? std::nullopt
        : std::optional<int>(recordNamed(journal.bytes));
    // Rights that could not be read say nothing of who wrote the journal:
    // it stays, to be judged again by the next opening.
    if (!journal.rights.known())
        return keptForLater(
            keptUnread({kJournalKind, ArchiveFile::journalPath(), FileStep::Read, journal.rights.error}, torn, true));
    if (!archive.rights.known())
        return keptForLater(keptUnread(archiveFailure(FileStep::Read, archive.rights.error), torn, true));
    if (const Distrust distrusted = journalDistrusted(journal.rights, archive.rights))
        return setJournalAside(journal.bytes, distrusted);
    if (!parsed)
        return unusedJournal(journal.bytes);
    if (holds == Holds::Unread)
        return keptForLater(keptUnread(archiveFailure(FileStep::Read, judged.error), torn));
    if (archive.refusal) {
        // Kept for an opening that may write the archive; meanwhile the
        // record may be left as the interrupted save left it.
        FileProblem why = *archive.refusal;
        if (torn)
            why.after = describeJournalKeptUntilWritable(parsed->k, ArchiveFile::journalPath());
        return {why, torn.has_value()};
    }
    // Judged by what the record holds, not by the file's inode alone: a
    // folder copied or moved to another disk keeps its records, not its
    // inodes. A record of neither version, or an archive of another length,
    // was not left so by this journal's save.
    if (qint64(archive.st.st_size) != parsed->length || holds == Holds::Other || holds == Holds::Missing)
        return setJournalAside(journal.bytes, {}, holds == Holds::Old || holds == Holds::Missing || !judged.touched);
    if (holds == Holds::Old || holds == Holds::New)
        return {dropJournal()};
    return putBack(archive, *parsed, judged.now, sameFileSinceTheSave(archive.st, *parsed, journal.written));
}

} // namespace

ArchiveFile::ArchiveFile() = default;

ArchiveFile::~ArchiveFile()
{
    close();
}

QString ArchiveFile::path()
{
    return ProgramFolder::file(QStringLiteral("Archivio.zlv"));
}

QString ArchiveFile::journalPath()
{
    return path() + QLatin1String("-journal");
}

std::optional<FileProblem> ArchiveFile::recover(ArchiveNotices *told)
{
    Recovery recovery = recoverJournal();
    noteRecovered(recovery, told);
    return std::move(recovery.stop);
}

bool ArchiveFile::open()
{
    close();
    failure_.reset();
    notices_ = {};
    // A save that died halfway is undone first, if no other instance is at
    // work (then the journal is its own). A journal that cannot be read
    // keeps the archive from changes, not from being read; a journal whose
    // name cannot even be looked at is tried as one.
    struct stat st { };
    bool readOnly = false;
    if (io::lstat(QFile::encodeName(journalPath()), &st) || errno != ENOENT) {
        const FileLock lock(path());
        failure_ = lockProblem(lock);
        noteNotShared(lock.notSharedNotice(), &notices_);
        if (lock.isLocked()) {
            Recovery recovery = recoverJournal();
            noteRecovered(recovery, &notices_);
            if (recovery.stop) {
                if (recovery.toldAtOpening)
                    noteKept(*recovery.stop);
                failure_ = std::move(recovery.stop);
                readOnly = true;
            }
        }
    } else {
        keptToldLast().clear();
    }
    return openFile(readOnly);
}

bool ArchiveFile::openForChange()
{
    close();
    notices_ = {};
    lock_ = std::make_unique<FileLock>(path());
    failure_ = lockProblem(*lock_);
    noteNotShared(lock_->notSharedNotice(), &notices_);
    if (lock_->isLocked()) {
        failure_ = recover(&notices_);
        if (!failure_ && openFile(false, true))
            return true;
    }
    close();
    return false;
}

bool ArchiveFile::openFile(bool readOnly, bool forChange)
{
    const QString name = path();
    int fd = -1;
    readOnlyBecause_ = 0;
    // Not opened: never without a reason (a missing file opened only to
    // read is one too).
    auto unopened = [this](int error, FileUse use) {
        if (!failure_)
            failure_ = FileProblem{FileFailure{kArchiveKind, path(), FileStep::Open, error ? error : EIO, use}};
        return false;
    };
    // The file's own read-only mark counts for every user, root included;
    // no message goes with it, the callers' own advice covers it.
    if (!readOnly && !isProtected()) {
        Creation created;
        fd = openNoting(name, O_RDWR | O_CREAT, kArchiveKind, FileUse::Change, &failure_, &created);
        // A new file is synced into its folder, or a power cut could take
        // it away; should that fail, every append syncs the folder again.
        if (created.made)
            io::syncFolder(folder());
        if (created.notShared)
            noteNotShared(NotShared{kArchiveKind, name, created.notShared}, &notices_);
        if (fd < 0 && errno != EACCES && errno != EPERM && errno != EROFS)
            return unopened(errno, FileUse::Change);
        readOnlyBecause_ = fd < 0 ? errno : 0;
    }
    // One that may only be read is browsed, and writes fail (the reason,
    // when it is another user's file, stays kept for the message).
    // For a change, what it lacks is told as the change: reading and writing.
    const FileUse use = forChange ? FileUse::Change : FileUse::Read;
    if (fd < 0)
        fd = openNoting(name, O_RDONLY, kArchiveKind, use, &failure_);
    if (fd < 0)
        return unopened(errno, use);
    const bool writable = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
    // Unbuffered: a write that fails fails at once, with nothing held back
    // that a later flush could still add to the file.
    return file_.open(fd, (writable ? QIODevice::ReadWrite : QIODevice::ReadOnly) | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle);
}

bool ArchiveFile::isProtected()
{
    // The file's own read-only mark counts for every user, root included,
    // and for renaming or removing it too (which the folder alone allows).
    // Decided on the name itself: a link in its place is refused when opened.
    struct stat st { };
    return ::lstat(QFile::encodeName(path()).constData(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR);
}

void ArchiveFile::close()
{
    if (file_.isOpen())
        file_.close();
    lock_.reset();
}

std::optional<int> ArchiveFile::count()
{
    if (!file_.isOpen())
        return 0;
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(file_.handle(), &unmeasured);
    if (!measured) {
        failure_ = FileProblem{unmeasured};
        return std::nullopt;
    }
    return int(qint64(measured->st_size) / L);
}

std::optional<ArchiveRecord> ArchiveFile::read(int k)
{
    failure_.reset();
    if (!file_.isOpen() || k < 1)
        return std::nullopt;
    // A length that cannot be read is a failed read, not a missing record.
    const std::optional<int> n = count();
    if (!n || k > *n)
        return std::nullopt;
    QByteArray b(L, Qt::Uninitialized);
    const qint64 got = io::preadAll(file_.handle(), b.data(), L, (k - 1) * L);
    if (got < 0)
        failure_ = FileProblem{archiveFailure(FileStep::Read, errno)};
    if (got != L) // or the file shrank meanwhile
        return std::nullopt;
    return ArchiveRecord::fromBytes(b);
}

SaveOutcome ArchiveFile::write(int k, const ArchiveRecord &record)
{
    if (!file_.isOpen())
        return WriteOutcome::Failed;
    // Opened for reading only (marked read-only, another user's, a disk
    // mounted read-only): said as the system refused the write.
    if (!file_.isWritable())
        return archiveFailure(FileStep::Open, readOnlyBecause_ ? readOnlyBecause_ : EACCES);
    const int fd = file_.handle();
    // A failing call's errno, taken before anything else can change it.
    auto failedWith = [](int error) { return error ? error : EIO; };
    // Measured on the disk: a length taken for 0 would make record 1 the
    // place of an append. The same measure names the file in a journal.
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured)
        return unmeasured;
    const qint64 length = qint64(measured->st_size);
    const int n = int(length / L);
    if (k < 1 || k > n + 1)
        return WriteOutcome::Failed;
    const QByteArray bytes = record.bytes();
    const qint64 at = (k - 1) * L;
    if (k == n + 1) {
        // Reported only once it is on the disk. Whatever part of a failed
        // record got in goes again; the length is the one just measured on
        // the disk, not taken from what the file object remembers.
        const qint64 before = length;
        if (io::pwriteAll(fd, bytes.constData(), L, at) && io::fsync(fd)) {
            // The record is in the file. The folder is synced every time:
            // a new archive whose own sync failed, in this opening or an
            // earlier one, is on the disk only once this succeeds.
            return io::syncFolder(folder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
        }
        const int error = failedWith(errno);
        for (int attempt = 0; attempt < 3 && lengthAfterFailure(fd) != before; ++attempt)
            io::ftruncate(fd, before);
        // Not cut back: a whole record left in the file is in the archive,
        // whatever the disk said of it, and a retry must not add it twice.
        const qint64 after = lengthAfterFailure(fd);
        return SaveOutcome(archiveFailure(FileStep::Write, error), after != before && (after < 0 || after >= at + L));
    }

    // Over an existing record: its old bytes go to the journal first, so
    // that a failure or a crash halfway can always put them back.
    QByteArray old(L, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, old.data(), L, at);
    if (got != L)
        return archiveFailure(FileStep::Read, got < 0 ? failedWith(errno) : EIO);
    Journal journal;
    journal.current = true;
    journal.k = k;
    journal.length = length;
    journal.device = quint64(measured->st_dev);
    journal.inode = quint64(measured->st_ino);
    journal.old = old;
    journal.replacement = bytes;
    if (const auto unwritten = writeJournal(journal, rightsOf(fd)))
        return *unwritten;
    if (io::pwriteAll(fd, bytes.constData(), L, at) && io::fsync(fd)) {
        // The save is done: nothing from here on undoes it. A journal that
        // cannot be removed finds the record wholly new, which the next
        // opening keeps; the folder was synced with the journal.
        const QByteArray name = QFile::encodeName(journalPath());
        auto remove = [&] { return io::unlink(name) || errno == ENOENT; };
        if (!remove() && !remove())
            return WriteOutcome::Done;
        return io::syncFolder(folder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
    }
    const int error = failedWith(errno);
    // Undone at once; when even that fails the journal stays for the next
    // opening, which keeps the record if it is wholly new and puts the old
    // one back otherwise: the report says which.
    if (io::pwriteAll(fd, old.constData(), L, at) && io::fsync(fd)) {
        dropJournal();
        return archiveFailure(FileStep::Write, error);
    }
    // The new record in the file, not confirmed by the disk and not
    // undone: it may be saved, as an append left in the file is.
    QByteArray now(L, Qt::Uninitialized);
    const bool leftNew = io::preadAll(fd, now.data(), L, at) == L && now == bytes;
    return SaveOutcome(archiveFailure(FileStep::Write, error), leftNew);
}

int ArchiveFile::append(const ArchiveRecord &record, SaveOutcome *outcome)
{
    // Not open, it goes to write() as record 1, refused as any write is.
    qint64 length = 0;
    if (file_.isOpen()) {
        FileFailure unmeasured;
        const std::optional<struct stat> measured = measureArchive(file_.handle(), &unmeasured);
        if (!measured) {
            if (outcome)
                *outcome = unmeasured;
            return 0;
        }
        length = qint64(measured->st_size);
    }
    const int k = int(length / L) + 1;
    const SaveOutcome written = write(k, record);
    if (outcome)
        *outcome = written;
    return written ? k : 0;
}

bool ArchiveFile::forEach(const std::function<bool(int, const ArchiveRecord &)> &visit)
{
    return forEachStored(
        [&visit](int k, const char *stored) { return visit(k, ArchiveRecord::fromBytes(QByteArray(stored, L))); });
}

bool ArchiveFile::forEachStored(const std::function<bool(int, const char *)> &visit, qint64 prefix)
{
    failure_.reset();
    if (!file_.isOpen())
        return false;
    const std::optional<int> measured = count();
    if (!measured)
        return false;
    const int n = *measured;
    prefix = std::clamp<qint64>(prefix, 1, L);
    // Each read fills the first `prefix` bytes of many records at once; the
    // rest of every record goes to one small scratch area that stays in the
    // processor's cache. The block is kept from pass to pass: fresh pages
    // at every pass, like many small reads, can cost more than the copying
    // itself. A pass made from within another's visit has a block of its own.
    constexpr int kRecordsPerRead = 512; // two pieces each, within IOV_MAX
    const int perRead = prefix < L ? kRecordsPerRead : 64;
    thread_local QByteArray kept;
    thread_local bool busy = false;
    QByteArray own;
    QByteArray &block = busy ? own : kept;
    if (block.size() < perRead * prefix)
        block = QByteArray(perRead * prefix, Qt::Uninitialized);
    QByteArray rest(prefix < L ? L - prefix : 0, Qt::Uninitialized);
    const bool outer = !busy;
    busy = true;
    const auto release = qScopeGuard([outer] {
        if (outer)
            busy = false;
    });
    std::vector<iovec> pieces;
    int k = 1;
    while (k <= n) {
        const int batch = std::min(perRead, n - k + 1);
        pieces.clear();
        for (int i = 0; i < batch; ++i) {
            pieces.push_back({block.data() + i * prefix, size_t(prefix)});
            if (prefix < L)
                pieces.push_back({rest.data(), size_t(L - prefix)});
        }
        // A short read (a signal, the file cut meanwhile) goes on from
        // where it stopped; the end of the file before the count is a failure.
        const qint64 want = batch * L;
        qint64 got = 0;
        size_t first = 0;
        while (got < want) {
            const qint64 r =
                io::preadv(file_.handle(), pieces.data() + first, int(pieces.size() - first), (k - 1) * L + got);
            if (r <= 0) {
                // A file that ends before its length was cut meanwhile: no
                // less a read that failed.
                failure_ = FileProblem{archiveFailure(FileStep::Read, r < 0 && errno ? errno : EIO)};
                return false;
            }
            got += r;
            for (size_t left = size_t(r); left > 0;) {
                iovec &p = pieces[first];
                const size_t used = std::min(left, p.iov_len);
                p.iov_base = static_cast<char *>(p.iov_base) + used;
                p.iov_len -= used;
                left -= used;
                if (p.iov_len == 0)
                    ++first;
            }
        }
        for (int i = 0; i < batch; ++i, ++k)
            if (!visit(k, block.constData() + i * prefix))
                return true;
    }
    return true;
}

WriteOutcome ArchiveFile::removeRecord(int k, const QByteArray &expected, ArchiveNotices *told)
{
    const FileLock lock(path());
    noteNotShared(lock.notSharedNotice(), told);
    if (!lock.isLocked())
        return stopped(lockProblem(lock));
    FileRights old;
    bool existed = false;
    // Only an archive this user may write itself is replaced: the new one
    // would otherwise take it over from its owner.
    if (auto why = mayReplaceArchive(&old, &existed, told))
        return *why;
    if (!existed)
        return WriteOutcome::Failed;
    std::optional<FileProblem> unopened;
    const int sfd = openNoting(path(), O_RDONLY, kArchiveKind, FileUse::Replace, &unopened);
    if (sfd < 0)
        return stopped(unopened);
    const auto closeSource = qScopeGuard([sfd] { ::close(sfd); });
    const QString kept = QStringLiteral("L'archivio è rimasto com'era.");
    // A read of the archive that fails is said as such, never as a write.
    auto failedRead = [&kept](int error) {
        return WriteOutcome(FileProblem{archiveFailure(FileStep::Read, error ? error : EIO), kept});
    };
    // The rights the new archive takes over are those of the file it copies
    // (not known, they stop the change there).
    old = rightsOf(sfd);
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(sfd, &unmeasured);
    if (!measured)
        return WriteOutcome(FileProblem{unmeasured, kept});
    const qint64 c = qint64(measured->st_size) / L;
    if (k < 1 || k > c)
        return WriteOutcome::Failed;
    if (!expected.isEmpty()) {
        QByteArray now(L, Qt::Uninitialized);
        const qint64 got = io::preadAll(sfd, now.data(), L, (k - 1) * L);
        if (got < 0)
            return failedRead(errno);
        if (got != L || now != expected)
            return WriteOutcome::Failed;
    }

    // The records before and after k, in a new file of the program's own.
    // The archive keeps its mode, group and access list (and owner, where
    // the system allows): the other users of the folder keep their right
    // to write it.
    bool readFailed = false;
    int readError = 0;
    const WriteOutcome replaced = replaceFileWith(
        path(), kArchiveKind, &old,
        [&](int dst) {
            const bool copied = io::copyAll(sfd, dst, 0, (k - 1) * L, &readFailed)
                && io::copyAll(sfd, dst, k * L, (c - k) * L, &readFailed);
            readError = errno;
            return copied;
        },
        kept, beforeReplace());
    if (!replaced && readFailed)
        return failedRead(readError);
    return replaced;
}

WriteOutcome ArchiveFile::removeFile(ArchiveNotices *told)
{
    const FileLock lock(path());
    noteNotShared(lock.notSharedNotice(), told);
    if (!lock.isLocked())
        return stopped(lockProblem(lock));
    FileRights old;
    bool existed = false;
    if (auto why = mayReplaceArchive(&old, &existed, told, FileUse::Change))
        return *why;
    if (!existed)
        return WriteOutcome::Failed;
    if (!io::unlink(QFile::encodeName(path())))
        return FileProblem{archiveFailure(FileStep::Replace, errno)};
    return io::syncFolder(folder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
}

namespace {

// Each notice in its words, once.
template <typename Notice>
QString told(QList<Notice> &notices)
{
    return describeEach(std::exchange(notices, {}));
}

} // namespace

QString ArchiveFile::takeKeptNotice()
{
    return told(keptNotices());
}

std::optional<qint64> ArchiveFile::length(std::optional<FileProblem> *why)
{
    std::optional<FileProblem> unopened;
    const int fd = openNoting(path(), O_RDONLY, kArchiveKind, FileUse::Read, &unopened);
    if (why)
        *why = unopened;
    if (fd < 0)
        return std::nullopt;
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured && why)
        *why = FileProblem{unmeasured};
    ::close(fd);
    return measured ? std::optional<qint64>(measured->st_size) : std::nullopt;
}

void ArchiveFile::setBeforeReplaceHook(std::function<bool()> hook)
{
    beforeReplace() = std::move(hook);
}

} // namespace zp
