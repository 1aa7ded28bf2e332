#include "platform/widgets/qtplugins.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace zp {

void useQtsOwnPluginsOnly()
{
    // Once made, the application object adds the program's folder and those
    // of QT_PLUGIN_PATH to paths set before it, except the ones that setting
    // dropped from the paths Qt knew then; Qt learns the program's folder
    // only from the application object. So, while Qt takes its paths here,
    // the folder is named to it in QT_PLUGIN_PATH, and the setting drops it
    // with the others.
    const char variable[] = "QT_PLUGIN_PATH";
    const bool had = qEnvironmentVariableIsSet(variable);
    const QByteArray before = qgetenv(variable);
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    qputenv(variable, QFile::encodeName(folder) + ':' + before);
    QCoreApplication::setLibraryPaths({QLibraryInfo::path(QLibraryInfo::PluginsPath)});
    // The programs the desktop starts for the user get the variable as it was.
    if (had)
        qputenv(variable, before);
    else
        qunsetenv(variable);
}

} // namespace zp
