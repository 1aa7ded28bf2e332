/*
 * Works out the frames of two picture effects without touching a window. explodeRect gives the
 * rectangle for one step; composeOver builds the end picture, from which Dissolve copies blocks
 * onto a picture that starts as the background. The caller sets the pace through addBlocks and
 * ends with finish(), because blocks picked at random can repeat and leave gaps.
 */
#include "shell/logoeffects.h"

#include <QPainter>

#include <cmath>

namespace zp {

QRect explodeRect(QSize area, int i, int steps)
{
    if (steps <= 0)
        return QRect(QPoint(0, 0), area);
    // For a 100 x 50 area at step 1 of 4, cw is 25 and ch is 12 (12.5 goes to even); the edges
    // become 38, 19, 62 and 31.
    const double W = area.width();
    const double H = area.height();
    const double cw = W * i / steps;
    const double ch = std::nearbyint(H * i / steps);
    const double x = (W - cw) / 2;
    const double y = (H - ch) / 2;
    const int left = int(std::nearbyint(x));
    const int top = int(std::nearbyint(y));
    const int right = int(std::nearbyint(x + cw));
    const int bottom = int(std::nearbyint(y + ch));
    // QRect's second point is the last pixel inside, hence the - 1.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QImage composeOver(const QImage &source, const QImage &background, QRgb transparent)
{
    QImage src = source.convertToFormat(QImage::Format_RGB32);
    QImage out = background.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), src.size()));
    // Both sides are compared with opaque alpha, so only the colour decides.
    const QRgb key = transparent | 0xFF000000u;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        QRgb *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if ((s[x] | 0xFF000000u) != key)
                o[x] = s[x];
    }
    return out;
}

Dissolve::Dissolve(const QImage &source, const QImage &background, QRgb transparent, unsigned seed)
    : finished_(composeOver(source, background, transparent))
    , current_(background.convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(0, 0), source.size())))
    , rng_(seed)
{ }

void Dissolve::addBlocks(int count)
{
    const int W = finished_.width();
    const int H = finished_.height();
    if (W < 2 || H < 2 || done_)
        return;
    std::uniform_real_distribution<double> r(0.0, 1.0);
    QPainter p(&current_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int i = 0; i < count; ++i) {
        const int bx = int(W / 2.0 * r(rng_));
        const int by = int(H / 2.0 * r(rng_));
        p.drawImage(QPoint(2 * bx, 2 * by), finished_, QRect(2 * bx, 2 * by, 2, 2));
    }
}

void Dissolve::finish()
{
    current_ = finished_;
    done_ = true;
}

} // namespace zp
