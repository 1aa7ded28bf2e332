#pragma once
// The file calls the archive's record file and its recovery share: the names
// of their files in the sentences, the archive's failures and measure, and
// the new files made beside it.
#include "archive/model/archivepaths.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"
#include "platform/folderfile.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>

namespace zp {

inline const QString kArchiveKind = QStringLiteral("file di archivio");
inline const QString kJournalKind = QStringLiteral("file di recupero");
inline const QString kReplacedKind = QStringLiteral("file del record sostituito");

// What failed on the archive, at which step.
FileFailure archiveFailure(FileStep step, int error);

// The archive open as `fd`, measured on the disk (measureFile()): nothing,
// with why in `why`, when the system cannot tell, never a length of 0.
std::optional<struct stat> measureArchive(int fd, FileFailure *why);

// Opened as openRegularFile() opens; what stands in the way goes to `why`
// (a missing file leaves it as it was).
int openNoting(const QString &path, int flags, const QString &kind, FileUse use, std::optional<FileProblem> *why,
               Creation *created = nullptr);

// Where the archive has other names too (a folder snapshotted with
// `cp -al`, files joined by a tool that finds copies) and only this user
// may make files in its folder, they are this user's own doing: a copy of
// the archive takes its name first (written whole and synced, renamed over
// it, the folder synced), so that a change then made in place leaves every
// other name as it was. Under the archive's lock. Why the copy could not
// be made (the archive is then as it was), else nothing; nothing either
// where nothing is to be done: one name, or a folder others may make files
// in, where the opening for writing says why not.
std::optional<FileProblem> separateArchive();

// Gives the new file `fd`, made for its owner alone, the rights of the
// archive (`archive`) as far as they let nobody read or write it who may
// not read or write the archive, then `bytes`, synced, and closes it. The
// errno of the step that failed, 0 for none; `rightsUnread` says whether
// it was a read of its rights. An `aside` copy of the archive's bytes
// keeps the archive's owner reading it (takeRightsOf()).
int fillNewFile(int fd, const QByteArray &bytes, const FileRights &archive, bool *rightsUnread, bool aside = false);

// `bytes` in the new file `path` (`kind`), never through a link, never over
// anything already there: the recovery has cleared the way under the same
// lock. Made for its owner alone and given the rights of the archive
// (`archive`) before anything is in it, so that another user of the folder
// may use it; where those would let anyone read or write it who may not
// read or write the archive, it stays its owner's alone, and at no moment
// is it wider. Synced, and its name synced into the folder. Why it could
// not be written (it is then removed again), or nothing once it is on the
// disk.
std::optional<FileFailure> writeNewFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                        const FileRights &archive, bool aside = false);

// `bytes` kept in the new file `path` (`kind`) beside the archive, written
// whole under a temporary name of the archive's (cleared with the
// archive's lock when a kill leaves it) and given its name only once it is
// on the disk, never over anything there, so that a file at that name
// always holds the whole of it. On a disk that can only rename over a name
// it is made at its own name as writeNewFile() makes it, and one cut short
// there is shorter than `bytes`. Its rights as for writeNewFile(), but
// readable by the archive's owner too, made by another user. With
// `overShort`, it takes the place of the copy cut short at `path` (one of
// the program's own, found under the same lock). Why it could not be kept
// (nothing new is left at its name), else nothing.
std::optional<FileFailure> writeAsideFile(const QString &path, const QString &kind, const QByteArray &bytes,
                                          const FileRights &archive, bool overShort = false);

} // namespace zp
