#include "modules.h"
#include "platform/italian.h"
#include "platform/widgets/display.h"
#include "platform/widgets/keyrules.h"
#include "platform/widgets/qtplugins.h"
#include "platform/widgets/qtservices.h"
#include "shell/officestart.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    zp::ScreenHold screen;
    if (const std::string why = zp::whyNoScreen(argc, argv, screen); !why.empty()) {
        std::fputs(why.c_str(), stderr);
        return zp::kNoScreenStatus;
    }
    // A display -display names is the one every connection of the program
    // makes, the keyboard's watch (borrowedkeys.h) and programs it starts.
    if (const zp::ScreenRequest asked = zp::screenRequest(argc, argv); asked.xDisplayFromOption)
        qputenv("DISPLAY", asked.xDisplay);
    zp::useQtsOwnPluginsOnly();
    // A screen lost from here until the first window shows is said so too.
    zp::ScreenStartWatch watch(argc, argv, screen);
    QApplication app(argc, argv);
    watch.platformStarted();
    // Qt has its own connection now.
    screen.letGo();
    QApplication::setApplicationName(QStringLiteral("Zelvano Pro"));
    // The desktop entry the package installs, which docks group the windows under.
    QGuiApplication::setDesktopFileName(QStringLiteral("zelvano-pro"));
    zp::useItalian(app);
    zp::installQtServices();
    zp::installKeyRules();
    // Installed, the office's files are in a folder of their own, which the
    // user is told about before the login where it is closed to them.
    if (!zp::useOfficeFolderOrEnd(QCoreApplication::applicationDirPath()))
        return 1;
    zp::registerAllModules();
    if (!zp::WindowRegistry::show(zp::windowname::login()))
        return 1;
    return QApplication::exec();
}
