#include "municipalities/placedays.h"

#include "municipalities/typednames.h"

#include <algorithm>
#include <iterator>

namespace zp::placesearch {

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

std::span<const RegisterName> namesOf(std::string_view key)
{
    const auto beginning = namesBeginning(key);
    return {beginning.begin(),
            std::find_if(beginning.begin(), beginning.end(), [key](const RegisterName &n) { return n.name() != key; })};
}

std::span<const RegisterPeriod> periodsOf(const RegisterName &name)
{
    return kRegisterPeriods.subspan(name.first, name.count);
}

std::span<const RegisterCodeDays> codePeriods(std::string_view code)
{
    const auto days = kRegisterCodeDays;
    const auto first =
        std::partition_point(days.begin(), days.end(), [code](const RegisterCodeDays &d) { return d.code() < code; });
    const auto last =
        std::partition_point(first, days.end(), [code](const RegisterCodeDays &d) { return d.code() == code; });
    return {first, last};
}

std::span<const RegisterCodeDays> codePeriods(const RegisterPeriod &p)
{
    return kRegisterCodeDays.subspan(p.codeDaysAt, p.codeDaysCount);
}

const RegisterCodeDays *periodOn(std::string_view code, int day, std::string_view key)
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

bool endedBefore(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    return !periods.empty() && periods.front().municipalityTo < day;
}

QString text(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

namespace {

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

} // namespace

bool abroadOn(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    if (periods.empty() || periods.front().municipalityTo >= day)
        return false;
    const RegisterCodeDays &m = periods.front();
    return leftItalyOn(m.municipalityTo) || (m.landLeftOn != 0 && m.landLeftOn < day);
}

bool notYetOn(std::string_view code, int day)
{
    const auto periods = codePeriods(code);
    return !periods.empty() && periods.front().municipalityFrom > day;
}

DaySpan wholeSpan(std::string_view code)
{
    const auto periods = codePeriods(code);
    return periods.empty() ? DaySpan{} : DaySpan{periods.front().municipalityFrom, periods.front().municipalityTo};
}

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

namespace {

// Whether a first record says nothing of the days before it.
bool recordsNothingBefore(int firstDay)
{
    return firstDay < kRecordsComplete
        || std::find(std::begin(kJoinedItaly), std::end(kJoinedItaly), firstDay) != std::end(kJoinedItaly);
}

} // namespace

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

namespace {

// The code's name on its last day, where it is not `name`.
QString laterName(std::string_view code, std::string_view name)
{
    const auto periods = codePeriods(code);
    return periods.empty() || periods.back().name() == name ? QString() : text(periods.back().name());
}

} // namespace

PlaceOfBirth::Named named(const RegisterCodeDays &thatDay)
{
    return {text(thatDay.name()), text(taxCodeOf(thatDay.code())), laterName(thatDay.code(), thatDay.name()),
            text(thatDay.province())};
}

bool stoodUnder(std::string_view code, std::string_view province, bool byMunicipality)
{
    const auto periods = codePeriods(code);
    if (byMunicipality)
        return !periods.empty() && periods.front().municipalityStoodUnder(province);
    return std::any_of(periods.begin(), periods.end(),
                       [province](const RegisterCodeDays &d) { return d.province() == province; });
}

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

} // namespace zp::placesearch
