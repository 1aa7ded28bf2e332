#include "archive/model/archivefile.h"

#include "platform/fileio.h"
#include "platform/programfolder.h"

#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;
constexpr int kBlockRecords = 128;

std::function<bool()> &beforeReplace()
{
    static std::function<bool()> hook;
    return hook;
}

// Copies bytes [from, to) of `src` to the end of `dst`.
bool copyRange(QFile &src, int dst, qint64 from, qint64 to)
{
    if (from >= to)
        return true;
    if (!src.seek(from))
        return false;
    QByteArray buf;
    qint64 left = to - from;
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, kBlockRecords * L);
        buf = src.read(n);
        if (buf.size() != n || !io::writeAll(dst, buf.constData(), n))
            return false;
        left -= n;
    }
    return true;
}

// The rollback journal: the bytes of the one record a save is about to
// overwrite, with the record's number and the archive's length, closed by a
// checksum so that a journal cut short by a crash is known and ignored (the
// archive is touched only once the whole journal is on the disk).
constexpr char kJournalMagic[] = "ZPJ1";
constexpr qint64 kJournalLength = 4 + 4 + 8 + L + 8;

quint64 checksum(const char *data, qint64 size)
{
    quint64 h = 14695981039346656037ull; // FNV-1a
    for (qint64 i = 0; i < size; ++i)
        h = (h ^ quint8(data[i])) * 1099511628211ull;
    return h;
}

QByteArray journalBytes(int k, qint64 archiveLength, const QByteArray &old)
{
    QByteArray j(kJournalMagic, 4);
    char n[8];
    qToLittleEndian<quint32>(quint32(k), n);
    j.append(n, 4);
    qToLittleEndian<quint64>(quint64(archiveLength), n);
    j.append(n, 8);
    j += old;
    qToLittleEndian<quint64>(checksum(j.constData(), j.size()), n);
    j.append(n, 8);
    return j;
}

bool parseJournal(const QByteArray &j, int *k, qint64 *archiveLength, QByteArray *old)
{
    if (j.size() != kJournalLength || !j.startsWith(QByteArray(kJournalMagic, 4))
        || qFromLittleEndian<quint64>(j.constData() + kJournalLength - 8)
            != checksum(j.constData(), kJournalLength - 8))
        return false;
    *k = int(qFromLittleEndian<quint32>(j.constData() + 4));
    *archiveLength = qint64(qFromLittleEndian<quint64>(j.constData() + 8));
    *old = j.mid(16, L);
    return *k >= 1;
}

qint64 lengthOnDisk(int fd)
{
    struct stat st { };
    return ::fstat(fd, &st) == 0 ? qint64(st.st_size) : qint64(-1);
}

bool writeJournal(int k, qint64 archiveLength, const QByteArray &old)
{
    const QByteArray j = journalBytes(k, archiveLength, old);
    const QByteArray name = QFile::encodeName(ArchiveFile::journalPath());
    const int fd = io::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    // Another user of the folder may have to put it back.
    ::fchmod(fd, 0666);
    bool ok = io::writeAll(fd, j.constData(), j.size()) && io::fsync(fd);
    ok = io::close(fd) && ok;
    // The new name must be on the disk before the archive changes.
    ok = ok && io::syncFolder(io::folderOf(ArchiveFile::path()));
    if (!ok)
        io::unlink(name);
    return ok;
}

