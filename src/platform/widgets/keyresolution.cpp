#include "platform/widgets/keyresolution.h"

#include <xkbcommon/xkbcommon.h>

namespace zp {

namespace {

// The core state's Lock modifier.
constexpr std::uint16_t kLock = 0x02;

} // namespace

std::string KeyMap::text(std::uint16_t state) const
{
    const int groups = groupInfo & 0x0f;
    if (groups == 0)
        return {};
    int group = (state >> 13) & 0x3;
    if (group >= groups) {
        // A group out of the key's range is wrapped, clamped or sent to one.
        switch (groupInfo & 0xc0) {
        case 0x40:
            group = groups - 1;
            break;
        case 0x80:
            group = (groupInfo >> 4) & 0x3;
            group = group < groups ? group : 0;
            break;
        default:
            group %= groups;
        }
    }
    const Type &type = types[std::size_t(group)];
    const std::uint8_t mods = state & type.mask;
    std::uint8_t level = 0;
    for (const auto &[m, l] : type.levels)
        if (m == mods) {
            level = l;
            break;
        }
    const std::size_t at = std::size_t(group) * width + level;
    if (level >= width || at >= symbols.size())
        return {};
    std::uint32_t symbol = symbols[at];
    // Caps Lock capitalises where the key's type leaves it unused.
    if ((state & kLock) && !(type.mask & kLock))
        symbol = xkb_keysym_to_upper(symbol);
    char text[16];
    const int length = xkb_keysym_to_utf8(symbol, text, sizeof text);
    return length > 1 ? std::string(text, std::size_t(length - 1)) : std::string();
}

} // namespace zp
