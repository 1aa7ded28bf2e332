// The typed-ahead completion of a province code from the archive's list.
#include "archive/archivewindow.h"
#include "toolkit/provincetypeahead.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

// Completes typed beginnings of a province code against the sorted list and checks the text found,
// its index in that list and the selection, which covers what the user did not type: "r" gives RA
// with one character selected from position 1.
TEST(ProvinceCompletion, FirstCodeBeginningWithTheTypedText)
{
    QStringList codes = ArchiveWindow::provinceCodes();
    ASSERT_EQ(codes.size(), 105);
    // Sorted first, so "" gives AG and "f" gives FC; with FC removed below, FE comes next.
    codes.sort();
    const struct {
        const char *typed;
        const char *text;
        int selStart, selLength;
    } cases[] = {
        {"r", "RA", 1, 1},
        {"Rm", "RM", 2, 0},
        {"", "AG", 0, 2},
        {"f", "FC", 1, 1},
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
    codes.removeAll("FC"); // the calculator's list
    EXPECT_EQ(completeProvince("f", codes)->text, "FE");
}

} // namespace
} // namespace zp
