#pragma once
// The steps of the place search: which municipalities (or states) count for
// the typed province on a day, what each step finds, and one step's answer.
// No window code.
#include "municipalities/placedays.h"
#include "municipalities/typednames.h"

#include <QList>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zp::placesearch {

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

void bearingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found);

void renamed(const Judge &judge, const QList<TypedKey> &keys, Found &found);

// Steps five and six, the first two for a name typed without the linking
// words of the official one (Reggio Emilia).
void bearingTheNameWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found);

void renamedWithoutLinks(const Judge &judge, const QList<TypedKey> &keys, Found &found);

// Step three: those whose name that day continues the typed one by whole
// words. Where a state's name does, so does every state whose name
// continues it by letters alone ("Papua": Papua Nuova Guinea and Papuasia;
// "Costa": Costa d'Avorio, Costa Rica and Costa dei Pirati), by a name of
// the register's own.
void continuingTheName(const Judge &judge, const QList<TypedKey> &keys, Found &found);

// Step four: those whose name in the second language that day the typed
// one continues by whole words. A typed name of a municipality of the
// province that had ceased by that day, or that name without its linking
// words, is that one's, never more of another's ("Corvara in Passiria" and
// "Corvara Passiria", to 1928, are not Corvara in Badia, "Corvara" in
// German).
void continuedSecondLanguage(const Judge &judge, const QList<TypedKey> &keys, Found &found);

// Whether a municipality bore one of the names that day under another
// province, where it once stood under this one or the name is filed under
// it: the name is that municipality's (Varallo, under NO until 1927, then
// under VC), never more of one whose name continues it (Varallo Pombia). Only
// a municipality already made on the birth date counts.
bool bornElsewhereThatDay(const QList<TypedKey> &keys, std::string_view province, int day, int bornOn);

// Whether one of the names, as typed or without its linking words, is filed
// under the province for a municipality made after the day: the name is
// that one's, never more of one whose name continues it
// ("Kastelbell-Tschars", made of Castelbello and Ciardes in 1929, is not
// Castelbello, "Kastelbell" in German, before; "Brembate", of 1928, is not
// Brembate di Sotto).
bool madeAfterThatDay(const QList<TypedKey> &keys, std::string_view province, int day);

// A place the table of states lists without a code, named by one of
// `keys`: which code stands for it on the day, where one does (that of the
// state or territory it was part of then: Antille Olandesi for Curaçao
// before 10 October 2010).
std::optional<PlaceOfBirth> stateWithoutCode(const QList<TypedKey> &keys, int day);

// One step's answer, where it finds any. Of "name/name", where the step
// finds municipalities by every name, those are the ones: a name in the
// second language that two shared (Mühlbach, of Rio di Pusteria and of
// Riomolino) is the one that bears the other name too.
std::optional<PlaceOfBirth> takeStep(void (*step)(const Judge &, const QList<TypedKey> &, Found &), const Judge &judge,
                                     const QList<TypedKey> &keys);

} // namespace zp::placesearch
