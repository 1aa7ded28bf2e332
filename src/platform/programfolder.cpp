/*
 * Resolves file paths from two process-wide folders, both empty until set. An empty one falls
 * back: the main folder to the executable's, the program's own to the main one.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>

namespace zp {
namespace {
QString & override()
{
    static QString folder;
    return folder;
}
// Set with the office's folder alone.
QString &ownFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString ProgramFolder::path()
{
    if (!override().isEmpty())
        return override();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::set(const QString &folder)
{
    override() = folder;
    // A folder left by an earlier setOffice() would otherwise keep steering ownFile() away from
    // the new one.
    ownFolder().clear();
}

void ProgramFolder::setOffice(const QString &folder, const QString &programDir)
{
    override() = folder;
    ownFolder() = programDir;
}

QString ProgramFolder::ownFile(const QString &name)
{
    return ownFolder().isEmpty() ? file(name) : joinFolderFile(ownFolder(), name);
}

QString ProgramFolder::file(const QString &name)
{
    return joinFolderFile(path(), name);
}

QString joinFolderFile(const QString &folder, const QString &name)
{
    // Both "a/" and "a" give "a/name".
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace zp
