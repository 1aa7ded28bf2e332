#pragma once
// The office's folder of an installed program, set before the login.
#include <QString>

namespace zp {

// Where the program of the folder `programDir` is installed, its program
// folder becomes the office's folder (platform/officefolder.h); a user who
// may not use that folder is told why, and what an administrator does about
// it, before the login, and false is returned: the program ends. A program
// that is not installed keeps its own folder.
bool useOfficeFolderOrEnd(const QString &programDir);

} // namespace zp
