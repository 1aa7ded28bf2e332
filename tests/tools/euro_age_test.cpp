/*
 * Checks the lire and euro conversions and the age reckoning as plain functions, with no window
 * opened. Amounts go in as text with a comma for the decimals, and a conversion or an age answers
 * with a kind beside its values, so a refusal can be told from a result. The age takes today's
 * date from the caller, so the cases hold on whatever day they run.
 */
#include "tools/age.h"
#include "tools/euro.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(EuroConverter, LireToEuroRoundsHalvesUpToTheCent)
{
    struct Case {
        const char *lire;
        const char *euro;
    };
    // At 1936,27 lire to the euro, 10 lire make 0,00516 euro and go up to 0,01, while 9 lire make
    // 0,00465 and go down to 0,00.
    const Case cases[] = {
        {"1000", "0,52 euro"},
        {"100000", "51,65 euro"}, // 51,645696... : the half goes up
        {"10", "0,01 euro"},
        {"9", "0,00 euro"},
        {"243", "0,13 euro"},
        {"1936,27", "1,00 euro"},
        {"0", "0,00 euro"},
        {"1000000", "516,46 euro"},
        {"922337203685000,99", "476347412130,02 euro"},
    };
    for (const Case &c : cases) {
        const Conversion r = convertLireText(QString::fromLatin1(c.lire));
        EXPECT_EQ(r.kind, Conversion::Done) << c.lire;
        EXPECT_EQ(r.result, QString::fromLatin1(c.euro)) << c.lire;
    }
}

TEST(EuroConverter, EuroToLireInGeneralNotation)
{
    EXPECT_EQ(convertEuroText("1").result, "1936,27 lire");
    EXPECT_EQ(convertEuroText("0").result, "0 lire");
    EXPECT_EQ(convertEuroText("10").result, "19362,7 lire");
    // Lire are not rounded to two decimals, as euro are: half a euro keeps all three.
    EXPECT_EQ(convertEuroText("0,5").result, "968,135 lire");
    const Conversion big = convertEuroText("922337203685000,99");
    EXPECT_EQ(big.kind, Conversion::Done);
    EXPECT_TRUE(big.result.contains("E+18")) << big.result.toStdString();
    EXPECT_TRUE(big.result.endsWith(" lire"));
}

TEST(EuroConverter, Bounds)
{
    EXPECT_EQ(convertLireText("").kind, Conversion::Empty);
    EXPECT_EQ(convertLireText("   ").kind, Conversion::Empty);
    // The bound itself is still taken; one more is refused.
    EXPECT_EQ(convertEuroText("922337203685001").kind, Conversion::TooLarge);
    EXPECT_EQ(convertEuroText("922337203685000").kind, Conversion::Done);
    // A comma ends the number the bound reads.
    EXPECT_DOUBLE_EQ(leadingNumber("1234,56"), 1234.0);
    EXPECT_DOUBLE_EQ(readItalianAmount("1234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(readItalianAmount(","), 0.0);
}

TEST(AgeCalculator, ReadsTheFourFormsAndRefusesImpossibleDates)
{
    const QDate d(1968, 5, 31);
    for (const char *t : {"31/05/1968", "31-05-1968", "31 maggio 1968", "31 mag. 1968", " 31 Maggio 1968 ", "31/5/68"})
        EXPECT_EQ(readBirthDate(QString::fromLatin1(t)), d) << t;
    // Besides days and months out of range, a date without its year and a month name with a zero
    // for its last letter are refused.
    for (const char *t : {"31/02/1968", "", "31/05", "abc", "32/01/2000", "31/13/1968", "31 maggi0 1968"})
        EXPECT_FALSE(readBirthDate(QString::fromLatin1(t)).has_value()) << t;
}

TEST(AgeCalculator, Ages)
{
    struct Case {
        QDate birth, today;
        Age::Kind kind;
        int y, m, d;
    };
    // The days fit a borrowed month of 30: from 15/8/1990 to 10/3/2024 they are 10 + 30 - 15 = 25,
    // the months 3 + 12 - 8 - 1 = 6, the years 33. For a date to come, the largest unit that lies
    // ahead names the kind.
    const Case cases[] = {
        {{2000, 1, 31}, {2024, 3, 1}, Age::Done, 24, 1, 0},
        {{2024, 3, 10}, {2024, 3, 10}, Age::Done, 0, 0, 0},
        {{1990, 8, 15}, {2024, 3, 10}, Age::Done, 33, 6, 25},
        {{2024, 5, 1}, {2024, 3, 10}, Age::FutureMonth, 0, 0, 0},
        {{2024, 3, 11}, {2024, 3, 10}, Age::FutureDay, 0, 0, 0},
        {{2025, 1, 1}, {2024, 3, 10}, Age::FutureYear, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const Age a = computeAge(c.birth, c.today);
        EXPECT_EQ(a.kind, c.kind) << c.birth.toString().toStdString();
        if (c.kind == Age::Done) {
            EXPECT_EQ(a.years, c.y);
            EXPECT_EQ(a.months, c.m);
            EXPECT_EQ(a.days, c.d);
        }
    }
    EXPECT_EQ(italianWeekday(QDate(1968, 5, 31)), QString::fromUtf8("Venerdì"));
    EXPECT_EQ(italianWeekday(QDate(2026, 12, 13)), "Domenica");
}
