#include "archive/model/archivelist.h"

#include "platform/text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <variant>
#include <vector>

namespace zp {

using F = ArchiveField;

namespace {

struct PhoneKind
{
    F field;
    const char *tag;
};

PhoneKind phoneKind(ListKind kind)
{
    switch (kind) {
    case ListKind::Home: return {F::HomePhone, " - Tel. Casa: "};
    case ListKind::Office: return {F::OfficePhone, " - Tel. Uff.: "};
    case ListKind::Fax: return {F::Fax, " - Fax: "};
    case ListKind::Mobile:
    case ListKind::Default: break;
    }
    return {F::MobilePhone, " - Tel. Cell.: "};
}

// The lists are built straight from the stored bytes, decoding only the
// fields an entry shows, each entry in one piece: a list of many thousand
// persons reads nothing else. Blanks are bytes 0x20 only, so trimming the
// bytes trims the text.
struct Piece
{
    const char *begin;
    const char *end;
};

Piece trimmedAt(const char *record, F f)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    Piece p{record + i.offset, record + i.offset + i.width};
    while (p.begin < p.end && *p.begin == ' ')
        ++p.begin;
    while (p.end > p.begin && p.end[-1] == ' ')
        --p.end;
    return p;
}

// The characters of the 256 bytes, as fromCp1252 gives them.
const char16_t *cp1252Chars()
{
    static const QString chars = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        return fromCp1252(all);
    }();
    return reinterpret_cast<const char16_t *>(chars.constData());
}

// Stored pieces and Latin-1 texts, one after the other, decoded into one string.
QString joined(std::initializer_list<std::variant<Piece, QLatin1StringView>> parts)
{
    qsizetype size = 0;
    for (const auto &part : parts)
        size += std::holds_alternative<Piece>(part)
                    ? std::get<Piece>(part).end - std::get<Piece>(part).begin
                    : std::get<QLatin1StringView>(part).size();
    QString out(size, Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    const char16_t *chars = cp1252Chars();
    for (const auto &part : parts) {
        if (std::holds_alternative<Piece>(part)) {
            for (const char *c = std::get<Piece>(part).begin; c != std::get<Piece>(part).end; ++c)
                *to++ = chars[static_cast<unsigned char>(*c)];
        } else {
            for (char c : std::get<QLatin1StringView>(part))
                *to++ = char16_t(static_cast<unsigned char>(c));
        }
    }
    return out;
}

bool filledAt(const char *record, F f)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    return std::any_of(record + i.offset, record + i.offset + i.width, [](char c) { return c != ' '; });
}

QString defaultEntryAt(const char *record, int number)
{
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", number);
    return joined({trimmedAt(record, F::Surname), QLatin1StringView(" "), trimmedAt(record, F::GivenName),
                   QLatin1StringView(" - "), trimmedAt(record, F::Town), QLatin1StringView(" (Rec. "),
                   QLatin1StringView(digits, n), QLatin1StringView(")")});
}

QString phoneEntryAt(const char *record, ListKind kind)
{
    const PhoneKind k = phoneKind(kind);
    return joined({trimmedAt(record, F::Surname), QLatin1StringView(" "), trimmedAt(record, F::GivenName),
                   QLatin1StringView(k.tag), trimmedAt(record, k.field)});
}

QString entryAt(const char *record, int number, ListKind kind)
{
    if (kind == ListKind::Default)
        return filledAt(record, F::Surname) ? defaultEntryAt(record, number) : QString();
    return filledAt(record, phoneKind(kind).field) ? phoneEntryAt(record, kind) : QString();
}

// The record number an entry of the default list names at its end: the
// digits after its last " (Rec. ", as QString::number writes them; 0 when
// the text ends otherwise.
int numberInEntry(const QString &text)
{
    static const QString open = QStringLiteral(" (Rec. ");
    if (!text.endsWith(QLatin1Char(')')))
        return 0;
    const qsizetype at = text.lastIndexOf(open);
    if (at < 0)
        return 0;
    const QStringView digits = QStringView(text).sliced(at + open.size()).chopped(1);
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == QLatin1Char('0'))
        return 0;
    qint64 n = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        n = n * 10 + (c.unicode() - '0');
    }
    return n <= std::numeric_limits<int>::max() ? int(n) : 0;
}

} // namespace

