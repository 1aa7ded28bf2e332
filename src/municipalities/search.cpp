#include "municipalities/search.h"

#include "municipalities/register.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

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

// The register's names, under any province, whose keys begin with `key`:
// those that are the key stand first.
std::span<const RegisterName> namesBeginning(std::string_view key)
{
    if (key.empty())
        return {};
    const auto names = kRegisterNames;
    const auto first =
        std::partition_point(names.begin(), names.end(), [key](const RegisterName &n) { return n.name() < key; });
    const auto last =
        std::partition_point(first, names.end(), [key](const RegisterName &n) { return n.name().starts_with(key); });
    return {first, last};
}

// The register's names that are `key`, under any province: one search,
// the few provinces of a name standing together.
std::span<const RegisterName> namesOf(std::string_view key)
{
    if (key.empty())
        return {};
    const auto names = kRegisterNames;
    const auto first =
        std::partition_point(names.begin(), names.end(), [key](const RegisterName &n) { return n.name() < key; });
    auto last = first;
    while (last != names.end() && last->name() == key)
        ++last;
    return {first, last};
}

std::span<const RegisterPeriod> periodsOf(const RegisterName &name)
{
    return kRegisterPeriods.subspan(name.first, name.count);
}

// The periods of `code`, under any name, oldest first.
std::span<const RegisterCodeDays> codePeriods(std::string_view code)
{
    const auto days = kRegisterCodeDays;
    const auto first =
        std::partition_point(days.begin(), days.end(), [code](const RegisterCodeDays &d) { return d.code() < code; });
    const auto last =
        std::partition_point(first, days.end(), [code](const RegisterCodeDays &d) { return d.code() == code; });
    return {first, last};
}

// The periods of a name's period's code, found without a search.
std::span<const RegisterCodeDays> codePeriods(const RegisterPeriod &p)
{
    return kRegisterCodeDays.subspan(p.codeDaysAt, p.codeDaysCount);
}

bool holds(int from, int to, int day)
{
    return from <= day && day <= to;
}

// The code's period on the day, or null. Where two municipalities bore the
// code that day (D588, Filago and Marne until 1928), the one that bore the
// name `key`, where one did.
const RegisterCodeDays *periodOn(std::string_view code, int day, std::string_view key = {})
{
    const RegisterCodeDays *first = nullptr;
    for (const RegisterCodeDays &d : codePeriods(code)) {
        if (!holds(d.from, d.to, day))
            continue;
        if (!first)
            first = &d;
        else if (!key.empty() && first->key() != key && d.key() == key)
            return &d;
    }
    return first;
}

// The name's period, filed under the code's province that day, in which
// the code stood for it on the day: that of its name of the day.
const RegisterPeriod *namePeriodOn(std::string_view code, int day)
{
    const RegisterCodeDays *on = periodOn(code, day);
    if (!on)
        return nullptr;
    for (const RegisterName &n : namesOf(on->key()))
        if (n.province() == on->province())
            for (const RegisterPeriod &p : periodsOf(n))
                if (p.code() == code && holds(p.from, p.to, day))
                    return &p;
    return nullptr;
}

// Calls `visit` with each code of a list of codes a blank apart ("F763 M254").
template <typename Visit>
void eachCode(std::string_view list, Visit visit)
{
    for (; list.size() >= 4; list.remove_prefix(std::min<size_t>(5, list.size())))
        visit(list.substr(0, 4));
}

// Calls `visit` with every other code the code's municipality bore, before
// or after it, with the same land.
template <typename Visit>
void otherCodes(std::string_view code, Visit visit)
{
    const auto periods = codePeriods(code);
    if (periods.empty())
        return;
    eachCode(periods.front().codes(), [&](std::string_view other) {
        if (other != code)
            visit(other);
    });
}

// Whether the code's municipality, through every code it bore, had ended
// before `day`.
bool endedBefore(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    return !periods.empty() && periods.front().municipalityTo < day;
}

QString text(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// A typed name as keys: as typed and in the other spellings, each with
// where its words end.
struct TypedKey {
    std::string key;
    QList<size_t> wordEnds; // lengths of the key before each blank or hyphen
    int part = 0;           // of "name/name", which name it spells
};

// A typed name's key and where its words end, as lengths of the key before
// each blank or hyphen: the key rule reads each character alone, so the
// key is its words' keys one after another.
bool keyWithWordEnds(const QString &typed, TypedKey &k)
{
    k.key.clear();
    k.wordEnds.clear();
    std::string word;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= typed.size(); ++i) {
        if (i < typed.size() && typed[i] != u' ' && typed[i] != u'-')
            continue;
        if (!toAscii(municipalityNameKey(typed.mid(from, i - from)), word))
            return false;
        k.key += word;
        if (i < typed.size() && !k.key.empty() && !k.wordEnds.contains(k.key.size()))
            k.wordEnds << k.key.size();
        from = i + 1;
    }
    return true;
}

