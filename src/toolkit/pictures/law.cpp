/*
 * Paints the law reader's pictures with QPainter at whatever size is asked. Each public function
 * hands paintedPicture a size, a ground colour and a lambda that draws, and returns the resulting
 * pixmap. The emblem is shared: paintEmblem serves the picture of its own, both ends of the banner
 * and the head of the gazette page. Shapes are painted back to front, so the order of calls
 * decides what covers what.
 */
#include "toolkit/pictures/law.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"

#include <QPainterPath>

#include <cmath>

namespace zp {
namespace {

const QColor kGreen(0x2E, 0x6B, 0x30);
const QColor kRed(0xB0, 0x10, 0x10);
constexpr Face kSerif = Face::TimesNewRoman;

QPainterPath star(const QPointF &c, double outer, double inner)
{
    QPainterPath path;
    path.addPolygon(starPoints(c, outer, inner));
    path.closeSubpath();
    return path;
}

// All measures hang on s, the shorter side, so the emblem stays round and centred in an oblong
// rectangle. Callers get their own pen and brush back.
void paintEmblem(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    // Branches: leaves along two arcs under the wheel.
    p.setPen(Qt::NoPen);
    // Angles start at pi/2, straight down as y grows downwards. Side -1 climbs the right, side 1
    // the left; the seventh leaf is 2.05 radians from the bottom, a little above the centre.
    for (int side : {-1, 1}) {
        p.setBrush(side < 0 ? QColor(0x55, 0x8B, 0x2F) : QColor(0x33, 0x69, 0x1E));
        for (int i = 0; i < 7; ++i) {
            const double a = M_PI / 2 + side * (0.25 + i * 0.3);
            const QPointF leaf(c.x() + 0.42 * s * std::cos(a), c.y() + 0.42 * s * std::sin(a));
            p.save();
            p.translate(leaf);
            // The extra 90 degrees points the leaf's long axis along the radius. Its inner end
            // then lies at 0.42 - 0.1 = 0.32 of s, the radius of the wheel's teeth.
            p.rotate(a * 180 / M_PI + 90);
            p.drawEllipse(QPointF(0, 0), 0.05 * s, 0.1 * s);
            p.restore();
        }
    }
    // Cogwheel.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), std::max(1.0, s / 80)));
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    QPainterPath wheel;
    const int teeth = 12;
    // Even steps are teeth at 0.32, odd steps gaps at 0.27, one every 15 degrees. Each flat spans
    // 0.24 of the 0.26 radians between steps, which leaves a steep flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a = i * M_PI / teeth;
        const double rr = (i % 2 ? 0.27 : 0.32) * s;
        const QPointF a1(c.x() + rr * std::cos(a - 0.12), c.y() + rr * std::sin(a - 0.12));
        const QPointF a2(c.x() + rr * std::cos(a + 0.12), c.y() + rr * std::sin(a + 0.12));
        if (i == 0)
            wheel.moveTo(a1);
        else
            wheel.lineTo(a1);
        wheel.lineTo(a2);
    }
    wheel.closeSubpath();
    p.drawPath(wheel);
    // The star, white edged in red.
    p.setPen(QPen(kRed, std::max(1.0, s / 60)));
    p.setBrush(Qt::white);
    // The outer radius of 0.25 stays inside the gaps' 0.27, so the wheel's rim shows all round the
    // star.
    p.drawPath(star(c, 0.25 * s, 0.1 * s));
    p.restore();
}

} // namespace

QPixmap lawEmblem(QSize size)
{
    return paintedPicture(
        size, Qt::transparent, [&](QPainter &p) { paintEmblem(p, QRectF(QPointF(0, 0), QSizeF(size))); }, Edges::Sharp);
}

QPixmap lawBanner(QSize size)
{
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        // The text lies between 1.15 h and w - 1.15 h, clear of both emblems. At 600 by 80 that is
        // 92 to 508; a picture no wider than 2.3 times its height leaves it no room.
        const double w = size.width(), h = size.height();
        paintEmblem(p, QRectF(h * 0.1, h * 0.05, h * 0.9, h * 0.9));
        paintEmblem(p, QRectF(w - h, h * 0.05, h * 0.9, h * 0.9));
        const QRectF text(h * 1.15, h * 0.06, w - h * 2.3, h * 0.88);
        const QString title = QStringLiteral("TESTO UNICO SULLA DOCUMENTAZIONE AMMINISTRATIVA");
        const QString decree = QStringLiteral("D.P.R. 28 dicembre 2000, n. 445");
        const QString gazette = QStringLiteral("Gazzetta Ufficiale n. 42 del 20 febbraio 2001");
        p.setPen(kNavy);
        p.setFont(fittedFont(kSerif, title, text.width(), h * 0.26, true));
        p.drawText(QRectF(text.left(), text.top(), text.width(), text.height() * 0.42), Qt::AlignCenter, title);
        p.setPen(kRed);
        p.setFont(fittedFont(kSerif, decree, text.width(), h * 0.2, true));
        p.drawText(QRectF(text.left(), text.top() + text.height() * 0.42, text.width(), text.height() * 0.3),
                   Qt::AlignCenter, decree);
        p.setPen(kGreen);
        p.setFont(pixelFont(kSerif, h * 0.15, false, true));
        p.drawText(QRectF(text.left(), text.top() + text.height() * 0.72, text.width(), text.height() * 0.28),
                   Qt::AlignCenter, gazette);
        p.setPen(QPen(kNavy, 1));
        p.drawLine(QPointF(text.left() + text.width() * 0.2, text.top() + text.height() * 0.43),
                   QPointF(text.right() - text.width() * 0.2, text.top() + text.height() * 0.43));
    });
}

