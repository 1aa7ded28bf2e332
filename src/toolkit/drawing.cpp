#include "toolkit/drawing.h"

#include "toolkit/fonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace zp {

QPixmap paintedPicture(QSize size, const QColor &background, const std::function<void(QPainter &)> &paint, Edges edges)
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

QFont pixelFont(Face face, double pixels, bool bold, bool italic)
{
    QFont f(faceName(face));
    f.setPixelSize(std::max(1, int(pixels)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont fittedFont(Face face, const QString &text, double width, double pixels, bool bold)
{
    // The largest of pixels, pixels - 1, ... (down to 6) at which the text
    // fits. Each size loads a font of its own, so the width at the first
    // size gives the step to start from instead of trying each size down.
    auto fits = [&](double px) { return QFontMetricsF(pixelFont(face, px, bold)).horizontalAdvance(text) <= width; };
    const double advance = QFontMetricsF(pixelFont(face, pixels, bold)).horizontalAdvance(text);
    if (pixels <= 6 || advance <= width)
        return pixelFont(face, pixels, bold);
    const double lowest = pixels - std::ceil(pixels - 6); // where the steps end
    double px = std::max(lowest, pixels - std::max(1.0, std::ceil(pixels - pixels * width / advance)));
    while (px < pixels - 1 && fits(px + 1))
        ++px;
    while (px > lowest && !fits(px))
        --px;
    return pixelFont(face, px, bold);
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