// The typed name with "S." read as San, Santa, Santo or Sant', or "Sankt"
// as the register's "St.": the forms people write for the names the
// register spells out (or, for "St.", abbreviates).
QStringList otherSpellings(const QString &typed)
{
    static const QRegularExpression saint(QStringLiteral("(^|[ '-])S\\. *"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sankt(QStringLiteral("(^|[ -])Sankt "), QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    // Most names have neither: the patterns are tried only on those that may.
    if (!typed.contains(u'.') && !typed.contains(QLatin1StringView("sankt"), Qt::CaseInsensitive))
        return out;
    if (saint.match(typed).hasMatch())
        for (const char *word : {"San ", "Santa ", "Santo ", "Sant'"})
            out << QString(typed).replace(saint, QStringLiteral("\\1") + QLatin1StringView(word));
    if (sankt.match(typed).hasMatch())
        out << QString(typed).replace(sankt, QStringLiteral("\\1St. "));
    return out;
}

// Adds the key of `name` to `keys` unless it is there already or finds
// nothing (a character no name holds).
void addKey(QList<TypedKey> &keys, const QString &name, int part = 0)
{
    TypedKey k;
    k.part = part;
    if (keyWithWordEnds(name, k) && !k.key.empty()
        && std::none_of(keys.begin(), keys.end(), [&k](const TypedKey &o) { return o.key == k.key; }))
        keys << k;
}

// A key with a character no name holds finds nothing, and is left out.
// "Name/name" is either name: the register and ISTAT write a bilingual
// municipality so (Bolzano/Bozen).
QList<TypedKey> typedKeys(QString typed)
{
    // "S.’" reads as "S.'", and a pasted blank or dash ends a word as a
    // blank or a hyphen does.
    typed = plainSeparators(typed);
    QStringList names = typed.split(u'/');
    if (names.size() < 2
        || std::any_of(names.begin(), names.end(), [](const QString &n) { return n.trimmed().isEmpty(); }))
        names = {typed};
    QList<TypedKey> keys;
    for (qsizetype part = 0; part < names.size(); ++part)
        for (const QString &spelling : QStringList{names[part].trimmed()} + otherSpellings(names[part].trimmed()))
            addKey(keys, spelling, int(part));
    return keys;
}

// Whether a municipality counts for the typed province on the birth date:
// it stood under that province that day; else, the second time round, its
// last province is that one (today's, or the one a ceased municipality last
// stood in, which a document of today writes for it); else, the third, the
// municipality table gives it that province (the table's own codes: "FO"
// for Forlì).
class Judge
{
public:
    enum class Province { ThatDay, Today, Table };

    Judge(std::string_view province, int day, Province by)
        : province_(province)
        , day_(day)
        , by_(by)
    { }

    int day() const { return day_; }
    std::string_view province() const { return province_; }

    // The code's period on the day, where the code counts.
    const RegisterCodeDays *counts(std::span<const RegisterCodeDays> periods) const
    {
        if (periods.empty())
            return nullptr;
        if (by_ == Province::Today && periods.back().province() != province_)
            return nullptr; // of another province today, or when it ceased
        if (by_ == Province::Table && periods.front().tableProvince() != province_)
            return nullptr;
        const auto on = std::find_if(periods.begin(), periods.end(), [this](const RegisterCodeDays &d) {
            return holds(d.from, d.to, day_) && (by_ != Province::ThatDay || d.province() == province_);
        });
        return on == periods.end() ? nullptr : &*on;
    }

private:
    std::string_view province_;
    int day_;
    Province by_;
};

// The municipalities one step finds, each once, with the period of the name
// that found it (for its postal code and prefix) and its period that day.
class Found
{
public:
    struct One {
        const RegisterPeriod *period;
        const RegisterCodeDays *thatDay;
    };

    void add(const Judge &judge, const RegisterPeriod &p)
    {
        if (std::any_of(found_.begin(), found_.end(), [&p](const One &o) { return o.period->code() == p.code(); }))
            return;
        if (const RegisterCodeDays *on = judge.counts(codePeriods(p)))
            found_.push_back({&p, on});
    }
    bool empty() const { return found_.empty(); }
    const std::vector<One> &all() const { return found_; }
    bool holdsCode(std::string_view code) const
    {
        return std::any_of(found_.begin(), found_.end(), [code](const One &o) { return o.period->code() == code; });
    }
    // Keeps those every one of `others` found too, where there are any.
    void keepThoseOfAll(const std::vector<Found> &others)
    {
        std::vector<One> all;
        std::copy_if(found_.begin(), found_.end(), std::back_inserter(all), [&others](const One &o) {
            return std::all_of(others.begin(), others.end(),
                               [&o](const Found &f) { return f.holdsCode(o.period->code()); });
        });
        if (!all.empty())
            found_ = std::move(all);
    }

private:
    std::vector<One> found_;
};

// The periods each step looks at, whatever the day: those of the typed
// name, filed under `province` (any, where empty); those of the names that
// continue it by whole words; those of the names in the second language
// that it continues by whole words.
template <typename Visit>
void periodsNamed(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesOf(k.key))
            if (province.empty() || n.province() == province)
                for (const RegisterPeriod &p : periodsOf(n))
                    visit(p);
}

template <typename Visit>
void periodsContinuing(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesBeginning(k.key))
            if (n.province() == province && n.name().size() > k.key.size())
                for (const RegisterPeriod &p : periodsOf(n))
                    if (p.wordEndsAfter(k.key.size()))
                        visit(p);
}

template <typename Visit>
void periodsContinuedSecondLanguage(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const size_t end : k.wordEnds)
            if (end < k.key.size())
                for (const RegisterName &n : namesOf(std::string_view(k.key).substr(0, end)))
                    if (n.province() == province)
                        for (const RegisterPeriod &p : periodsOf(n))
                            if (p.secondLanguage)
                                visit(p);
}

