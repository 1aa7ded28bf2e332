/*
 * Reads a birth date typed day first, counts the age from it and names its weekday in Italian. A
 * month written as a word is turned into its number, so both written forms end in the same
 * validity check. A birth date in the future comes back as a kind, not as negative numbers.
 */
#include "tools/age.h"

#include "platform/text.h"

#include <QRegularExpression>

namespace zp {

namespace {

int monthFromWord(const QString &word)
{
    static const char *const names[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                          "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    QString w = lowerAnsi(word);
    const bool abbreviated = w.endsWith(u'.');
    if (abbreviated)
        w.chop(1);
    for (int i = 0; i < 12; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        // Three letters tell the twelve names apart: "mag" and "magg." give 5, while "magg"
        // without its point gives 0, which no valid date has.
        if (w == name || (w.size() >= 3 && name.startsWith(w) && (abbreviated || w.size() == 3)))
            return i + 1;
    }
    return 0;
}

} // namespace

std::optional<QDate> readBirthDate(const QString &text)
{
    // The \2 wants the same separator twice, so 31/05-1968 is refused.
    static const QRegularExpression numeric(
        QStringLiteral("^\\s*(\\d{1,2})\\s*([/\\-.])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{4}|\\d{2})\\s*$"));
    static const QRegularExpression named(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[ /\\-]\\s*([A-Za-z]+\\.?)\\s*[ /\\-]?\\s*(\\d{4}|\\d{2})\\s*$"));
    int d = 0, m = 0, y = 0;
    QString yearText;
    if (const auto mt = numeric.match(text); mt.hasMatch()) {
        d = mt.captured(1).toInt();
        m = mt.captured(3).toInt();
        yearText = mt.captured(4);
    } else if (const auto nt = named.match(text); nt.hasMatch()) {
        d = nt.captured(1).toInt();
        m = monthFromWord(nt.captured(2));
        yearText = nt.captured(3);
    } else {
        return std::nullopt;
    }
    y = yearText.toInt();
    // 29 becomes 2029 and 30 becomes 1930; a year of four digits is left alone.
    if (yearText.size() == 2)
        y += y < 30 ? 2000 : 1900;
    const QDate date(y, m, d);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

Age computeAge(const QDate &birth, const QDate &today)
{
    Age a;
    const int d0 = birth.day(), m0 = birth.month(), y0 = birth.year();
    int d = today.day(), m = today.month(), y = today.year();
    if (y0 > y) {
        a.kind = Age::FutureYear;
        return a;
    }
    if (y0 == y && m0 > m) {
        a.kind = Age::FutureMonth;
        return a;
    }
    if (y0 == y && m0 == m && d0 > d) {
        a.kind = Age::FutureDay;
        return a;
    }
    // Days borrow before months, since that can leave the month short too: 31/05/1968 to
    // 15/03/2024 passes through day 45, month 14 and year 2023, and gives 55 years, 9 months, 14
    // days.
    if (d < d0) {
        m -= 1;
        d += 30;
    }
    if (m < m0) {
        y -= 1;
        m += 12;
    }
    a.years = y - y0;
    a.months = m - m0;
    a.days = d - d0;
    return a;
}

QString italianWeekday(const QDate &date)
{
    // Monday comes first, as dayOfWeek() counts it as 1; the date must be valid, for an invalid
    // one counts as 0.
    static const char *const names[7] = {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato", "Domenica"};
    return QString::fromUtf8(names[date.dayOfWeek() - 1]);
}

} // namespace zp
