#include "modules.h"
#include "platform/italian.h"
#include "platform/widgets/display.h"
#include "platform/widgets/qtplugins.h"
#include "platform/widgets/qtservices.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    if (!zp::displayCanBeHad(argc, argv)) {
        std::fputs(zp::kNoDisplayMessage, stderr);
        return 1;
    }
    zp::useQtsOwnPluginsOnly();
    auto watch = std::make_unique<zp::UnreachableDisplayWatch>();
    QApplication app(argc, argv);
    watch.reset();
    QApplication::setApplicationName(QStringLiteral("Zelvano Pro"));
    zp::useItalian(app);
    zp::installQtServices();
    zp::registerAllModules();
    if (!zp::WindowRegistry::show(zp::windowname::login()))
        return 1;
    return QApplication::exec();
}
