#pragma once
// Finding a place of birth: the search of one block of the municipality
// table, the chain over the 26 blocks, and the place of birth as the
// calculator looks it up, the table first, then the names of the national
// register. No window code.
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
    // The code and the values that go with it; the code is empty when no
    // place of the typed name was a municipality (or state) that day.
    QString code, postal, prefix;

    // Without a code, why not.
    enum class Missing {
        Unknown,      // no place of that name under the province
        NotThatDay,   // a place of that name, not a municipality on the birth date: `days`
        SeveralNames, // the beginning, by whole words, of two or more names in force that day: `names`
        PartOfNames,  // the beginning, by whole words, of names none of which was in force that day: `names`
        OnlyLetters,  // only the first letters of the name in `names`
    };
    Missing missing = Missing::Unknown;
    // NotThatDay: the days in which the register knows the place as a
    // municipality, oldest first.
    QList<DaySpan> days;
    // The names concerned, as the register writes them.
    QStringList names;
};

// The place of birth typed as `typed` (as the box holds it) under
// `province` (in capitals), for one born on `bornOn` (yyyymmdd). The
// candidates are the register's name that is the whole typed name, the
// register's names that continue it by whole words (after a blank or a
// hyphen), and the table's answer (searchMunicipalityTable with the typed
// name's municipalitySearchKey), where its name is the typed one, continues
// it by whole words, or the typed name was cut to the table's key length. A
// code answers only on a day on which it stood for a municipality, under any
// name, by the register's periods; a code the register does not know (a
// foreign state) answers on any day. In this order:
// - the register's name in force that day (of two, the one that held on
//   longer);
// - a code of the register's name in force that day under another name
//   (a renamed municipality keeps its code);
// - the register's names that continue the typed one and were in force that
//   day: the code where they stand for one, else none (SeveralNames);
// - the table's answer, if its code was in force that day;
// - born before the register's name, or the table's code, first stood for
//   a municipality, where that was before 1900 (the register's early records
//   are incomplete): its oldest code.
// Else no code. "S." for San, Santa, Santo or Sant', and "Sankt" for "St.",
// are tried in turn when the name as typed finds nothing; then a name of
// the second language that the typed one continues by whole words ("St.
// Ulrich in Gröden" for the register's "St. Ulrich"), where only one does.
// The postal code and prefix are the table's wherever its answer is the
// code.
PlaceOfBirth findPlaceOfBirth(const QString &typed, const QString &province, int bornOn);

} // namespace zp
