#include "archive/model/archivefile.h"

#include "platform/programfolder.h"

#include <QFileInfo>

#include <cstdio>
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
bool copyRange(QFile &src, QFile &dst, qint64 from, qint64 to)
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
        if (buf.size() != n || dst.write(buf) != n)
            return false;
        left -= n;
    }
    return true;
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

bool ArchiveFile::open()
{
    close();
    return openFile();
}

bool ArchiveFile::openForChange()
{
    close();
    lock_ = std::make_unique<FileLock>(path());
    if (lock_->isLocked() && openFile())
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
    const qint64 before = file_.size();
    const bool ok = file_.seek((k - 1) * L) && file_.write(record.bytes()) == L && file_.flush();
    if (!ok && k == n + 1) {
        // Whatever part of the record got in goes again. The length is
        // checked on the disk, not taken from what the file object remembers.
        auto onDisk = [this] {
            struct stat st {};
            return ::fstat(file_.handle(), &st) == 0 ? qint64(st.st_size) : qint64(-1);
        };
        for (int attempt = 0; attempt < 3 && onDisk() != before; ++attempt)
            file_.resize(before);
    }
    return ok;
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
    constexpr int kBigBlock = 512;   // about 2.7 MB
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
    if (!lock.isLocked() || isProtected())
        return false;
    QFile src(path());
    if (!src.open(QIODevice::ReadOnly))
        return false;
    const qint64 c = src.size() / L;
    if (k < 1 || k > c)
        return false;
    if (!expected.isEmpty() && (!src.seek((k - 1) * L) || src.read(L) != expected))
        return false;

    const QString tmp = tempPath();
    {
        // Truncated first: a temporary file left by an earlier failure never
        // brings its records back.
        QFile dst(tmp);
        if (!dst.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const bool ok = copyRange(src, dst, 0, (k - 1) * L)
                        && copyRange(src, dst, k * L, c * L)
                        && dst.flush() && ::fsync(dst.handle()) == 0;
        dst.close();
        src.close();
        if (!ok || (beforeReplace() && !beforeReplace()())) {
            QFile::remove(tmp);
            return false;
        }
    }
    // rename() replaces the archive in one step.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path()).constData()) != 0) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool ArchiveFile::removeFile()
{
    const FileLock lock(path());
    return lock.isLocked() && QFileInfo::exists(path()) && !isProtected() && QFile::remove(path());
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
