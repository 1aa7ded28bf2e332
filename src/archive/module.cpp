#include "archive/module.h"

#include "archive/archivewindow.h"
#include "archive/emailwindow.h"
#include "archive/recordlist.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerArchiveModule()
{
    WindowRegistry::add(windowname::kArchive, [] { return new ArchiveWindow; });
    WindowRegistry::add(windowname::kRecordList, [] { return new RecordListWindow; });
    WindowRegistry::add(windowname::kEmail, [] { return new EmailWindow; });
    registerHelpTopic(archiveHelpTopic);
}

} // namespace zp
