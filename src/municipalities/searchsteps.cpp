#include "municipalities/searchsteps.h"

#include <algorithm>
#include <iterator>

namespace zp::placesearch {

namespace {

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

} // namespace

void bearingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    bearing(judge, keys, found, false);
}

void renamed(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    renamedFrom(judge, keys, found, false);
}

void bearingTheNameWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    bearing(judge, keys, found, true);
}

void renamedWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found)
{
    renamedFrom(judge, keys, found, true);
}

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
                    if (holds(p.from, p.to, judge.day()) && !p.otherForm)
                        found.add(judge, p);
}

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

namespace {

PlaceOfBirth placeOf(const Found &found)
{
    PlaceOfBirth p;
    if (found.all().size() == 1) {
        const RegisterPeriod &one = *found.all().front().period;
        if (taxCodeOf(one.code()).empty()) {
            p.missing = PlaceOfBirth::Missing::NoCode;
            p.names << text(found.all().front().thatDay->name());
            return p;
        }
        p.code = text(taxCodeOf(one.code()));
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

} // namespace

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

bool madeAfterThatDay(const QList<TypedKey> &keys, std::string_view province, int day)
{
    bool later = false;
    for (const bool withoutLinks : {false, true})
        periodsNamed(withoutLinks, keys, province,
                     [&](const RegisterPeriod &p) { later = later || notYetOn(p.code(), day); });
    return later;
}

std::optional<PlaceOfBirth> stateWithoutCode(const QList<TypedKey> &keys, int day)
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
        if (day <= it->until)
            p.several << PlaceOfBirth::Named{text(it->before()), text(it->beforeCode()), QString(),
                                             QStringLiteral("EE")};
        else if (const auto periods = codePeriods(it->code()); !periods.empty())
            p.several << named(periods.front());
        return p;
    }
    return std::nullopt;
}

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

} // namespace zp::placesearch