// The periods of the municipalities' names that are the typed one with one
// or more of their linking words left out (Reggio nell'Emilia for "Reggio
// Emilia"), filed under `province` (any, where empty).
template <typename Visit>
void periodsNamedWithoutLinks(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    const auto all = kRegisterNamesWithoutLinks;
    for (const TypedKey &k : keys) {
        const std::string_view key = k.key;
        for (auto it = std::partition_point(all.begin(), all.end(),
                                            [key](const RegisterNameWithoutLinks &n) { return n.key() < key; });
             it != all.end() && it->key() == key; ++it)
            if (province.empty() || it->province() == province)
                visit(kRegisterPeriods[it->period]);
    }
}

// The periods of the typed name as it is, or of the names it is without
// their linking words.
template <typename Visit>
void periodsNamed(bool withoutLinks, const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    if (withoutLinks)
        periodsNamedWithoutLinks(keys, province, visit);
    else
        periodsNamed(keys, province, visit);
}

void continuingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found);

// Step one: those that bore the typed name that day; a state's short name
// (Isole Vergini, of Isole Vergini Americane) names as well every state
// whose name continues it by whole words (Isole Vergini Britanniche).
void bearing(const Judge &judge, const QList<TypedKey> &keys, Found &found, bool withoutLinks)
{
    periodsNamed(withoutLinks, keys, judge.province(), [&](const RegisterPeriod &p) {
        if (holds(p.from, p.to, judge.day()))
            found.add(judge, p);
    });
    if (judge.province() == "EE"
        && std::any_of(found.all().begin(), found.all().end(), [](const Found::One &o) { return o.period->shortened; }))
        continuingTheName(judge, keys, found);
}

// Step two: those whose code, in force that day, bore the typed name at
// another time, before or after, under any province (renamed since, or
// renamed later to the name typed today).
void renamedFrom(const Judge &judge, const QList<TypedKey> &keys, Found &found, bool withoutLinks)
{
    periodsNamed(withoutLinks, keys, {}, [&](const RegisterPeriod &p) {
        if (holds(p.from, p.to, judge.day()))
            return;
        found.add(judge, p);
        // The same municipality under a code it bore before or after: the
        // name the typed one was then (Moschiena, F763, as Valsantamarina,
        // M254, from 1941).
        otherCodes(p.code(), [&](std::string_view code) {
            if (const RegisterPeriod *then = namePeriodOn(code, judge.day()))
                found.add(judge, *then);
        });
    });
}

void bearingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    bearing(judge, keys, found, false);
}

void renamed(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    renamedFrom(judge, keys, found, false);
}

// Steps five and six, the first two for a name typed without the linking
// words of the official one (Reggio Emilia).
void bearingTheNameWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    bearing(judge, keys, found, true);
}

void renamedWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    renamedFrom(judge, keys, found, true);
}

// Step three: those whose name that day continues the typed one by whole
// words. Where a state's name does, so does every state whose name
// continues it by letters alone ("Papua": Papua Nuova Guinea and Papuasia;
// "Costa": Costa d'Avorio, Costa Rica and Costa dei Pirati).
void continuingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    periodsContinuing(keys, judge.province(), [&](const RegisterPeriod &p) {
        if (holds(p.from, p.to, judge.day()))
            found.add(judge, p);
    });
    if (found.empty() || judge.province() != "EE")
        return;
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesBeginning(k.key))
            if (n.province() == "EE" && n.name().size() > k.key.size())
                for (const RegisterPeriod &p : periodsOf(n))
                    if (holds(p.from, p.to, judge.day()))
                        found.add(judge, p);
}

// Step four: those whose name in the second language that day the typed
// one continues by whole words. A typed name of a municipality of the
// province that had ceased by that day, or that name without its linking
// words, is that one's, never more of another's ("Corvara in Passiria" and
// "Corvara Passiria", to 1928, are not Corvara in Badia, "Corvara" in
// German).
void continuedSecondLanguage(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    bool ceased = false;
    for (const bool withoutLinks : {false, true})
        periodsNamed(withoutLinks, keys, judge.province(),
                     [&](const RegisterPeriod &p) { ceased = ceased || endedBefore(p.code(), judge.day()); });
    if (ceased)
        return;
    periodsContinuedSecondLanguage(keys, judge.province(), [&](const RegisterPeriod &p) {
        if (holds(p.from, p.to, judge.day()))
            found.add(judge, p);
    });
}

// The register's early records begin with the kingdom or with a region's
// joining it; before 1900 a later first day says nothing of the place.
constexpr int kRecordsComplete = 19000101;

// The days the register's records of the lands that joined Italy after the
// First World War begin: Trentino-Alto Adige with Ampezzo, Livinallongo and
// Colle Santa Lucia, then Venezia Giulia, Zara and the Tarvisio area, then
// Fiume. A record that begins on one of them begins when its town became
// Italian, not when it became a municipality: it says nothing of the place
// before.
constexpr int kJoinedItaly[] = {19201016, 19210105, 19240309};

