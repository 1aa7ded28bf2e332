/*
 * Remembers each key's latest release time and tells real presses from repeats by it.
 */
#include "platform/keydowns.h"

namespace zp {

void KeyDowns::release(int key, quint64 time)
{
    releasedAt_.insert(key, time);
}

bool KeyDowns::press(int key, quint64 time, bool markedRepeat) const
{
    return !markedRepeat && (time == 0 || releasedAt_.value(key) != time);
}

} // namespace zp
