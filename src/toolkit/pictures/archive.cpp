/*
 * Draws the archive's pictures and keeps them in Qt's pixmap cache. A request to archiveIcon first
 * looks for a finished picture under a key made of kind and size; on a miss it sets up a Canvas
 * and the outline pen, and draw() picks the one shape function for the kind. Most shapes are laid
 * out on a grid of sixteen units, so they grow with the picture, while the page buttons and the
 * logo work from the full rectangle. Shape functions change the painter's pen and brush without
 * restoring them, which works because a picture is made by a single one of them.
 */
#include "toolkit/pictures/archive.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace zp {
namespace {

using I = ArchiveIcon;

// Where a picture is drawn: the painter, the whole area and its unit, a
// sixteenth of the shorter side, in which the shapes are laid out.
struct Canvas {
    // Held by reference, so a shape can change pen and brush through a const Canvas; the painter
    // must outlive it.
    QPainter &p;
    QRectF r;
    qreal u;

    // Converts grid units to pixels: in a 32 x 32 picture u is 2, so box(3, 1, 10, 14) starts at
    // (6, 2) and measures 20 x 28. The grid starts at the top left corner and is not centred in a
    // picture that is not square.
    QRectF box(qreal x, qreal y, qreal bw, qreal bh) const { return QRectF(x * u, y * u, bw * u, bh * u); }
    QPointF at(qreal x, qreal y) const { return QPointF(x * u, y * u); }
};

// Sized from the rectangle rather than the grid, as a button holding a word is usually wider than
// high. The text is a third of the height, so 30 pixels high gives 10 pixel letters.
void pageButton(QPainter &p, const QRectF &r, const QString &title, const QColor &c)
{
    p.setBrush(c);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);
    p.setFont(pixelFont(Face::Verdana, r.height() / 3, true));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, title);
}

void newSheet(const Canvas &c)
{
    c.p.setBrush(Qt::white);
    c.p.drawRect(c.box(3, 1, 10, 14));
    // The sheet has to be drawn before this, while the outline pen set by archiveIcon is still in
    // place; from here on strokes are green and two units thick.
    c.p.setPen(QPen(QColor(0, 128, 0), 2 * c.u));
    c.p.drawLine(c.at(8, 5), c.at(8, 11));
    c.p.drawLine(c.at(5, 8), c.at(11, 8));
}

void disk(const Canvas &c)
{
    c.p.setBrush(QColor(40, 60, 140));
    c.p.drawRect(c.box(1, 1, 14, 14));
    c.p.setBrush(Qt::white);
    c.p.drawRect(c.box(4, 1, 8, 5));
    c.p.setBrush(Qt::lightGray);
    c.p.drawRect(c.box(3, 9, 10, 6));
}

void printer(const Canvas &c)
{
    c.p.setBrush(Qt::white);
    c.p.drawRect(c.box(4, 1, 8, 5));
    c.p.setBrush(Qt::gray);
    c.p.drawRect(c.box(1, 6, 14, 6));
    // This sheet overlaps the body by two units, from 10 to 12, and must come after it to look as
    // if it were coming out.
    c.p.setBrush(Qt::white);
    c.p.drawRect(c.box(4, 10, 8, 5));
}

void magnifier(const Canvas &c)
{
    c.p.setBrush(QColor(200, 230, 255));
    c.p.drawEllipse(c.box(1, 1, 9, 9));
    // The handle starts at (9, 9), just outside the lens, whose rim crosses the diagonal at about
    // 8.7.
    c.p.setPen(QPen(QColor(90, 60, 20), 2.5 * c.u));
    c.p.drawLine(c.at(9, 9), c.at(15, 15));
}

// The bin; a full one has two sheets sticking out.
void bin(const Canvas &c, bool full)
{
    c.p.setBrush(QColor(160, 160, 170));
    QPolygonF shape;
    shape << c.at(3, 4) << c.at(13, 4) << c.at(12, 15) << c.at(4, 15);
    c.p.drawPolygon(shape);
    c.p.drawRect(c.box(2, 2, 12, 2));
    // The sheets end at height 4, where the body begins, and are drawn last so that they cover the
    // lid between 2 and 4.
    if (full) {
        c.p.setBrush(Qt::white);
        c.p.drawRect(c.box(4, 0, 4, 4));
        c.p.drawRect(c.box(8, 0.5, 4, 3.5));
    }
}