QPixmap gazettePicture(QSize size)
{
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        const double w = size.width(), h = size.height();
        // The page stops 3 pixels short on the right and below, which the shadow shifted by 3
        // fills: at 200 wide they end at 197 and 200.
        const QRectF page(2, 2, w - 5, h - 5);
        p.fillRect(page.translated(3, 3), QColor(0xA0, 0xA0, 0xA0));
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(QColor(0xFF, 0xFD, 0xF0));
        p.drawRect(page);
        const double m = w * 0.07;
        const QRectF inner = page.adjusted(m, m, -m, -m);
        // Masthead.
        paintEmblem(p, QRectF(inner.center().x() - w * 0.11, inner.top(), w * 0.22, w * 0.22));
        double y = inner.top() + w * 0.24;
        p.setPen(Qt::black);
        // Writes one centred line at y and moves y on, so the order of the calls is the layout.
        // The step follows the size asked for, not the fitted one: at 200 wide GAZZETTA asks 32
        // pixels and takes 41.6.
        const auto line = [&](const QString &t, double px, bool bold, double gap) {
            p.setFont(fittedFont(kSerif, t, inner.width(), px, bold));
            p.drawText(QRectF(inner.left(), y, inner.width(), px * 1.3), Qt::AlignCenter, t);
            y += px * 1.3 + gap;
        };
        line(QStringLiteral("GAZZETTA"), w * 0.16, true, 0);
        line(QStringLiteral("UFFICIALE"), w * 0.16, true, 2);
        line(QStringLiteral("DELLA REPUBBLICA ITALIANA"), w * 0.07, true, 4);
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
        y += 3;
        line(QStringLiteral("Roma - Martedì, 20 febbraio 2001"), w * 0.055, false, 1);
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
        y += 6;
        line(QStringLiteral("N. 42"), w * 0.09, true, 6);
        line(QStringLiteral("DECRETO DEL PRESIDENTE DELLA REPUBBLICA"), w * 0.05, true, 0);
        line(QStringLiteral("28 dicembre 2000, n. 445"), w * 0.06, true, 4);
        // Two columns of text lines.
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        const double colWidth = (inner.width() - m) / 2;
        for (int col = 0; col < 2; ++col) {
            const double x = inner.left() + col * (colWidth + m);
            int n = 0;
            // Every ninth line is cut short like the end of a paragraph. The heading's height
            // follows the picture's width: at 200 wide it ends near 258, and a picture lower than
            // 278 gets no column lines.
            for (double ly = y + 4; ly < inner.bottom(); ly += std::max(3.0, h * 0.012), ++n) {
                const double len = (n % 9 == 8) ? colWidth * 0.55 : colWidth;
                p.drawLine(QPointF(x, ly), QPointF(x + len, ly));
            }
        }
    });
}

QPixmap chapterBullet(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
        QPainterPath arrow;
        arrow.moveTo(r.left(), r.top());
        arrow.lineTo(r.right(), r.center().y());
        arrow.lineTo(r.left(), r.bottom());
        arrow.lineTo(r.left() + r.width() * 0.3, r.center().y());
        arrow.closeSubpath();
        p.setPen(QPen(kNavy, 1));
        p.setBrush(QColor(0xC0, 0x00, 0x00));
        p.drawPath(arrow);
    });
}

QPixmap copyIcon(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        const double w = size.width(), h = size.height();
        p.setPen(QPen(kNavy, std::max(1.0, h / 20)));
        for (int i = 0; i < 2; ++i) {
            // The second sheet is painted over the first; its far edges come to 0.96 of the width
            // and 0.98 of the height, still inside the picture.
            const QRectF sheet(w * (0.08 + 0.3 * i), h * (0.06 + 0.26 * i), w * 0.58, h * 0.66);
            p.setBrush(i ? QColor(0xFF, 0xFF, 0xC0) : Qt::white);
            p.drawRect(sheet);
            for (int l = 1; l <= 4; ++l)
                p.drawLine(QPointF(sheet.left() + sheet.width() * 0.18, sheet.top() + sheet.height() * l / 5.5),
                           QPointF(sheet.right() - sheet.width() * 0.18, sheet.top() + sheet.height() * l / 5.5));
        }
    });
}

} // namespace zp
