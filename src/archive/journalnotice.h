#pragma once
// Telling the user, once, of a journal that opening the archive set aside.

namespace zp {

// Shows the notice of every journal set aside since the last call (each by
// the name it was kept under); nothing when there was none.
void tellJournalsSetAside();

} // namespace zp
