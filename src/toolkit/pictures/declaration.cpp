/*
 * Draws the declaration window's pictures, each written in the fixed coordinates of a design size.
 * A public function passes its shapes to drawn(), or to icon() for the 32 x 32 ones, and these fit
 * them to the requested size and can turn them half round. The shape code therefore never looks at
 * the real size, and opposite arrows share one drawing. Within a picture the later shapes cover
 * the earlier ones, so their order is part of the look.
 */
#include "toolkit/pictures/declaration.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace zp::declpictures {
namespace {

// A picture of `size` on `ground`, drawn by `draw` in the coordinates of
// its design size (scaled when the two differ), turned half round when
// asked.
QPixmap drawn(QSize size, QSize design, const QColor &ground, const std::function<void(QPainter &)> &draw,
              bool turned = false)
{
    return paintedPicture(size, ground, [&](QPainter &g) {
        // Width and height are scaled separately, so a size with other proportions stretches the
        // picture. Line widths and letters are scaled as well: a 22 pixel letter in a 32 x 32 icon
        // comes out at 44 in a 64 x 64 one.
        if (size != design)
            g.scale(qreal(size.width()) / design.width(), qreal(size.height()) / design.height());
        // Shift and half turn together send (x, y) to (width - x, height - y) of the design. They
        // come after the scaling because the shift is in design units; with the order reversed, a
        // scaled picture would be moved by the wrong distance.
        if (turned) {
            g.translate(design.width(), design.height());
            g.rotate(180);
        }
        draw(g);
    });
}

// A transparent icon, drawn on a 32 x 32 design.
QPixmap icon(QSize size, const std::function<void(QPainter &)> &draw, bool turned = false)
{
    return drawn(size, kIconSize, Qt::transparent, draw, turned);
}

} // namespace

QPixmap tile(QSize size)
{
    return drawn(size, kTileSize, QColor(0, 64, 96), [](QPainter &g) {
        g.setPen(QPen(QColor(0, 84, 120), 2));
        // The stripes rise to the right, 12 units apart. The first, from (-71, 71) to (0, 0), just
        // touches the corner, and the last starts at 61. The tile is 72 wide, six steps of 12, so
        // the stripes carry on into the tile beside it.
        for (int i = -71; i < 72; i += 12)
            g.drawLine(i, 71, i + 71, 0);
        g.setPen(Qt::NoPen);
        // An alpha of 30 out of 255 makes the disc a faint lightening through which the stripes
        // still show.
        g.setBrush(QColor(255, 255, 255, 30));
        g.drawEllipse(QPoint(36, 35), 14, 14);
    });
}

QPixmap logo(QSize size)
{
    return drawn(size, kLogoSize, QColor(192, 192, 192), [](QPainter &g) {
        QLinearGradient grad(0, 0, 303, 0);
        grad.setColorAt(0, QColor(0, 0, 128));
        grad.setColorAt(1, QColor(0, 96, 192));
        g.setBrush(grad);
        g.setPen(Qt::NoPen);
        g.drawRoundedRect(QRectF(2, 4, 299, 50), 10, 10);
        g.setFont(pixelFont(Face::TimesNewRoman, 30, true, true));
        g.setPen(Qt::white);
        // The text area has the band's top and height and the same middle, so the words sit
        // centred on it.
        g.drawText(QRect(0, 4, 303, 50), Qt::AlignCenter, QStringLiteral("Zelvano Pro"));
    });
}

QPixmap importIcon(QSize size)
{
    return icon(size, [](QPainter &g) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(QColor(255, 224, 160));
        g.drawRect(3, 8, 18, 22); // a record card
        g.setPen(QPen(QColor(96, 96, 96), 1));
        for (int y = 13; y < 28; y += 4)
            g.drawLine(6, y, 18, y);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 128, 0)); // the arrow into the sheet
        // Drawn after the card because its head reaches over the card's right edge, from x = 16 to
        // 21.
        g.drawPolygon(QPolygon({QPoint(20, 2), QPoint(27, 2), QPoint(27, 12), QPoint(31, 12), QPoint(23, 21),
                                QPoint(16, 12), QPoint(20, 12)}));
    });
}

QPixmap printIcon(QSize size)
{
    return icon(size, [](QPainter &g) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::white);
        g.drawRect(8, 2, 16, 12); // paper
        g.setBrush(QColor(160, 160, 176));
        // The body covers the foot of the paper, from 12 to 14, and the printed sheet then covers
        // the body from 20 down, so the paper seems to pass through.
        g.drawRoundedRect(2, 12, 28, 12, 2, 2); // body
        g.setBrush(Qt::white);
        g.drawRect(7, 20, 18, 10); // printed sheet
        g.setPen(QColor(0, 0, 160));
        g.drawLine(10, 24, 22, 24);
        g.drawLine(10, 27, 19, 27);
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(0, 192, 0));
        g.drawEllipse(24, 15, 3, 3);
    });
}

