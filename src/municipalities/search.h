#pragma once
// Finding a place of birth: the search of one block of the municipality
// table, the chain over the 26 blocks, and the place of birth as the
// calculator looks it up, by whole names on the day of birth (the names of
// the national register, today's foreign states and those only the table
// holds). No window code.
#include "municipalities/key/namekey.h"
#include "municipalities/rows.h"

#include <QList>
#include <QString>

#include <string_view>

namespace zp {

// Which value a search answers with.
enum MunicipalityColumn : int { ColumnCode = 1, ColumnPostal = 2, ColumnPrefix = 3 };

// One block's answer (block 1 to 26). A row matches when its name cut to
// `length` characters equals `key` and its province equals `province`,
// both exactly (case counts); the last matching row of the block decides.
// The answer is that row's value of `column` when the row has a cadastral
// code, else "" (no match, any other column, or the row lacks the value).
QString searchMunicipalityBlock(int block, const QString &key, const QString &province, qint16 length, int column);

// The blocks 1 to 26 in order with key.length(); the first answer that is
// not empty, or "".
QString searchMunicipalityTable(const QString &key, const QString &province, int column);

// The row that decides a block's answer, or null: found through the table's
// order by province and name, never by testing every row. A negative length
// matches nothing.
const MunicipalityRow *lastMatchingRow(int block, std::string_view key, std::string_view province, int length);

// A period in which a place was a municipality (yyyymmdd, both included).
struct DaySpan {
    int from = 0;
    int to = 0;

    bool operator==(const DaySpan &) const = default;
};

// A place of birth as the calculator finds it for one born on a day.
struct PlaceOfBirth {
    // The code and the postal code and prefix of that municipality; the
    // code is empty unless exactly one municipality (or state) answers.
    QString code, postal, prefix;

    // Without a code, why not.
    enum class Missing {
        Unknown,       // no place of that name under the province: `sameName`
        NotThatDay,    // a place of that name, not a municipality on the birth date: `days`, and `sameName`
        Abroad,        // a place of that name, or of `names` it begins by whole words, whose every
                       // municipality ended the day its land left Italy, before the birth date:
                       // `days` (each of those municipalities, first to last day), and `sameName`
        NoProvince,    // no municipality ever stood under the province: `sameName`
        OtherProvince, // a municipality on the birth date, under another province: `several`
        NoCode,        // the one municipality is one the register lists without a code: `names`; or
                       // the place is one the table of states lists without a code: `names`, and
                       // `several` the state whose code stands for it, where there is one
        SeveralNames,  // two or more municipalities (or states) answer alike: `several`
        PartOfNames,   // the beginning, by whole words, of names none of which was in force that
                       // day under the province: `names` those no municipality bore that day,
                       // `renamed` those whose municipality stood under the province by another,
                       // `several` the municipalities that bore the others (under another
                       // province, or written that day without the word the typed name ends at)
        OnlyLetters,   // only the first letters of the names in `names`
        Ceased,        // a state (or the first letters of states) none on the birth date, no more
                       // or not yet: `names` each state as written, `days` its days, one each,
                       // `followedBy` and `precededBy`
    };
    Missing missing = Missing::Unknown;
    // NotThatDay: the days in which the register knows the place as a
    // municipality, oldest first; Abroad, as above.
    QList<DaySpan> days;
    // The names concerned, as written.
    QStringList names;
    // Ceased: for each of `names`, where the state was no more on the birth
    // date, the states that continued it, as written.
    QList<QStringList> followedBy;
    // Ceased: for each of `names`, where the state was not yet on the birth
    // date, the states whose code stood for its land then, as written.
    QList<QStringList> precededBy;
    // Abroad: of the municipalities in `days`, each that ceased on another
    // day than one its land left Italy and gave its land to municipalities
    // of its province that all left Italy later: its days, that province and
    // the last day they were in Italy.
    struct LandLeft {
        DaySpan days;
        QString province;
        int leftOn = 0;

        bool operator==(const LandLeft &) const = default;
    };
    QList<LandLeft> landLeft;
    // Abroad, where `names` are names the typed one begins: for each of
    // `days`, those of `names` its municipality bore.
    QList<QStringList> namesOfDays;

