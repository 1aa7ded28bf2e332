#pragma once
// The national register as the place search reads it: a name's periods, a
// code's periods, and what they say of a day (in force, not yet made,
// abroad), with the municipalities as they stood on it. No window code.
#include "municipalities/register.h"
#include "municipalities/search.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <span>
#include <string_view>

namespace zp::placesearch {

struct TypedKey;

// The register's names, under any province, whose keys begin with `key`:
// those that are the key stand first.
std::span<const RegisterName> namesBeginning(std::string_view key);

// The register's names that are `key`, under any province: one search,
// the few provinces of a name standing together.
std::span<const RegisterName> namesOf(std::string_view key);

std::span<const RegisterPeriod> periodsOf(const RegisterName &name);

// The periods of `code`, under any name, oldest first.
std::span<const RegisterCodeDays> codePeriods(std::string_view code);

// The periods of a name's period's code, found without a search.
std::span<const RegisterCodeDays> codePeriods(const RegisterPeriod &p);

inline bool holds(int from, int to, int day)
{
    return from <= day && day <= to;
}

// The code's period on the day, or null. Where two municipalities bore the
// code that day (D588, Filago and Marne until 1928), the one that bore the
// name `key`, where one did.
const RegisterCodeDays *periodOn(std::string_view code, int day, std::string_view key = {});

// The name's period, filed under the code's province that day, in which
// the code stood for it on the day: that of its name of the day.
const RegisterPeriod *namePeriodOn(std::string_view code, int day);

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
bool endedBefore(std::string_view code, int day);

QString text(std::string_view v);

// Whether the code's municipality, through every code it bore, was abroad
// on `day`: it ended before it on a day its land left Italy (Moschiena, F763
// to 1941, then Valsantamarina, M254, to 15 September 1947), or it ceased
// on another day and every municipality of its province that took its land
// had so ended before it (Smeria, under FU to 30 October 1924).
bool abroadOn(std::string_view code, int day);

// Whether the code's municipality, through every code it bore, began after
// `day`: one born that day was born in no place of it.
bool notYetOn(std::string_view code, int day);

// The days of the code's municipality, through every code it bore, first
// to last.
DaySpan wholeSpan(std::string_view code);

// Adds the days of a municipality abroad on the day (abroadOn) to `days`,
// and, where its land went first to others of its province, what `land`
// says of it; each once.
void addAbroad(std::string_view code, QList<DaySpan> &days, QList<PlaceOfBirth::LandLeft> &land);

// The day the steps judge: the birth date, or, for one born before the
// first record of the typed name's own municipalities under the province
// (of the first code each bore),
// else of every municipality it may find there, where that record says
// nothing of the days before it, the day of that record.
int dayJudged(const QList<TypedKey> &keys, std::string_view province, int bornOn);

// A municipality as it stood on a day; the register's own code is no code
// when it lists none.
PlaceOfBirth::Named named(const RegisterCodeDays &thatDay);

// Whether the code stood under the province at any time; with
// `byMunicipality`, whether its municipality did under any code it bore.
bool stoodUnder(std::string_view code, std::string_view province, bool byMunicipality = false);

// Adds a municipality as it stood on a day, once by name and province.
void addNamed(QList<PlaceOfBirth::Named> &to, const RegisterCodeDays &thatDay);

void sortNamed(QList<PlaceOfBirth::Named> &named);

// Adds the municipalities that bore a name key on the day, under any
// province, in Italian or the second language; whether there were any. A
// state of the same name (Sant'Elena) is none.
bool addBearing(QList<PlaceOfBirth::Named> &to, std::string_view key, int day);

// A state none on the day, no more or not yet: its name as written and its
// days, once, and, where it was no more, the states that continued it.
void addCeased(std::string_view code, int day, PlaceOfBirth &to);

} // namespace zp::placesearch
