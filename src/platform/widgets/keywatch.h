#pragma once
// The program's key presses and the keyboard map's changes in the server's
// own order, on a connection and a thread of their own: what a change
// reached is read at once, however busy the program's own thread is.
// The program's thread places marks in this order by sending an event to
// the watch's window from its own connection.
#include "platform/widgets/keyresolution.h"
#include "platform/widgets/xkbevents.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

struct xkb_context;
struct xkb_state;

namespace zp {

// A press as Qt read it: its key and time, and the marks around Qt's last
// reading of the map before it (0: none since the watch began).
struct QtPress {
    std::uint32_t keycode = 0;
    xcb_timestamp_t time = 0;
    std::uint32_t before = 0, after = 0;
    bool unreadSince = false; // a change Qt did not read the map for came after
};

// The watch's word on a press Qt read.
struct PressVerdict {
    enum class Kind {
        Late,   // the watch had not caught up in time, or no longer keeps the marks
        Unseen, // the watch never saw the press (a grab kept it away)
        Judged,
    } kind = Kind::Late;
    // Judged: whether the map of its key changed between the press and Qt's
    // reading, in whichever order they came, and the press's own text where
    // the watch knows it.
    bool changed = false;
    std::optional<std::string> text = {};
    // Whether one of those changes reached some keys only, as a key lent a
    // letter or given back does (or is no longer kept).
    bool singledOut = false;
};

class KeyWatch
{
public:
    KeyWatch(xcb_connection_t *connection, std::uint8_t xkbEvent, std::uint8_t device);

    xcb_window_t window() const { return window_; }

    // The program's window `w` sends its key presses here too.
    void watch(xcb_window_t w);

    // Once the mark `upTo` is read (late after `patience`, or where the
    // marks are no longer kept): the verdict on `press`, where it came
    // before `upTo`. A press is judged once.
    PressVerdict verdict(const QtPress &press, std::uint32_t upTo, const std::string &qtText,
                         std::chrono::milliseconds patience);
    // Once the mark `upTo` is read: whether no change of the map seen since
    // the watch began reached `keycode`, a key the map holds that no loan
    // reached; false where the watch is late.
    bool neverChanged(std::uint32_t keycode, std::uint32_t upTo, std::chrono::milliseconds patience);

    // How many presses, changes and marks the watch keeps: a press asked
    // about past so many later ones is no longer known.
    static constexpr std::size_t kKept = 1024;

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
    struct Seen {
        xcb_keycode_t keycode;
        std::uint16_t state;
        xcb_timestamp_t time;
        std::size_t changes; // seen before it
        std::optional<std::string> text;
        std::uint32_t mark; // the last mark before it
        bool claimed = false;
        // Its text by each later map that changed its key, by the count of
        // changes with that one.
        std::vector<std::pair<std::size_t, std::optional<std::string>>> later = {};
    };
    struct Mark {
        std::uint32_t id;
        std::size_t changes;
    };
    // The latest presses are given their text by a later map, by so many
    // maps at most: a press Qt never asks about (as at a key lent over and
    // over) stays small.
    static constexpr std::ptrdiff_t kLater = 64;
    static constexpr std::size_t kLaterMaps = 16;

    void run();
    Event next();
    // The changes seen so far.
    std::size_t seen() const { return forgotten_ + changes_.size(); }
    bool reached(std::size_t from, std::size_t to, xcb_keycode_t key, bool someKeysOnly = false) const;
    bool onlyItsOwn(const Seen &p, std::size_t from, std::size_t to, const std::string &qtText) const;
    std::optional<std::size_t> changesAt(std::uint32_t mark) const;
    bool queueEventsFindingChange();
    void readMap();
    void readKeys(const MapChange &c);
    std::optional<std::string> textOf(xcb_keycode_t key, std::uint16_t modifiers) const;

    xcb_connection_t *c_;
    const std::uint8_t xkbEvent_;
    const std::uint8_t device_;
    const xcb_window_t window_;
    std::unique_ptr<xkb_context, void (*)(xkb_context *)> context_;
    // The run's own: the map last read whole and the events read ahead.
    std::unique_ptr<xkb_state, void (*)(xkb_state *)> state_;
    std::deque<Event> queued_;
    // The keys read alone since, by their code.
    std::map<xcb_keycode_t, KeyMap> keys_;
    // Whether the map read last was read whole before any later change.
    bool mapKnown_ = false;

    std::mutex m_;
    std::condition_variable read_;
    // The changes seen, the oldest forgotten; the count when the map was
    // last read whole.
    std::deque<MapChange> changes_;
    std::size_t forgotten_ = 0, known_ = 0;
    std::array<std::size_t, 256> keysKnown_{};
    std::array<bool, 256> everReached_{};
    std::uint32_t marked_ = 0;
    std::deque<Seen> presses_;
    std::deque<Mark> marks_;
    bool ended_ = false;
};

} // namespace zp
