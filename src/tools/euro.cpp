/*
 * Converts amounts typed with a decimal comma between lire and euro. Both directions pass
 * boundsCheck first and convert only on Done. Euro to lire is computed in double and shown in
 * general notation, while lire to euro uses whole numbers throughout, so that a half cent is
 * rounded exactly.
 */
#include "tools/euro.h"

#include "platform/text.h"

#include <QRegularExpression>

namespace zp {

double euroToLire(double euro)
{
    return euro * kLirePerEuro;
}

namespace {

// "digits[,digits]" (either side may be empty but not both); null when not.
bool splitAmount(const QString &text, QString *whole, QString *fraction)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]*)(?:,([0-9]*))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return false;
    *whole = m.captured(1);
    *fraction = m.captured(2);
    return true;
}

} // namespace

// Example: "1000" gives n = 1000, scale = 1 and d = 193627, so cents = (20000000 + 193627) /
// 387254 = 52, that is 0,52 euro.
long long lireTextToEuroCents(const QString &lireText)
{
    QString whole, fraction;
    if (!splitAmount(trimBlanks(lireText), &whole, &fraction))
        return -1;
    // Digits beyond the ninth decimal of a lira cannot move a cent.
    fraction = fraction.left(9);
    // An amount that passed boundsCheck has at most 15 significant digits before the comma. With
    // nine decimals n stays below 10^24 and n * 20000 fits easily; a 64-bit integer would
    // overflow.
    __int128 n = 0;
    for (QChar c : whole + fraction)
        n = n * 10 + (c.unicode() - u'0');
    __int128 scale = 1;
    for (int i = 0; i < fraction.size(); ++i)
        scale *= 10;
    // cents = lire * 100 / 1936.27 = n * 10000 / (193627 * scale), halves up.
    const __int128 d = __int128(193627) * scale;
    const __int128 cents = (n * 20000 + d) / (2 * d);
    return static_cast<long long>(cents);
}

QString formatGeneral(double value)
{
    QString s = QString::number(value, 'g', 15);
    // QString::number writes a point whatever the locale, so this replacement is enough.
    s.replace(u'.', u',');
    s.replace(u'e', u'E');
    return s;
}

double leadingNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

double readItalianAmount(const QString &text)
{
    QString whole, fraction;
    if (!splitAmount(trimBlanks(text), &whole, &fraction))
        return 0.0;
    return QStringLiteral("%1.%2")
        .arg(whole.isEmpty() ? QStringLiteral("0") : whole, fraction.isEmpty() ? QStringLiteral("0") : fraction)
        .toDouble();
}

namespace {

// Text with no leading number, such as ",5", reads as 0 here and ends in Done.
Conversion boundsCheck(const QString &boxText)
{
    Conversion c;
    if (trimBlanks(boxText).isEmpty())
        c.kind = Conversion::Empty;
    else if (leadingNumber(boxText) > kLargestAmount)
        c.kind = Conversion::TooLarge;
    else if (leadingNumber(boxText) < 0)
        c.kind = Conversion::Negative;
    else
        c.kind = Conversion::Done;
    return c;
}

} // namespace

Conversion convertEuroText(const QString &boxText)
{
    Conversion c = boundsCheck(boxText);
    if (c.kind == Conversion::Done)
        c.result = formatGeneral(euroToLire(readItalianAmount(boxText))) + QStringLiteral(" lire");
    return c;
}

Conversion convertLireText(const QString &boxText)
{
    Conversion c = boundsCheck(boxText);
    if (c.kind == Conversion::Done) {
        long long cents = lireTextToEuroCents(boxText);
        if (cents < 0)
            cents = 0; // a text that is no amount converts as nothing
        // The cents are padded to two digits: 5 cents give "0,05 euro".
        c.result = QStringLiteral("%1,%2 euro").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    }
    return c;
}

} // namespace zp
