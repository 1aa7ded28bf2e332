/*
 * Turns a Journal into one fixed-length little-endian byte string and back. parseJournal() accepts
 * only bytes whose length, magic and closing checksum agree, in the current or the older layout.
 * For bytes it refuses, cutShort() and recordNamed() work without the checksum, from the length
 * and the header alone.
 */
#include "archive/model/journalformat.h"

#include <QtEndian>

#include <climits>

namespace zp {
namespace {

constexpr qint64 L = kArchiveRecordLength;

constexpr char kJournalMagic[] = "ZPJ2";
constexpr char kOldJournalMagic[] = "ZPJ1";
constexpr qint64 kOldJournalLength = 4 + 4 + 8 + L + 8;

quint64 checksum(const char *data, qint64 size)
{
    quint64 h = 14695981039346656037ull; // FNV-1a
    for (qint64 i = 0; i < size; ++i)
        h = (h ^ quint8(data[i])) * 1099511628211ull;
    return h;
}

void appendNumber(QByteArray &j, quint64 v, int bytes)
{
    char n[8];
    qToLittleEndian<quint64>(v, n);
    j.append(n, bytes);
}

bool whole(const QByteArray &j, const char *magic, qint64 length)
{
    // The length is compared first, so the checksum's eight bytes are read only where they exist.
    return j.size() == length && j.startsWith(QByteArray(magic, 4))
        && qFromLittleEndian<quint64>(j.constData() + length - 8) == checksum(j.constData(), length - 8);
}

} // namespace

QByteArray journalBytes(const Journal &r)
{
    // Offsets: k at 4, length at 8, device at 16, inode at 24, old at 32, replacement at 32 + L.
    // Both records must be L bytes long, or parseJournal() refuses the result.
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
    // Record 3 needs a length of at least 3 * L; a negative length fails too.
    if (r.k < 1 || qint64(r.k) * L > r.length)
        return std::nullopt;
    return r;
}

bool cutShort(const QByteArray &j)
{
    for (const char *magic : {kJournalMagic, kOldJournalMagic}) {
        const qint64 length = magic == kJournalMagic ? kJournalLength : kOldJournalLength;
        // An empty file counts as cut short, since every magic starts with no bytes.
        if (j.size() < length && QByteArray(magic, 4).startsWith(j.left(4)))
            return true;
    }
    return false;
}

int recordNamed(const QByteArray &j)
{
    if (j.size() < 8 || !(j.startsWith(kJournalMagic) || j.startsWith(kOldJournalMagic)))
        return 0;
    const quint32 k = qFromLittleEndian<quint32>(j.constData() + 4);
    return k >= 1 && k <= quint32(INT_MAX / L) ? int(k) : 0;
}

} // namespace zp
