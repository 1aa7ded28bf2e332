#pragma once
// The check character of a tax code, its 16th: the values of the characters
// at odd and even places, and the two rules that sum them. The calculator
// composes a code and refuses a text without a code's shape; the check
// window verifies a typed code and lets a character it cannot value count
// for nothing.
#include <QChar>
#include <QString>

namespace zp {

// The calculator's rule: the check letter of the first 15 characters of
// `first15` (upper-cased), or "*****" when they do not have the shape of a
// code (positions 1-6 letters, 7-8 digits, 9 a letter, 10-11 digits, 12 a
// letter; 13-15 digits or letters).
QString computeCheckCharacter(const QString &first15);

// The check window's rule: the check character that the first fifteen
// characters of `text` call for, upper-cased and padded with blanks to 16.
// Every character that is a digit or a letter A-Z adds its value plus one,
// any other adds nothing, so the result may fall below 'A'.
QChar checkWindowCheckCharacter(const QString &text);

} // namespace zp
