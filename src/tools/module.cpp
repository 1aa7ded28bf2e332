#include "tools/module.h"

#include "toolkit/registry.h"
#include "toolkit/windownames.h"
#include "tools/agewindow.h"
#include "tools/calculator.h"
#include "tools/checkwindows.h"
#include "tools/eurowindow.h"
#include "tools/launcher.h"
#include "tools/postit.h"

namespace zp {

void registerToolsModule()
{
    WindowRegistry::add(windowname::tools(), [] { return new ToolsLauncher; });
    WindowRegistry::add(windowname::taxCodeCheck(), makeTaxCodeCheckWindow);
    WindowRegistry::add(windowname::vatCheck(), makeVatCheckWindow);
    WindowRegistry::add(windowname::cardCheck(), makeCardCheckWindow);
    WindowRegistry::add(windowname::euro(), [] { return new EuroWindow; });
    WindowRegistry::add(windowname::age(), [] { return new AgeWindow; });
    WindowRegistry::add(windowname::taxCodeCalculator(), [] { return new TaxCodeCalculator; });
    WindowRegistry::add(windowname::postIt(), [] { return new PostItWindow; });
}

} // namespace zp
