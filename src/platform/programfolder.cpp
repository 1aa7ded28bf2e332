#include "platform/programfolder.h"

#include <QCoreApplication>

namespace zp {
namespace {
QString & override()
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
}

QString ProgramFolder::file(const QString &name)
{
    return joinFolderFile(path(), name);
}

QString joinFolderFile(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

} // namespace zp
