#include "archive/model/archivelist.h"

#include "platform/codepage.h"
#include "platform/text.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace zp {

using F = ArchiveField;

namespace {

struct PhoneKind {
    F field;
    std::string_view tag;
};

constexpr PhoneKind phoneKind(ListKind kind)
{
    switch (kind) {
    case ListKind::Home:
        return {F::HomePhone, " - Tel. Casa: "};
    case ListKind::Office:
        return {F::OfficePhone, " - Tel. Uff.: "};
    case ListKind::Fax:
        return {F::Fax, " - Fax: "};
    case ListKind::Mobile:
    case ListKind::Default:
        break;
    }
    return {F::MobilePhone, " - Tel. Cell.: "};
}

// The lists are built straight from the stored bytes, decoding only the
// fields an entry shows, each entry in one piece: a list of many thousand
// persons reads nothing else. Blanks are bytes 0x20 only, so trimming the
// bytes trims the text.
struct Piece {
    const char *begin;
    const char *end;
};

// The field's bytes without the blanks around them, skipped eight at a time.
Piece trimmed(const char *record, const ArchiveFieldInfo &i)
{
    constexpr quint64 kBlanks = 0x2020202020202020ull;
    const char *begin = record + i.offset;
    const char *end = begin + i.width;
    for (quint64 w; end - begin >= 8 && (std::memcpy(&w, end - 8, 8), w == kBlanks);)
        end -= 8;
    while (end > begin && end[-1] == ' ')
        --end;
    for (quint64 w; end - begin >= 8 && (std::memcpy(&w, begin, 8), w == kBlanks);)
        begin += 8;
    while (begin < end && *begin == ' ')
        ++begin;
    return {begin, end};
}

Piece trimmedAt(const char *record, F f)
{
    return trimmed(record, fieldInfo(f));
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

bool filledAt(const char *record, F f)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    return std::any_of(record + i.offset, record + i.offset + i.width, [](char c) { return c != ' '; });
}

char *put(char *to, Piece p)
{
    const size_t n = size_t(p.end - p.begin);
    std::memcpy(to, p.begin, n);
    return to + n;
}

char *put(char *to, std::string_view text)
{
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

// What the default list writes around the town and the record number.
constexpr std::string_view kBeforeTown = " - ";
constexpr std::string_view kBeforeNumber = " (Rec. ";
constexpr std::string_view kAfterNumber = ")";
constexpr size_t kLongestNumber = std::numeric_limits<int>::digits10 + 1;

// A record number, which is never negative.
char *putNumber(char *to, int number)
{
    char digits[kLongestNumber];
    int n = 0;
    do {
        digits[n++] = char('0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (n > 0)
        *to++ = digits[--n];
    return to;
}

// The longest entry putEntry can write, from the record layout: the two
// names and, in the default list, the town and the record number, in a
// phone list the kind's tag and its number.
constexpr size_t longestEntry()
{
    auto width = [](F f) { return size_t(fieldInfo(f).width); };
    const size_t names = width(F::Surname) + 1 + width(F::GivenName);
    size_t longest =
        names + kBeforeTown.size() + width(F::Town) + kBeforeNumber.size() + kLongestNumber + kAfterNumber.size();
    for (ListKind k : {ListKind::Home, ListKind::Office, ListKind::Fax, ListKind::Mobile})
        longest = std::max(longest, names + phoneKind(k).tag.size() + width(phoneKind(k).field));
    return longest;
}
constexpr qsizetype kLongestEntry = qsizetype(longestEntry());

// The one place an entry's form is written: record `number`'s entry in the
// list of `kind` as stored bytes at `to` (at most kLongestEntry of them), its
// last field already trimmed as `last`; returns the end. The default list's
// "Surname GivenName - Town (Rec. n)", a phone list's "Surname GivenName",
// the kind's tag and the number.
char *putEntry(char *to, const char *record, int number, ListKind kind, Piece last)
{
    to = put(to, trimmedAt(record, F::Surname));
    *to++ = ' ';
    to = put(to, trimmedAt(record, F::GivenName));
    if (kind == ListKind::Default) {
        to = put(to, kBeforeTown);
        to = put(to, last);
        to = put(to, kBeforeNumber);
        to = putNumber(to, number);
        to = put(to, kAfterNumber);
    } else {
        to = put(to, phoneKind(kind).tag);
        to = put(to, last);
    }
    return to;
}

// The field an entry of `kind` ends with.
F lastField(ListKind kind)
{
    return kind == ListKind::Default ? F::Town : phoneKind(kind).field;
}

// How much of each record an entry of `kind` is made from: the list reads
// no more of the file than that.
qint64 entryBytes(ListKind kind)
{
    qint64 end = 0;
    for (F f : {F::Surname, F::GivenName, lastField(kind)})
        end = std::max<qint64>(end, fieldInfo(f).offset + fieldInfo(f).width);
    return end;
}

// Stored bytes as text.
QString decoded(const char *begin, const char *end)
{
    QString out(end - begin, Qt::Uninitialized);
    char16_t *to = reinterpret_cast<char16_t *>(out.data());
    const char16_t *chars = cp1252Chars();
    for (const char *c = begin; c != end; ++c)
        *to++ = chars[static_cast<unsigned char>(*c)];
    return out;
}

// The entry as text, whether the record has one in the list or not.
QString entryText(const char *record, int number, ListKind kind)
{
    char bytes[kLongestEntry];
    return decoded(bytes, putEntry(bytes, record, number, kind, trimmedAt(record, lastField(kind))));
}

QString entryAt(const char *record, int number, ListKind kind)
{
    const bool listed = filledAt(record, kind == ListKind::Default ? F::Surname : lastField(kind));
    return listed ? entryText(record, number, kind) : QString();
}

// The default list's text before the record number, as text.
QLatin1StringView beforeNumber()
{
    return QLatin1StringView(kBeforeNumber.data(), qsizetype(kBeforeNumber.size()));
}

} // namespace

qsizetype recordNumberAt(const QString &text)
{
    return numberInEntry(text) > 0 ? text.lastIndexOf(beforeNumber()) : -1;
}

int numberInEntry(const QString &text)
{
    const QLatin1StringView open = beforeNumber();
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

QString listEntry(const ArchiveRecord &r, int number, ListKind kind)
{
    return entryAt(r.bytes().constData(), number, kind);
}

namespace {

// The rank of each byte's folded character among the folded characters of
// all 256 bytes: ranks order bytes as their folded characters order, so the
// folded texts of entries compare as bytes.
const std::array<unsigned char, 256> &foldedRanks()
{
    static const std::array<unsigned char, 256> ranks = [] {
        const char16_t *chars = cp1252Chars();
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b)
            folded[b] = comparedChar(QChar(chars[b])).unicode();
        std::array<char16_t, 256> sorted = folded;
        std::sort(sorted.begin(), sorted.end());
        const auto end = std::unique(sorted.begin(), sorted.end());
        std::array<unsigned char, 256> r{};
        for (int b = 0; b < 256; ++b)
            r[b] = static_cast<unsigned char>(std::lower_bound(sorted.begin(), end, folded[b]) - sorted.begin());
        return r;
    }();
    return ranks;
}

} // namespace

QString ListEntries::at(qsizetype i) const
{
    const Span s = spans[size_t(i)];
    const char *begin = bytes.constData() + s.start;
    return decoded(begin, begin + s.length);
}

int ListEntries::recordOf(qsizetype i) const
{
    if (i < 0 || i >= size())
        return 0;
    // Entries of the same folded characters sort together, in file order:
    // the first among them that is exactly this one is the lowest record.
    const std::array<unsigned char, 256> &rank = foldedRanks();
    const Span row = spans[size_t(i)];
    const char *const base = bytes.constData();
    auto sameFolded = [&](const Span &s) {
        if (s.length != row.length)
            return false;
        for (quint32 c = 0; c < row.length; ++c)
            if (rank[static_cast<unsigned char>(base[s.start + c])]
                != rank[static_cast<unsigned char>(base[row.start + c])])
                return false;
        return true;
    };
    qsizetype first = i;
    while (first > 0 && sameFolded(spans[size_t(first - 1)]))
        --first;
    const QString text = at(i);
    for (qsizetype k = first; k < i; ++k)
        if (at(k) == text)
            return int(spans[size_t(k)].number);
    return int(row.number);
}

QList<EntryName> ListEntries::names() const
{
    QList<EntryName> out;
    out.reserve(size());
    for (const Span &s : spans)
        out.append({s.surname, s.given});
    return out;
}

QStringList ListEntries::toList() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

ListEntries readSortedListEntries(ListKind kind, std::optional<FileProblem> *why, ArchiveNotices *told)
{
    // Each entry is written as its stored bytes (its tags are ASCII), and its
    // first 16 folded characters, as ranks, go into two integers that settle
    // most comparisons; the order is alphabetical without regard to case,
    // equal entries in file order.
    const std::array<unsigned char, 256> &rank = foldedRanks();
    struct Key {
        quint64 hi;
        quint64 lo;
        quint32 start; // grows with the file order: breaks ties as the stable sort does
        quint32 length;
        quint32 number;
        quint16 surname;
        quint16 given;
    };
    ListEntries out;
    std::vector<Key> keys;
    ArchiveFile archive;
    // Part of a list is no list: a failure gives none, and says why.
    auto unread = [&archive, why] {
        if (why)
            *why = archive.failure();
        return ListEntries();
    };
    if (why)
        why->reset();
    const bool opened = archive.open();
    if (told)
        *told = archive.notices();
    if (!opened)
        return unread();
    const std::optional<int> measured = archive.count();
    if (!measured)
        return unread();
    const int count = *measured;
    keys.reserve(size_t(count));
    out.bytes.resize(qsizetype(std::max(count, 1)) * 48);
    qsizetype used = 0;
    const ArchiveFieldInfo &surname = fieldInfo(F::Surname);
    const ArchiveFieldInfo &given = fieldInfo(F::GivenName);
    const ArchiveFieldInfo &last = fieldInfo(lastField(kind));
    const bool whole = archive.forEachStored(
        [&](int n, const char *record) {
            const Piece s = trimmed(record, surname);
            const Piece l = trimmed(record, last);
            if (kind == ListKind::Default ? s.begin == s.end : l.begin == l.end)
                return true;
            if (used + kLongestEntry > out.bytes.size())
                out.bytes.resize(std::max(out.bytes.size() * 2, used + kLongestEntry));
            char *const begin = out.bytes.data() + used;
            char *const to = putEntry(begin, record, n, kind, l);
            const auto length = quint32(to - begin);
            const Piece g = trimmed(record, given);
            Key k{0, 0, quint32(used), length, quint32(n), quint16(s.end - s.begin), quint16(g.end - g.begin)};
            for (quint32 i = 0; i < std::min<quint32>(length, 16); ++i)
                (i < 8 ? k.hi : k.lo) |= quint64(rank[static_cast<unsigned char>(begin[i])]) << (56 - 8 * (i % 8));
            keys.push_back(k);
            used += length;
            return true;
        },
        entryBytes(kind));
    if (!whole)
        return unread();
    // Not squeezed: the pages past the end were never touched, so they
    // take no memory, where a squeeze copies the whole list.
    out.bytes.truncate(used);
    const char *base = out.bytes.constData();
    std::sort(keys.begin(), keys.end(), [base, &rank](const Key &a, const Key &b) {
        if (a.hi != b.hi)
            return a.hi < b.hi;
        if (a.lo != b.lo)
            return a.lo < b.lo;
        // Equal as far as both reach into the first 16.
        const quint32 common = std::min(a.length, b.length);
        for (quint32 i = 16; i < common; ++i) {
            const unsigned char x = rank[static_cast<unsigned char>(base[a.start + i])];
            const unsigned char y = rank[static_cast<unsigned char>(base[b.start + i])];
            if (x != y)
                return x < y;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return a.start < b.start;
    });
    out.spans.reserve(keys.size());
    for (const Key &k : keys)
        out.spans.push_back({k.start, k.length, k.number, k.surname, k.given});
    return out;
}

std::optional<FoundRecord> findRecordByEntryText(ArchiveFile &archive, const QString &text, ListKind kind, int listed)
{
    // A read that fails ends the search: what it could not read may be the
    // record, and the archive's failure() says why.
    bool unread = false;
    auto readAt = [&](int n) -> std::optional<FoundRecord> {
        if (n < 1)
            return std::nullopt;
        auto r = archive.read(n);
        unread = !r && archive.failure();
        if (r && listEntry(*r, n, kind) == text)
            return FoundRecord{n, *r};
        return std::nullopt;
    };
    if (auto found = readAt(listed); found || unread)
        return found;
    // An entry of the default list ends with its own record number, so
    // record n is the only one that can give it: read it straight.
    if (kind == ListKind::Default)
        if (auto found = readAt(numberInEntry(text)); found || unread)
            return found;
    std::optional<FoundRecord> found;
    if (!archive.forEachStored([&](int n, const char *record) {
            if (entryAt(record, n, kind) == text) {
                found = FoundRecord{n, ArchiveRecord::fromBytes(QByteArray(record, kArchiveRecordLength))};
                return false;
            }
            return true;
        }))
        return std::nullopt;
    return found;
}

} // namespace zp
