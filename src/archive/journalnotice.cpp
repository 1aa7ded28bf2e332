#include "archive/journalnotice.h"

#include "archive/model/archivefile.h"
#include "platform/services.h"

namespace zp {

void tellJournalsSetAside()
{
    const QString notice = ArchiveFile::takeSetAsideNotice();
    if (!notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero non applicato"), notice);
}

} // namespace zp
