#pragma once
// Where a call falls in the file-call trace, so that a fault can be armed at
// exactly that call of the next run.
#include "platform/fileio.h"

#include <cerrno>

namespace zp {

// A fault of each kind a file call can meet, armed in turn at each call of
// a change: an error, a full disk, a write cut short (alone, or followed by a
// full disk) and the process dying.
struct FileFault {
    const char *what;
    io::Fault kind;
    int error;
};

inline constexpr FileFault kEveryFileFault[] = {
    {"EIO", io::Fault::Error, EIO},
    {"ENOSPC", io::Fault::Error, ENOSPC},
    {"short write", io::Fault::ShortWrite, 0},
    {"short write, then ENOSPC", io::Fault::ShortWrite, ENOSPC},
    {"crash", io::Fault::Crash, EIO},
};

// The place (from 1) of the last traced call of `kind`; 0 when none was made.
inline int lastTracedCall(io::Call kind)
{
    int last = 0;
    for (int i = 0; i < int(io::trace().size()); ++i)
        if (io::trace()[i].call == kind)
            last = i + 1;
    return last;
}

} // namespace zp
