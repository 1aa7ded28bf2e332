#include "toolkit/pictures.h"

#include "toolkit/drawing.h"
#include "toolkit/shellart.h"

#include <QPainter>
#include <QPainterPath>

namespace zp {

namespace {

const QColor kBannerBack(0xC0, 0xC0, 0xC0);

} // namespace

void BannerBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintBanner(p, size(), subtitle_, kBannerBack);
}

QPixmap bannerPicture(QSize size, const QString &subtitle)
{
    return drawBanner(size, subtitle, kBannerBack);
}

QPixmap keyPicture(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        p.setPen(QPen(QColor(0xB0, 0x80, 0x10), qMax(2, size.height() / 6)));
        const int d = size.height() * 2 / 3;
        p.drawEllipse(QRect(2, (size.height() - d) / 2, d, d));
        const int y = size.height() / 2;
        p.drawLine(2 + d, y, size.width() - 2, y);
        p.drawLine(size.width() - 5, y, size.width() - 5, y + size.height() / 4);
    });
}

QPixmap eyePicture(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        QPainterPath eye;
        eye.moveTo(0, size.height() / 2.0);
        eye.quadTo(size.width() / 2.0, 0, size.width(), size.height() / 2.0);
        eye.quadTo(size.width() / 2.0, size.height(), 0, size.height() / 2.0);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(QColor(0, 0x60, 0xC0));
        const int r = size.height() / 3;
        p.drawEllipse(QPoint(size.width() / 2, size.height() / 2), r, r);
    });
}

} // namespace zp
