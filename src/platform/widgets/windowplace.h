#pragma once
// Where a window stands with its frame. The window manager frames a window
// only once it is shown, and Qt takes a place given before the window's
// native window is made as that of the frame's corner, after it as that of
// the inside: a window centred by one rule and placed by the other opens a
// title bar too high or too low.
#include <QMargins>
#include <QRect>

class QWidget;

namespace zp {

// What the window manager's frame adds around `window`, as the window system
// has it now: nothing before it is framed.
QMargins ownFrame(const QWidget *window);
// The frame `window` has or, before it is framed, the one the last window
// seen framed had (the window manager frames the program's windows alike);
// nothing for a frameless one.
QMargins expectedFrame(const QWidget *window);

// Moves `window` so that its frame is centred on `over`, inside `area`
// (never past its top or left). Until the window manager has framed it, the
// frame is taken to be `expected`; placed with none expected (the program's
// first window, whose frame nobody knew), it is placed again as soon as its
// frame is there.
void centreFrame(QWidget *window, const QRect &over, const QRect &area, const QMargins &expected);

} // namespace zp
