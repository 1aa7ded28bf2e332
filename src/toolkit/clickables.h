#pragma once
// Labels and pictures that act as buttons: on mouse up, on a left click,
// and from the keyboard; mouse tracking for their hover.
#include <QLabel>
#include <QWidget>

#include <functional>

namespace zp {

// Runs `action` when any mouse button is released over `w` (a label or
// picture acting on mouse up).
void onMouseUp(QWidget *w, std::function<void()> action);
// Runs `action` when the left button is released inside `w` (a label acting
// as a button); no button release reaches `w` itself.
void onLeftClick(QWidget *w, std::function<void()> action);

// Lets the keyboard reach a label that acts on the mouse: Tab stops on it, a
// frame shows it has the focus, and Enter or the space bar run `action`.
void onLabelKey(QLabel *label, std::function<void()> action);

// Mouse tracking for a widget and, through it, hover moves.
void trackMouse(QWidget *w);

} // namespace zp
