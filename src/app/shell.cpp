#include "app/aboutwindow.h"
#include "app/helptopics.h"
#include "app/helpwindow.h"
#include "app/logowindow.h"
#include "app/mainwindow.h"
#include "app/passwordhelp.h"
#include "app/registry.h"

namespace zp {

// Main window, help, logo and about windows.
void registerShellWindows()
{
    WindowRegistry::add(QStringLiteral("frmZelvanoPro"), [] { return new MainWindow; });
    WindowRegistry::add(QStringLiteral("frmHelpForm"), [] { return new HelpWindow; });
    WindowRegistry::add(QStringLiteral("frmSplash"), [] { return new LogoWindow; });
    WindowRegistry::add(QStringLiteral("frmInfoFatture"), [] { return new AboutWindow; });
    // The user guide opens with the shell's topics.
    registerHelpTopic(mainWindowHelpTopic());
    registerHelpTopic({passwordHelpTitle(), passwordHelpParagraphs()});
}

} // namespace zp
