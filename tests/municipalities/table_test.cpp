// The municipality rows: the data file held whole, the block layout, the
// forms of the values.
#include "municipalities/rows.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace zp;

namespace {

QString str(std::string_view v)
{
    return QString::fromLatin1(v.data(), qsizetype(v.size()));
}

int totalRows()
{
    int n = 0;
    for (const auto &block : kMunicipalityBlocks)
        n += int(block.size());
    return n;
}

} // namespace

// The table holds the shared data file's rows, every one in its place with
// its five values, and nothing more.
TEST(MunicipalityTable, HoldsEveryRowOfTheDataFileInTableOrder)
{
    QFile f(QStringLiteral(ZP_MUNICIPALITIES_TSV));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << ZP_MUNICIPALITIES_TSV;
    f.readLine(); // the header
    int lines = 0, given = 0;
    while (!f.atEnd()) {
        const QStringList c = QString::fromLatin1(f.readLine()).chopped(1).split('\t');
        ASSERT_GE(c.size(), 10);
        const int block = c[0].toInt(), row = c[1].toInt();
        ASSERT_GE(block, 1);
        ASSERT_LE(block, kMunicipalityBlockCount);
        const MunicipalityBlockRows rows = kMunicipalityBlocks[block - 1];
        ASSERT_GE(row, 1);
        ASSERT_LE(row, int(rows.size())) << block << " " << row;
        const MunicipalityRow &r = rows[row - 1];
        const std::string_view held[5] = {r.name(), r.province(), r.code(), r.postal(), r.prefix()};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(str(held[i]), c[2 + i]) << "block " << block << " row " << row << " value " << i;
        // Where each value came from: most were given with the table, the
        // rest read from the published lists.
        for (int i = 7; i < 10; ++i)
            given += c[i] != QLatin1String("list");
        ++lines;
    }
    EXPECT_EQ(lines, totalRows()); // no row more, no row less
    EXPECT_GT(given, 10000);       // the file is the one whose values were given with the table
}

TEST(MunicipalityTable, BlocksHoldTheirRangeOfNames)
{
    struct B {
        const char *first, *last;
        int rows;
    };
    const B expected[kMunicipalityBlockCount] = {
        {"ABANOTERME", "ARDORE", 322},
        {"ARENA", "BELVEGLIO", 324},
        {"BELVI", "BROLO", 324},
        {"BRONDELLO", "CANOSASANNITA", 321},
        {"CANOSIO", "CASTAGNITO", 324},
        {"CASTAGNOLEDELLELAN", "CELLADATI", 320},
        {"CELLAMARE", "COGOLETO", 321},
        {"COGOLLODELCENGIO", "CUTROFIANO", 321},
        {"CUVEGLIO", "FONTAINEMORE", 327},
        {"FOLGARIA", "GIGNOD", 322},
        {"GILDONE", "ITTIRI", 326},
        {"IVANOFRACENA", "LUSIGLIE", 325},
        {"LUSON", "MERONE", 327},
        {"MESAGNE", "MONTELLA", 322},
        {"MONTELLO", "NOVALEDO", 322},
        {"NOVALESA", "PAPUASIA", 321},
        {"PARABIAGO", "PIZZALE", 324},
        {"PIZZIGHETTONE", "QUART", 320},
        {"QUARTO", "RONCADE", 327},
        {"RONCADELLE", "SANGIOVANNIBIANCO", 322},
        {"SANGIOVANNIDASSO", "SANTELENA", 323},
        {"SANTELENA", "SEVESO", 321},
        {"SEZZADIO", "TELTI", 330},
        {"TELVEDISOPRA", "TURANIA", 322},
        {"TURANOLODIGIANO", "VESIME", 290},
        {"VESPOLATE", "ZUNGRI", 321},
    };
    for (int b = 0; b < kMunicipalityBlockCount; ++b) {
        const MunicipalityBlockRows rows = kMunicipalityBlocks[b];
        ASSERT_EQ(int(rows.size()), expected[b].rows) << "block " << b + 1;
        EXPECT_EQ(rows.front().name(), expected[b].first) << "block " << b + 1;
        EXPECT_EQ(rows.back().name(), expected[b].last) << "block " << b + 1;
    }
    EXPECT_EQ(totalRows(), 8328 + 41); // the states added from the register
}

TEST(MunicipalityTable, ValuesHaveTheirForms)
{
    const QRegularExpression name("^[A-Z]{2,28}`?$"), province("^[A-Z]{2}$"), code("^[A-Z][0-9]{3}$"),
        postal("^[0-9]{5}$"), prefix("^0[0-9]{1,3}$");
    int foreign = 0, noPrefix = 0;
    for (const auto &block : kMunicipalityBlocks) {
        for (const MunicipalityRow &r : block) {
            const std::string where(r.name());
            EXPECT_TRUE(name.match(str(r.name())).hasMatch()) << where;
            EXPECT_TRUE(province.match(str(r.province())).hasMatch()) << where;
            EXPECT_TRUE(code.match(str(r.code())).hasMatch()) << where;
            if (r.province() == "EE") {
                ++foreign;
                EXPECT_EQ(r.code()[0], 'Z') << where;
                EXPECT_TRUE(r.postal().empty() && r.prefix().empty()) << where;
                continue;
            }
            EXPECT_NE(r.code()[0], 'Z') << where;
            EXPECT_TRUE(postal.match(str(r.postal())).hasMatch()) << where;
            if (r.prefix().empty())
                ++noPrefix;
            else
                EXPECT_TRUE(prefix.match(str(r.prefix())).hasMatch()) << where;
        }
    }
    EXPECT_EQ(foreign, 221 + 41);
    EXPECT_EQ(noPrefix, 1); // Campione d'Italia has no Italian district prefix
}
