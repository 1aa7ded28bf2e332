#pragma once
// Finding a place of birth: the search of one block of the municipality
// table, the chain over the 26 blocks, and the place of birth as the
// calculator looks it up, the table first, then the names of the national
// register. No window code.
#include "municipalities/key/namekey.h"
#include "municipalities/rows.h"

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

// The place of birth as the calculator looks it up: the table's answer
// (searchMunicipalityTable), unless the register's name that is exactly
// `key` under `province` was the place on the birth date `bornOn`
// (yyyymmdd, 0 when unknown):
// - the table finds nothing: the register's name, with its code in force
//   that day, else the one that held last before it, else the oldest;
// - the table's row is that name: the name's code in force that day, the
//   oldest for one born before them all; born when none was, the table's;
// - the table answers a longer name beginning with the key: whichever of
//   the two was in force that day, the register's name when both were;
//   when neither, the one that held last before it, the older for one born
//   before both.
// With no date the table's answer stands (a name it lacks gives its oldest
// code); the postal code and prefix are the table's wherever its row answers.
QString searchPlaceOfBirth(const QString &key, const QString &province, int column, int bornOn);

} // namespace zp
