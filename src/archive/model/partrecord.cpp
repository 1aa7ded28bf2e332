#include "archive/model/partrecord.h"

#include "archive/model/archiveio.h"
#include "archive/model/archivepaths.h"
#include "platform/asidename.h"
#include "platform/fileio.h"
#include "platform/folderfile.h"
#include "platform/ownfiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

const QString kCopyKind = QStringLiteral("file della copia dell'archivio");

// The copy of this user's that an earlier opening kept of these very
// bytes, whose cut was then cut short (a failure, a kill): found again
// rather than kept twice. Never through a link, never one shown as
// another user's, nor one with other names where others may make files.
// Empty for none; one that cannot be read is not it.
QString copyKeptAlready(const QByteArray &bytes)
{
    const QString first = archivePath() + QStringLiteral(".troncato");
    for (int n = 1;; ++n) {
        const QString name = n > 1 ? first + QLatin1Char('-') + QString::number(n) : first;
        struct stat st { };
        if (!io::lstat(QFile::encodeName(name), &st))
            return QString();
        if (!S_ISREG(st.st_mode) || st.st_size != bytes.size() || !mayBeOwnedHere(st.st_uid, archivePath())
            || (st.st_nlink != 1 && othersMakeFilesBeside(name)))
            continue;
        FileFailure unopened;
        const int fd = openRegularFile(name, O_RDONLY, kCopyKind, FileUse::Read, &unopened);
        if (fd < 0)
            continue;
        QByteArray held(bytes.size(), Qt::Uninitialized);
        const qint64 got = io::preadAll(fd, held.data(), held.size(), 0);
        ::close(fd);
        if (got == bytes.size() && held == bytes)
            return name;
    }
}

} // namespace

std::optional<PartRecord> keepPartRecord(int fd, bool cut)
{
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured || measured->st_size % L == 0)
        return std::nullopt;
    PartRecord part{.archive = archivePath(),
                    .length = qint64(measured->st_size),
                    .records = int(measured->st_size / L),
                    .cut = cut};
    const QString untouched = QStringLiteral("L'archivio è rimasto com'era: si può consultare ma non modificare, "
                                             "finché una copia non ne sarà conservata.");
    QByteArray bytes(part.length, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, bytes.data(), bytes.size(), 0);
    if (got != bytes.size()) {
        part.why = FileProblem{archiveFailure(FileStep::Read, got < 0 && errno ? errno : EIO), untouched};
        return part;
    }
    part.kept = copyKeptAlready(bytes);
    if (part.kept.isEmpty()) {
        const QString name = asideName(archivePath(), QStringLiteral("troncato"));
        if (const auto unwritten = writeAsideFile(name, kCopyKind, bytes, rightsOf(fd))) {
            part.why = FileProblem{*unwritten, untouched};
            return part;
        }
        part.kept = name;
    }
    if (cut && !(io::ftruncate(fd, part.records * L) && io::fsync(fd)))
        part.why = FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO),
                               QStringLiteral("Una copia del file com'era è conservata in ")
                                   + QDir::toNativeSeparators(part.kept)
                                   + QStringLiteral(", ma non è stato possibile ridurre l'archivio ai suoi record "
                                                    "interi: si può consultare ma non modificare, finché non lo "
                                                    "sarà.")};
    return part;
}

} // namespace zp
