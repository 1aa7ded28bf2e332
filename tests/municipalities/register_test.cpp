// The place of birth found by the names people use, on the day of birth:
// every municipality of the national register's archive and every foreign
// state of today's table, read from the data folder's own copies. The
// register's periods are the judge of which code answers on which day.
#include "municipalities/search.h"
#include "support/qtprint.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

using namespace zp;

namespace {

// The data lines of a tab-separated file of the data folder, as cells.
QList<QStringList> dataLines(const char *file)
{
    QFile f(QStringLiteral(ZP_SOURCE_DIR "/data/") + QLatin1StringView(file));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<QStringList> lines;
    f.readLine(); // the header
    while (!f.atEnd())
        lines << QString::fromUtf8(f.readLine()).chopped(1).split(u'\t');
    return lines;
}

int dayOf(const QString &iso)
{
    return iso.left(4).toInt() * 10000 + iso.mid(5, 2).toInt() * 100 + iso.mid(8, 2).toInt();
}

int dayOf(QDate d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QDate dateOf(int day)
{
    return QDate(day / 10000, day / 100 % 100, day % 100);
}

QString codeOf(const QString &typed, const QString &province, int bornOn)
{
    return findPlaceOfBirth(typed, province, bornOn).code;
}

constexpr int kToday = 20261213;

// One row of the register's archive. Columns: code, name, other name,
// province, from, to, status, ISTAT number.
struct Row {
    QString code, province;
    QStringList names;
    int from, to;
};

struct Register {
    QList<Row> rows;
    QHash<QString, QList<std::pair<int, int>>> codeDays; // every period of each code, any name

    // The codes of the rows that give `name` under `province` on `day`.
    QSet<QString> codesOn(const QString &name, const QString &province, int day) const
    {
        QSet<QString> codes;
        for (const Row &row : rows)
            if (row.province == province && row.from <= day && day <= row.to
                && row.names.contains(name, Qt::CaseInsensitive))
                codes.insert(row.code);
        return codes;
    }
};

const Register &theRegister()
{
    static const Register r = [] {
        Register out;
        for (const QStringList &c : dataLines("municipalities-register.tsv")) {
            if (c.size() != 8 || c[0] == u"ND")
                continue;
            Row row{c[0], c[3], {c[1]}, dayOf(c[4]), dayOf(c[5])};
            if (!c[2].isEmpty())
                row.names << c[2];
            out.codeDays[row.code].append({row.from, row.to});
            out.rows << row;
        }
        return out;
    }();
    return r;
}

// The names whose key another code held on the same day under the same
// province, by the register: either code is right there.
bool heldTogether(const Register &r, const QString &key, const QString &province, const QString &code, int day)
{
    static const auto byName = [&r] {
        std::map<std::pair<QString, QString>, QList<const Row *>> out;
        for (const Row &row : r.rows)
            for (const QString &name : row.names)
                out[{municipalityNameKey(name), row.province}].append(&row);
        return out;
    }();
    for (const Row *other : byName.at({key, province}))
        if (other->code != code && other->from <= day && day <= other->to)
            return true;
    return false;
}

} // namespace

TEST(RegisterNames, EveryMunicipalityOfTodayByTodaysNameUnderTodaysProvince)
{
    int today = 0;
    for (const Row &row : theRegister().rows) {
        if (row.to != 99991231)
            continue;
        ++today;
        for (const QString &name : row.names)
            EXPECT_EQ(codeOf(name, row.province, row.from), row.code)
                << name.toStdString() << " (" << row.province.toStdString() << ")";
    }
    EXPECT_GT(today, 7800);
}

// Every name under the province of each of its periods, born in the middle
// of the period, gets the period's code: periods are never joined across a
// gap, and names longer than the table's key count whole.
TEST(RegisterNames, EveryNameBornMidPeriodGetsThePeriodsCode)
{
    const Register &r = theRegister();
    int checked = 0;
    for (const Row &row : r.rows) {
        const int mid = dayOf(dateOf(row.from).addDays(dateOf(row.from).daysTo(dateOf(std::min(row.to, kToday))) / 2));
        for (const QString &name : row.names) {
            const QString key = municipalityNameKey(name);
            if (key.contains(QRegularExpression(QStringLiteral("[^A-Z]"))))
                continue; // a letter of another alphabet: no typed key holds it
            if (heldTogether(r, key, row.province, row.code, mid))
                continue;
            ++checked;
            EXPECT_EQ(codeOf(name, row.province, mid), row.code)
                << name.toStdString() << " (" << row.province.toStdString() << ") born " << mid;
        }
    }
    EXPECT_GT(checked, 19000);
}

// Places as people type them, judged by the register's rows: where a case
// names the row that answers, the code is that row's on the birth date (the
// register must have exactly one); where none answers, no row of the typed
// name stood that day and the answer says why.
TEST(RegisterNames, TheRegistersRowsJudgeEachPlace)
{
    using Missing = PlaceOfBirth::Missing;
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *answeredBy; // the register's name whose row answers, or null
        Missing why;            // without a code
    } cases[] = {
        // A name continued by whole words by one in force that day.
        {"Pratovecchio", "AR", 19310601, "PRATOVECCHIO STIA", {}},
        {"Pratovecchio", "AR", 19500101, "PRATOVECCHIO", {}},
        {"Pratovecchio", "AR", 20200101, "PRATOVECCHIO STIA", {}},
        {"Guardia Piemontese", "CS", 19360809, "GUARDIA PIEMONTESE TERME", {}},
        {"Guardia Piemontese", "CS", 19500101, "GUARDIA PIEMONTESE", {}},
        {"Ronzo", "TN", 19800101, "RONZO-CHIENIS", {}},
        {"Cinisello", "MI", 19800101, "CINISELLO BALSAMO", {}},
        {"Abano", "PD", 19900101, "ABANO TERME", {}},
        // Two such names in force at once: neither.
        {"Rio", "LI", 19800101, nullptr, Missing::SeveralNames},
        {"Castello", "TN", 19300101, nullptr, Missing::SeveralNames},
        {"Castello", "TN", 19800101, "CASTEL CONDINO", {}}, // renamed: its code
        {"Lumezzane", "BS", 19200101, nullptr, Missing::SeveralNames},
        {"Rio", "LI", 20200101, "RIO", {}},
        // Not the whole first word: Stia is no part of Pratovecchio Stia's name.
        {"Stia", "AR", 20200101, nullptr, Missing::NotThatDay},
        {"Stia", "AR", 19310601, nullptr, Missing::NotThatDay},
        // A name of its time, not another municipality by its first letters.
        {"Mu", "BS", 19900101, nullptr, Missing::NotThatDay},
        {"Mu", "BS", 19200101, "MU", {}},
        {"Muscol", "BS", 19900101, nullptr, Missing::OnlyLetters},
        {"Muscoline", "BS", 19900101, "MUSCOLINE", {}},
        // Ceased, in a gap, renamed: the row of that day or none.
        {"Mestre", "VE", 19360601, nullptr, Missing::NotThatDay},
        {"Castellavazzo", "BL", 20240101, nullptr, Missing::NotThatDay},
        {"Castellavazzo", "BL", 19800101, "CASTELLAVAZZO", {}},
        {"Madruzzo", "TN", 20020101, nullptr, Missing::NotThatDay},
        {"Bellagio", "CO", 20140204, "BELLAGIO", {}},
        {"Gavol", "NU", 19800101, "GAVOI", {}},
        // A name of the second language in full, which the register shortens.
        {"St. Ulrich in Gröden", "BZ", 19800101, "ST. ULRICH", {}},
        {"Sankt Ulrich in Gröden", "BZ", 20200101, "ST. ULRICH", {}},
        {"St. Christina in Gröden", "BZ", 19800101, "ST. CHRISTINA IN GRÖDEN", {}},
        // Not for Italian names: Pratovecchio Stia is not Pratovecchio.
        {"Pratovecchio Stia", "AR", 19900101, nullptr, Missing::NotThatDay},
    };
    const Register &r = theRegister();
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf8(c.typed), province = QString::fromLatin1(c.province);
        SCOPED_TRACE(std::string(c.typed) + " (" + c.province + ") " + std::to_string(c.bornOn));
        const PlaceOfBirth found = findPlaceOfBirth(typed, province, c.bornOn);
        if (c.answeredBy) {
            const QSet<QString> codes = r.codesOn(QString::fromUtf8(c.answeredBy), province, c.bornOn);
            ASSERT_EQ(codes.size(), 1) << "the register gives " << c.answeredBy << " one code that day";
            EXPECT_EQ(found.code, *codes.cbegin());
        } else {
            EXPECT_TRUE(r.codesOn(typed, province, c.bornOn).isEmpty()) << "no row of the name stood that day";
            EXPECT_EQ(found.code, QString());
            EXPECT_EQ(found.missing, c.why);
        }
    }
}

