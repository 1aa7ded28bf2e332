#include "archive/module.h"

#include "app/registry.h"
#include "archive/archivewindow.h"
#include "archive/emailwindow.h"
#include "archive/recordlist.h"

namespace zp {

void registerArchiveModule()
{
    WindowRegistry::add(QStringLiteral("frmArchivio"), [] { return new ArchiveWindow; });
    WindowRegistry::add(QStringLiteral("Elenco"), [] { return new RecordListWindow; });
    WindowRegistry::add(QStringLiteral("frmEmail"), [] { return new EmailWindow; });
    registerHelpTopic(archiveHelpTopic());
}

} // namespace zp
