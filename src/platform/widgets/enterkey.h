#pragma once
// Enter on a command button that has the focus presses it, as the space bar
// does, in every window: Qt leaves the key to a dialog's default button, and
// outside dialogs to nothing. A key that answers a window (Enter, Return,
// Escape) answers once each time it goes down, and the space bar held on a
// button presses it once: held, they would run through a wizard's pages and
// the boxes after them unread.
#include <QHash>

namespace zp {

// Whether a press of a key is the key going down, judged by the key's own
// presses and releases rather than by whether the window system marked the
// press as a repeat, which X does for some repeats only: a key held down is
// still down, and the release X sends before each repeat carries the very
// time of the repeat's press, as no finger lifts and presses at once. Times
// are the window system's, in milliseconds; 0 is none.
class KeyDowns
{
public:
    // Repeats come many times a second; a key down and not heard of for
    // this long was let go where the program could not hear it.
    static constexpr quint64 kSilence = 2000;

    // The key was pressed at `time`; false while it is down already (a
    // press marked as a repeat is never the key going down).
    bool press(int key, quint64 time, bool markedRepeat);
    // The key went up at `time`, unless `markedRepeat`.
    void release(int key, quint64 time, bool markedRepeat);

private:
    struct State {
        bool down = false;
        quint64 heardAt = 0;
        quint64 releasedAt = 0;
    };
    QHash<int, State> states_;
};

// Watches every key pressed in the application; called once the
// application object is made.
void letEnterPressFocusedButtons();

} // namespace zp
