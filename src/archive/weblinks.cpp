#include "archive/weblinks.h"

#include "platform/text.h"

#include <QUrl>

namespace zp {
namespace {

bool hasScheme(const QString &t)
{
    return t.startsWith(QLatin1String("http://")) || t.startsWith(QLatin1String("ftp://"))
        || t.startsWith(QLatin1String("www.")) || t.startsWith(QLatin1String("https://"));
}

} // namespace

QString normaliseWebAddress(const QString &text)
{
    const QString t = trimBlanks(text);
    if (t.isEmpty() || hasScheme(t))
        return t;
    return QStringLiteral("http://") + t;
}

QString webButtonAddress(const QString &text)
{
    const bool scheme = trimBlanks(text.left(7)) == QLatin1String("http://")
        || trimBlanks(text.left(6)) == QLatin1String("ftp://") || trimBlanks(text.left(4)) == QLatin1String("www.")
        || trimBlanks(text.left(8)) == QLatin1String("https://");
    return scheme ? text : QStringLiteral("http://") + trimBlanks(text);
}

QString telLink(const QString &number)
{
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Where the number ends whatever comes next: an extension or other
    // parameter (";ext=9"), a pause (",9"), a word ("int. 9").
    auto ends = [](QChar c, bool afterDigit) {
        return c == QLatin1Char(';') || c == QLatin1Char(',') || (afterDigit && c.isLetter());
    };
    auto digitsFrom = [&](qsizetype from) {
        int n = 0;
        for (qsizetype i = from; i < number.size() && !ends(number[i], true); ++i)
            n += isDigit(number[i]);
        return n;
    };
    QString kept;
    int digits = 0;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number[i];
        // The digits of an extension reached once the line answers, glued
        // on, would dial another number.
        if (ends(c, digits > 0))
            break;
        // A slash or a bracket parts the area code from the number
        // ("06/1234567", "(06) 1234567"), or the number from a shorter
        // extension ("06 1234 / 9", "06 12345678 (9)").
        if ((c == QLatin1Char('/') || c == QLatin1Char('(')) && digits > 0 && digitsFrom(i + 1) < digits)
            break;
        if (isDigit(c)) {
            kept += c;
            ++digits;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('#')) {
            kept += c;
        }
    }
    if (digits == 0)
        return {};
    // "#" must be encoded or it would start a fragment.
    kept.replace(QLatin1Char('#'), QStringLiteral("%23"));
    return QStringLiteral("tel:") + kept;
}

QString mailtoLink(const QString &recipient, const QString &subject, const QString &body, const QString &copy,
                   const QString &blindCopy)
{
    auto enc = [](const QString &v) {
        // '@' stays readable in addresses; everything reserved is encoded.
        return QString::fromLatin1(QUrl::toPercentEncoding(v, "@"));
    };
    // An address is letters and signs: a sign that shows nothing (a soft
    // hyphen a record kept) would be a character of the address.
    auto address = [](QString v) { return v.removeIf([](QChar c) { return c.category() == QChar::Other_Format; }); };
    QString query;
    auto part = [&](const char *name, const QString &v) {
        if (!v.isEmpty())
            query += QLatin1Char('&') + QLatin1String(name) + QLatin1Char('=') + enc(v);
    };
    part("Subject", subject);
    part("Body", body);
    part("CC", address(copy));
    part("BCC", address(blindCopy));
    if (!query.isEmpty())
        query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + enc(address(recipient)) + query;
}

} // namespace zp
