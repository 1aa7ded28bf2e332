#pragma once
// The lire/euro conversion at the fixed rate, and the amounts as the
// converter reads and writes them (decimal comma, no digit grouping).
#include <QString>

namespace zp {

constexpr double kLirePerEuro = 1936.27;
// The largest amount the converter takes (only the part before the comma
// is compared with it).
constexpr double kLargestAmount = 922337203685000.0;

// The amount times the rate, unrounded.
double euroToLire(double euro);
// Euro cents of an amount in lire given as text ("1234" or "1234,5"),
// rounded to the nearest cent with halves up as the euro rules require.
// -1 when the text is not an amount.
long long lireTextToEuroCents(const QString &lireText);

// A number in the general notation: decimal comma, no grouping, at most 15
// significant digits, exponent notation from 10^15 upward.
QString formatGeneral(double value);

struct Conversion {
    enum Kind { Empty, TooLarge, Negative, Done } kind = Empty;
    QString result; // the result label's text when Done
};

// One pane's conversion of the box's text: "1936,27 lire", "0,52 euro".
Conversion convertEuroText(const QString &boxText);
Conversion convertLireText(const QString &boxText);

// The number at the start of a text with the point as decimal sign, as the
// bound test reads it: "1234,56" gives 1234.
double leadingNumber(const QString &text);
// The text read with the decimal comma; 0 when it is not a number.
double readItalianAmount(const QString &text);

} // namespace zp
