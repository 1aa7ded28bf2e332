#pragma once
// Where the program's files live, and joining a folder with a file name.
#include <QString>

namespace zp {

// The folder that holds the program's files (settings, password store,
// archive, guide). The executable's folder unless set (tests set it).
class ProgramFolder
{
public:
    static QString path();
    static void set(const QString &folder);
    // The folder, one separator, the name: never a doubled separator.
    static QString file(const QString &name);
};

// Joins a folder and a file name with exactly one separator ('/' or '\\'
// already ending the folder is kept as it is).
QString joinFolderFile(const QString &folder, const QString &name);

} // namespace zp