// Whether the code's municipality, through every code it bore, was abroad
// on `day`: it ended before it on a day its land left Italy (Moschiena, F763
// to 1941, then Valsantamarina, M254, to 15 September 1947), or it ceased
// on another day and every municipality of its province that took its land
// had so ended before it (Smeria, under FU to 30 October 1924).
bool abroadOn(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    if (periods.empty() || periods.front().municipalityTo >= day)
        return false;
    const RegisterCodeDays &m = periods.front();
    return leftItalyOn(m.municipalityTo) || (m.landLeftOn != 0 && m.landLeftOn < day);
}

// Whether the code's municipality, through every code it bore, began after
// `day`: one born that day was born in no place of it.
bool notYetOn(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    return !periods.empty() && periods.front().municipalityFrom > day;
}

// The days of the code's municipality, through every code it bore, first
// to last.
DaySpan wholeSpan(std::string_view code)
{
    const auto periods = codePeriods(code);
    return periods.empty() ? DaySpan{} : DaySpan{periods.front().municipalityFrom, periods.front().municipalityTo};
}

// Adds the days of a municipality abroad on the day (abroadOn) to `days`,
// and, where its land went first to others of its province, what `land`
// says of it; each once.
void addAbroad(std::string_view code, QList<DaySpan> &days, QList<PlaceOfBirth::LandLeft> &land)
{
    const DaySpan whole = wholeSpan(code);
    if (days.contains(whole))
        return;
    days << whole;
    const RegisterCodeDays &m = codePeriods(code).front();
    if (!leftItalyOn(m.municipalityTo))
        land << PlaceOfBirth::LandLeft{whole, text(m.landProvince()), m.landLeftOn};
}

// Whether a first record says nothing of the days before it.
bool recordsNothingBefore(int firstDay)
{
    return firstDay < kRecordsComplete
        || std::find(std::begin(kJoinedItaly), std::end(kJoinedItaly), firstDay) != std::end(kJoinedItaly);
}

// The day the steps judge: the birth date, or, for one born before the
// first record of the typed name's own municipalities under the province
// (of the first code each bore),
// else of every municipality it may find there, where that record says
// nothing of the days before it, the day of that record.
int dayJudged(const QList<TypedKey> &keys, std::string_view province, int bornOn)
{
    // A record that begins after the latest of those days says something of
    // the days before it: one born after that day is judged on the birth date.
    if (bornOn >= std::end(kJoinedItaly)[-1])
        return bornOn;
    // A municipality's first record is that of the first code it bore.
    int first = kOpenEnd;
    const auto see = [&first](const RegisterPeriod &p) {
        if (const auto periods = codePeriods(p); !periods.empty())
            first = std::min(first, int(periods.front().municipalityFrom));
    };
    // The typed name's own municipalities come first, where their record
    // says nothing of the days before it (Lodi, recorded from 2 February
    // 1877, not Lodi Vecchio, for one born the day before).
    periodsNamed(keys, province, see);
    periodsNamedWithoutLinks(keys, province, see);
    if (bornOn < first && recordsNothingBefore(first))
        return first;
    periodsContinuing(keys, province, see);
    periodsContinuedSecondLanguage(keys, province, see);
    return bornOn < first && recordsNothingBefore(first) ? first : bornOn;
}

// The code's name on its last day, where it is not `name`.
QString laterName(std::string_view code, std::string_view name)
{
    const auto periods = codePeriods(code);
    return periods.empty() || periods.back().name() == name ? QString() : text(periods.back().name());
}

// A municipality as it stood on a day; the register's own code is no code
// when it lists none.
PlaceOfBirth::Named named(const RegisterCodeDays &thatDay)
{
    return {text(thatDay.name()), isNoCode(thatDay.code()) ? QString() : text(thatDay.code()),
            laterName(thatDay.code(), thatDay.name()), text(thatDay.province())};
}

PlaceOfBirth placeOf(const Found &found)
{
    PlaceOfBirth p;
    if (found.all().size() == 1) {
        const RegisterPeriod &one = *found.all().front().period;
        if (isNoCode(one.code())) {
            p.missing = PlaceOfBirth::Missing::NoCode;
            p.names << text(found.all().front().thatDay->name());
            return p;
        }
        p.code = text(one.code());
        p.postal = text(one.postal());
        p.prefix = text(one.prefix());
        return p;
    }
    p.missing = PlaceOfBirth::Missing::SeveralNames;
    for (const Found::One &o : found.all())
        p.several.append(named(*o.thatDay));
    std::sort(p.several.begin(), p.several.end(), [](const PlaceOfBirth::Named &a, const PlaceOfBirth::Named &b) {
        return std::pair(a.name, a.code) < std::pair(b.name, b.code);
    });
    return p;
}

// Whether the code stood under the province at any time; with
// `byMunicipality`, whether its municipality did under any code it bore.
bool stoodUnder(std::string_view code, std::string_view province, bool byMunicipality = false)
{
    const auto periods = codePeriods(code);
    if (byMunicipality)
        return !periods.empty() && periods.front().municipalityStoodUnder(province);
    return std::any_of(periods.begin(), periods.end(),
                       [province](const RegisterCodeDays &d) { return d.province() == province; });
}

// Adds a municipality as it stood on a day, once by name and province.
void addNamed(QList<PlaceOfBirth::Named> &to, const RegisterCodeDays &thatDay)
{
    const PlaceOfBirth::Named n = named(thatDay);
    if (std::none_of(to.begin(), to.end(), [&n](const PlaceOfBirth::Named &o) {
            return std::pair(o.name, o.province) == std::pair(n.name, n.province);
        }))
        to << n;
}

