#pragma once
// An archive whose length is not a whole number of records, as another
// tool may leave it (cut mid-record, or copied in part): an opening says
// so and changes nothing; a change keeps the bytes of the part record at
// its end before anything writes over them or leaves them out.
#include "archive/model/journalnotices.h"

#include <QList>

#include <optional>
#include <sys/stat.h>

namespace zp {

// The archive open as `fd`, of the length `measured`: what an opening
// says of the part record at its end (read, never written); nothing for
// an archive of whole records.
std::optional<PartRecord> partRecordFound(int fd, const struct stat &measured);

// Under the archive's lock, for a change, the archive open as `fd`: where
// its length is not a whole number of records, a copy of the whole file
// as it is goes beside it first (Archivio.zlv.troncato, readable by those
// who may read the archive, on the disk before anything else), or is found
// there already from an earlier change; then, where `cut` (`fd` open for
// writing), the archive is cut back to its whole records, synced, so that
// the next record appended does not write over the part. Only a file that
// has stopped moving is cut: one whose length or modification time changed
// meanwhile (another program writing it) is left as it is. Why the change
// stops (a measure, the read, the copy or the cut failed, or the file
// moved), else nothing, with what was kept added to `told`.
std::optional<FileProblem> keepPartRecord(int fd, bool cut, QList<PartRecord> *told);

} // namespace zp
