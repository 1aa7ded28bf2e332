/*
 * Registers the backup windows by name, each with a factory: one start page, and one page class
 * serving four operations.
 */
#include "backup/module.h"

#include "backup/operationpage.h"
#include "backup/startpage.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

namespace zp {

void registerBackupModule()
{
    WindowRegistry::add(windowname::backupStart(), [] { return new BackupStartPage; });
    for (const BackupOperation *op : {&BackupOperation::archiveBackup(), &BackupOperation::settingsBackup(),
                                      &BackupOperation::archiveRestore(), &BackupOperation::settingsRestore()}) {
        // Copying the pointer lets the factory run after the loop: it points to a function-local
        // static.
        WindowRegistry::add(op->windowName, [op] { return new BackupOperationPage(*op); });
    }
}

} // namespace zp