void sortNamed(QList<PlaceOfBirth::Named> &named)
{
    std::sort(named.begin(), named.end(), [](const PlaceOfBirth::Named &a, const PlaceOfBirth::Named &b) {
        return std::pair(a.name, a.province) < std::pair(b.name, b.province);
    });
}

// Adds the municipalities that bore a name key on the day, under any
// province, in Italian or the second language; whether there were any. A
// state of the same name (Sant'Elena) is none.
bool addBearing(QList<PlaceOfBirth::Named> &to, std::string_view key, int day)
{
    bool any = false;
    for (const RegisterName &n : namesOf(key))
        for (const RegisterPeriod &p : periodsOf(n))
            if (holds(p.from, p.to, day))
                if (const RegisterCodeDays *on = periodOn(p.code(), day, key); on && on->province() != "EE") {
                    addNamed(to, *on);
                    any = true;
                }
    return any;
}

// The names of municipalities and states that the typed one is with one
// or more of their linking words left out (Poggio a Caiano for "Poggio
// Caiano"), under any province, as keys.
QList<TypedKey> namesWithTheirLinks(const QList<TypedKey> &keys)
{
    QList<TypedKey> full;
    periodsNamedWithoutLinks(keys, {}, [&full](const RegisterPeriod &p) { addKey(full, text(p.shown())); });
    return full;
}

// Whether a municipality bore one of the names that day under another
// province, where it once stood under this one or the name is filed under
// it: the name is that municipality's (Varallo, under NO until 1927, then
// under VC), never more of one whose name continues it (Varallo Pombia). Only
// a municipality already made on the birth date counts.
bool bornElsewhereThatDay(const QList<TypedKey> &keys, std::string_view province, int day, int bornOn)
{
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesOf(k.key))
            for (const RegisterPeriod &p : periodsOf(n))
                if (holds(p.from, p.to, day) && !notYetOn(p.code(), bornOn))
                    if (const RegisterCodeDays *on = periodOn(p.code(), day, n.name()); on && on->province() != province
                        && on->province() != "EE" && (n.province() == province || stoodUnder(p.code(), province)))
                        return true;
    return false;
}

// A place the table of states lists without a code, named by one of
// `keys`: which code stands for it, where one does.
std::optional<PlaceOfBirth> stateWithoutCode(const QList<TypedKey> &keys)
{
    const auto all = kRegisterStatesWithoutCode;
    for (const TypedKey &k : keys) {
        const auto it = std::partition_point(all.begin(), all.end(),
                                             [&k](const RegisterStateWithoutCode &w) { return w.key() < k.key; });
        if (it == all.end() || it->key() != k.key)
            continue;
        PlaceOfBirth p;
        p.missing = PlaceOfBirth::Missing::NoCode;
        p.names << text(it->shown());
        if (const auto periods = codePeriods(it->code()); !periods.empty())
            p.several << named(periods.front());
        return p;
    }
    return std::nullopt;
}

// Whether a name is one only the municipality table has (GAVOL, Gavoi's
// misspelt key): no name its codes ever bore, in either language, nor a
// state's.
bool onlyATableKey(const RegisterName &n)
{
    const auto periods = periodsOf(n);
    return std::all_of(periods.begin(), periods.end(), [](const RegisterPeriod &p) { return p.tableKey; });
}

// Whether `n` is ISTAT's form of a state's name, with a comma or a bracket,
// and a shorter name of the same states continues the typed letters: the
// state is listed by that one ("Cin": CINA and Cinese, not "Cinese,
// Repubblica Popolare").
bool shorterNameOfTheStates(const RegisterName &n, size_t letters)
{
    if (n.shown().find_first_of(",(") == std::string_view::npos)
        return false;
    const auto own = periodsOf(n);
    for (size_t length = letters + 1; length < n.name().size(); ++length)
        for (const RegisterName &o : namesOf(n.name().substr(0, length))) {
            const auto other = periodsOf(o);
            if (o.province() == "EE" && std::all_of(own.begin(), own.end(), [&](const RegisterPeriod &p) {
                    return std::any_of(other.begin(), other.end(),
                                       [&p](const RegisterPeriod &q) { return q.code() == p.code(); });
                }))
                return true;
        }
    return false;
}

// What the names a typed one begins are found to be, as written.
struct Begun {
    QStringList continued;          // by whole words, borne by none that day
    QStringList abroad;             // those of `continued` whose municipality was abroad that day
    QList<DaySpan> abroadDays;      // the days of their municipalities
    QList<QStringList> namesOfDays; // for each of `abroadDays`, the names of `abroad` its municipality bore
    QList<PlaceOfBirth::LandLeft> abroadLand;
    bool onlyAbroad = true; // every one of `continued` was, or its municipality was not yet made
    QList<PlaceOfBirth::Renamed> renamed;
    QList<PlaceOfBirth::Named> elsewhere;
    QStringList lettered;
    std::vector<std::string_view> letteredCodes; // the codes `lettered` names
    PlaceOfBirth ceased; // states it begins by letters, none that day: `names`, `days`, `followedBy`, `precededBy`
};

