/*
 * Turns what the archive's opening or change reported into messages, grouped by kind of event
 * rather than shown one by one. showArchiveNotices() only tells, while tellArchiveNotices() also
 * lets the journal go afterwards.
 */
#include "archive/journalnotice.h"

#include "archive/model/archivefile.h"
#include "platform/fileproblem.h"
#include "platform/services.h"

#include <QStringList>

namespace zp {

void showArchiveNotices(const ArchiveNotices &notices)
{
    // An empty text means there was nothing of this kind, and its message is skipped.
    if (const QString notice = describeEach(notices.setAside); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero non applicato"), notice);
    // Split by putBack, because a record already restored and one still waiting are told under
    // different titles.
    QList<RecordReplaced> putBack, notYet;
    for (const RecordReplaced &replaced : notices.replaced)
        (replaced.putBack ? putBack : notYet).append(replaced);
    if (const QString notice = describeEach(putBack); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di recupero applicato"), notice);
    // A record kept aside but not yet put back: the save is still to be undone.
    QStringList interrupted{describeEach(notYet), describeEach(notices.kept)};
    // Without this, a single notice would be joined to an empty one and carry stray blank lines.
    interrupted.removeAll(QString());
    if (!interrupted.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - Salvataggio interrotto"),
                    interrupted.join(QStringLiteral("\r\n\r\n")));
    if (const QString notice = describeEach(notices.partRecord); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - Archivio incompleto"), notice);
    if (const QString notice = describeEach(notices.notShared); !notice.isEmpty())
        exclamation(QStringLiteral("Zelvano Pro - File di archivio"), notice);
}

void tellArchiveNotices(const ArchiveNotices &notices)
{
    // Must come before noticesTold(), which gives up the journal that would let a later opening
    // tell the record again.
    showArchiveNotices(notices);
    // A journal told as set aside that could not go: said, never left as told.
    if (const std::optional<FileProblem> stuck = ArchiveFile::noticesTold(notices))
        exclamation(QStringLiteral("Zelvano Pro - File di recupero"), describe(*stuck));
}

void tellArchiveUnread(const FileProblem &why)
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Messaggio di Errore"),
                QStringLiteral("Impossibile leggere l'archivio.\r\n\r\n") + describe(why));
}

} // namespace zp
