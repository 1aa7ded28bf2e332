#include "tools/taxcode/checkcharacter.h"

#include "platform/text.h"
#include "tools/characters.h"

#include <optional>

namespace zp {
namespace {

// At an odd place a letter is worth its place in this string, a digit d the
// letter 'A' + d.
constexpr char kOddOrder[] = "BAKPLCQDREVOSFTGUHMINJWZYX";

// The value of `c` at place `place` (from 1); nothing for a character that
// is neither a digit nor a letter A-Z. At an even place a letter is worth
// its place in the alphabet from 0, a digit its own value.
std::optional<int> valueAt(int place, QChar c)
{
    int letter = 0;
    if (isDigit(c))
        letter = c.unicode() - u'0';
    else if (isCapital(c))
        letter = c.unicode() - u'A';
    else
        return std::nullopt;
    if (place % 2 == 0)
        return letter;
    for (int i = 0; i < 26; ++i)
        if (kOddOrder[i] == 'A' + letter)
            return i;
    return std::nullopt;
}

} // namespace

QString computeCheckCharacter(const QString &first15)
{
    const QString t = upperAnsi(first15.left(15));
    static const char shape[] = "LLLLLLDDLDDLAAA"; // Letter, Digit, either (Alphanumeric)
    if (t.size() < 15)
        return QStringLiteral("*****");
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const QChar c = t[i];
        const bool fits = shape[i] == 'L' ? isCapital(c) : shape[i] == 'D' ? isDigit(c) : isCapital(c) || isDigit(c);
        if (!fits)
            return QStringLiteral("*****");
        sum += *valueAt(i + 1, c);
    }
    return QString(QChar(u'A' + sum % 26));
}

QChar checkWindowCheckCharacter(const QString &text)
{
    const QString s = (upperAnsi(text) + QString(16, u' ')).left(16);
    int sum = 0;
    for (int p = 1; p <= 15; ++p)
        if (const std::optional<int> v = valueAt(p, s.at(p - 1)))
            sum += *v + 1;
    // Fifteen characters that all count add 15 for their "plus one"; with
    // fewer the sum may fall below it, and the remainder keeps the sign of
    // the difference, giving a character below 'A'.
    return QChar(65 + (sum - 15) % 26);
}

} // namespace zp
