#pragma once
// Windows laid out for an 800 x 600 screen are stretched to the screen in
// use when they open.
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
// nested controls never grow twice through an inherited font.
void scaleFormToScreen(QWidget *form, QSize screen);

// The size of the screen the program runs on, in pixels.
QSize currentScreenSize();

} // namespace zp
