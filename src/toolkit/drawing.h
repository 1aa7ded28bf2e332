#pragma once
// What every picture drawn at run time shares (the shell's, the tools' and
// the law reader's): the canvas, fonts sized in pixels, text fitted to a
// width, the navy ink and the five-pointed star. Widgets take their fonts
// from designFont (toolkit/fonts.h) instead, sized in points of the design.
#include "toolkit/fonts.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <functional>

namespace zp {

inline const QColor kNavy{0x00, 0x00, 0x80};

// Smooth edges for drawings; sharp ones where a colour must stay exact (a
// colour that lets the background through) or the picture is all straight.
enum class Edges { Smooth, Sharp };

// A picture of `size` filled with `background` and painted by `paint`.
QPixmap paintedPicture(QSize size, const QColor &background, const std::function<void(QPainter &)> &paint,
                       Edges edges = Edges::Smooth);

// A font `pixels` high (whole pixels, at least one).
QFont pixelFont(Face face, double pixels, bool bold = false, bool italic = false);
// The largest font up to `pixels` in which `text` fits `width`, one pixel
// smaller at a time and never below six.
QFont fittedFont(Face face, const QString &text, double width, double pixels, bool bold);

// The corners of a five-pointed star standing on two points, the first at
// the top.
QPolygonF starPoints(const QPointF &centre, double outer, double inner);

} // namespace zp
