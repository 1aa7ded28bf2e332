#pragma once
// The logo window's two effects as plain image work: the growing rectangle
// of the opening and the block dissolve from one picture to another.
#include <QImage>
#include <QRect>
#include <QSize>

#include <random>

namespace zp {

// Step `i` of `steps` of the opening: a rectangle centred in `area` whose
// size grows with i; the last step is the whole area. Rounded to the nearest
// whole pixel, ties to even.
QRect explodeRect(QSize area, int i, int steps);

// Source pixels of the transparent colour let `background` show through.
QImage composeOver(const QImage &source, const QImage &background, QRgb transparent);

// A dissolve from the background to the finished picture in 2 x 2 blocks
// placed at random; finish() puts every pixel in place.
class Dissolve
{
public:
    Dissolve(const QImage &source, const QImage &background, QRgb transparent, unsigned seed);

    const QImage &finished() const { return finished_; }
    const QImage &current() const { return current_; }
    // Copies `count` random blocks of the finished picture.
    void addBlocks(int count);
    void finish();
    bool done() const { return done_; }

private:
    QImage finished_;
    QImage current_;
    std::mt19937 rng_;
    bool done_ = false;
};

} // namespace zp