QString archiveListEntry(const ArchiveRecord &r, int number)
{
    return defaultEntryAt(r.bytes().constData(), number);
}

QString phoneListEntry(const ArchiveRecord &r, ListKind kind)
{
    return phoneEntryAt(r.bytes().constData(), kind);
}

QString listEntry(const ArchiveRecord &r, int number, ListKind kind)
{
    return entryAt(r.bytes().constData(), number, kind);
}

QStringList readListEntries(ListKind kind)
{
    QStringList out;
    ArchiveFile archive;
    if (!archive.open())
        return out;
    out.reserve(archive.count());
    archive.forEachStored([&](int n, const char *record) {
        QString e = entryAt(record, n, kind);
        if (!e.isEmpty())
            out.append(std::move(e));
        return true;
    });
    return out;
}

void sortListEntries(QStringList &entries)
{
    // The order of QString::compare without regard to case, stable. That
    // compare folds each UTF-16 unit on its own (a pair of surrogates
    // together): the folded texts are made once here, so each of the
    // n log n comparisons is a plain one. A text with a surrogate, which no
    // archive text holds, takes the compare itself.
    static const std::array<char16_t, 256> latin1Folded = [] {
        std::array<char16_t, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = QChar(char16_t(c)).toCaseFolded().unicode();
        return t;
    }();
    // Each folded text is kept as big-endian bytes, so that a byte compare
    // orders it as the units do, with its first four units in one integer
    // that settles most comparisons without reaching the bytes.
    constexpr int kHeadUnits = 4;
    struct Key
    {
        quint64 head;
        quint64 start;
        quint32 length;   // in units
        quint32 position;
    };
    qsizetype total = 0;
    for (const QString &e : entries)
        total += e.size();
    std::vector<unsigned char> bytes(size_t(total) * 2);
    unsigned char *out = bytes.data();
    std::vector<Key> keys;
    keys.reserve(size_t(entries.size()));
    for (const QString &e : entries) {
        Key k{0, quint64(out - bytes.data()), quint32(e.size()), quint32(keys.size())};
        int unit = 0;
        for (QChar c : e) {
            if (c.isSurrogate()) {
                std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
                    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                });
                return;
            }
            const char16_t u = c.unicode() < 256 ? latin1Folded[c.unicode()] : c.toCaseFolded().unicode();
            *out++ = static_cast<unsigned char>(u >> 8);
            *out++ = static_cast<unsigned char>(u & 0xFF);
            if (unit < kHeadUnits) {
                k.head |= quint64(u) << (48 - 16 * unit);
                ++unit;
            }
        }
        keys.push_back(k);
    }
    // Equal texts keep their file order: the position breaks ties, which
    // gives the stable order without the merge's extra moves.
    const unsigned char *base = bytes.data();
    std::sort(keys.begin(), keys.end(), [base](const Key &a, const Key &b) {
        if (a.head != b.head)
            return a.head < b.head;
        // The heads are equal: so are the first units of both, as far as
        // both reach.
        const quint32 common = std::min(a.length, b.length);
        if (common > quint32(kHeadUnits)) {
            const size_t skip = 2 * kHeadUnits;
            if (const int c = std::memcmp(base + a.start + skip, base + b.start + skip, 2 * size_t(common) - skip))
                return c < 0;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return a.position < b.position;
    });
    QStringList sorted;
    sorted.reserve(entries.size());
    for (const Key &k : keys)
        sorted.append(std::move(entries[k.position]));
    entries = std::move(sorted);
}

std::optional<FoundRecord> findRecordByEntryText(ArchiveFile &archive, const QString &text,
                                                 ListKind kind)
{
    // An entry of the default list ends with its own record number, so
    // record n is the only one that can give it: read it straight.
    if (kind == ListKind::Default) {
        if (const int n = numberInEntry(text); n >= 1 && n <= archive.count()) {
            if (auto r = archive.read(n); r && listEntry(*r, n, kind) == text)
                return FoundRecord{n, *r};
        }
    }
    std::optional<FoundRecord> found;
    archive.forEachStored([&](int n, const char *record) {
        if (entryAt(record, n, kind) == text) {
            found = FoundRecord{n, ArchiveRecord::fromBytes(QByteArray(record, kArchiveRecordLength))};
            return false;
        }
        return true;
    });
    return found;
}

} // namespace zp
