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
    // Installed, the office's files live in `folder` while the program's
    // own (the guide) stay in `programDir`, beside the executable.
    static void setOffice(const QString &folder, const QString &programDir);
    // A file of the program's own: beside the executable where the
    // office's files live elsewhere, else in the program folder.
    static QString ownFile(const QString &name);
};

// Joins a folder and a file name with exactly one separator ('/' or '\\'
// already ending the folder is kept as it is).
QString joinFolderFile(const QString &folder, const QString &name);

} // namespace zp
