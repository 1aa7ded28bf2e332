#pragma once
// The number checks of the tool windows: tax-code check character, VAT
// number with its issuing office, payment-card number with its card type.
// No widgets here, so the rules are tested without a screen.
#include <QString>

namespace zp {

// ---- Tax code (the check window's own verification) ----

// Every character of the forbidden set replaced by '*'.
QString maskForbiddenCharacters(const QString &text);
// True when `text` holds a character of the forbidden set ('*' included).
bool hasForbiddenCharacter(const QString &text);

// True when the 16th character (of the upper-cased text, padded with blanks)
// equals the check character by the check window's rule
// (checkWindowCheckCharacter).
bool taxCodeCheckMatches(const QString &text);

// True when each of the first fifteen characters (of the upper-cased text,
// padded with blanks) can stand where it stands in a tax code: letters in
// 1-6, a month letter in 9, a letter in 12, and in 7-8, 10-11 and 13-15 a
// digit or the letter that replaces it in a code given to a namesake.
bool taxCodePlacesHold(const QString &text);

// ---- VAT number ----

// The issuing office of a three-character office code, or "" when the code
// is not in the table. 888 and 999 are given to subjects with no provincial
// office (those not resident in Italy).
QString vatOfficeName(const QString &code);

struct VatVerdict {
    enum Kind { WrongCheckDigit, UnknownOffice, Right } kind = WrongCheckDigit;
    QString office; // the issuing office when Right
};

// The expected 11th digit of the first ten characters (a non-digit counts 0).
int vatExpectedCheckDigit(const QString &text);
// The whole check: check digit of the untrimmed text, then the office of
// characters 8-10 of the trimmed text.
VatVerdict verifyVatNumber(const QString &text);

// ---- Payment card ----

// The modulus-10 test over the whole text (a non-digit counts 0).
bool passesLuhnCheck(const QString &text);
// The card type from the leading digits and the length, or "sconosciuto".
// A text counts as a number only when it is made of digits alone.
QString detectCardType(const QString &text);

} // namespace zp
