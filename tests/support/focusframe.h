#pragma once
// Whether a picture button shows the keyboard's focus frame: a dotted line
// in the text colour along its top edge.
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace zp {

inline bool showsFocusFrame(QWidget *w)
{
    const QImage shot = w->grab().toImage();
    const QColor ink = w->palette().color(QPalette::WindowText);
    int inked = 0;
    for (int x = 0; x < shot.width(); ++x)
        inked += shot.pixelColor(x, 0) == ink;
    return inked > shot.width() / 4;
}

} // namespace zp
