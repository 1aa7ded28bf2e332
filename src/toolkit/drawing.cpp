#include "toolkit/drawing.h"

#include <QFontMetricsF>

#include <cmath>

namespace zp {

QPixmap paintedPicture(QSize size, const QColor &background, const std::function<void(QPainter &)> &paint,
                       Edges edges)
{
    QPixmap pm(size);
    pm.fill(background);
    QPainter p(&pm);
    if (edges == Edges::Smooth)
        p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return pm;
}

QFont pixelFont(const QString &family, double pixels, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(std::max(1, int(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont fittedFont(const QString &family, const QString &text, double width, double pixels, bool bold)
{
    QFont f = pixelFont(family, pixels, bold);
    while (pixels > 6 && QFontMetricsF(f).horizontalAdvance(text) > width)
        f = pixelFont(family, --pixels, bold);
    return f;
}

QPolygonF starPoints(const QPointF &centre, double outer, double inner)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return star;
}

} // namespace zp
