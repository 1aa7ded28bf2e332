#pragma once
// The age calculator's arithmetic: a birth date read the Italian way, and
// the age in years, months and days as the tool has always counted it (a
// borrowed month is 30 days).
#include <QDate>
#include <QString>

#include <optional>

namespace zp {

// Day first: "31/05/1968", "31-05-1968", "31.05.1968", "31 maggio 1968",
// "31 mag. 1968"; a two-digit year is 1930-2029. Impossible dates fail.
std::optional<QDate> readBirthDate(const QString &text);

struct Age {
    enum Kind { Done, FutureYear, FutureMonth, FutureDay } kind = Done;
    int years = 0, months = 0, days = 0;
};

Age computeAge(const QDate &birth, const QDate &today);

// "Domenica" .. "Sabato".
QString italianWeekday(const QDate &date);

} // namespace zp
