#pragma once
// The password store with the default password, for the tests that log in:
// only the binaries that link the store (shell, program) include it.
#include "password/passwordstore.h"

namespace zp {

inline void installDefaultStore()
{
    writeStoredPassword(storedFormOf(QString::fromLatin1(kDefaultPassword)));
}

} // namespace zp
