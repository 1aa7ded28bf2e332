#pragma once
// Where windows and their containers stand: fixed dialogs, centred on the
// screen, a container kept centred in its window.
#include <QWidget>

namespace zp {

// The flags of a fixed-size dialog window with a title and only the close
// button.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

// Puts a window, frame included, in the middle of its screen's available
// area.
void centreOnScreen(QWidget *window);

// Keeps `container` centred in `window` without resizing it; a window
// smaller than the container cuts its left and top (halves toward zero).
void centreContainer(QWidget *window, QWidget *container);
// The same, again whenever `window` is resized.
void keepCentred(QWidget *window, QWidget *container);

} // namespace zp
