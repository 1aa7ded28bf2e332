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
// of its kind (its flags, whether it can be resized) seen framed had, else
// the last one seen: the window manager frames windows of a kind alike.
// Nothing for a frameless one.
QMargins expectedFrame(const QWidget *window);

// Where `window` stands with its frame: its own once it is framed; before
// that, the frame `expected` around its inside once its native window is
// made, and around the place given to it (the frame's corner) before.
QRect outerGeometry(const QWidget *window, const QMargins &expected);
// Moves `window` so that its frame's corner stands at `corner`, the frame
// taken to be `expected` until the window manager has framed it.
void moveFrameTo(QWidget *window, const QPoint &corner, const QMargins &expected);

// Moves `window` so that its frame is centred on `over`, inside `area`
// (never past its top or left). Until the window manager has framed it, the
// frame is taken to be `expected`; placed by another frame than the one it
// gets (the program's first window, whose frame nobody knew, the first of
// its kind), it is placed again as soon as its frame is there.
void centreFrame(QWidget *window, const QRect &over, const QRect &area, const QMargins &expected);
// Gives `window` the place and the size `outer` frame included, the frame
// taken to be `expected` until the window manager has framed it, and again
// by its own frame once it is there.
void setOuterGeometry(QWidget *window, const QRect &outer, const QMargins &expected);

} // namespace zp
