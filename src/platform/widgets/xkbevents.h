#pragma once
// What an X event says of the core keyboard's map, as Qt's connection and
// the key watch both read it.
#include <cstdint>
#include <xcb/xcb.h>

namespace zp {

// Nothing, a change Qt reads the whole map again for, or one it does not
// (another device's map taken on); and the keys the change reached.
struct MapChange {
    enum Kind { None, Read, Unread } kind = None;
    std::uint8_t first = 0, last = 255;

    bool reaches(std::uint8_t key) const { return key >= first && key <= last; }
    // Whether it reached some keys only, as a key lent or given back.
    bool someKeys() const { return first != 0 || last != 255; }
};

// `xkbEvent`: the XKB extension's first event; `device`: the core keyboard.
MapChange mapChange(const xcb_generic_event_t *event, std::uint8_t xkbEvent, std::uint8_t device);

// The parts of the map and the events Qt's connection selects: the watch
// selects the same, so the server sends both the same changes.
extern const std::uint16_t kMapParts;
extern const std::uint16_t kMapEvents;

} // namespace zp
