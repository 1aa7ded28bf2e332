#include "app/aboutwindow.h"
#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "app/logowindow.h"
#include "app/mainwindow.h"
#include "app/passwordhelp.h"
#include "app/registry.h"
#include "app/windownames.h"

namespace zp {

// Main window, help, logo and about windows.
void registerShellWindows()
{
    WindowRegistry::add(windowname::kMain, [] { return new MainWindow; });
    WindowRegistry::add(windowname::kHelp, [] { return new HelpWindow; });
    WindowRegistry::add(windowname::kLogo, [] { return new LogoWindow; });
    WindowRegistry::add(windowname::kAbout, [] { return new AboutWindow; });
    // The user guide opens with the shell's topics.
    registerHelpTopic(mainWindowHelpTopic());
    registerHelpTopic({passwordHelpTitle(), passwordHelpParagraphs()});
}

} // namespace zp
