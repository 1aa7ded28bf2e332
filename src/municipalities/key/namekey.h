#pragma once
// The name rule shared by the tax code and the municipality search, and the
// search key made from a typed place of birth. Kept apart from the table so
// that the build can fold the register's names with the same rule before the
// table is made.
#include <QString>

namespace zp {

// The apostrophe and what stands for it when typed or pasted: the
// typographic quotes, the accents and primes that keyboards and word
// processors put in its place (’ ‘ ‚ ` ´ ′ ʼ ˈ ＇ and the like), and the
// half rings transliterations write for ayin and alef (ʿ ʾ).
bool isApostrophe(QChar c);

// How the name rule reads one character, by its Unicode properties.
enum class NameCharacter {
    Letter,     // a Latin letter that has its letters A to Z (latinLetters)
    Blank,      // a space, line or paragraph separator, or a control character
    Hyphen,     // a dash, or the minus sign
    Invisible,  // a format character, or a mark
    Apostrophe, // any isApostrophe character
    FullStop,
    NotLatin, // a letter no letters A to Z stand for: another alphabet's, or
              // a Latin one with no such reading (a click, a tone letter)
    Other,    // digits, other punctuation, symbols
};
NameCharacter readNameCharacter(char32_t c);

// The capitals A to Z a Latin letter is written with: its base letters by
// its decomposition (Ș S, ǆ DZ, ﬁ FI), else its reading by its Unicode
// name, as documents transliterate it (Ł L, Đ D, ı I, Ø O, Æ AE, Œ OE,
// ß SS, Þ TH, Ŋ N, Ə A). A letter of another script counts as Latin where
// its compatibility decomposition is Latin letters (𝐑 R, ℓ L). Empty for
// any other character.
QString latinLetters(char32_t c);

// Where a word of a name ends: a blank or a hyphen of any form.
bool endsWord(QChar c);

// `text` with its separators in their plain form: every blank " ", every
// hyphen "-", every apostrophe "'", and no format character.
QString plainSeparators(const QString &text);

// The characters of `text` that no letters A to Z stand for, each once, in
// the order they first appear: letters of other alphabets and, unless
// `lettersOnly`, digits, signs and symbols. Blanks, hyphens, apostrophes,
// full stops, format characters and marks are none of them.
QString charactersNotLatin(const QString &text, bool lettersOnly);

// Every Latin letter becomes its capitals A to Z (latinLetters); blanks,
// hyphens, apostrophes, full stops, format characters and marks go; every
// other character (digits, signs, letters of other alphabets) stays as it
// is.
QString normaliseNameText(const QString &text);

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
