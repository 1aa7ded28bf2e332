#pragma once
// Places and sizes are designed in twips: 15 twips make one pixel on the
// 800 x 600 design screen. Colours are designed as &HBBGGRR values.
#include <QColor>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <QtMath>

namespace zp {

constexpr int tw(double twips)
{
    return int(twips / 15.0 + (twips >= 0 ? 0.5 : -0.5));
}

inline QRect twRect(int x, int y, int w, int h)
{
    return QRect(tw(x), tw(y), tw(w), tw(h));
}

inline QRect twRect(const QRect &twips)
{
    return twRect(twips.x(), twips.y(), twips.width(), twips.height());
}

inline void placeTw(QWidget *w, int x, int y, int width, int height)
{
    w->setGeometry(twRect(x, y, width, height));
}

// A colour written &HBBGGRR.
constexpr QColor bgr(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Points to pixels on the design screen (96 dpi), so fonts keep their place
// in layouts measured in twips whatever the screen's logical dpi.
inline int ptToPx(double pt)
{
    return qRound(pt * 96.0 / 72.0);
}

// A plain background colour for a window or container.
inline void fillBackground(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A plain background colour for a container that its boxes share too: a box
// in it that sets no ground of its own takes this colour.
inline void fillGround(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The colours of a list's or text box's writing and ground.
inline void setBoxColours(QWidget *box, const QColor &text, const QColor &base)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, base);
    box->setPalette(p);
}

} // namespace zp