// A state none on the day, no more or not yet: its name as written and its
// days, once, and, where it was no more, the states that continued it.
void addCeased(std::string_view code, int day, PlaceOfBirth &to)
{
    const auto periods = codePeriods(code);
    if (periods.empty())
        return;
    const QString name = text(periods.front().name());
    if (to.names.contains(name))
        return;
    to.names << name;
    to.days << DaySpan{periods.front().from, periods.back().to};
    const auto statesOf = [](std::string_view codes) {
        QStringList states;
        eachCode(codes, [&states](std::string_view other) {
            if (const auto its = codePeriods(other); !its.empty())
                states << text(its.front().name());
        });
        return states;
    };
    to.followedBy << (periods.back().to < day ? statesOf(periods.front().followedBy()) : QStringList());
    to.precededBy << (day < periods.front().from ? statesOf(periods.front().precededBy()) : QStringList());
}

// A name the typed one begins, as written: where a word of one of its
// spellings ends after the typed letters, that spelling among the names it
// continues by whole words (or, where a municipality bore it that day, that
// municipality among `elsewhere`; where its municipality stood that day
// under the province by another name, that one among `renamed`), else among
// those it begins only by letters: there a key only the table has is shown
// as its municipality's name, where that name too continues the typed one.
void addShown(Begun &begun, const RegisterName &n, std::string_view typedKey, std::string_view province, int day)
{
    const auto add = [](QStringList &names, const QString &shown) {
        if (!names.contains(shown))
            names << shown;
    };
    const size_t letters = typedKey.size();
    const auto byWords = [letters](const RegisterPeriod &p) { return p.wordEndsAfter(letters); };
    const auto periods = periodsOf(n);
    if (std::none_of(periods.begin(), periods.end(), byWords)) {
        if (province == "EE" && shorterNameOfTheStates(n, letters))
            return;
        // A state none that day, no more or not yet, is not offered; it is
        // told only where the letters begin no other name.
        if (province == "EE" && std::none_of(periods.begin(), periods.end(), [day](const RegisterPeriod &p) {
                return holds(p.from, p.to, day);
            })) {
            for (const RegisterPeriod &p : periods)
                addCeased(p.code(), day, begun.ceased);
            return;
        }
        // A place is listed once, by the first of its names in the order of
        // keys ("Ce": Ceca, not also Cechia; "Mont" under BZ: Montagna, not
        // also Montan; "Con": Congo, which names both, not also Congo
        // Kinshasa), a state in capitals as the register writes states.
        const auto listed = [&begun](const RegisterPeriod &p) {
            return std::find(begun.letteredCodes.begin(), begun.letteredCodes.end(), p.code())
                != begun.letteredCodes.end();
        };
        if (std::all_of(periods.begin(), periods.end(), listed))
            return;
        const auto list = [&](std::string_view shown) {
            for (const RegisterPeriod &p : periods)
                if (!listed(p))
                    begun.letteredCodes.push_back(p.code());
            add(begun.lettered, province == "EE" ? text(shown).toUpper() : text(shown));
        };
        if (!onlyATableKey(n)) {
            list(n.shown());
            return;
        }
        const RegisterCodeDays *on = periodOn(periods.front().code(), day);
        const RegisterCodeDays &named = on ? *on : codePeriods(periods.front().code()).back();
        if (named.key().size() > letters && named.key().starts_with(typedKey))
            list(named.name());
        return;
    }
    if (addBearing(begun.elsewhere, n.name(), day))
        return;
    for (const RegisterPeriod &p : periods) {
        if (!byWords(p))
            continue;
        const RegisterCodeDays *on = periodOn(p.code(), day, n.name());
        const QString shown = text(p.shown());
        if (on && on->province() == province) {
            const PlaceOfBirth::Renamed r{shown, named(*on)};
            if (std::none_of(begun.renamed.begin(), begun.renamed.end(), [&r](const PlaceOfBirth::Renamed &o) {
                    return o.name == r.name && o.thatDay.code == r.thatDay.code;
                }))
                begun.renamed << r;
        } else {
            if (!begun.continued.contains(shown))
                begun.continued << shown;
            // A municipality not yet made that day leaves the others to say
            // (Briga Alta, made three weeks after Briga Marittima was ceded).
            begun.onlyAbroad = begun.onlyAbroad && !on && (abroadOn(p.code(), day) || notYetOn(p.code(), day));
            if (!on && abroadOn(p.code(), day)) {
                if (!begun.abroad.contains(shown))
                    begun.abroad << shown;
                addAbroad(p.code(), begun.abroadDays, begun.abroadLand);
                const qsizetype at = begun.abroadDays.indexOf(wholeSpan(p.code()));
                begun.namesOfDays.resize(begun.abroadDays.size());
                if (!begun.namesOfDays[at].contains(shown))
                    begun.namesOfDays[at] << shown;
            }
        }
    }
}

