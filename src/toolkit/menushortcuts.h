#pragma once
// Menu shortcuts win over the focused box's own editing keys.

namespace zp {

// In every window with a menu bar, a key that is the shortcut of one of its
// menu items runs that item, even when the focused box would take the key
// as one of its own editing keys (a line edit's Ctrl+U deletes the line).
// Installed once for the whole program; calling it again does nothing.
void letMenuShortcutsWin();

} // namespace zp
