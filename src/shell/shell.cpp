#include "help/shelltopics.h"
#include "shell/aboutwindow.h"
#include "shell/logowindow.h"
#include "shell/mainwindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

// Main window, logo and about windows.
void registerShellWindows()
{
    WindowRegistry::add(windowname::main(), [] { return new MainWindow; });
    WindowRegistry::add(windowname::logo(), [] { return new LogoWindow; });
    WindowRegistry::add(windowname::about(), [] { return new AboutWindow; });
    // The tools' launcher shows the program's overview too.
    setOverviewHelpTopic(mainWindowHelpTopic);
}

} // namespace zp
