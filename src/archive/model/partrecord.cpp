#include "archive/model/partrecord.h"

#include "archive/model/archiveio.h"
#include "archive/model/archivepaths.h"
#include "archive/model/archiverecord.h"
#include "platform/asidename.h"
#include "platform/fileio.h"
#include "platform/folderfile.h"
#include "platform/ownfiles.h"
#include "platform/text.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

const QString kCopyKind = QStringLiteral("file della copia dell'archivio");

// Who the part record is, where its bytes hold the surname, or the surname
// and the given name, whole: a field cut short says nothing sure.
QString personIn(const QByteArray &part)
{
    QStringList said;
    for (const ArchiveField f : {ArchiveField::Surname, ArchiveField::GivenName}) {
        const ArchiveFieldInfo &field = fieldInfo(f);
        if (part.size() < field.offset + field.width)
            break;
        said.append(shownField(part.mid(field.offset, field.width)));
    }
    return trimBlanks(said.join(QLatin1Char(' ')));
}

PartRecord partOf(const struct stat &measured, const QByteArray &part)
{
    return PartRecord{.archive = archivePath(),
                      .length = qint64(measured.st_size),
                      .records = int(measured.st_size / L),
                      .person = personIn(part)};
}

bool sameMeasure(const struct stat &a, const struct stat &b)
{
    return a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// What the copies beside the archive hold of these very bytes: the copy of
// this user's that an earlier change kept whole, whose cut was then cut
// short (a failure, a kill), found again rather than kept twice; and the
// copies of this user's cut short themselves (empty, or a beginning of
// these bytes: a kill while one was written where the disk cannot rename
// without replacing), to be cleared once a whole one stands. Never through
// a link, never one shown as another user's, nor one with other names
// where others may make files. One that cannot be read is neither.
struct CopiesFound {
    QString whole;
    QStringList cutShort;
};

CopiesFound copiesKept(const QByteArray &bytes)
{
    CopiesFound found;
    const QString first = archivePath() + QStringLiteral(".troncato");
    for (int n = 1;; ++n) {
        const QString name = n > 1 ? first + QLatin1Char('-') + QString::number(n) : first;
        struct stat st { };
        if (!io::lstat(QFile::encodeName(name), &st))
            return found;
        if (!S_ISREG(st.st_mode) || st.st_size > bytes.size() || !mayBeOwnedHere(st.st_uid, archivePath())
            || (st.st_nlink != 1 && othersMakeFilesBeside(name)))
            continue;
        const bool whole = st.st_size == bytes.size();
        if (!whole && !ownedHere(st.st_uid, archivePath()))
            continue;
        FileFailure unopened;
        const int fd = openRegularFile(name, O_RDONLY, kCopyKind, FileUse::Read, &unopened);
        if (fd < 0)
            continue;
        QByteArray held(qsizetype(st.st_size), Qt::Uninitialized);
        const qint64 got = io::preadAll(fd, held.data(), held.size(), 0);
        ::close(fd);
        if (got != held.size() || !bytes.startsWith(held))
            continue;
        if (!whole)
            found.cutShort.append(name);
        else if (found.whole.isEmpty())
            found.whole = name;
    }
}

} // namespace

std::optional<PartRecord> partRecordFound(int fd, const struct stat &measured)
{
    if (measured.st_size % L == 0)
        return std::nullopt;
    // Only as much as names the person: the rest is read by a change.
    const ArchiveFieldInfo &name = fieldInfo(ArchiveField::GivenName);
    QByteArray part(qMin<qint64>(measured.st_size % L, name.offset + name.width), Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, part.data(), part.size(), measured.st_size / L * L);
    part.truncate(qMax<qint64>(got, 0));
    return partOf(measured, part);
}

std::optional<FileProblem> keepPartRecord(int fd, bool cut, QList<PartRecord> *told)
{
    const QString asWas = QStringLiteral("L'archivio è rimasto com'era.");
    FileFailure unmeasured;
    const std::optional<struct stat> measured = measureArchive(fd, &unmeasured);
    if (!measured)
        return FileProblem{unmeasured, asWas};
    if (measured->st_size % L == 0)
        return std::nullopt;
    const qint64 length = qint64(measured->st_size);
    const qint64 wholeLength = length / L * L;
    QByteArray bytes(length, Qt::Uninitialized);
    const qint64 got = io::preadAll(fd, bytes.data(), bytes.size(), 0);
    PartRecord part = partOf(*measured, got == length ? bytes.mid(wholeLength) : QByteArray());
    part.stage = cut ? PartRecord::Cut : PartRecord::LeftOut;
    auto stop = [&part](FileProblem why) {
        part.why = std::move(why);
        return FileProblem{SaidProblem{describe(part)}};
    };
    if (got != length)
        return stop(FileProblem{archiveFailure(FileStep::Read, got < 0 && errno ? errno : EIO)});
    // Cut only where it has stopped moving: its length and modification
    // time as first measured, after it was read and again before the cut.
    // Why not (its measure failed, or another program is writing it).
    auto unsettled = [&]() -> std::optional<FileProblem> {
        FileFailure why;
        const std::optional<struct stat> now = measureArchive(fd, &why);
        if (!now)
            return FileProblem{why, asWas};
        if (sameMeasure(*now, *measured))
            return std::nullopt;
        part.stage = PartRecord::Moving;
        return FileProblem{SaidProblem{describe(part)}};
    };
    if (auto why = unsettled())
        return why;
    CopiesFound copies = copiesKept(bytes);
    part.kept = copies.whole;
    bool madeNow = false;
    if (part.kept.isEmpty()) {
        // A copy cut short takes the whole one in its place, rather than
        // leave the whole one a second name.
        const bool overShort = !copies.cutShort.isEmpty();
        const QString name =
            overShort ? copies.cutShort.takeFirst() : asideName(archivePath(), QStringLiteral("troncato"));
        if (const auto unwritten = writeAsideFile(name, kCopyKind, bytes, rightsOf(fd), overShort))
            return stop(FileProblem{*unwritten});
        part.kept = name;
        madeNow = true;
    }
    // A copy cut short goes once a whole one stands; should it stay, the
    // next change tries again.
    if (!copies.cutShort.isEmpty()) {
        for (const QString &name : std::as_const(copies.cutShort))
            io::unlink(QFile::encodeName(name));
        io::syncFolder(archiveFolder());
    }
    if (auto why = unsettled()) {
        // A copy made now of a file on the move goes again: what it held
        // is still in the archive.
        if (madeNow && io::unlink(QFile::encodeName(part.kept)))
            io::syncFolder(archiveFolder());
        return why;
    }
    if (cut && !(io::ftruncate(fd, wholeLength) && io::fsync(fd)))
        return stop(FileProblem{archiveFailure(FileStep::Write, errno ? errno : EIO)});
    told->append(part);
    return std::nullopt;
}

} // namespace zp
