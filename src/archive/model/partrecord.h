#pragma once
// An archive whose length is not a whole number of records, as another
// tool may leave it (cut mid-record, or copied in part): the bytes of the
// part record at its end are kept before anything writes over them or
// leaves them out.
#include "archive/model/journalnotices.h"

#include <optional>

namespace zp {

// Under the archive's lock, the archive open as `fd`: where its length is
// not a whole number of records, a copy of the whole file as it is goes
// beside it first (Archivio.zlv.troncato, with the archive's rights, on the
// disk before anything else), or is found there already from an earlier
// opening; then, where `cut` (`fd` open for writing), the archive is cut
// back to its whole records, synced, so that the next record appended does
// not write over the part. What was found and done, to be told; its `why`
// where the copy or the cut failed: the archive is then as it was, to be
// browsed but not changed. Nothing for an archive of whole records, or
// one whose length cannot be read (the opening's own measure says that).
std::optional<PartRecord> keepPartRecord(int fd, bool cut);

} // namespace zp
