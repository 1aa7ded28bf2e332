// The register as the place search reads it: a code's periods and what
// they say of a day.
#include "municipalities/placedays.h"
#include "municipalities/typednames.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

using namespace zp;
using namespace zp::placesearch;

TEST(PlaceDays, ACodeOnADay)
{
    const struct {
        const char *code;
        int day;
        bool made, abroad;
        const char *name; // on the day, where the code stood; "" for none
    } cases[] = {
        {"F763", 19301231, true, false, "MOSCHIENA"},
        // Renamed under a new code in 1941: the municipality lived on.
        {"F763", 19450101, true, false, ""},
        {"M254", 19450101, true, false, "VALSANTAMARINA"},
        // Its land left Italy with the peace treaty.
        {"F763", 19500101, true, true, ""},
        // Ceased in 1924, its land given to towns that all left Italy.
        {"I773", 19230101, true, false, "SMERIA"},
        {"I773", 19540101, true, true, ""},
        // Made in 1929 from Castelbello and Ciardes.
        {"C062", 19290213, false, false, ""},
        {"C062", 19290214, true, false, "CASTELBELLO-CIARDES"},
    };
    for (const auto &c : cases) {
        const std::string where = std::string(c.code) + " " + std::to_string(c.day);
        EXPECT_EQ(!notYetOn(c.code, c.day), c.made) << where;
        EXPECT_EQ(abroadOn(c.code, c.day), c.abroad) << where;
        const RegisterCodeDays *on = periodOn(c.code, c.day);
        EXPECT_EQ(on ? text(on->name()) : QString(), QString::fromUtf8(c.name)) << where;
    }
}

TEST(PlaceDays, TwoTownsOfOneCodeAreToldByTheirName)
{
    // D588 stood for Filago and for Marne until 1928.
    EXPECT_EQ(text(periodOn("D588", 19000101, "MARNE")->name()), u"MARNE");
    EXPECT_EQ(text(periodOn("D588", 19000101, "FILAGO")->name()), u"FILAGO");
}

// Born before a record that says nothing of the days before it, one is
// judged on its first day; before one that does, on the birth day.
TEST(PlaceDays, TheDayJudged)
{
    const struct {
        const char *typed, *province;
        int bornOn, judged;
    } cases[] = {
        {"Lodi", "MI", 18770201, 18770202},  {"Lodi", "MI", 18770203, 18770203},
        {"Moena", "TN", 19000101, 19201016}, {"Castelbello-Ciardes", "BZ", 19250101, 19250101},
        {"Roma", "RM", 19500101, 19500101},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayJudged(typedKeys(QString::fromUtf8(c.typed)), c.province, c.bornOn), c.judged) << c.typed;
}
