#pragma once
// A key's text by XKB's rules, from the parts of its map one request reads:
// its groups, each group's key type (the modifiers it heeds and the level
// each combination picks) and its symbols. No connection is needed, so the
// rules are checked on tables.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zp {

struct KeyMap {
    struct Type {
        std::uint8_t mask = 0;
        std::vector<std::pair<std::uint8_t, std::uint8_t>> levels; // modifiers, level
    };
    // As the server gives it: the count of groups in the low four bits, the
    // group a redirect sends to in the next two, how a group out of range
    // is taken (wrapped, clamped, redirected) in the top two.
    std::uint8_t groupInfo = 0, width = 0;
    std::array<Type, 4> types;
    std::vector<std::uint32_t> symbols; // width per group, group after group

    // The text by XKB's rules of a press with the modifiers and group
    // `state` (as a core key event carries them), as xkbcommon gives it.
    std::string text(std::uint16_t state) const;
};

} // namespace zp
