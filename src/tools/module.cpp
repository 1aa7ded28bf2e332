#include "tools/module.h"

#include "app/registry.h"
#include "tools/checkwindows.h"
#include "tools/agewindow.h"
#include "tools/calculator.h"
#include "tools/eurowindow.h"
#include "tools/launcher.h"
#include "tools/postit.h"
#include "tools/toolhelp.h"

namespace zp {

void registerToolsModule()
{
    WindowRegistry::add(QStringLiteral("frmAggiunte"), [] { return new ToolsLauncher; });
    WindowRegistry::add(QStringLiteral("frmCF"), makeTaxCodeCheckWindow);
    WindowRegistry::add(QStringLiteral("frmCalcIva"), makeVatCheckWindow);
    WindowRegistry::add(QStringLiteral("frmCarta"), makeCardCheckWindow);
    WindowRegistry::add(QStringLiteral("frmEuro"), [] { return new EuroWindow; });
    WindowRegistry::add(QStringLiteral("frmCalcolaEta"), [] { return new AgeWindow; });
    WindowRegistry::add(QStringLiteral("frmSpsPql"), [] { return new TaxCodeCalculator; });
    WindowRegistry::add(QStringLiteral("frmPostIt"), [] { return new PostItWindow; });
    registerToolHelpTopics();
}

} // namespace zp
