#include "municipalities/search.h"

#include "municipalities/register.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>

namespace zp {

namespace {

// The rows hold ASCII only, so a text with any other character can match no
// row; such a text gives false and the search answers nothing.
bool toAscii(const QString &text, std::string &out)
{
    out.clear();
    out.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        out += char(c.unicode());
    }
    return true;
}

// How a row's name stands to a key in the order of names: below it, above
// it, or beginning with it (0).
int compareBeginning(const MunicipalityRow &row, std::string_view key)
{
    for (size_t i = 0; i < key.size(); ++i) {
        const auto n = static_cast<unsigned char>(row.nameText[i]), k = static_cast<unsigned char>(key[i]);
        if (n == 0)
            return -1; // a name that ends first stands below
        if (n != k)
            return n < k ? -1 : 1;
    }
    return 0;
}

int compareProvince(const MunicipalityRow &row, std::string_view province)
{
    return std::string_view(row.provinceText, 2).compare(province);
}

// The rows that a key with `length` matches under `province`, as a part of
// kMunicipalityOrder. A row matches when its name cut to `length` characters
// is the key: with `length` the key's length, every name beginning with it;
// with more, only the name that is the key itself; with fewer, none.
std::span<const uint16_t> matchingRows(std::string_view key, std::string_view province, int length)
{
    if (length < 0 || size_t(length) < key.size() || province.size() != 2)
        return {};
    const bool whole = size_t(length) > key.size();
    const MunicipalityBlockRows rows = kMunicipalityRows;
    const uint16_t *first = kMunicipalityOrder, *last = kMunicipalityOrder + rows.size();
    first = std::partition_point(first, last, [&](uint16_t i) {
        const int p = compareProvince(rows[i], province);
        return p < 0 || (p == 0 && compareBeginning(rows[i], key) < 0);
    });
    const uint16_t *end = std::partition_point(first, last, [&](uint16_t i) {
        return compareProvince(rows[i], province) == 0 && compareBeginning(rows[i], key) == 0;
    });
    if (whole) // the name that is the key stands first among those beginning with it
        end = std::partition_point(first, end, [&](uint16_t i) { return rows[i].nameText[key.size()] == 0; });
    return {first, end};
}

// The block (from 0) of the row at `place` in kMunicipalityRows.
int blockOf(uint16_t place)
{
    const MunicipalityRow *row = &kMunicipalityRows[place];
    const auto *after =
        std::upper_bound(std::begin(kMunicipalityBlocks), std::end(kMunicipalityBlocks), row,
                         [](const MunicipalityRow *r, const MunicipalityBlockRows &b) { return r < b.data(); });
    return int(after - std::begin(kMunicipalityBlocks)) - 1;
}

// A row's value of `column`: empty for a row without a cadastral code, or
// for a column other than 1 to 3.
std::string_view valueOf(const MunicipalityRow &row, int column)
{
    if (row.code().empty())
        return {};
    switch (column) {
    case ColumnCode:
        return row.code();
    case ColumnPostal:
        return row.postal();
    case ColumnPrefix:
        return row.prefix();
    default:
        return {};
    }
}

QString answer(const MunicipalityRow *row, int column)
{
    const std::string_view v = row ? valueOf(*row, column) : std::string_view();
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

} // namespace

const MunicipalityRow *lastMatchingRow(int block, std::string_view key, std::string_view province, int length)
{
    if (block < 1 || block > kMunicipalityBlockCount)
        return nullptr;
    const MunicipalityBlockRows rows = kMunicipalityBlocks[block - 1];
    const size_t from = size_t(rows.data() - kMunicipalityRows.data()), to = from + rows.size();
    // Within one name the rows stand in table order, so the block's last
    // match is the one with the highest place in the block.
    const MunicipalityRow *last = nullptr;
    for (const uint16_t i : matchingRows(key, province, length))
        if (i >= from && i < to && (!last || &kMunicipalityRows[i] > last))
            last = &kMunicipalityRows[i];
    return last;
}

namespace {

const MunicipalityRow *answeringRow(std::string_view key, std::string_view province, int length, int column)
{
    // The last match of each block; then the first block whose last match
    // holds the wanted value.
    const MunicipalityRow *last[kMunicipalityBlockCount] = {};
    uint32_t blocks = 0;
    for (const uint16_t i : matchingRows(key, province, length)) {
        const int b = blockOf(i);
        if (!last[b] || &kMunicipalityRows[i] > last[b])
            last[b] = &kMunicipalityRows[i];
        blocks |= 1u << b;
    }
    for (int b = 0; blocks; ++b, blocks >>= 1)
        if ((blocks & 1u) && !valueOf(*last[b], column).empty())
            return last[b];
    return nullptr;
}

} // namespace

QString searchMunicipalityBlock(int block, const QString &key, const QString &province, qint16 length, int column)
{
    std::string k, p;
    if (!toAscii(key, k) || !toAscii(province, p))
        return QString();
    return answer(lastMatchingRow(block, k, p, length), column);
}

QString searchMunicipalityTable(const QString &key, const QString &province, int column)
{
    std::string k, p;
    if (!toAscii(key, k) || !toAscii(province, p))
        return QString();
    return answer(answeringRow(k, p, int(key.size()), column), column);
}

namespace {

// The register's names under `province` whose keys begin with `key`: the
// name that is the key, if there is one, stands first.
std::span<const RegisterName> namesBeginning(std::string_view key, std::string_view province)
{
    if (province.size() != 2 || key.empty())
        return {};
    const auto names = kRegisterNames;
    const auto first = std::partition_point(names.begin(), names.end(), [province, key](const RegisterName &n) {
        const int p = n.province().compare(province);
        return p < 0 || (p == 0 && n.name() < key);
    });
    const auto last = std::partition_point(first, names.end(), [province, key](const RegisterName &n) {
        return n.province() == province && n.name().starts_with(key);
    });
    return {first, last};
}

// The register's name `key` under `province`, or null.
const RegisterName *registerName(std::string_view key, std::string_view province)
{
    const auto names = namesBeginning(key, province);
    return !names.empty() && names.front().name() == key ? &names.front() : nullptr;
}

// A name's periods, oldest first; none for no name.
std::span<const RegisterPeriod> periodsOf(const RegisterName *name)
{
    return name ? kRegisterPeriods.subspan(name->first, name->count) : std::span<const RegisterPeriod>();
}

// The periods in which `code` stood for a municipality under any name.
std::span<const RegisterCodeDays> codePeriods(std::string_view code)
{
    const auto days = kRegisterCodeDays;
    const auto first =
        std::partition_point(days.begin(), days.end(), [code](const RegisterCodeDays &d) { return d.code() < code; });
    const auto last =
        std::partition_point(first, days.end(), [code](const RegisterCodeDays &d) { return d.code() == code; });
    return {first, last};
}

bool holds(int from, int to, int day)
{
    return from <= day && day <= to;
}

// Whether `code` stood for a municipality on `day`; a code the register
// does not know, a foreign state's, stands on every day.
bool inForce(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    return periods.empty() || std::any_of(periods.begin(), periods.end(), [day](const RegisterCodeDays &d) {
               return holds(d.from, d.to, day);
           });
}

// The first day `code` stood for a municipality; 0 for a code the register
// does not know.
int firstDay(std::string_view code)
{
    const auto periods = codePeriods(code);
    return periods.empty() ? 0 : periods.front().from;
}

// The register's early records begin with the kingdom or with a region's
// joining it; before 1900 a later first day says nothing of the place.
constexpr int kRecordsComplete = 19000101;

bool bornBeforeRecords(int first, int bornOn)
{
    return bornOn < first && first < kRecordsComplete;
}

QString text(std::string_view v)
{
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

// The candidates of one typed name.
struct Candidates {
    std::string key;   // the table's key (cut)
    std::string whole; // the whole name's key
    std::string province;
    const RegisterName *name = nullptr;       // the register's whole name
    std::span<const RegisterName> beginning;  // the register's names that begin with it
    const MunicipalityRow *row = nullptr;     // the table's answer, where it stands for the typed name
    const MunicipalityRow *letters = nullptr; // the table's answer that only begins with its letters

    std::span<const RegisterPeriod> named() const { return periodsOf(name); }
    // Whether the register's name `n` continues the typed one by whole words.
    bool continuedBy(const RegisterName &n) const
    {
        return n.name().size() > whole.size() && n.wordEndsAfter(whole.size());
    }
    bool continued() const
    {
        return std::any_of(beginning.begin(), beginning.end(),
                           [this](const RegisterName &n) { return continuedBy(n); });
    }
    bool any() const { return name || row || continued(); }
};

// Whether a period of `periods` stands for `code`.
bool hasCode(std::span<const RegisterPeriod> periods, std::string_view code)
{
    return std::any_of(periods.begin(), periods.end(), [code](const RegisterPeriod &p) { return p.code() == code; });
}

// The table's row is the typed name itself, or the typed name was cut to
// the table's key length.
bool isTheTypedName(const Candidates &c, const MunicipalityRow &row)
{
    return row.name().size() == c.key.size() || c.whole.size() > c.key.size();
}

// Whether the table's answer stands for the typed name: its own name, a
// typed name cut to the table's key length, or a register name of the row's
// code (spelt as the row, whose name may be cut) that continues the typed
// one by whole words. Otherwise it only begins with the same letters: Mu is
// not Muscoline.
bool standsFor(const Candidates &c, const MunicipalityRow &row)
{
    if (isTheTypedName(c, row))
        return true;
    return std::any_of(c.beginning.begin(), c.beginning.end(), [&c, &row](const RegisterName &n) {
        return n.name().starts_with(row.name()) && c.continuedBy(n) && hasCode(periodsOf(&n), row.code());
    });
}

Candidates candidatesOf(const QString &typed, const std::string &province)
{
    // A key with a character no row holds finds nothing in its own list.
    Candidates c;
    c.province = province;
    if (toAscii(municipalityNameKey(typed), c.whole)) {
        c.beginning = namesBeginning(c.whole, province);
        if (!c.beginning.empty() && c.beginning.front().name() == c.whole)
            c.name = &c.beginning.front();
    }
    if (toAscii(municipalitySearchKey(typed).key, c.key))
        if (const MunicipalityRow *row = answeringRow(c.key, province, int(c.key.size()), ColumnCode))
            (standsFor(c, *row) ? c.row : c.letters) = row;
    return c;
}

// The typed name with "S." read as San, Santa, Santo or Sant', or "Sankt"
// as the register's "St.", in turn: the forms people write for the names
// the register spells out (or, for "St.", abbreviates).
QStringList otherSpellings(const QString &typed)
{
    static const QRegularExpression saint(QStringLiteral("(^|[ '-])S\\. *"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sankt(QStringLiteral("(^|[ -])Sankt "), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    if (!typed.contains(QLatin1StringView("S."), Qt::CaseInsensitive)
        && !typed.contains(QLatin1StringView("Sankt"), Qt::CaseInsensitive))
        return out;
    if (saint.match(typed).hasMatch())
        for (const char *word : {"San ", "Santa ", "Santo ", "Sant'"})
            out << QString(typed).replace(saint, QStringLiteral("\\1") + QLatin1StringView(word));
    if (sankt.match(typed).hasMatch())
        out << QString(typed).replace(sankt, QStringLiteral("\\1St. "));
    return out;
}

PlaceOfBirth fromTable(const Candidates &c)
{
    PlaceOfBirth p;
    const int length = int(c.key.size());
    p.code = text(c.row->code());
    for (auto [column, value] : {std::pair(ColumnPostal, &p.postal), std::pair(ColumnPrefix, &p.prefix)})
        *value = answer(answeringRow(c.key, c.province, length, column), column);
    return p;
}

// A period of a name with `periods`; the postal code and prefix are the
// table's where its row is that name (Bellagio's, whatever its code), else
// those filed with the period.
PlaceOfBirth fromRegister(const Candidates &c, std::span<const RegisterPeriod> periods, const RegisterPeriod &period)
{
    PlaceOfBirth p;
    if (c.row && hasCode(periods, c.row->code()))
        p = fromTable(c);
    else
        std::tie(p.postal, p.prefix) = std::pair(text(period.postal()), text(period.prefix()));
    p.code = text(period.code());
    return p;
}

// Of the periods that hold `bornOn` (by `held`), the one that held on
// longest, or null.
template <typename Held>
const RegisterPeriod *longestHolding(std::span<const RegisterPeriod> periods, Held held)
{
    const RegisterPeriod *best = nullptr;
    for (const RegisterPeriod &p : periods)
        if (held(p) && (!best || p.to > best->to))
            best = &p;
    return best;
}

const RegisterPeriod *holding(std::span<const RegisterPeriod> periods, int bornOn)
{
    return longestHolding(periods, [bornOn](const RegisterPeriod &r) { return holds(r.from, r.to, bornOn); });
}

void addShown(QStringList &names, const RegisterName &n)
{
    const QString shown = QString::fromUtf8(n.shown().data(), qsizetype(n.shown().size()));
    if (!names.contains(shown))
        names << shown;
}

PlaceOfBirth missing(PlaceOfBirth::Missing why, QStringList names)
{
    PlaceOfBirth none;
    none.missing = why;
    none.names = std::move(names);
    return none;
}

// The register's names that continue the typed one and were in force on
// the birth date: the code they stand for, none where they stand for two.
std::optional<PlaceOfBirth> fromContinuations(const Candidates &c, int bornOn)
{
    const RegisterName *found = nullptr;
    const RegisterPeriod *period = nullptr;
    QStringList names;
    bool several = false;
    for (const RegisterName &n : c.beginning) {
        if (!c.continuedBy(n))
            continue;
        if (const RegisterPeriod *p = holding(periodsOf(&n), bornOn)) {
            several = several || (period && p->code() != period->code());
            if (!period)
                std::tie(found, period) = std::pair(&n, p);
            addShown(names, n);
        }
    }
    if (several)
        return missing(PlaceOfBirth::Missing::SeveralNames, names);
    if (period)
        return fromRegister(c, periodsOf(found), *period);
    return std::nullopt;
}

// No code: the days the register knows the place, by its name, else by the
// code of the table's row of that name; else the names that continue it.
PlaceOfBirth noCode(const Candidates &c)
{
    PlaceOfBirth none;
    for (const RegisterPeriod &p : c.named())
        none.days.append({p.from, p.to});
    if (none.days.isEmpty() && c.row && isTheTypedName(c, *c.row))
        for (const RegisterCodeDays &d : codePeriods(c.row->code()))
            none.days.append({d.from, d.to});
    if (!none.days.isEmpty()) {
        std::sort(none.days.begin(), none.days.end(),
                  [](const DaySpan &a, const DaySpan &b) { return std::pair(a.from, a.to) < std::pair(b.from, b.to); });
        none.missing = PlaceOfBirth::Missing::NotThatDay;
        return none;
    }
    QStringList names;
    for (const RegisterName &n : c.beginning)
        if (c.continuedBy(n))
            addShown(names, n);
    if (!names.isEmpty())
        return missing(PlaceOfBirth::Missing::PartOfNames, names);
    return none;
}

PlaceOfBirth placeOf(const Candidates &c, int bornOn)
{
    const auto named = c.named();
    if (auto *p = holding(named, bornOn))
        return fromRegister(c, named, *p);
    if (auto *p = longestHolding(named, [bornOn](const RegisterPeriod &r) { return inForce(r.code(), bornOn); }))
        return fromRegister(c, named, *p);
    if (auto continued = fromContinuations(c, bornOn))
        return *continued;
    if (c.row && inForce(c.row->code(), bornOn))
        return fromTable(c);
    if (!named.empty() && bornBeforeRecords(named.front().from, bornOn))
        return fromRegister(c, named, named.front());
    if (c.row && bornBeforeRecords(firstDay(c.row->code()), bornOn))
        return fromTable(c);
    return noCode(c);
}

// Where the words of a typed name end, as lengths of its key (before each
// blank or hyphen).
QList<size_t> typedWordEnds(const QString &typed)
{
    QList<size_t> ends;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (typed[i] == u' ' || typed[i] == u'-')
            if (const size_t n = size_t(municipalityNameKey(typed.left(i)).size()); n > 0 && !ends.contains(n))
                ends << n;
    return ends;
}

// The register's one name in the second language that the typed name
// continues by whole words: the register shortens some ("St. Ulrich" for
// St. Ulrich in Gröden). Nothing where none does, or two do.
std::optional<Candidates> secondLanguageName(const QString &typed, const std::string &province)
{
    std::string whole;
    if (!toAscii(municipalityNameKey(typed), whole))
        return std::nullopt;
    const RegisterName *found = nullptr;
    for (const size_t end : typedWordEnds(typed)) {
        const RegisterName *n =
            end < whole.size() ? registerName(std::string_view(whole).substr(0, end), province) : nullptr;
        if (!n || !n->secondLanguage || n == found)
            continue;
        if (found)
            return std::nullopt;
        found = n;
    }
    if (!found)
        return std::nullopt;
    Candidates c;
    c.province = province;
    c.whole = std::string(found->name());
    c.name = found;
    return c;
}

// A table's answer that only begins with the typed letters, for the
// calculator to say so; else nothing known.
PlaceOfBirth onlyLetters(const Candidates &c)
{
    if (!c.letters || c.key.empty())
        return {};
    QStringList names;
    for (const RegisterName &n : namesBeginning(c.letters->name(), c.province))
        if (hasCode(periodsOf(&n), c.letters->code()))
            addShown(names, n);
    if (names.isEmpty())
        names << text(c.letters->name());
    return missing(PlaceOfBirth::Missing::OnlyLetters, names.mid(0, 1));
}

} // namespace

PlaceOfBirth findPlaceOfBirth(const QString &typed, const QString &province, int bornOn)
{
    std::string prov;
    if (!toAscii(province, prov))
        return {};
    const Candidates asTyped = candidatesOf(typed, prov);
    if (asTyped.any())
        return placeOf(asTyped, bornOn);
    const QStringList spellings = otherSpellings(typed);
    for (const QString &other : spellings)
        if (const Candidates c = candidatesOf(other, prov); c.any())
            return placeOf(c, bornOn);
    for (const QString &spelling : QStringList{typed} + spellings)
        if (const auto c = secondLanguageName(spelling, prov))
            return placeOf(*c, bornOn);
    return onlyLetters(asTyped);
}

} // namespace zp
