#pragma once
// Where the archive's files are: the archive in the program folder, and the
// journal of a save over one of its records beside it.
#include <QString>

namespace zp {

// Archivio.zlv in the program folder.
QString archivePath();
// Archivio.zlv-journal beside it.
QString journalPath();
// The folder both are in.
QString archiveFolder();

} // namespace zp
