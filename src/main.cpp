#include "modules.h"
#include "platform/italian.h"
#include "platform/widgets/qtplugins.h"
#include "platform/widgets/qtservices.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>

int main(int argc, char **argv)
{
    zp::useQtsOwnPluginsOnly();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvano Pro"));
    zp::useItalian(app);
    zp::installQtServices();
    zp::registerAllModules();
    if (!zp::WindowRegistry::show(zp::windowname::login()))
        return 1;
    return QApplication::exec();
}
