#include "tools/module.h"

#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "tools/agewindow.h"
#include "tools/calculator.h"
#include "tools/checkwindows.h"
#include "tools/eurowindow.h"
#include "tools/launcher.h"
#include "tools/postit.h"
#include "tools/toolhelp.h"

namespace zp {

void registerToolsModule()
{
    WindowRegistry::add(windowname::kTools, [] { return new ToolsLauncher; });
    WindowRegistry::add(windowname::kTaxCodeCheck, makeTaxCodeCheckWindow);
    WindowRegistry::add(windowname::kVatCheck, makeVatCheckWindow);
    WindowRegistry::add(windowname::kCardCheck, makeCardCheckWindow);
    WindowRegistry::add(windowname::kEuro, [] { return new EuroWindow; });
    WindowRegistry::add(windowname::kAge, [] { return new AgeWindow; });
    WindowRegistry::add(windowname::kTaxCodeCalculator, [] { return new TaxCodeCalculator; });
    WindowRegistry::add(windowname::kPostIt, [] { return new PostItWindow; });
    registerToolHelpTopics();
}

} // namespace zp
