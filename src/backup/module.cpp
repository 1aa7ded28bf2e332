#include "backup/module.h"

#include "app/helptopics.h"
#include "app/registry.h"
#include "backup/operationpage.h"
#include "backup/startpage.h"

namespace zp {

void registerBackupModule()
{
    registerHelpTopic(backupHelpTopic());
    WindowRegistry::add(QStringLiteral("frmBackup00"), [] { return new BackupStartPage; });
    for (const BackupOperation *op :
         {&BackupOperation::archiveBackup(), &BackupOperation::settingsBackup(),
          &BackupOperation::archiveRestore(), &BackupOperation::settingsRestore()}) {
        WindowRegistry::add(op->windowName, [op] { return new BackupOperationPage(*op); });
    }
}

} // namespace zp
