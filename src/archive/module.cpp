#include "archive/module.h"

#include "app/registry.h"
#include "archive/archivewindow.h"

namespace zp {

void registerArchiveModule()
{
    WindowRegistry::add(QStringLiteral("frmArchivio"), [] { return new ArchiveWindow; });
}

} // namespace zp
