/*
 * Cuts a text at the blanks before given words: "uno due tre" with the start "tre" gives "uno due"
 * and "tre".
 */
#include "declarations/catalogue/sentences.h"

namespace zp {

QStringList brokenBefore(const QString &text, const QStringList &starts)
{
    QStringList lines;
    qsizetype from = 0;
    for (const QString &start : starts) {
        const qsizetype blank = text.indexOf(QLatin1Char(' ') + start, from);
        if (blank < 0)
            break;
        lines << text.mid(from, blank - from);
        from = blank + 1;
    }
    lines << text.mid(from);
    return lines;
}

} // namespace zp
