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
    QString kept;
    bool digit = false;
    for (QChar c : number) {
        // An extension ("06 1234;ext=9", "06 1234 int. 9") is reached once
        // the line answers; its digits glued on would dial another number.
        if (c == QLatin1Char(';') || (digit && c.isLetter()))
            break;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            kept += c;
            digit = true;
        } else if (c == QLatin1Char('+') || c == QLatin1Char('*') || c == QLatin1Char('#')) {
            kept += c;
        }
    }
    if (!digit)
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
    QString query;
    auto part = [&](const char *name, const QString &v) {
        if (!v.isEmpty())
            query += QLatin1Char('&') + QLatin1String(name) + QLatin1Char('=') + enc(v);
    };
    part("Subject", subject);
    part("Body", body);
    part("CC", copy);
    part("BCC", blindCopy);
    if (!query.isEmpty())
        query[0] = QLatin1Char('?');
    return QStringLiteral("mailto:") + enc(recipient) + query;
}

} // namespace zp
