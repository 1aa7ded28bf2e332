/*
 * Draws pictures in code at the size asked, with no image files. Each drawing function paints a
 * new pixmap and returns it, taking most proportions from the height with minimums for small
 * sizes, while PictureBox paints the pixmap it holds.
 */
#include "app/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zp {

void PictureBox::paintEvent(QPaintEvent *)
{
    // The pixmap is stretched to the whole widget, without keeping its proportions.
    QPainter p(this);
    p.drawPixmap(rect(), pm_);
}

QPixmap bannerPicture(QSize size, const QString &subtitle)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0, 0, 0x80));
    g.setColorAt(1, QColor(0x40, 0x70, 0xC0));
    p.fillRect(pm.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("Liberation Serif"));
    // At height 90 the title is 45 pixels alone, or 30 with a subtitle, which then gets 12. The
    // minimum keeps the size positive, as setPixelSize requires.
    f.setPixelSize(qMax(10, size.height() / (subtitle.isEmpty() ? 2 : 3)));
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::white);
    QRect top = pm.rect();
    // The title is centred in the upper three fifths, leaving the rest to the subtitle.
    if (!subtitle.isEmpty())
        top.setHeight(size.height() * 3 / 5);
    p.drawText(top, Qt::AlignCenter, QStringLiteral("Zelvano Pro"));
    if (!subtitle.isEmpty()) {
        QFont s(QStringLiteral("Liberation Sans"));
        s.setPixelSize(qMax(8, size.height() / 7));
        p.setFont(s);
        p.setPen(QColor(0xFF, 0xFF, 0xC0));
        p.drawText(QRect(0, top.bottom(), size.width(), size.height() - top.height()),
                   Qt::AlignHCenter | Qt::AlignTop, subtitle);
    }
    return pm;
}

QPixmap helpIcon(QSize size, bool lit)
{
    QPixmap pm(size);
    // A new pixmap's content is undefined, so it is cleared before shapes that leave the corners
    // uncovered.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(lit ? QColor(0xFF, 0xC0, 0) : QColor(0, 0x60, 0xC0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(pm.rect().adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(6, size.height() - 2));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return pm;
}

QPixmap keyPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0xB0, 0x80, 0x10), qMax(2, size.height() / 6)));
    // At height 24 the ring is 16 across, the shaft runs at y 12 and the bit drops 6 pixels.
    const int d = size.height() * 2 / 3;
    p.drawEllipse(QRect(2, (size.height() - d) / 2, d, d));
    const int y = size.height() / 2;
    p.drawLine(2 + d, y, size.width() - 2, y);
    p.drawLine(size.width() - 5, y, size.width() - 5, y + size.height() / 4);
    return pm;
}

QPixmap eyePicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath eye;
    eye.moveTo(0, size.height() / 2.0);
    // The control points lie on the top and bottom edges, but a quadratic curve goes only halfway
    // to its control point: at height 24 the lids peak at y 6 and 18.
    eye.quadTo(size.width() / 2.0, 0, size.width(), size.height() / 2.0);
    eye.quadTo(size.width() / 2.0, size.height(), 0, size.height() / 2.0);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(QColor(0, 0x60, 0xC0));
    const int r = size.height() / 3;
    p.drawEllipse(QPoint(size.width() / 2, size.height() / 2), r, r);
    return pm;
}

} // namespace zp