// A triangle pointing back or forward; `toEnd` adds the bar of first / last.
void arrow(const Canvas &c, bool back, bool toEnd)
{
    c.p.setBrush(QColor(0, 100, 200));
    QPolygonF tri;
    // The two directions mirror each other about the middle, x = 8: the base is at 13 or 3 and the
    // tip at 4 or 12. The bar keeps half a unit away from the tip, ending at 3.5 or starting at
    // 12.5.
    if (back)
        tri << c.at(13, 2) << c.at(13, 14) << c.at(4, 8);
    else
        tri << c.at(3, 2) << c.at(3, 14) << c.at(12, 8);
    c.p.drawPolygon(tri);
    if (toEnd)
        c.p.drawRect(back ? c.box(1.5, 2, 2, 12) : c.box(12.5, 2, 2, 12));
}

// A desk telephone in `colour`; the fax has a sheet in it.
void deskPhone(const Canvas &c, const QColor &colour, bool fax)
{
    c.p.setBrush(colour);
    c.p.drawRoundedRect(c.box(1, 7, 14, 8), c.u, c.u);
    c.p.drawRoundedRect(c.box(1, 3, 14, 3), c.u, c.u);
    // Drawn over the handset, down to height 7 where the body starts, so the sheet seems to stand
    // in the telephone.
    if (fax) {
        c.p.setBrush(Qt::white);
        c.p.drawRect(c.box(4, 0, 8, 7));
    }
}

void mobilePhone(const Canvas &c)
{
    c.p.setBrush(QColor(30, 140, 60));
    c.p.drawRoundedRect(c.box(5, 1, 6, 14), c.u, c.u);
    c.p.setBrush(Qt::white);
    c.p.drawRect(c.box(6, 3, 4, 5));
}

void globe(const Canvas &c)
{
    c.p.setBrush(QColor(120, 180, 255));
    c.p.drawEllipse(c.box(1, 1, 14, 14));
    // Filled with the same blue as the disc, so just its outline shows, as a pair of meridians.
    c.p.drawEllipse(c.box(5, 1, 6, 14));
    c.p.drawLine(c.at(1, 8), c.at(15, 8));
}

void envelope(const Canvas &c)
{
    c.p.setBrush(QColor(255, 250, 220));
    c.p.drawRect(c.box(1, 3, 14, 10));
    c.p.drawLine(c.at(1, 3), c.at(8, 9));
    c.p.drawLine(c.at(15, 3), c.at(8, 9));
}

void tick(const Canvas &c)
{
    c.p.setPen(QPen(QColor(0, 140, 0), 2.5 * c.u));
    // Both strokes share the point (6, 13), which joins them into one mark.
    c.p.drawLine(c.at(2, 9), c.at(6, 13));
    c.p.drawLine(c.at(6, 13), c.at(14, 3));
}

void clock(const Canvas &c)
{
    c.p.setBrush(Qt::white);
    c.p.drawEllipse(c.box(1, 1, 14, 14));
    c.p.drawLine(c.at(8, 8), c.at(8, 3));
    c.p.drawLine(c.at(8, 8), c.at(12, 9));
}

void folder(const Canvas &c)
{
    c.p.setBrush(QColor(240, 200, 80));
    c.p.drawRect(c.box(1, 4, 14, 10));
    c.p.drawRect(c.box(1, 2, 6, 2));
}

void play(const Canvas &c)
{
    c.p.setBrush(QColor(0, 150, 0));
    QPolygonF tri;
    tri << c.at(4, 2) << c.at(4, 14) << c.at(14, 8);
    c.p.drawPolygon(tri);
}

void questionMark(const Canvas &c)
{
    c.p.setBrush(QColor(0, 90, 200));
    c.p.drawEllipse(c.box(1, 1, 14, 14));
    c.p.setFont(pixelFont(Face::Arial, 11 * c.u, true));
    c.p.setPen(Qt::white);
    c.p.drawText(c.r, Qt::AlignCenter, QStringLiteral("?"));
}

