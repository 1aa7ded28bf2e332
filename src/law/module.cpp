#include "law/module.h"

#include "app/registry.h"
#include "law/articlewindow.h"
#include "law/readerwindow.h"
#include "law/structurewindow.h"

namespace zp {

void registerLawModule()
{
    registerHelpTopic(lawHelpTopic());
    WindowRegistry::add(QStringLiteral("frmNorme"), [] { return new ReaderWindow; });
    WindowRegistry::add(QStringLiteral("frmArticoli"), [] { return new ArticleWindow; });
    WindowRegistry::add(QStringLiteral("frmStruttura"), [] { return new StructureWindow; });
}

} // namespace zp
