#include "platform/widgets/xkbevents.h"

#include "platform/widgets/xcbxkb.h"

#include <algorithm>
#include <utility>

namespace zp {

const std::uint16_t kMapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP
    | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_KEY_BEHAVIORS
    | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
const std::uint16_t kMapEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;

MapChange mapChange(const xcb_generic_event_t *event, std::uint8_t xkbEvent, std::uint8_t device)
{
    // A core change of the map comes as XKB's too, before the core event:
    // that one is the same change again.
    const std::uint8_t type = event->response_type & 0x7f;
    const auto *any = reinterpret_cast<const xcb_xkb_map_notify_event_t *>(event);
    // Every XKB event's second byte is its kind; Qt heeds the core
    // keyboard's only.
    if (type != xkbEvent || any->deviceID != device)
        return {};
    if (any->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY) {
        const auto changed = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t *>(event)->changed;
        if (changed & XCB_XKB_NKN_DETAIL_KEYCODES)
            return {MapChange::Read};
        // A new geometry alone types nothing else.
        return {changed & XCB_XKB_NKN_DETAIL_DEVICE_ID ? MapChange::Unread : MapChange::None};
    }
    if (any->xkbType != XCB_XKB_MAP_NOTIFY)
        return {};
    // A key type or a modifier (a key's, or a virtual one's) reaches every
    // key; else the keys whose symbols, actions, behaviour or explicit parts
    // changed.
    if (any->nTypes > 0 || any->virtualMods != 0 || any->nModMapKeys > 0 || any->nVModMapKeys > 0)
        return {MapChange::Read};
    MapChange c{MapChange::Read, 255, 0};
    for (const auto &[first, count] :
         {std::pair{any->firstKeySym, any->nKeySyms}, std::pair{any->firstKeyAct, any->nKeyActs},
          std::pair{any->firstKeyBehavior, any->nKeyBehavior}, std::pair{any->firstKeyExplicit, any->nKeyExplicit}})
        if (count > 0) {
            c.first = std::min(c.first, first);
            c.last = std::uint8_t(std::max(int(c.last), std::min(255, first + count - 1)));
        }
    return c;
}

} // namespace zp
