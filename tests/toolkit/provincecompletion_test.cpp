// The typed-ahead completion of a province code from the province boxes'
// list.
#include "toolkit/provinces.h"
#include "toolkit/provincetypeahead.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(ProvinceCompletion, FirstCodeBeginningWithTheTypedText)
{
    const QStringList codes = provinceCodes();
    const struct {
        const char *typed;
        const char *text;
        int selStart, selLength;
    } cases[] = {
        {"r", "RA", 1, 1},
        {"Rm", "RM", 2, 0},
        {"", "AG", 0, 2},
        {"f", "FC", 1, 1},
        // Provinces made since the table's time come first where they sort first.
        {"m", "MB", 1, 1},
        {"mi", "MI", 2, 0},
        {"b", "BA", 1, 1},
        {"bt", "BT", 2, 0},
        {"s", "SA", 1, 1},
        {"su", "SU", 2, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        auto got = completeProvince(c.typed, codes);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->text, c.text);
        EXPECT_EQ(codes.at(got->index), c.text);
        EXPECT_EQ(got->selectionStart, c.selStart);
        EXPECT_EQ(got->selectionLength, c.selLength);
    }
    EXPECT_FALSE(completeProvince("D", codes));
    EXPECT_FALSE(completeProvince("MIX", codes));
}

} // namespace
} // namespace zp