bool dropJournal()
{
    return (io::unlink(QFile::encodeName(ArchiveFile::journalPath())) || errno == ENOENT)
        && io::syncFolder(io::folderOf(ArchiveFile::path()));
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

QString ArchiveFile::tempPath()
{
    return ProgramFolder::file(QStringLiteral("Archivio.tmp"));
}

QString ArchiveFile::journalPath()
{
    return path() + QLatin1String("-journal");
}

bool ArchiveFile::recover()
{
    // A deletion killed halfway left its copy; it was never the archive.
    if (QFileInfo(tempPath()).isFile())
        io::unlink(QFile::encodeName(tempPath()));
    const QFileInfo info(journalPath());
    if (!info.exists() && !info.isSymLink())
        return true;
    QFile journal(journalPath());
    if (!info.isFile() || !journal.open(QIODevice::ReadOnly))
        return false;
    int k = 0;
    qint64 length = 0;
    QByteArray old;
    if (parseJournal(journal.read(kJournalLength + 1), &k, &length, &old)) {
        // A save died over record k: its old bytes go back. A journal of
        // another archive (the file was replaced meanwhile) is only removed.
        const int fd = io::open(QFile::encodeName(path()), O_WRONLY | O_NOFOLLOW);
        if (fd < 0 && errno != ENOENT)
            return false;
        if (fd >= 0) {
            bool ok = true;
            if (lengthOnDisk(fd) == length && qint64(k) * L <= length)
                ok = io::pwriteAll(fd, old.constData(), L, (k - 1) * L) && io::fsync(fd);
            ok = io::close(fd) && ok;
            if (!ok)
                return false;
        }
    }
    return dropJournal();
}

bool ArchiveFile::open()
{
    close();
    // A save that died halfway is undone first, if no other instance is at
    // work (then the journal is its own).
    if (QFileInfo::exists(journalPath()) || QFileInfo(journalPath()).isSymLink()) {
        const FileLock lock(path());
        if (lock.isLocked() && !recover())
            return false;
    }
    return openFile();
}

bool ArchiveFile::openForChange()
{
    close();
    lock_ = std::make_unique<FileLock>(path());
    if (lock_->isLocked() && recover() && openFile())
        return true;
    close();
    return false;
}

bool ArchiveFile::openFile()
{
    file_.setFileName(path());
    // Unbuffered: a write that fails fails at once, with nothing held back
    // that a later flush could still add to the file.
    if (!isProtected() && file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    return QFileInfo::exists(path()) && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

bool ArchiveFile::isProtected()
{
    // The file's own read-only mark counts for every user, root included,
    // and for renaming or removing it too (which the folder alone allows).
    return QFileInfo::exists(path()) && !(QFile::permissions(path()) & QFileDevice::WriteOwner);
}

void ArchiveFile::close()
{
    if (file_.isOpen())
        file_.close();
    lock_.reset();
}

int ArchiveFile::count() const
{
    return file_.isOpen() ? int(file_.size() / L) : 0;
}

std::optional<ArchiveRecord> ArchiveFile::read(int k)
{
    if (!file_.isOpen() || k < 1 || k > count() || !file_.seek((k - 1) * L))
        return std::nullopt;
    const QByteArray b = file_.read(L);
    if (b.size() != L)
        return std::nullopt;
    return ArchiveRecord::fromBytes(b);
}

bool ArchiveFile::write(int k, const ArchiveRecord &record)
{
    if (!file_.isOpen() || !file_.isWritable())
        return false;
    const int n = count();
    if (k < 1 || k > n + 1)
        return false;
    const int fd = file_.handle();
    const QByteArray bytes = record.bytes();
    const qint64 at = (k - 1) * L;
    if (k == n + 1) {
        // Reported only once it is on the disk. Whatever part of a failed
        // record got in goes again; the length is checked on the disk, not
        // taken from what the file object remembers.
        const qint64 before = lengthOnDisk(fd);
        if (before >= 0 && io::pwriteAll(fd, bytes.constData(), L, at) && io::fsync(fd))
            return true;
        for (int attempt = 0; attempt < 3 && before >= 0 && lengthOnDisk(fd) != before; ++attempt)
            io::ftruncate(fd, before);
        return false;
    }

    // Over an existing record: its old bytes go to the journal first, so
    // that a failure or a crash halfway can always put them back.
    const auto old = read(k);
    const qint64 length = lengthOnDisk(fd);
    if (!old || length < 0 || !writeJournal(k, length, old->bytes()))
        return false;
    if (io::pwriteAll(fd, bytes.constData(), L, at) && io::fsync(fd) && dropJournal())
        return true;
    // Undone at once; when even that fails the journal stays for the next
    // opening to finish the job.
    if (io::pwriteAll(fd, old->bytes().constData(), L, at) && io::fsync(fd))
        dropJournal();
    return false;
}

int ArchiveFile::append(const ArchiveRecord &record)
{
    const int k = count() + 1;
    return write(k, record) ? k : 0;
}

bool ArchiveFile::forEach(const std::function<bool(int, const ArchiveRecord &)> &visit)
{
    if (!file_.isOpen())
        return false;
    const int n = count();
    if (!file_.seek(0))
        return false;
    int k = 1;
    while (k <= n) {
        const int batch = std::min(kBlockRecords, n - k + 1);
        const QByteArray block = file_.read(batch * L);
        if (block.size() != batch * L)
            return false;
        for (int i = 0; i < batch; ++i, ++k)
            if (!visit(k, ArchiveRecord::fromBytes(block.mid(i * L, L))))
                return true;
    }
    return true;
}

bool ArchiveFile::forEachStored(const std::function<bool(int, const char *)> &visit)
{
    if (!file_.isOpen())
        return false;
    const int n = count();
    if (!file_.seek(0))
        return false;
    constexpr int kBigBlock = 512; // about 2.7 MB
    QByteArray block(qsizetype(std::min(kBigBlock, std::max(n, 1))) * L, Qt::Uninitialized);
    int k = 1;
    while (k <= n) {
        const int batch = std::min(kBigBlock, n - k + 1);
        if (file_.read(block.data(), batch * L) != batch * L)
            return false;
        for (int i = 0; i < batch; ++i, ++k)
            if (!visit(k, block.constData() + i * L))
                return true;
    }
    return true;
}

bool ArchiveFile::removeRecord(int k, const QByteArray &expected)
{
    const FileLock lock(path());
    if (!lock.isLocked() || !recover() || isProtected())
        return false;
    QFile src(path());
    if (!src.open(QIODevice::ReadOnly))
        return false;
    const qint64 c = src.size() / L;
    if (k < 1 || k > c)
        return false;
    if (!expected.isEmpty() && (!src.seek((k - 1) * L) || src.read(L) != expected))
        return false;

    const QByteArray tmp = QFile::encodeName(tempPath());
    // Truncated first: a temporary file left by an earlier failure never
    // brings its records back.
    const int dst = io::open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0666);
    if (dst < 0)
        return false;
    bool ok = copyRange(src, dst, 0, (k - 1) * L) && copyRange(src, dst, k * L, c * L) && io::fsync(dst);
    ok = io::close(dst) && ok;
    src.close();
    // rename() replaces the archive in one step; the folder is synced so
    // that the step survives a power cut.
    if (!ok || (beforeReplace() && !beforeReplace()()) || !io::rename(tmp, QFile::encodeName(path()))) {
        io::unlink(tmp);
        return false;
    }
    return io::syncFolder(io::folderOf(path()));
}

bool ArchiveFile::removeFile()
{
    const FileLock lock(path());
    return lock.isLocked() && recover() && QFileInfo::exists(path()) && !isProtected()
        && io::unlink(QFile::encodeName(path())) && io::syncFolder(io::folderOf(path()));
}

std::optional<qint64> ArchiveFile::length()
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.size();
}

void ArchiveFile::setBeforeReplaceHook(std::function<bool()> hook)
{
    beforeReplace() = std::move(hook);
}

} // namespace zp