// Columns: name, ISTAT's name, code, from, to, ISO code, kind, place of birth.
TEST(RegisterNames, EveryForeignStateByItsNamesOfToday)
{
    const QList<QStringList> lines = dataLines("foreign-states.tsv");
    ASSERT_GT(lines.size(), 200);
    for (const QStringList &c : lines) {
        ASSERT_GE(c.size(), 3);
        if (!c[2].isEmpty()) {
            EXPECT_EQ(codeOf(c[0], QStringLiteral("EE"), 20000101), c[2]) << c[0].toStdString();
        }
    }
    // Whole names: two states that agree in the first 18 letters.
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica Popolare Cinese"), QStringLiteral("EE"), 19800101), "Z210");
    EXPECT_EQ(codeOf(QStringLiteral("Repubblica Popolare Democratica di Corea"), QStringLiteral("EE"), 19800101),
              "Z214");
    // The names people use today beside the register's.
    for (const QStringList &c : dataLines("foreign-state-names.tsv"))
        EXPECT_EQ(codeOf(c[0], QStringLiteral("EE"), 20200101), c[1]) << c[0].toStdString();
}

// Places as people type them and the days that decide: a code only from a
// place that was a municipality on the birth date, else none and the days
// the register knows it.
TEST(RegisterNames, TheBirthDateDecidesThePlace)
{
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *code;
    } cases[] = {
        // Merged into another: no code after the end.
        {"Mestre", "VE", 19900601, ""},
        {"Mestre", "VE", 19200601, "F159"},
        {"Castellavazzo", "BL", 20200101, ""},
        {"Stia", "AR", 20200101, ""},
        // In a gap between two periods of one code.
        {"Madruzzo", "TN", 20020101, ""},
        {"Madruzzo", "TN", 20200101, "M357"},
        // Renamed: the code stands under the name of that day.
        {"Abano", "PD", 19900101, "A001"},
        {"San Giovanni in Persiceto", "BO", 19200101, "G467"},
        // Mid-period, periods kept apart.
        {"Guardia Piemontese Terme", "CS", 19360809, "E247"},
        {"Castello", "TN", 19280701, "C182"},
        {"Challant Saint Anselme et Challant Saint Victor", "AO", 19460530, "C592"},
        // Whole names past the table's 18 letters.
        {"Monte San Giovanni in Sabina", "RM", 19250213, "F619"},
        {"Santa Maria Maggiore e Crana", "NO", 19200101, "I250"},
        {"Ricco' del Golfo di Spezia", "GE", 19200101, "H275"},
        // Before the records: the oldest code only where they begin before 1900.
        {"Bellagio", "CO", 18000101, "A744"},
        {"Fonte Nuova", "RM", 19900101, ""},
        // Abbreviations.
        {"S. Giovanni in Persiceto", "BO", 19800101, "G467"},
        {"S.Maria Maggiore", "VB", 19800101, "I249"},
        {"Sankt Ulrich", "BZ", 19800101, "G140"},
        {"St. Ulrich", "BZ", 19800101, "G140"},
        // One name, two codes: the one in force.
        {"Bellagio", "CO", 20140203, "A744"},
        {"Bellagio", "CO", 20140204, "M335"},
        {"Vezzano", "TN", 20200101, ""},
        // A new name that begins an older one finds itself.
        {"Rio", "LI", 20200101, "M391"},
        {"Cinisello", "MI", 19200101, "C706"},
        {"Cinisello", "MI", 19800101, "C707"},
        {"Carbonia", "CI", 20100101, "B745"},
        {"Ronzo", "TN", 19210101, "H551"},
        // A name no register has: the table's code.
        {"Gavol", "NU", 19800101, "D947"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codeOf(QString::fromUtf8(c.typed), QString::fromLatin1(c.province), c.bornOn),
                  QString::fromLatin1(c.code))
            << c.typed << " (" << c.province << ") " << c.bornOn;

    // Without a code, the days the register knows the place.
    EXPECT_EQ(findPlaceOfBirth(QStringLiteral("Mestre"), QStringLiteral("VE"), 19900601).days,
              (QList<DaySpan>{{18661119, 19161231}, {19170101, 19260823}}));
    EXPECT_EQ(findPlaceOfBirth(QStringLiteral("Atlantide"), QStringLiteral("RM"), 19900601).days, QList<DaySpan>());
}

// The postal code and prefix go with the code: the table's wherever its
// row answers, else those of the same municipality in the table, or none.
TEST(RegisterNames, PostalCodeAndPrefixGoWithTheCode)
{
    const struct {
        const char *typed, *province;
        int bornOn;
        const char *postal, *prefix;
    } cases[] = {
        {"Bellagio", "CO", 20200101, "22021", "031"}, {"Lonato del Garda", "BS", 20100101, "25017", "030"},
        {"Montoro", "AV", 20200101, "", ""},          {"Monza", "MB", 20200101, "20052", "039"},
        {"Singapore", "EE", 20200101, "", ""},        {"Mestre", "VE", 19900101, "", ""},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = findPlaceOfBirth(QString::fromUtf8(c.typed), QString::fromLatin1(c.province), c.bornOn);
        EXPECT_EQ(p.postal, QString::fromLatin1(c.postal)) << c.typed;
        EXPECT_EQ(p.prefix, QString::fromLatin1(c.prefix)) << c.typed;
    }
}
