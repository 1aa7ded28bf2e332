#include "municipalities/search.h"

#include "municipalities/placereasons.h"
#include "municipalities/register.h"
#include "municipalities/searchsteps.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace zp {

using placesearch::toAscii;

namespace {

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

// A state's name written with an article or "ex", then a title, before it
// ("la Germania", "Repubblica di Moldova", "Principato di Monaco", "ex
// Jugoslavia"): the name without the article, then without the title too;
// each also without a conjunction between its words; none where there are
// neither.
QStringList stateNamesInside(const QString &typed)
{
    static const QRegularExpression article(QStringLiteral("^(?:(?:il|lo|la|i|gli|le|ex)\\s+|l['\u2019]\\s*)"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression title(
        QStringLiteral("^(?:repubblica|principato|regno|granducato|sultanato|emirato|stato|federazione|unione)"
                       "\\s+(?:(?:di|del|dello|della|dei|degli|delle)\\s+|(?:d|dell)['\u2019]\\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    // The words that say a place is islands, written or left out ("Isole
    // Pitcairn" for Isola di Pitcairn, "Cayman" for Isole Cayman).
    static const QRegularExpression islands(QStringLiteral("^(?:isola\\s+di|isole|arcipelago\\s+di|atollo\\s+di)\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    QString name = typed.trimmed();
    for (const QRegularExpression *words : {&article, &title, &islands})
        if (const QRegularExpressionMatch m = words->match(name); m.hasMatch() && m.capturedEnd(0) < name.size()) {
            name = name.mid(m.capturedEnd(0)).trimmed();
            names << name;
        }
    if (!name.isEmpty())
        names << QStringLiteral("Isole ") + name << QStringLiteral("Isola di ") + name;
    // A conjunction typed between two words of a name written without it
    // ("Bosnia e Erzegovina" for Bosnia-Erzegovina).
    static const QRegularExpression conjunction(QStringLiteral("\\s+(?:e|ed)\\s+"),
                                                QRegularExpression::CaseInsensitiveOption);
    for (const QString &n : QStringList{typed.trimmed()} + names)
        if (QString without = QString(n).replace(conjunction, QStringLiteral(" ")); without != n)
            names << without;
    return names;
}

PlaceOfBirth placeOfBirth(const QString &typed, const QString &province, int bornOn, bool asWritten);

} // namespace

PlaceOfBirth findPlaceOfBirth(const QString &typed, const QString &province, int bornOn)
{
    return placeOfBirth(typed, province, bornOn, true);
}

namespace {

// With `asWritten`, a state's name is also read as people write it.
PlaceOfBirth placeOfBirth(const QString &typed, const QString &province, int bornOn, bool asWritten)
{
    using namespace placesearch;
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
    // Natisone for one born in 1900). Nor is a name of the province's that
    // only a municipality made after the day bore.
    std::optional<bool> elsewhere;
    const auto bornElsewhere = [&] {
        if (!elsewhere)
            elsewhere = bornElsewhereThatDay(keys, prov, day, bornOn)
                || bornElsewhereThatDay(namesWithLinks(), prov, day, bornOn) || madeAfterThatDay(keys, prov, day);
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
        if (std::optional<PlaceOfBirth> p = stateWithoutCode(keys, day))
            return *p;
    // A name found without its linking words says what its full name says,
    // where the name as typed is none of the register's or says nothing.
    const auto saysSomething = [](const PlaceOfBirth &p) {
        return p.missing != PlaceOfBirth::Missing::Unknown || !p.sameName.isEmpty();
    };
    PlaceOfBirth none = noCode(keys, prov, day);
    const bool aName = std::any_of(keys.begin(), keys.end(), [](const TypedKey &k) { return !namesOf(k.key).empty(); });
    if (!namesWithLinks().isEmpty() && !(aName && saysSomething(none)))
        if (PlaceOfBirth full = noCode(namesWithLinks(), prov, day); saysSomething(full))
            none = full;
    // A state's name as people write it, with its article, title or kind of
    // place, or without it ("gli Stati Uniti", "Principato di Monaco",
    // "Cayman"), where the name as typed tells
    // nothing (not "Federazione dell'Arabia", the beginning of a state's
    // name): the name it holds, where that gives a code.
    if (asWritten && prov == "EE" && none.missing == PlaceOfBirth::Missing::Unknown)
        for (const QString &name : stateNamesInside(typed))
            if (PlaceOfBirth p = placeOfBirth(name, province, bornOn, false); !p.code.isEmpty())
                return p;
    return none;
}

} // namespace

} // namespace zp
