// A key's text by XKB's rules from the parts of its map one request reads,
// on rows of group info, key types and state: the group out of range
// wrapped, clamped or redirected, the level picked by the modifiers the
// type heeds, Caps Lock where the type leaves it unused.
#include "platform/widgets/keyresolution.h"

#include <gtest/gtest.h>

#include <string>

using namespace zp;

namespace {

constexpr std::uint16_t Shift = 0x01, Lock = 0x02, Mod1 = 0x08, Mod5 = 0x80;
constexpr std::uint16_t group(int g)
{
    return std::uint16_t(g << 13);
}

const KeyMap::Type oneLevel{0, {}};
const KeyMap::Type twoLevel{Shift, {{Shift, 1}}};
const KeyMap::Type alphabetic{Shift | Lock, {{Shift, 1}, {Lock, 1}}};
// AltGr's levels, as the Italian and the German maps give them.
const KeyMap::Type fourLevel{Shift | Mod5, {{Shift, 1}, {Mod5, 2}, {Shift | Mod5, 3}}};

// Latin a A and Cyrillic ф Ф, one group each.
KeyMap twoGroups(std::uint8_t groupInfo)
{
    return {groupInfo, 2, {twoLevel, twoLevel, twoLevel, twoLevel}, {0x61, 0x41, 0x6c6, 0x6e6}};
}

KeyMap oneGroup(const KeyMap::Type &type, std::uint8_t width, std::vector<std::uint32_t> symbols)
{
    return {1, width, {type, type, type, type}, std::move(symbols)};
}

struct Row {
    const char *what;
    KeyMap key;
    std::uint16_t state;
    std::string text;
};

TEST(KeyResolution, TextByXkbRules)
{
    const KeyMap letter = oneGroup(twoLevel, 2, {0x61, 0x41});
    const KeyMap lent = oneGroup(twoLevel, 2, {0x1b3, 0x1a3}); // ł Ł, as a sender lends it
    const std::vector<Row> rows = {
        {"plain", letter, 0, "a"},
        {"shift", letter, Shift, "A"},
        {"a modifier the type does not heed", letter, Mod1, "a"},
        {"caps lock on a type that leaves it unused", letter, Lock, "A"},
        {"caps lock and shift on such a type", letter, Shift | Lock, "A"},
        {"caps lock on a lent letter", lent, Lock, "\xc5\x81"},
        {"a lent letter", lent, 0, "\xc5\x82"},
        {"caps lock where the type heeds it", oneGroup(alphabetic, 2, {0x61, 0x41}), Lock, "A"},
        {"caps lock and shift where the type heeds both", oneGroup(alphabetic, 2, {0x61, 0x41}), Shift | Lock, "a"},
        {"altgr", oneGroup(fourLevel, 4, {0x65, 0x45, 0x20ac, 0xa2}), Mod5, "\xe2\x82\xac"},
        {"shift and altgr", oneGroup(fourLevel, 4, {0x65, 0x45, 0x20ac, 0xa2}), Shift | Mod5, "\xc2\xa2"},
        {"a level past the key's width", oneGroup(fourLevel, 2, {0x65, 0x45}), Mod5, ""},
        {"a level past the symbols given", oneGroup(twoLevel, 2, {0x61}), Shift, ""},
        {"one level, shift ignored", oneGroup(oneLevel, 1, {0x20}), Shift, " "},
        {"no symbol", oneGroup(twoLevel, 2, {0, 0}), 0, ""},
        {"a key that types a control", oneGroup(oneLevel, 1, {0xff0d}), 0, "\r"},
        {"a modifier key", oneGroup(oneLevel, 1, {0xffe1}), 0, ""},
        {"no group", {0, 2, {twoLevel, twoLevel, twoLevel, twoLevel}, {0x61, 0x41}}, 0, ""},
        {"second group", twoGroups(2), group(1), "\xd1\x84"},
        {"second group, shift", twoGroups(2), group(1) | Shift, "\xd0\xa4"},
        {"group out of range wrapped", twoGroups(2), group(2), "a"},
        {"group out of range wrapped again", twoGroups(2), group(3), "\xd1\x84"},
        {"one group, any group wrapped to it", letter, group(3) | Shift, "A"},
        {"group out of range clamped", twoGroups(0x40 | 2), group(3), "\xd1\x84"},
        {"group out of range clamped, the low one kept", twoGroups(0x40 | 2), group(0), "a"},
        {"group out of range redirected", twoGroups(0x80 | 0x10 | 2), group(2), "\xd1\x84"},
        {"redirected to the first", twoGroups(0x80 | 0x00 | 2), group(3), "a"},
        {"redirected out of range, taken as the first", twoGroups(0x80 | 0x30 | 2), group(2), "a"},
        {"a group in range is never redirected", twoGroups(0x80 | 0x00 | 2), group(1), "\xd1\x84"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.key.text(row.state), row.text) << row.what;
}

// Each group keeps its own type: a second group of one level ignores shift.
TEST(KeyResolution, EachGroupItsOwnType)
{
    const KeyMap key{2, 2, {twoLevel, oneLevel, twoLevel, twoLevel}, {0x61, 0x41, 0x6c6, 0}};
    EXPECT_EQ(key.text(Shift), "A");
    EXPECT_EQ(key.text(group(1) | Shift), "\xd1\x84");
}

} // namespace
