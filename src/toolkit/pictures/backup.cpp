/*
 * Draws the backup wizard's lettering, logo, hands, question mark and step glyphs, each as a new
 * picture on a transparent ground. The functions do not depend on one another: each hands
 * paintedPicture a size and a drawing routine. Most take their proportions from the requested
 * size, while the step glyphs have a fixed size and are wrapped as icons.
 */
#include "toolkit/pictures/backup.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace zp::backupart {
namespace {

const QColor kSkin(0xFF, 0xE0, 0xB8);

} // namespace

QPixmap words(const QString &text, QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &g) {
        g.setRenderHint(QPainter::TextAntialiasing);
        // The letters take 0.62 of the height, which leaves room for the shadow and the underline;
        // a height of 50 gives 31 pixels.
        g.setFont(pixelFont(Face::TimesNewRoman, size.height() * 0.62, true, true));
        const QRect r(4, 0, size.width() - 4, size.height());
        // The shadow is the same text two pixels right and down, and it must be drawn first so
        // that the navy letters lie on top.
        g.setPen(QColor(0xA0, 0xA0, 0xC0));
        g.drawText(r.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, text);
        g.setPen(kNavy);
        g.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
        // An underline that fades out to the right.
        QLinearGradient fade(0, 0, size.width(), 0);
        fade.setColorAt(0, kNavy);
        fade.setColorAt(1, Qt::transparent);
        // Two pixels high with one free row below: in a picture 50 pixels high it fills rows 47
        // and 48.
        g.fillRect(QRect(4, size.height() - 3, size.width() - 4, 2), fade);
    });
}

QPixmap logo(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &g) {
        // The parts below are fractions of this inset box, not of the whole picture. With a box 60
        // pixels wide, the disk starts 18 pixels in and is 24 wide.
        const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3);
        QLinearGradient sky(box.topLeft(), box.bottomRight());
        sky.setColorAt(0, QColor(0x40, 0x60, 0xC0));
        sky.setColorAt(1, kNavy);
        g.setPen(Qt::NoPen);
        g.setBrush(sky);
        g.drawRoundedRect(box, box.width() / 6, box.width() / 6);

        // A disk in the middle.
        const QRectF disk =
            box.adjusted(box.width() * 0.30, box.height() * 0.30, -box.width() * 0.30, -box.height() * 0.30);
        g.setBrush(QColor(0xE8, 0xE8, 0xE8));
        g.drawRect(disk);
        g.setBrush(kNavy);
        g.drawRect(QRectF(disk.left() + disk.width() * 0.25, disk.top(), disk.width() * 0.5, disk.height() * 0.35));

        // A circular arrow around it.
        QPen pen(Qt::white, box.width() / 14.0, Qt::SolidLine, Qt::RoundCap);
        g.setPen(pen);
        g.setBrush(Qt::NoBrush);
        const QRectF ring =
            box.adjusted(box.width() * 0.14, box.height() * 0.14, -box.width() * 0.14, -box.height() * 0.14);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at 100 degrees, just left of the top, and runs on to 350, leaving a gap of
        // 110 degrees at the upper right.
        g.drawArc(ring, 100 * 16, 250 * 16);
        // The point on the ring at 100 degrees, where the arc starts. The sine is subtracted
        // because y grows downwards on the picture. The head is built around this point and points
        // right, into the gap, so its angle must change together with the arc's start.
        const QPointF tip(ring.center().x() + ring.width() / 2 * std::cos(qDegreesToRadians(100.0)),
                          ring.center().y() - ring.height() / 2 * std::sin(qDegreesToRadians(100.0)));
        QPainterPath head;
        const double a = box.width() / 9.0;
        head.moveTo(tip + QPointF(a, 0));
        head.lineTo(tip + QPointF(-a * 0.4, -a));
        head.lineTo(tip + QPointF(-a * 0.4, a));
        head.closeSubpath();
        g.setPen(Qt::NoPen);
        g.setBrush(Qt::white);
        g.drawPath(head);
    });
}

QPixmap hand(bool pointsRight, QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &g) {
        // The left hand is the right one mirrored: x becomes width - x. This has to come before
        // the scaling below, because the shift is in pixels. At 64 pixels wide the fingertip at 31
        // units falls on 62, or on 2 when mirrored.
        if (!pointsRight) {
            g.translate(size.width(), 0);
            g.scale(-1, 1);
        }
        // Both directions use the width's scale, so the hand keeps its shape. It reaches down to
        // about 25 units, so the picture needs a height of roughly four fifths of its width to
        // show it whole.
        const double u = size.width() / 32.0;
        g.scale(u, u);
        g.setPen(QPen(Qt::black, 1.2));
        g.setBrush(kSkin);
        // Cuff, palm with folded fingers, thumb and forefinger.
        g.drawRect(QRectF(1, 11, 5, 12));
        g.drawRoundedRect(QRectF(6, 10, 13, 14), 4, 4);
        // The step of 3.2 is a little less than the finger height of 3.4, so neighbouring fingers
        // overlap and leave no gap.
        for (int i = 0; i < 3; ++i)
            g.drawRoundedRect(QRectF(13, 15 + i * 3.2, 8, 3.4), 1.6, 1.6);
        g.drawRoundedRect(QRectF(9, 6.5, 8, 5), 2.4, 2.4);
        // Drawn last so that the forefinger lies over the palm and the folded fingers.
        g.drawRoundedRect(QRectF(14, 10, 17, 4.6), 2.3, 2.3);
    });
}

QPixmap questionMark(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &g) {
        g.setPen(QPen(kNavy, 1));
        g.setBrush(QColor(0x30, 0x60, 0xD0));
        g.drawEllipse(QRectF(1, 1, size.width() - 2, size.height() - 2));
        g.setFont(pixelFont(Face::Arial, size.height() * 0.72, true));
        g.setPen(Qt::white);
        g.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon glyph(Glyph kind)
{
    // Coordinates ending in .5 put the one-pixel outlines on the middle of a pixel. The shapes are
    // laid out for exactly 24 x 24 and are not scaled, so another size would need new numbers.
    return QIcon(paintedPicture(QSize(24, 24), Qt::transparent, [&](QPainter &g) {
        g.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        switch (kind) {
        case Glyph::Folder:
            g.setBrush(QColor(0xF0, 0xC8, 0x50));
            g.drawRect(QRectF(2.5, 6.5, 8, 3));
            // The body starts one unit above the tab's lower edge and covers it, so the two read
            // as one folder.
            g.drawRect(QRectF(2.5, 8.5, 19, 12));
            break;
        case Glyph::File:
            g.setBrush(Qt::white);
            g.drawRect(QRectF(5.5, 2.5, 13, 19));
            for (int i = 0; i < 4; ++i)
                g.drawLine(QPointF(8, 7.5 + i * 3.5), QPointF(16, 7.5 + i * 3.5));
            break;
        case Glyph::Carry: {
            g.setBrush(QColor(0x30, 0xA0, 0x40));
            QPainterPath arrow;
            arrow.moveTo(3, 9);
            arrow.lineTo(12, 9);
            arrow.lineTo(12, 4);
            arrow.lineTo(21, 12);
            arrow.lineTo(12, 20);
            arrow.lineTo(12, 15);
            arrow.lineTo(3, 15);
            arrow.closeSubpath();
            g.drawPath(arrow);
            break;
        }
        }
    }));
}

} // namespace zp::backupart
