#include "archive/journalnotice.h"

#include "archive/model/archivefile.h"
#include "platform/fileproblem.h"
#include "platform/services.h"

namespace zp {

void tellArchiveNotices()
{
    if (const QString notice = ArchiveFile::takeSetAsideNotice(); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero non applicato"), notice);
    if (const QString notice = ArchiveFile::takeReplacedNotice(); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero applicato"), notice);
    if (const QString notice = ArchiveFile::takeKeptNotice(); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - Salvataggio interrotto"), notice);
    if (const QString notice = ArchiveFile::takeNotSharedNotice(); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di archivio"), notice);
}

void tellArchiveUnread(const FileProblem &why)
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                QStringLiteral("Impossibile leggere l'archivio.\r\n\r\n") + describe(why));
}

} // namespace zp
