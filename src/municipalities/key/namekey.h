#pragma once
// The name rule shared by the tax code and the municipality search, and the
// search key made from a typed place of birth. Kept apart from the table so
// that the build can fold the register's names with the same rule before the
// table is made.
#include <QString>

namespace zp {

// The apostrophe and what stands for it when typed or pasted: the
// typographic quotes, the accents and primes that keyboards and word
// processors put in its place (’ ‘ ‚ ` ´ ′ ʼ ˈ ＇ and the like).
bool isApostrophe(QChar c);

// The blank and the spaces pasted text brings in its place: the no-break
// space, the narrow and typographic spaces, the invisible ones.
bool isBlank(QChar c);

// `upper` is already in capitals: blanks (any isBlank character),
// apostrophes (any isApostrophe character), hyphens and full stops go; every letter of the Windows Western code page with a diacritic
// becomes its plain letter (Ü U, Ç C, Ø O, Š S), a ligature or a letter of
// its own its usual spelling (Æ AE, Œ OE, ß SS, Þ TH, Ð D); every other
// character (digits, signs, letters of other alphabets) stays as it is.
QString normaliseNameText(const QString &upper);

// How many characters of a typed place of birth the municipality table's
// search takes, counted before normalising.
inline constexpr int kTableKeyLength = 18;

// The key for a typed place of birth in the municipality table: capitals of
// the text as typed (not trimmed), cut to its first kTableKeyLength
// characters, then normalised. Its length is the `length` every search of
// the table is given.
struct MunicipalitySearchKey {
    QString key;
    qint16 length = 0;
};
MunicipalitySearchKey municipalitySearchKey(const QString &placeOfBirth);

// The whole name as a key, uncut: how the national register's names are
// filed and looked up.
QString municipalityNameKey(const QString &name);

} // namespace zp
