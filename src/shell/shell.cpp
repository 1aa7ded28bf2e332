#include "shell/aboutwindow.h"
#include "shell/logowindow.h"
#include "shell/mainhelp.h"
#include "shell/mainwindow.h"
#include "shell/passwordhelp.h"
#include "toolkit/helptopics.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {
namespace {

HelpTopic passwordHelpTopic()
{
    return {passwordHelpTitle(), passwordHelpParagraphs()};
}

} // namespace

// Main window, logo and about windows.
void registerShellWindows()
{
    WindowRegistry::add(windowname::main(), [] { return new MainWindow; });
    WindowRegistry::add(windowname::logo(), [] { return new LogoWindow; });
    WindowRegistry::add(windowname::about(), [] { return new AboutWindow; });
    // The user guide opens with the shell's topics.
    registerHelpTopic(mainWindowHelpTopic);
    registerHelpTopic(passwordHelpTopic);
    setOverviewHelpTopic(mainWindowHelpTopic);
}

} // namespace zp
