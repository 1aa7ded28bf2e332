// The province codes the province boxes offer: those of the table's time
// and every province of today in the national register.
#include "toolkit/provinces.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace zp;

TEST(ProvinceCodes, TheTablesCodesAndEveryProvinceOfTodayInOrder)
{
    const QStringList codes = provinceCodes();
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_EQ(codes, sorted);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
    // Those of the table's time stay, a foreign state and the old names of
    // Forlì-Cesena and Pesaro e Urbino among them.
    for (const char *code : {"EE", "FO", "PS", "RM", "MI", "VV"})
        EXPECT_TRUE(codes.contains(QLatin1StringView(code))) << code;

    // The register's municipalities of today: columns code, name, other
    // name, province, from, to, status.
    QFile f(QStringLiteral(ZP_SOURCE_DIR "/data/municipalities-register.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    f.readLine();
    QSet<QString> today;
    while (!f.atEnd()) {
        const QStringList c = QString::fromUtf8(f.readLine()).chopped(1).split(u'\t');
        ASSERT_GE(c.size(), 7);
        if (c[6] == u"A")
            today.insert(c[3]);
    }
    EXPECT_EQ(today.size(), 107);
    for (const QString &p : today)
        EXPECT_TRUE(codes.contains(p)) << p.toStdString();
    EXPECT_EQ(codes.size(), 110); // today's 107, "EE", "FO" and "PS"
}
