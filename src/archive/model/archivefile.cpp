#include "archive/model/archivefile.h"

#include "archive/model/archiveio.h"
#include "archive/model/archivepaths.h"
#include "archive/model/journalformat.h"
#include "archive/model/partrecord.h"
#include "archive/model/recovery.h"
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"

#include <QScopeGuard>

#include <cerrno>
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

// Its length alone, -1 where it cannot be told: for a look after a failed
// write, whose failure already carries its reason.
qint64 lengthAfterFailure(int fd)
{
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    return measured ? qint64(measured->st_size) : qint64(-1);
}

// The journal is on the disk, its name too, before the archive changes.
std::optional<FileFailure> writeJournal(const Journal &r, const FileRights &archive)
{
    return writeNewFile(ArchiveFile::journalPath(), kJournalKind, journalBytes(r), archive);
}

// A file this user made (the archive, its lock file) that the others cannot
// write or lock, to be told (`told`): each once in a run, though the lock
// file is made anew by every change. One nobody is to be told of is told by
// a later opening.
void noteNotShared(const std::optional<NotShared> &notice, ArchiveNotices *told)
{
    if (notice && told && ToldInThisRun::instance().notSharedIsNews(*notice))
        told->notShared.append(*notice);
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

// What stops the locked archive from being replaced: a
// journal that cannot be applied, the read-only mark (root's changes too,
// said as for a save: the file, its owner and the mark), or a file this
// user may not replace; none when nothing does. `existed`: whether the
// archive is there; `use`: a new archive put in its place, or (Change) the
// archive removed. The journal the recovery set aside goes to `told`.
std::optional<WriteOutcome> mayReplaceArchive(FileRights *old, bool *existed, ArchiveNotices *told,
                                              FileUse use = FileUse::Replace)
{
    if (auto why = ArchiveFile::recover(told))
        return WriteOutcome(std::move(*why));
    // What the recovery kept is told before the archive is replaced.
    if (told->journalLeft)
        return WriteOutcome(WriteOutcome::Failed);
    // Asked first whether this user may replace it: what the change needs,
    // in its folder too, is said for the whole change.
    FileFailure refused;
    if (!mayReplace(ArchiveFile::path(), kArchiveKind, old, existed, &refused, use))
        return WriteOutcome(FileProblem{refused});
    if (ArchiveFile::isProtected())
        return FileProblem{failedAt(kArchiveKind, ArchiveFile::path(), FileStep::Open, EACCES, use)};
    return std::nullopt;
}

} // namespace

ArchiveFile::ArchiveFile() = default;

ArchiveFile::~ArchiveFile()
{
    close();
}

QString ArchiveFile::path()
{
    return archivePath();
}

QString ArchiveFile::journalPath()
{
    return zp::journalPath();
}

std::optional<FileProblem> ArchiveFile::recover(ArchiveNotices *told)
{
    Recovery recovery = recoverJournal();
    noteRecovered(recovery, told);
    return std::move(recovery.stop);
}

std::optional<FileProblem> ArchiveFile::noticesTold(const ArchiveNotices &notices)
{
    if (!notices.journalLeft)
        return std::nullopt;
    const FileLock lock(path());
    if (!lock.isLocked())
        return lockProblem(lock);
    return letJournalGo(*notices.journalLeft);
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
    std::optional<FileLock> lock;
    if (io::lstat(QFile::encodeName(journalPath()), &st) || errno != ENOENT) {
        lock.emplace(path());
        failure_ = lockProblem(*lock);
        noteNotShared(lock->notSharedNotice(), &notices_);
        if (lock->isLocked()) {
            Recovery recovery = recoverJournal();
            noteRecovered(recovery, &notices_, true);
            if (recovery.stop) {
                failure_ = std::move(recovery.stop);
                readOnly = true;
            }
        }
    } else {
        ToldInThisRun::instance().journalGone();
    }
    // What the recovery kept aside is told with this opening: its journal
    // stays until it is (noticesTold()).
    if (!openFile(readOnly))
        return false;
    // An archive cut mid-record is said, once, and left as it is: its bytes
    // are kept, and it is cut, by a change alone. One this user may not
    // write is said by nothing, as no change of it will follow.
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(file_.handle(), &unmeasured);
    const std::optional<PartRecord> part =
        file_.isWritable() && measured ? partRecordFound(file_.handle(), *measured) : std::nullopt;
    if (!part)
        ToldInThisRun::instance().partGone();
    else if (ToldInThisRun::instance().partIsNews(describePartRecordFound(*part)))
        notices_.partRecord.append(*part);
    return true;
}

