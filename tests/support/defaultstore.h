#pragma once
// The password store with the default password, in the test's program folder.
#include "password/passwordstore.h"

#include <QString>

namespace zp {

inline void installDefaultStore()
{
    writeStoredPassword(storedFormOf(QString::fromLatin1(kDefaultPassword)));
}

} // namespace zp