QPixmap clearIcon(QSize size)
{
    return icon(size, [](QPainter &g) {
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::white);
        g.drawRect(4, 2, 20, 27); // an empty sheet
        g.save();
        // The eraser is laid out around its own origin, moved onto the sheet and tilted 35 degrees
        // anticlockwise. The save and restore around it keep the tilt from reaching shapes added
        // afterwards.
        g.translate(20, 20);
        g.rotate(-35);
        g.setBrush(QColor(230, 80, 110)); // and an eraser on it
        g.drawRoundedRect(-6, -4, 14, 9, 2, 2);
        g.setBrush(QColor(80, 120, 220));
        // Starts at the same corner as the pink shape and covers its first 5 of 14 units, giving
        // the eraser its second colour.
        g.drawRoundedRect(-6, -4, 5, 9, 2, 2);
        g.restore();
    });
}

QPixmap helpIcon(QSize size)
{
    return icon(size, [](QPainter &g) {
        g.setPen(QPen(QColor(0, 0, 96), 1));
        g.setBrush(QColor(64, 128, 255));
        g.drawEllipse(2, 2, 28, 28);
        g.setFont(pixelFont(Face::Arial, 22, true));
        g.setPen(Qt::white);
        g.drawText(QRect(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QPixmap closeIcon(QSize size, bool pressed)
{
    return icon(size, [pressed](QPainter &g) {
        g.setPen(QPen(QColor(96, 0, 0), 1));
        g.setBrush(pressed ? QColor(140, 0, 0) : QColor(224, 32, 32));
        // When pressed, disc and cross move together by one design unit, so the cross stays
        // centred; the disc then ends at 31, still inside the 32 unit design.
        const int d = pressed ? 1 : 0;
        g.drawEllipse(2 + d, 2 + d, 28, 28);
        g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(11 + d, 11 + d, 21 + d, 21 + d);
        g.drawLine(21 + d, 11 + d, 11 + d, 21 + d);
    });
}

QPixmap buttonFace(QSize size, const QString &word, bool open)
{
    return drawn(size, kButtonFaceSize, QColor(224, 224, 224), [&word, open](QPainter &g) {
        g.setPen(QPen(Qt::black, 1));
        if (open) { // a small play sign: launch
            g.setBrush(QColor(0, 160, 0));
            g.drawPolygon(QPolygon({QPoint(12, 8), QPoint(28, 17), QPoint(12, 26)}));
        } else { // a magnifier: find
            g.setBrush(Qt::white);
            g.drawEllipse(9, 6, 14, 14);
            g.setPen(QPen(QColor(96, 64, 0), 3));
            g.drawLine(21, 18, 28, 26);
        }
        g.setFont(pixelFont(Face::Verdana, 13, true));
        g.setPen(QColor(0, 0, 128));
        // The word starts at 36, clear of either sign, as both end near 28; words therefore line
        // up on the two kinds of button.
        g.drawText(QRect(36, 0, 100, 34), Qt::AlignVCenter | Qt::AlignLeft, word);
    });
}

QPixmap arrow(QSize size, bool down)
{
    // The shape points down and is turned for up: the tip at (16, 30) moves to (16, 2).
    return icon(
        size,
        [](QPainter &g) {
            g.setPen(QPen(QColor(128, 0, 0), 1));
            g.setBrush(QColor(220, 0, 0));
            g.drawPolygon(QPolygon({QPoint(11, 2), QPoint(21, 2), QPoint(21, 17), QPoint(29, 17), QPoint(16, 30),
                                    QPoint(3, 17), QPoint(11, 17)}));
        },
        !down);
}

QPixmap pageArrow(QSize size, bool forward)
{
    // Drawn pointing forward and turned for back, which moves the tip from (26, 16) to (6, 16).
    // The disc is centred on (16, 16), the middle of the design, so the turn leaves it where it
    // was.
    return icon(
        size,
        [](QPainter &g) {
            g.setPen(QPen(QColor(0, 0, 96), 1));
            g.setBrush(QColor(0, 96, 224));
            g.drawEllipse(1, 1, 30, 30);
            g.setBrush(Qt::white);
            g.drawPolygon(QPolygon({QPoint(8, 12), QPoint(17, 12), QPoint(17, 6), QPoint(26, 16), QPoint(17, 26),
                                    QPoint(17, 20), QPoint(8, 20)}));
        },
        !forward);
}

} // namespace zp::declpictures
