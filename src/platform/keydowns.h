#pragma once
// Which presses of a key are the key going down and which are the repeats
// of a key held down, as the window system tells them. X, while a key is
// held, sends a release and a press of it at one and the same time, over
// and over, both to one window; Qt marks the pair as a repeat only when it
// has both at hand. A brisk tap's release may go to a window the press
// closed, or to one a new modal window blocks, where the program never
// sees it: a press is a repeat only by what comes with it, never because
// the program missed the key going up before it.
#include <QHash>

namespace zp {

class KeyDowns
{
public:
    // The key (Qt's code for it) went up at `time`, the window system's
    // time in milliseconds (0 is none).
    void release(int key, quint64 time);
    // Whether the press of `key` at `time` is the key going down: not when
    // the window system marked it as a repeat, nor when the key's last
    // release came at that very time.
    bool press(int key, quint64 time, bool markedRepeat) const;

private:
    QHash<int, quint64> releasedAt_;
};

} // namespace zp
