#pragma once
// Telling the user, once, of what opening the archive did beside its work:
// a journal set aside, an archive made that other users cannot write; and
// of a read of the archive that failed.

namespace zp {

struct ArchiveNotices;
struct FileProblem;

// Shows the notice of every journal an opening set aside (`notices`, each
// by the name it was kept under), of every record it put back whose bytes
// were kept aside, of a journal kept for a later opening, of an archive cut
// mid-record and where its bytes were kept, then that of an archive or
// lock file made unshared; nothing when there was none.
void showArchiveNotices(const ArchiveNotices &notices);
// The same, then lets go the journal of a record kept aside that they told
// (ArchiveFile::noticesTold()); where it cannot go, the next opening tells
// that record again.
void tellArchiveNotices(const ArchiveNotices &notices);

// The archive could not be read (`why`): said as such, never as an archive
// without records.
void tellArchiveUnread(const FileProblem &why);

} // namespace zp
