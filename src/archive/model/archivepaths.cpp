/*
 * Derives the journal's path and the folder from archivePath() alone, so they move together.
 */
#include "archive/model/archivepaths.h"

#include "platform/fileio.h"
#include "platform/programfolder.h"

namespace zp {

QString archivePath()
{
    return ProgramFolder::file(QStringLiteral("Archivio.zlv"));
}

QString journalPath()
{
    // A suffix leaves the folder part unchanged.
    return archivePath() + QLatin1String("-journal");
}

QString archiveFolder()
{
    return io::folderOf(archivePath());
}

} // namespace zp
