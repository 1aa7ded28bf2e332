/*
 * Paints the archive's pictures from shapes, chosen by name. archiveIcon() prepares the painter,
 * and one chain of comparisons selects the drawing. The icons are laid out on a grid of 16 units
 * that scales with the shorter side, while the page buttons and the logo fill the whole rectangle.
 * Shapes are painted back to front, so the order of the calls decides what covers what. A name
 * that matches no branch draws nothing.
 */
#include "archive/icons.h"

#include "toolkit/drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace zp {
namespace {

// The outline is inset by one pixel so that its stroke is not cut at the edge. The title is sized
// from the height alone (30 high gives 10 pixel letters), so the caller's width must suit the
// text. The pen turns white only after the black outline is drawn.
void pageButton(QPainter &p, const QRectF &r, const QString &title, const QColor &c)
{
    p.setBrush(c);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    p.setFont(pixelFont(QStringLiteral("Verdana"), r.height() / 3, true));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, title);
}

} // namespace

QPixmap archiveIcon(const QString &kind, int w, int h)
{
    // A negative height, the default, asks for a square picture.
    if (h < 0)
        h = w;
    return paintedPicture(QSize(w, h), Qt::transparent, [&](QPainter &p) {
        const QRectF r(0, 0, w, h);
        // At 32 by 32 a unit is 2 pixels, so box(3, 1, 10, 14) starts at (6, 2) and measures 20 by
        // 28. At 48 by 32 it is still 2, and the grid covers the left 32 pixels.
        const qreal u = std::min(w, h) / 16.0;   // a sixteenth of the side
        auto box = [&](qreal x, qreal y, qreal bw, qreal bh) { return QRectF(x * u, y * u, bw * u, bh * u); };
        // Outline for the branches that set no pen of their own: 1.6 pixels at size 32, and never
        // under 1, as at size 16 where 0.8 is raised.
        p.setPen(QPen(Qt::black, std::max<qreal>(1, u * 0.8)));

        if (kind == QLatin1String("people")) pageButton(p, r, QStringLiteral("Anagrafe"), QColor(0, 90, 160));
        else if (kind == QLatin1String("facts")) pageButton(p, r, QStringLiteral("Stati e qualità"), QColor(0, 120, 60));
        else if (kind == QLatin1String("contacts")) pageButton(p, r, QStringLiteral("Recapiti"), QColor(170, 90, 0));
        else if (kind == QLatin1String("documents")) pageButton(p, r, QStringLiteral("Documenti"), QColor(120, 0, 90));
        else if (kind == QLatin1String("new")) {
            p.setBrush(Qt::white);
            p.drawRect(box(3, 1, 10, 14));
            // Changed after the sheet is drawn, so that the sheet keeps its black outline and only
            // the plus is green.
            p.setPen(QPen(QColor(0, 128, 0), 2 * u));
            p.drawLine(QPointF(8 * u, 5 * u), QPointF(8 * u, 11 * u));
            p.drawLine(QPointF(5 * u, 8 * u), QPointF(11 * u, 8 * u));
        } else if (kind == QLatin1String("save")) {
            p.setBrush(QColor(40, 60, 140));
            p.drawRect(box(1, 1, 14, 14));
            p.setBrush(Qt::white);
            p.drawRect(box(4, 1, 8, 5));
            p.setBrush(Qt::lightGray);
            p.drawRect(box(3, 9, 10, 6));
        } else if (kind == QLatin1String("print")) {
            p.setBrush(Qt::white);
            p.drawRect(box(4, 1, 8, 5));
            p.setBrush(Qt::gray);
            p.drawRect(box(1, 6, 14, 6));
            p.setBrush(Qt::white);
            // Drawn after the grey body, whose lower edge is at 12, so the sheet from 10 to 15
            // appears to come out of it.
            p.drawRect(box(4, 10, 8, 5));
        } else if (kind == QLatin1String("find")) {
            p.setBrush(QColor(200, 230, 255));
            p.drawEllipse(box(1, 1, 9, 9));
            p.setPen(QPen(QColor(90, 60, 20), 2.5 * u));
            // The circle has its centre at 5.5 and a radius of 4.5, so its rim crosses the
            // diagonal near 8.7. The handle starts at 9, and its thick stroke closes the gap.
            p.drawLine(QPointF(9 * u, 9 * u), QPointF(15 * u, 15 * u));
        } else if (kind == QLatin1String("binEmpty") || kind == QLatin1String("binFull")) {
            p.setBrush(QColor(160, 160, 170));
            QPolygonF bin;
            // Tapers from 10 units wide at the top to 8 at the bottom, under a lid 12 wide.
            bin << QPointF(3 * u, 4 * u) << QPointF(13 * u, 4 * u) << QPointF(12 * u, 15 * u) << QPointF(4 * u, 15 * u);
            p.drawPolygon(bin);
            p.drawRect(box(2, 2, 12, 2));
            // The full bin is the empty one with two sheets painted over its lid, so the two
            // pictures line up when one replaces the other.
            if (kind == QLatin1String("binFull")) {
                p.setBrush(Qt::white);
                p.drawRect(box(4, 0, 4, 4));
                p.drawRect(box(8, 0.5, 4, 3.5));
            }
        } else if (kind == QLatin1String("first") || kind == QLatin1String("prev")
                   || kind == QLatin1String("next") || kind == QLatin1String("last")) {
            // Two flags describe the four arrows: "first" is back and end, "prev" back only,
            // "last" end only, "next" neither.
            const bool back = kind == QLatin1String("first") || kind == QLatin1String("prev");
            const bool end = kind == QLatin1String("first") || kind == QLatin1String("last");
            p.setBrush(QColor(0, 100, 200));
            QPolygonF tri;
            if (back)
                tri << QPointF(13 * u, 2 * u) << QPointF(13 * u, 14 * u) << QPointF(4 * u, 8 * u);
            else
                tri << QPointF(3 * u, 2 * u) << QPointF(3 * u, 14 * u) << QPointF(12 * u, 8 * u);
            p.drawPolygon(tri);
            // The bar stands half a unit beyond the tip: for "first" it ends at 3.5 with the tip
            // at 4, for "last" it starts at 12.5 with the tip at 12.
            if (end)
                p.drawRect(back ? box(1.5, 2, 2, 12) : box(12.5, 2, 2, 12));
        } else if (kind == QLatin1String("phone") || kind == QLatin1String("office")
                   || kind == QLatin1String("fax") || kind == QLatin1String("mobile")) {
            // "mobile" is the case left over at the end of the chain, so a kind added to this
            // branch needs its own colour before it.
            const QColor c = kind == QLatin1String("phone") ? QColor(200, 40, 40)
                             : kind == QLatin1String("office") ? QColor(40, 90, 200)
                             : kind == QLatin1String("fax") ? QColor(90, 90, 90) : QColor(30, 140, 60);
            p.setBrush(c);
            if (kind == QLatin1String("mobile")) {
                p.drawRoundedRect(box(5, 1, 6, 14), u, u);
                p.setBrush(Qt::white);
                p.drawRect(box(6, 3, 4, 5));
            } else {
                // "phone" and "office" share this shape and differ in colour alone.
                p.drawRoundedRect(box(1, 7, 14, 8), u, u);
                p.drawRoundedRect(box(1, 3, 14, 3), u, u);
                if (kind == QLatin1String("fax")) {
                    p.setBrush(Qt::white);
                    // Covers the middle of the upper bar and stops at 7, where the body begins.
                    p.drawRect(box(4, 0, 8, 7));
                }
            }
        } else if (kind == QLatin1String("web")) {
            p.setBrush(QColor(120, 180, 255));
            p.drawEllipse(box(1, 1, 14, 14));
            // Both ellipses are centred on x = 8. This one is filled too, so the line across must
            // come after it.
            p.drawEllipse(box(5, 1, 6, 14));
            p.drawLine(QPointF(1 * u, 8 * u), QPointF(15 * u, 8 * u));
        } else if (kind == QLatin1String("mail")) {
            p.setBrush(QColor(255, 250, 220));
            p.drawRect(box(1, 3, 14, 10));
            // The two strokes of the flap meet at (8, 9).
            p.drawLine(QPointF(1 * u, 3 * u), QPointF(8 * u, 9 * u));
            p.drawLine(QPointF(15 * u, 3 * u), QPointF(8 * u, 9 * u));
        } else if (kind == QLatin1String("check")) {
            p.setPen(QPen(QColor(0, 140, 0), 2.5 * u));
            p.drawLine(QPointF(2 * u, 9 * u), QPointF(6 * u, 13 * u));
            p.drawLine(QPointF(6 * u, 13 * u), QPointF(14 * u, 3 * u));
        } else if (kind == QLatin1String("age")) {
            p.setBrush(Qt::white);
            p.drawEllipse(box(1, 1, 14, 14));
            // Both hands start at the centre of the dial and need its white fill underneath, so
            // they come last.
            p.drawLine(QPointF(8 * u, 8 * u), QPointF(8 * u, 3 * u));
            p.drawLine(QPointF(8 * u, 8 * u), QPointF(12 * u, 9 * u));
        } else if (kind == QLatin1String("folder")) {
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(box(1, 4, 14, 10));
            p.drawRect(box(1, 2, 6, 2));
        } else if (kind == QLatin1String("run")) {
            p.setBrush(QColor(0, 150, 0));
            QPolygonF tri;
            tri << QPointF(4 * u, 2 * u) << QPointF(4 * u, 14 * u) << QPointF(14 * u, 8 * u);
            p.drawPolygon(tri);
        } else if (kind == QLatin1String("help")) {
            p.setBrush(QColor(0, 90, 200));
            p.drawEllipse(box(1, 1, 14, 14));
            p.setFont(pixelFont(QStringLiteral("Arial"), 11 * u, true));
            p.setPen(Qt::white);
            // Centred in the whole rectangle, while the disc is centred in the grid, so the two
            // agree when width and height are equal.
            p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        } else if (kind == QLatin1String("exit") || kind == QLatin1String("close")
                   || kind == QLatin1String("closePressed")) {
            // The pressed picture changes only the fill; "exit" and "close" are the same drawing.
            p.setBrush(kind == QLatin1String("closePressed") ? QColor(120, 0, 0) : QColor(200, 30, 30));
            p.drawRoundedRect(box(1, 1, 14, 14), 2 * u, 2 * u);
            p.setPen(QPen(Qt::white, 2 * u));
            p.drawLine(QPointF(5 * u, 5 * u), QPointF(11 * u, 11 * u));
            p.drawLine(QPointF(11 * u, 5 * u), QPointF(5 * u, 11 * u));
        } else if (kind == QLatin1String("logo")) {
            // Runs from left to right over the full width, in pixels rather than grid units.
            QLinearGradient g(0, 0, w, 0);
            g.setColorAt(0, QColor(0, 40, 120));
            g.setColorAt(1, QColor(0, 140, 200));
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(r, 8, 8);
            p.setFont(pixelFont(QStringLiteral("Times New Roman"), h / 3, true, true));
            // Needed after NoPen, which would leave the text undrawn as well.
            p.setPen(Qt::white);
            p.drawText(r, Qt::AlignCenter, QStringLiteral("Zelvano Pro - Archivio"));
        }
    });
}

} // namespace zp
