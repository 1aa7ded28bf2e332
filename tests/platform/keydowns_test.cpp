// Which presses are a key going down: the key events X sends, the ones the
// program heard and the ones it did not.
#include "platform/keydowns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zp;

namespace {

constexpr int kReturn = Qt::Key_Return;
constexpr int kEscape = Qt::Key_Escape;

struct Event {
    enum { Press, Release } what;
    quint64 time;
    bool marked = false; // Qt marked it as a repeat
    int key = kReturn;
};

Event press(quint64 time, bool marked = false, int key = kReturn)
{
    return {Event::Press, time, marked, key};
}

Event release(quint64 time, bool marked = false, int key = kReturn)
{
    return {Event::Release, time, marked, key};
}

} // namespace

// Each sequence as the program hears it, and for each press whether it is
// the key going down ('d') or a repeat of a key held ('r').
TEST(KeyDowns, APressIsARepeatOnlyWhereTheKeyWentUpAtItsVeryTime)
{
    const struct {
        std::string name;
        std::vector<Event> events;
        std::string downs;
    } cases[] = {
        {"two taps", {press(100), release(180), press(300), release(380)}, "dd"},
        {"press and release at once, twice", {press(100), release(100), press(101), release(101)}, "dd"},
        {"held: X's pairs, unmarked",
         {press(100), release(760), press(760), release(800), press(800), release(830), press(900)},
         "drrd"},
        {"held: X's pairs, marked",
         {press(100), release(760, true), press(760, true), release(800, true), press(800, true), release(830),
          press(900)},
         "drrd"},
        {"held: Qt marks the press alone", {press(100), press(760, true), press(800, true)}, "drr"},
        // The release went to a window that is gone, or one a modal blocks,
        // and the program did not hear it.
        {"a press after a missed release", {press(100), press(300), release(380), press(400)}, "ddd"},
        {"a press after a missed release, at once", {press(100), press(101)}, "dd"},
        {"another key's release at the press's time", {press(100), release(760, false, kEscape), press(760)}, "dd"},
        {"each key its own", {press(100, false, kEscape), release(760), press(760, false, kEscape)}, "dd"},
        {"no time: only the mark tells", {press(0), release(0), press(0), press(0, true)}, "ddr"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        KeyDowns downs;
        std::string got;
        for (const Event &e : c.events) {
            if (e.what == Event::Release)
                downs.release(e.key, e.time);
            else
                got += downs.press(e.key, e.time, e.marked) ? 'd' : 'r';
        }
        EXPECT_EQ(got, c.downs);
    }
}
