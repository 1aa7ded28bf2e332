#include "tools/module.h"

#include "app/registry.h"
#include "tools/checkwindows.h"
#include "tools/launcher.h"

namespace zp {

void registerToolsModule()
{
    WindowRegistry::add(QStringLiteral("frmAggiunte"), [] { return new ToolsLauncher; });
    WindowRegistry::add(QStringLiteral("frmCF"), makeTaxCodeCheckWindow);
    WindowRegistry::add(QStringLiteral("frmCalcIva"), makeVatCheckWindow);
    WindowRegistry::add(QStringLiteral("frmCarta"), makeCardCheckWindow);
}

} // namespace zp
