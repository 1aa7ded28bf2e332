/*
 * Hands the window registry a name and a creating function for each of three windows; none is
 * built until its function is called.
 */
#include "law/module.h"

#include "law/articlewindow.h"
#include "law/readerwindow.h"
#include "law/structurewindow.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerLawModule()
{
    WindowRegistry::add(windowname::law(), [] { return new ReaderWindow; });
    WindowRegistry::add(windowname::lawArticles(), [] { return new ArticleWindow; });
    WindowRegistry::add(windowname::lawStructure(), [] { return new StructureWindow; });
}

} // namespace zp
