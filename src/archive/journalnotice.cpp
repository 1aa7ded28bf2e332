#include "archive/journalnotice.h"

#include "archive/model/archivefile.h"
#include "platform/fileproblem.h"
#include "platform/services.h"

namespace zp {

void tellArchiveNotices(const ArchiveNotices &notices)
{
    if (const QString notice = describeEach(notices.setAside); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero non applicato"), notice);
    if (const QString notice = describeEach(notices.replaced); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero applicato"), notice);
    if (const QString notice = describeEach(notices.kept); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - Salvataggio interrotto"), notice);
    if (const QString notice = describeEach(notices.notShared); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di archivio"), notice);
}

void tellArchiveUnread(const FileProblem &why)
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                QStringLiteral("Impossibile leggere l'archivio.\r\n\r\n") + describe(why));
}

} // namespace zp