// The municipalities that on the day stood under another province, that
// the typed name stands for under the province at any time, or that bore
// the typed name and once stood under the province (Osmate, under CO as
// Osmate Lentate until 1927, then under VA). Where a municipality bore the
// typed name that day, one that bore it only at another time is none: Colle
// Isarco, under TN until 1927, became Brenner in 1929, while San Valentino
// al Brennero was Brenner in 1927. Where none bore it that day, those that
// bore it at another time are named as they stood that day (Acate, under SR
// as Biscari until 1927, under RG as Biscari in 1932, Acate from 1938).
QList<PlaceOfBirth::Named> elsewhereThatDay(const QList<TypedKey> &keys, std::string_view province, int day)
{
    QList<PlaceOfBirth::Named> elsewhere, bearing;
    for (const TypedKey &k : keys)
        addBearing(bearing, k.key, day);
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesOf(k.key))
            for (const RegisterPeriod &p : periodsOf(n)) {
                // The municipality that day, under this code or another it
                // bore with the same land (Moschiena, under PL in 1923, was
                // Valsantamarina, M254, under FU in 1945).
                std::string_view code = p.code();
                const RegisterCodeDays *on = periodOn(code, day, n.name());
                if (!on)
                    otherCodes(p.code(), [&](std::string_view other) {
                        if (!on && (on = periodOn(other, day)))
                            code = other;
                    });
                if (on && on->province() != province
                    && (n.province() == province
                        || ((bearing.isEmpty() || holds(p.from, p.to, day))
                            && (stoodUnder(p.code(), province) || stoodUnder(code, province)))))
                    addNamed(elsewhere, *on);
            }
    return elsewhere;
}

// Whether a municipality (or a state) ever stood under the province, by the
// register or by the municipality table.
bool aProvince(std::string_view province)
{
    return listsProvince(kRegisterProvinces, province);
}

// No municipality: the municipalities of the typed name that stood under
// another province that day; else the days the register knows the typed
// name under the province; else the names it begins by whole words; else
// those it begins only by letters. With the last two, the municipalities
// that bore the typed name that day, elsewhere.
PlaceOfBirth noCode(const QList<TypedKey> &keys, std::string_view province, int day)
{
    PlaceOfBirth none;
    none.several = elsewhereThatDay(keys, province, day);
    if (!none.several.isEmpty()) {
        sortNamed(none.several);
        none.missing = PlaceOfBirth::Missing::OtherProvince;
        return none;
    }
    // Where every municipality of the name that had begun by the birth date
    // ended, through every code it bore, the day its land left Italy
    // before it, their days. A municipality counts that bore the name under
    // another province and stood under this one by another name
    // (Valsantamarina under PL: Moschiena's land, under PL in 1923).
    bool abroad = true, counted = false;
    QList<DaySpan> abroadDays;
    QList<PlaceOfBirth::LandLeft> abroadLand;
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesOf(k.key))
            for (const RegisterPeriod &p : periodsOf(n)) {
                const bool filed = n.province() == province;
                if (filed && !none.days.contains(DaySpan{p.from, p.to}))
                    none.days.append({p.from, p.to});
                if (!filed && !stoodUnder(p.code(), province, true))
                    continue;
                if (notYetOn(p.code(), day))
                    continue;
                counted = true;
                abroad = abroad && abroadOn(p.code(), day);
                if (abroad)
                    addAbroad(p.code(), abroadDays, abroadLand);
            }
    abroad = abroad && counted;
    // The municipalities that bore the typed name itself that day, under
    // another province; of a state asked for they say nothing.
    const auto sameNameElsewhere = [&] {
        if (province == "EE")
            return;
        for (const TypedKey &k : keys)
            addBearing(none.sameName, k.key, day);
        sortNamed(none.sameName);
    };
    const auto sortDays = [](QList<DaySpan> &days) {
        std::sort(days.begin(), days.end(),
                  [](const DaySpan &a, const DaySpan &b) { return std::pair(a.from, a.to) < std::pair(b.from, b.to); });
    };
    // A state asked for that is none on the birth date, no more or not yet:
    // every state of the name, as written, with its days.
    if (province == "EE" && !none.days.isEmpty()
        && std::none_of(none.days.begin(), none.days.end(),
                        [day](const DaySpan &d) { return holds(d.from, d.to, day); })) {
        none.missing = PlaceOfBirth::Missing::Ceased;
        none.days.clear();
        periodsNamed(keys, province, [&](const RegisterPeriod &p) { addCeased(p.code(), day, none); });
        return none;
    }
    if (!none.days.isEmpty() || abroad) {
        if (abroad) {
            none.days = abroadDays;
            none.landLeft = abroadLand;
        }
        sortDays(none.days);
        none.missing = abroad ? PlaceOfBirth::Missing::Abroad : PlaceOfBirth::Missing::NotThatDay;
        sameNameElsewhere();
        return none;
    }
    Begun begun;
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesBeginning(k.key))
            if (n.province() == province && n.name().size() > k.key.size())
                addShown(begun, n, k.key, province, day);
    none.several = begun.elsewhere;
    if (!begun.abroad.isEmpty() && begun.onlyAbroad && begun.renamed.isEmpty() && none.several.isEmpty()) {
        none.missing = PlaceOfBirth::Missing::Abroad;
        none.names = begun.abroad;
        none.landLeft = begun.abroadLand;
        // Each municipality's days with its own names, oldest first.
        QList<qsizetype> order(begun.abroadDays.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
            const DaySpan &x = begun.abroadDays[a], &y = begun.abroadDays[b];
            return std::pair(x.from, x.to) < std::pair(y.from, y.to);
        });
        for (const qsizetype i : order) {
            none.days << begun.abroadDays[i];
            none.namesOfDays << begun.namesOfDays.value(i);
        }
    } else if (!begun.continued.isEmpty() || !begun.renamed.isEmpty() || !none.several.isEmpty()) {
        none.missing = PlaceOfBirth::Missing::PartOfNames;
        none.names = begun.continued;
        none.renamed = begun.renamed;
    } else if (!begun.lettered.isEmpty()) {
        none.missing = PlaceOfBirth::Missing::OnlyLetters;
        none.names = begun.lettered;
    } else if (!begun.ceased.names.isEmpty()) {
        none.missing = PlaceOfBirth::Missing::Ceased;
        none.names = begun.ceased.names;
        none.days = begun.ceased.days;
        none.followedBy = begun.ceased.followedBy;
        none.precededBy = begun.ceased.precededBy;
    }
    sortNamed(none.several);
    sameNameElsewhere();
    if (none.missing == PlaceOfBirth::Missing::Unknown && !aProvince(province))
        none.missing = PlaceOfBirth::Missing::NoProvince;
    return none;
}