    // SeveralNames, OtherProvince, PartOfNames: each municipality as it
    // stood on the birth date, with what tells it from another of the same
    // name.
    struct Named {
        QString name;     // its name that day, as written
        QString code;     // its cadastral code; empty for one the register lists without
        QString later;    // its latest name, where that is another
        QString province; // its province that day
    };
    QList<Named> several;
    // PartOfNames: names none bore that day whose municipality stood that
    // day under the province by another name, with that municipality.
    struct Renamed {
        QString name;
        Named thatDay;
    };
    QList<Renamed> renamed;
    // NotThatDay, Abroad, PartOfNames, OnlyLetters, Unknown, NoProvince: the
    // municipalities that bore the typed name itself on the birth date, under
    // another province.
    QList<Named> sameName;
};

// The place of birth typed as `typed` (as the box holds it) under
// `province` (in capitals), for one born on `bornOn` (yyyymmdd). Whole names
// only, folded as keys are (case, accents, blanks, apostrophes of any
// form), the typed name also read with "S." as San, Santa, Santo or Sant'
// and "Sankt" as "St.". A municipality counts when on that day it stood
// under the province; where none does, the steps are taken again for the
// municipalities whose province of today it is, or for one that has ceased
// the province it last stood in, then for those the municipality table
// gives it. A municipality the register lists without a code counts like
// any other, and when it alone answers gives the Agenzia's code the data
// folder has for it (Senale, I603), else none. One born before the
// first record of the typed name's own municipalities under the province
// (of the first code each bore),
// else of every municipality the name may find, where that record is before
// 1900 (the register's early records are incomplete) or begins on the day
// its land joined Italy (Trento, 16 October 1920), is judged as on that
// day. At the first step that finds any:
// - those that bore the typed name that day (in Italian or the second
//   language);
// - those whose name that day is the typed one with one or more of its
//   linking words left out (Reggio Emilia, Corvara Passiria);
// - those in force that day that bore it, as typed or so, at another time,
//   before or after,
//   under the same code (renamed since, or renamed later to it), or under
//   another code of the same municipality (Moschiena, F763, for one born in
//   1945: Valsantamarina, M254);
// - those whose name that day continues the typed one by whole words
//   (after a blank or a hyphen: "Guardia Piemontese" for Guardia
//   Piemontese Terme);
// - those whose name in the second language that day (the Italian one
//   too, where they are alike) the typed one continues by whole words (the
//   register writes "St. Ulrich" for St. Ulrich in Gröden), unless the
//   typed name, or that name without its linking words, is that of a
//   municipality of the province that had ceased, or that was made after
//   that day (Kastelbell-Tschars, of Castelbello and Ciardes, from 1929).
// The last two are not taken where the typed name, as typed or with its
// linking words, was that day a municipality's under another province that
// once stood under this one, or whose name is filed under it (Varallo under
// NO in 1930, not Varallo Pombia): it is said to be there; only a
// municipality made by the birth date counts. "Name/name" is either name
// (Bolzano/Bozen); where a step finds some that bore both, those.
// One gives its code, postal code and prefix; two or more give `several`.
// None gives the reason: the municipalities that day under another province
// that the name stood for under the typed one, or that bore the name (that
// day, where any municipality did) and once stood under the typed province;
// the days the name stood; the names it begins by whole words; or those it
// begins only by letters. The last two, and a name the province never had,
// tell which of the names, and the typed one, were municipalities that day
// elsewhere. A name whose every municipality made by the birth date (or, of
// the names it begins by whole words, those none bore that day) ended before
// it, through every code it bore, on the day its land left Italy (15
// September 1947 for Istria, Fiume, Zara, Tenda and Briga; 3 April 1977 for
// the zone B of Trieste), or ceased before and gave its land to
// municipalities of its province that had all so left Italy by the birth
// date (Smeria, under FU to 1924, for one born in 1954), was then a town
// abroad, and says so; a municipality
// that bore the name elsewhere and stood under the province by another name
// counts (Valsantamarina under PL). A province under which no municipality
// ever stood is said to be none. Where two municipalities shared a code on a
// day (D588, Filago and Marne until 1928), the one that bore the typed name
// is named. A state is listed among first letters by its shorter name rather
// than ISTAT's form of it ("Cinese", not "Cinese, Repubblica Popolare").
// Where a state's name continues the typed one by whole words, every state
// whose name continues it answers, by letters too ("Costa"). A state of
// before answers from its first day up to its last, where it has them; on
// another day, a name of it, or first letters that only such states
// continue, gives `Ceased`, and the first letters of others never offer it.
// A state's short name (Isole Vergini, of Isole Vergini Americane) names
// every state whose name continues it by whole words; a state's name is
// found without its linking words too (Costa Avorio). A name found without
// its linking words gets, where none answers, every reason its full name
// gets (Poggio Caiano under FI in 1961: not yet a municipality), where the
// name as typed is none of the register's or tells nothing. A place the
// table of states lists without a code (Curaçao) gives `NoCode`. A state's
// name written after an article, "ex" or a title ("gli Stati Uniti", "ex
// Jugoslavia", "Principato di Monaco") is, where the name as typed tells
// nothing, the name after them, then the name after the title too, then
// that name without the word that says it is islands, or with it ("Isole
// Pitcairn", "Cayman"), where one of these gives a code.
PlaceOfBirth findPlaceOfBirth(const QString &typed, const QString &province, int bornOn);

} // namespace zp
