#include "municipalities/placereasons.h"

#include "municipalities/placedays.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace zp::placesearch {

namespace {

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
        // A municipality's name with its linking words written whole is
        // offered by the name as written, never in its place.
        if (province != "EE"
            && std::all_of(periods.begin(), periods.end(), [](const RegisterPeriod &p) { return p.writtenOut; }))
            return;
        if (std::all_of(periods.begin(), periods.end(), [](const RegisterPeriod &p) { return p.otherForm; }))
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

} // namespace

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

} // namespace zp::placesearch