// One step's answer, where it finds any. Of "name/name", where the step
// finds municipalities by every name, those are the ones: a name in the
// second language that two shared (Mühlbach, of Rio di Pusteria and of
// Riomolino) is the one that bears the other name too.
std::optional<PlaceOfBirth> takeStep(void (*step)(const Judge &, const QList<TypedKey> &, Found &), const Judge &judge,
                                     const QList<TypedKey> &keys)
{
    Found found;
    step(judge, keys, found);
    if (found.empty())
        return std::nullopt;
    const int parts = keys.isEmpty()
        ? 0
        : std::max_element(
              keys.begin(), keys.end(),
              [](const TypedKey &a, const TypedKey &b) {
                  return a.part < b.part;
              })->part
            + 1;
    if (parts > 1 && found.all().size() > 1) {
        std::vector<Found> byPart(static_cast<size_t>(parts));
        for (int part = 0; part < parts; ++part) {
            QList<TypedKey> own;
            std::copy_if(keys.begin(), keys.end(), std::back_inserter(own),
                         [part](const TypedKey &k) { return k.part == part; });
            step(judge, own, byPart[size_t(part)]);
        }
        found.keepThoseOfAll(byPart);
    }
    return placeOf(found);
}

} // namespace

PlaceOfBirth findPlaceOfBirth(const QString &typed, const QString &province, int bornOn)
{
    std::string prov;
    if (!toAscii(province, prov) || prov.size() != 2)
        return {};
    const QList<TypedKey> keys = typedKeys(typed);
    const int day = dayJudged(keys, prov, bornOn);
    // Most names are found at the first step: what the later ones need is
    // read only when they are reached.
    std::optional<QList<TypedKey>> withLinks;
    const auto namesWithLinks = [&]() -> const QList<TypedKey> & {
        if (!withLinks)
            withLinks = namesWithTheirLinks(keys);
        return *withLinks;
    };
    // The steps that find the typed name itself, as typed or without its
    // linking words, on the day or at another time; then those that find a
    // name continuing it, which a name borne elsewhere that day keeps out.
    using Step = void (*)(const Judge &, const QList<TypedKey> &, Found &);
    static constexpr Step kNameSteps[] = {bearingTheName, bearingTheNameWithoutLinks, renamed, renamedWithoutLinks};
    static constexpr Step kContinuingSteps[] = {continuingTheName, continuedSecondLanguage};
    // A name that is, as typed or with its linking words, a municipality's
    // elsewhere that day is not begun by another's name, nor by its second
    // language's; a town the register begins after the birth date is none
    // (San Pietro, under GO from 1921, says nothing of San Pietro al
    // Natisone for one born in 1900).
    std::optional<bool> elsewhere;
    const auto bornElsewhere = [&] {
        if (!elsewhere)
            elsewhere = bornElsewhereThatDay(keys, prov, day, bornOn)
                || bornElsewhereThatDay(namesWithLinks(), prov, day, bornOn);
        return *elsewhere;
    };
    for (const Judge::Province by : {Judge::Province::ThatDay, Judge::Province::Today, Judge::Province::Table}) {
        const Judge judge(prov, day, by);
        for (const Step step : kNameSteps)
            if (std::optional<PlaceOfBirth> p = takeStep(step, judge, keys))
                return *p;
        if (bornElsewhere())
            continue;
        for (const Step step : kContinuingSteps)
            if (std::optional<PlaceOfBirth> p = takeStep(step, judge, keys))
                return *p;
    }
    if (prov == "EE")
        if (std::optional<PlaceOfBirth> p = stateWithoutCode(keys))
            return *p;
    // A name found without its linking words says what its full name says,
    // where the name as typed is none of the register's or says nothing.
    const auto saysSomething = [](const PlaceOfBirth &p) {
        return p.missing != PlaceOfBirth::Missing::Unknown || !p.sameName.isEmpty();
    };
    PlaceOfBirth none = noCode(keys, prov, day);
    const bool aName = std::any_of(keys.begin(), keys.end(), [](const TypedKey &k) { return !namesOf(k.key).empty(); });
    if (namesWithLinks().isEmpty() || (aName && saysSomething(none)))
        return none;
    PlaceOfBirth full = noCode(namesWithLinks(), prov, day);
    return saysSomething(full) ? full : none;
}

} // namespace zp
