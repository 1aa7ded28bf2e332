#pragma once
// What the login and password change windows share: their help topic and
// the reading of the password store at start.
#include "help/shelltopics.h"

#include <QString>

namespace zp {

// Reads the password store. A missing or blank store is a broken
// installation: the one critical message is shown, the program is told to
// end, and false comes back.
bool loadStoreOrEnd(QString *stored);

} // namespace zp
