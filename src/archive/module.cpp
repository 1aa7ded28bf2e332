/*
 * Enters the archive, record list and email windows in the window registry, each under its name
 * with a function that makes a new one.
 */
#include "archive/module.h"

#include "archive/archivewindow.h"
#include "archive/emailwindow.h"
#include "archive/recordlist.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerArchiveModule()
{
    WindowRegistry::add(windowname::archive(), [] { return new ArchiveWindow; });
    WindowRegistry::add(windowname::recordList(), [] { return new RecordListWindow; });
    WindowRegistry::add(windowname::email(), [] { return new EmailWindow; });
}

} // namespace zp
