#pragma once
// Where a call falls in the file-call trace, so that a fault can be armed at
// exactly that call of the next run.
#include "platform/fileio.h"

namespace zp {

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
