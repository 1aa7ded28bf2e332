// The place of birth found by the names people use today: every municipality
// of the national register's archive and every foreign state of today's
// table, read from the data folder's own copies.
#include "municipalities/search.h"
#include "support/qtprint.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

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

QString codeOf(const QString &typed, const QString &province, int bornOn)
{
    return searchPlaceOfBirth(municipalitySearchKey(typed).key, province, ColumnCode, bornOn);
}

} // namespace

// Columns: code, name, other name, province, from, to, status, ISTAT number.
TEST(RegisterNames, EveryMunicipalityOfTodayByTodaysNameUnderTodaysProvince)
{
    const QList<QStringList> lines = dataLines("municipalities-register.tsv");
    ASSERT_GT(lines.size(), 19000);
    int today = 0;
    for (const QStringList &c : lines) {
        ASSERT_EQ(c.size(), 8) << c.join(u' ').toStdString();
        if (c[6] != u"A")
            continue;
        ++today;
        const int bornOn = dayOf(c[4]);
        for (const QString &name : {c[1], c[2]}) {
            if (name.isEmpty())
                continue;
            EXPECT_EQ(codeOf(name, c[3], bornOn), c[0]) << name.toStdString() << " (" << c[3].toStdString() << ")";
        }
    }
    EXPECT_GT(today, 7800);
}

// Columns: name, ISTAT's name, code, from, to, ISO code, kind, place of birth.
// Two states whose names agree in the first 18 letters, all that the key
// keeps, are found by their other names in the table.
TEST(RegisterNames, EveryForeignStateByItsNameOfToday)
{
    const QList<QStringList> lines = dataLines("foreign-states.tsv");
    ASSERT_GT(lines.size(), 200);
    for (const QStringList &c : lines) {
        ASSERT_GE(c.size(), 3);
        if (c[2].isEmpty())
            continue; // no code: not a place of birth in a tax code
        if (c[0].startsWith(u"REPUBBLICA POPOLARE ")) {
            EXPECT_EQ(codeOf(c[0], QStringLiteral("EE"), 0), QString()) << c[0].toStdString();
            continue;
        }
        EXPECT_EQ(codeOf(c[0], QStringLiteral("EE"), 20000101), c[2]) << c[0].toStdString();
    }
    EXPECT_EQ(codeOf(QStringLiteral("Cina"), QStringLiteral("EE"), 0), "Z210");
    EXPECT_EQ(codeOf(QStringLiteral("Corea del Nord"), QStringLiteral("EE"), 0), "Z214");
}

// Where one name under one province has stood for several codes, the birth
// date picks the code in force that day: before the first, or with no date,
// the table's answer or the oldest; after the last, the last.
TEST(RegisterNames, TheBirthDatePicksTheCodeInForce)
{
    const struct {
        const char *typed, *province;
        int bornOn, column;
        const char *want;
    } cases[] = {
        {"Bellagio", "CO", 0, ColumnCode, "A744"},
        {"Bellagio", "CO", 18000101, ColumnCode, "A744"},
        {"Bellagio", "CO", 20140203, ColumnCode, "A744"},
        {"Bellagio", "CO", 20140204, ColumnCode, "M335"},
        {"Bellagio", "CO", 20140204, ColumnPostal, "22021"},
        // Vezzano ended in 2015: for who is born later the table's code stands.
        {"Vezzano", "TN", 20200101, ColumnCode, "L821"},
        // Without a date the table's own answer stands.
        {"Martirano", "CZ", 0, ColumnCode, "E990"},
        {"Martirano", "CZ", 19000101, ColumnCode, "E991"},
        // A leading part that is no register name keeps the table's answer;
        // one that is answers for whoever was born while it was the place,
        // the table's longer name for the rest, and without a date.
        {"Riom", "LI", 20200101, ColumnCode, "H305"},
        {"Rio", "LI", 20200101, ColumnCode, "M391"},
        {"Rio", "LI", 19800101, ColumnCode, "H297"},
        {"Rio", "LI", 0, ColumnCode, "H297"},
        {"Cinisello", "MI", 19200101, ColumnCode, "C706"},
        {"Cinisello", "MI", 19800101, ColumnCode, "C707"},
        // A municipality the table lacks takes the postal code and prefix of
        // the one with its ISTAT number, or none.
        {"Lonato del Garda", "BS", 20100101, ColumnPostal, "25017"},
        {"Lonato del Garda", "BS", 20100101, ColumnPrefix, "030"},
        {"Montoro", "AV", 20200101, ColumnPostal, ""},
        {"Monza", "MB", 20200101, ColumnPrefix, "039"},
        // A past province and a past name.
        {"Carbonia", "CI", 20100101, ColumnCode, "B745"},
        {"Ronzo", "TN", 19210101, ColumnCode, "H551"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(searchPlaceOfBirth(municipalitySearchKey(QString::fromUtf8(c.typed)).key,
                                     QString::fromLatin1(c.province), c.column, c.bornOn),
                  QString::fromLatin1(c.want))
            << c.typed << " " << c.province << " " << c.bornOn << " column " << c.column;
}