// A white cross on red; `pressed` gives the darker twin.
void cross(const Canvas &c, bool pressed)
{
    // Just the ground colour differs between the twins; the cross stays in place, so nothing
    // shifts when the picture is swapped.
    c.p.setBrush(pressed ? QColor(120, 0, 0) : QColor(200, 30, 30));
    c.p.drawRoundedRect(c.box(1, 1, 14, 14), 2 * c.u, 2 * c.u);
    c.p.setPen(QPen(Qt::white, 2 * c.u));
    c.p.drawLine(c.at(5, 5), c.at(11, 11));
    c.p.drawLine(c.at(11, 5), c.at(5, 11));
}

void logo(QPainter &p, int w, int h)
{
    const QRectF r(0, 0, w, h);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, QColor(0, 40, 120));
    g.setColorAt(1, QColor(0, 140, 200));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, 8, 8);
    // The division is between integers, so a height of 50 gives 16 pixel letters.
    p.setFont(pixelFont(Face::TimesNewRoman, h / 3, true, true));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("Zelvano Pro - Archivio"));
}

void draw(const Canvas &c, ArchiveIcon kind, int w, int h)
{
    // Each enumerator has a case and there is no default, so a compiler that checks enum switches
    // can report one added later. The width and height are passed along for the logo alone.
    switch (kind) {
    case I::People:
        return pageButton(c.p, c.r, QStringLiteral("Anagrafe"), QColor(0, 90, 160));
    case I::Facts:
        return pageButton(c.p, c.r, QStringLiteral("Stati e qualità"), QColor(0, 120, 60));
    case I::Contacts:
        return pageButton(c.p, c.r, QStringLiteral("Recapiti"), QColor(170, 90, 0));
    case I::Documents:
        return pageButton(c.p, c.r, QStringLiteral("Documenti"), QColor(120, 0, 90));
    case I::New:
        return newSheet(c);
    case I::Save:
        return disk(c);
    case I::Print:
        return printer(c);
    case I::Find:
        return magnifier(c);
    case I::BinEmpty:
        return bin(c, false);
    case I::BinFull:
        return bin(c, true);
    case I::First:
        return arrow(c, true, true);
    case I::Prev:
        return arrow(c, true, false);
    case I::Next:
        return arrow(c, false, false);
    case I::Last:
        return arrow(c, false, true);
    case I::Phone:
        return deskPhone(c, QColor(200, 40, 40), false);
    case I::Office:
        return deskPhone(c, QColor(40, 90, 200), false);
    case I::Fax:
        return deskPhone(c, QColor(90, 90, 90), true);
    case I::Mobile:
        return mobilePhone(c);
    case I::Web:
        return globe(c);
    case I::Mail:
        return envelope(c);
    case I::Check:
        return tick(c);
    case I::Age:
        return clock(c);
    case I::Folder:
        return folder(c);
    case I::Run:
        return play(c);
    case I::Help:
        return questionMark(c);
    // Leaving and closing share one picture, though they are cached under different keys.
    case I::Exit:
    case I::Close:
        return cross(c, false);
    case I::ClosePressed:
        return cross(c, true);
    case I::Logo:
        return logo(c.p, w, h);
    }
}

} // namespace

QPixmap archiveIcon(ArchiveIcon kind, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // Each window opening draws the same few pictures again: drawn once.
    const QString key = QStringLiteral("zp-archive-icon-%1-%2-%3").arg(int(kind)).arg(w).arg(h);
    QPixmap picture;
    // The cache may drop entries when it is full, so a miss is normal at any time and leads to
    // drawing the same picture again.
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = paintedPicture(QSize(w, h), Qt::transparent, [&](QPainter &p) {
        const Canvas c{p, QRectF(0, 0, w, h), std::min(w, h) / 16.0};
        // The outline is 0.8 of a unit but at least one pixel: at 16 x 16 it is raised from 0.8 to
        // 1, at 40 x 40 it is 2. It is set before draw() because many shapes rely on it instead of
        // choosing a pen.
        p.setPen(QPen(Qt::black, std::max<qreal>(1, c.u * 0.8)));
        draw(c, kind, w, h);
    });
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace zp
