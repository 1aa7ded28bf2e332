#pragma once
// Windows laid out for an 800 x 600 screen are stretched to the screen in
// use when they open.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace zp {

// The design screen of the scaled windows, in pixels.
inline constexpr int kDesignScreenWidth = 800;
inline constexpr int kDesignScreenHeight = 600;

// Resizes `form` by screen / design screen in each direction, then moves and
// resizes every control inside it (nested ones included, each once) by the
// same factors, and gives each control's font the width factor added to its
// design size in points. Fonts are taken as they stand before any change, so
// nested controls never grow twice through an inherited font. A word-wrapped
// label whose text would no longer fit its box at the grown font takes the
// largest size, not below its design size, at which it fits; the other
// word-wrapped labels of its container (a frame, a page) of the same design
// font take that size too, so the labels of one frame stay alike.
void scaleFormToScreen(QWidget *form, QSize screen);

// The size of the screen the program runs on, in pixels.
QSize currentScreenSize();
// Makes currentScreenSize() give `size` (tests of a smaller screen than the
// one they run on); an empty size gives the real one again.
void setScreenSizeForTesting(QSize size);

// No window reaches past its screen's available area, frame included.

// `frame` (a window's outer rectangle) moved into `area`, and made smaller
// in a direction where it is larger than the area.
QRect frameInside(const QRect &frame, const QRect &area);
// Moves `window`, and makes it smaller where it must, so that its outer
// rectangle (its size grown by `margins`) lies inside `area`. A fixed-size
// window gets the smaller fixed size. A window the program never placed (nor
// Qt, as a dialog) is only made smaller: the window manager places it.
void fitInside(QWidget *window, const QRect &area, const QMargins &margins);
// What the window manager's frame adds around `window`: the window's own
// once it is framed; before that, what the last framed window had (all
// windows of the program are framed alike); nothing for a frameless one.
QMargins frameMargins(const QWidget *window);
// Fits `window` inside its screen's available area each time it is shown,
// and again when its frame becomes known. A window that neither its code
// nor Qt placed, and that is not maximised, opens centred on that area, so
// no window manager's choice takes it past the screen's edge. Moving it by
// hand afterwards is the user's business.
void keepOnScreen(QWidget *window);

} // namespace zp
