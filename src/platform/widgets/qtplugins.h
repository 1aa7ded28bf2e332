#pragma once
// Qt looks for a qt.conf and for plugins in the program's own folder, where
// every user of a shared folder may add files: code another user put there
// would run as whoever starts the program, the superuser too. The program
// carries a qt.conf of its own (the build puts it in as the resource
// :/qt/etc/qt.conf, which Qt reads in place of the folder's), naming Qt's
// folders as built into Qt, and takes plugins from Qt's own folder alone.

namespace zp {

// The library paths, Qt's plugin folder alone; called before the
// application object is made, whose making loads the first plugins.
void useQtsOwnPluginsOnly();

} // namespace zp
