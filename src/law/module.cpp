#include "law/module.h"

#include "law/articlewindow.h"
#include "law/readerwindow.h"
#include "law/structurewindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerLawModule()
{
    registerHelpTopic(lawHelpTopic);
    WindowRegistry::add(windowname::kLaw, [] { return new ReaderWindow; });
    WindowRegistry::add(windowname::kLawArticles, [] { return new ArticleWindow; });
    WindowRegistry::add(windowname::kLawStructure, [] { return new StructureWindow; });
}

} // namespace zp
