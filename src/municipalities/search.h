#pragma once
// Finding a place of birth in the municipality table: the search key made
// from the typed name, the search of one block and the chain over the 26
// blocks. No window code.
#include "municipalities/rows.h"

#include <QString>

#include <string_view>

namespace zp {

// Which value a search answers with.
enum MunicipalityColumn : int { ColumnCode = 1, ColumnPostal = 2, ColumnPrefix = 3 };

// The name rule shared with the tax code. `upper` is already in capitals:
// blanks, apostrophes, hyphens and full stops go; every letter of the
// Windows Western code page with a diacritic becomes its plain letter (Ü U,
// Ç C, Ø O, Š S), a ligature or a letter of its own its usual spelling (Æ
// AE, Œ OE, ß SS, Þ TH, Ð D); every other character (digits, signs, letters
// of other alphabets) stays as it is.
QString normaliseNameText(const QString &upper);

// The key for a typed place of birth: capitals of the text as typed (not
// trimmed), cut to its first 18 characters, then normalised. Its length is
// the `length` every search is given.
struct MunicipalitySearchKey {
    QString key;
    qint16 length = 0;
};
MunicipalitySearchKey municipalitySearchKey(const QString &placeOfBirth);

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

} // namespace zp