bool ArchiveFile::openForChange(const ShowNotices &showFirst)
{
    ArchiveNotices told;
    const WriteOutcome opened = changeArchive(&told, showFirst, [this](ArchiveNotices *notices) {
        const bool done = openOnceForChange();
        *notices = notices_;
        return done ? WriteOutcome(WriteOutcome::Done) : WriteOutcome(WriteOutcome::Failed);
    });
    notices_ = told;
    // The journal of a record kept aside and told, that could not go.
    if (!opened && opened.failure())
        failure_ = opened.failure();
    return opened;
}

bool ArchiveFile::openOnceForChange()
{
    close();
    notices_ = {};
    lock_ = std::make_unique<FileLock>(path());
    failure_ = lockProblem(*lock_);
    noteNotShared(lock_->notSharedNotice(), &notices_);
    if (lock_->isLocked()) {
        // Another name of this user's own keeps what it held.
        if (std::optional<FileProblem> unseparated = separateArchive()) {
            failure_ = std::move(unseparated);
            close();
            return false;
        }
        Recovery recovery = recoverJournal();
        noteRecovered(recovery, &notices_);
        failure_ = std::move(recovery.stop);
        // What the recovery kept aside is told before anything is saved,
        // and the part record at the end of an archive cut mid-record is
        // kept before a save can write over it.
        if (!failure_ && !notices_.journalLeft && openFile(false, true)) {
            if (!file_.isWritable())
                return true;
            failure_ = keepPartRecord(file_.handle(), true, &notices_.partRecord);
            if (!failure_)
                return true;
        }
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
            io::syncFolder(archiveFolder());
        if (created.notShared)
            noteNotShared(NotShared{kArchiveKind, name, created.notShared}, &notices_);
        if (fd < 0 && errno != EACCES && errno != EPERM && errno != EROFS && errno != EMLINK)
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
    std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured)
        return unmeasured;
    // An append never writes over the part record at the end of an archive
    // cut mid-record (by another tool since the opening, too): it is kept
    // first, under the lock of a change; an opening to browse keeps nothing.
    if (measured->st_size % L != 0 && k == measured->st_size / L + 1) {
        // Kept by failure() too: what the caller tells of a refused save.
        failure_ = lock_ && lock_->isLocked() ? keepPartRecord(fd, true, &notices_.partRecord)
                                              : FileProblem{SaidProblem{describe(*partRecordFound(fd, *measured))}};
        if (failure_)
            return *failure_;
        measured = measureArchive(fd, &unmeasured);
        if (!measured)
            return unmeasured;
    }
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
            return io::syncFolder(archiveFolder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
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
    const Journal journal{.current = true,
                          .k = k,
                          .length = length,
                          .device = quint64(measured->st_dev),
                          .inode = quint64(measured->st_ino),
                          .old = old,
                          .replacement = bytes};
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
        return io::syncFolder(archiveFolder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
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

WriteOutcome ArchiveFile::removeRecord(int k, const QByteArray &expected, ArchiveNotices *told,
                                       const ShowNotices &showFirst)
{
    ArchiveNotices own;
    return changeArchive(told ? told : &own, showFirst,
                         [&](ArchiveNotices *notices) { return removeRecordOnce(k, expected, notices); });
}

WriteOutcome ArchiveFile::removeRecordOnce(int k, const QByteArray &expected, ArchiveNotices *told)
{
    const FileLock lock(path(), FileUse::Replace);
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
    // The new archive holds whole records only: the part record at the
    // end of one cut mid-record is kept first.
    if (std::optional<FileProblem> unkept = keepPartRecord(sfd, false, &told->partRecord))
        return WriteOutcome(std::move(*unkept));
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

WriteOutcome ArchiveFile::removeFile(ArchiveNotices *told, const ShowNotices &showFirst)
{
    ArchiveNotices own;
    return changeArchive(told ? told : &own, showFirst,
                         [](ArchiveNotices *notices) { return removeFileOnce(notices); });
}

WriteOutcome ArchiveFile::removeFileOnce(ArchiveNotices *told)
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
    return io::syncFolder(archiveFolder()) ? WriteOutcome::Done : WriteOutcome::DoneNotSynced;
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
