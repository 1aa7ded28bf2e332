#pragma once
// Telling the user, once, of what opening the archive did beside its work:
// a journal set aside, an archive made that other users cannot write.

namespace zp {

// Shows the notice of every journal set aside since the last call (each by
// the name it was kept under), then that of an archive made unshared;
// nothing when there was none.
void tellArchiveNotices();

} // namespace zp
