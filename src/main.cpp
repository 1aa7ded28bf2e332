#include "app/registry.h"
#include "modules.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelvano Pro"));
    zp::registerAllModules();
    if (!zp::WindowRegistry::show(QStringLiteral("frmPassword")))
        return 1;
    return QApplication::exec();
}
