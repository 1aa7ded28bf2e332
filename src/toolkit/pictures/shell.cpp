/*
 * Paints the turtle mark, banners, paper sheets, module pictures, small icons, caption buttons and
 * logo pictures. Functions that return a pixmap draw inside a lambda given to paintedPicture;
 * paintBanner and paintLogoMark draw on the caller's painter instead, over what it holds. The
 * turtle and the sheet are helpers used by several pictures, and they restore the painter they
 * were given. Text goes one of two ways: drawScaledText stretches an already sized font, while
 * other captions ask uiFont for a font of the exact pixel size.
 */
#include "toolkit/pictures/shell.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"
#include "toolkit/twips.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zp {
namespace {

const QColor kShell(0x2E, 0x7D, 0x32);
const QColor kShellLight(0x81, 0xC7, 0x84);
const QColor kSkin(0xA5, 0xD6, 0x7A);

QFont uiFont(int pixel, bool bold = false)
{
    return pixelFont(Face::Verdana, pixel, bold);
}

// A turtle seen from above, fitted into `r`; `pose` moves its legs.
void paintTurtle(QPainter &p, const QRectF &r, int pose)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One unit s drives the whole turtle. It reaches 0.76 s to the head's tip and 0.61 s to the
    // tail's, so 1.6 s of width holds it; a box of 160 by 100 gives s = 100.
    const double s = std::min(r.width() / 1.6, r.height());
    const QPointF c = r.center();
    // Only whether `pose` is odd or even counts: poses 0 and 2 look the same, 1 and 3 take the
    // opposite step.
    const double step = (pose % 2 ? 0.06 : -0.06) * s;
    p.setPen(QPen(QColor(0x1B, 0x5E, 0x20), std::max(1.0, s / 60)));
    p.setBrush(kSkin);
    // Legs, head and tail, then the outlines and seams, each one path:
    // painted in one go, where a shape at a time costs a round each.
    QPainterPath skin;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            // Legs on one diagonal move together and the other two the opposite way, which gives
            // the walking gait when poses alternate.
            const double off = (sx * sy > 0 ? step : -step);
            skin.addEllipse(QPointF(c.x() + sx * 0.36 * s + off, c.y() + sy * 0.3 * s), 0.12 * s, 0.09 * s);
        }
    skin.addEllipse(QPointF(c.x() + 0.62 * s, c.y()), 0.14 * s, 0.11 * s);
    skin.addEllipse(QPointF(c.x() - 0.55 * s, c.y()), 0.06 * s, 0.04 * s);
    // A painter path fills by the odd-even rule, so parts that overlapped would leave a hole where
    // they cross. Legs, head and tail keep clear of each other in both poses; keep it so when
    // moving them.
    p.drawPath(skin);
    // The shell: its gradient filled without smoothing, many times cheaper
    // than smoothed, under its smoothed outline, which hides the rough edge.
    QRadialGradient g(c, 0.5 * s);
    // The gradient's radius is the shell's half length, so the full dark green is reached at the
    // front and back ends, while the sides, at 0.38 s, stop at about three quarters of the fade.
    g.setColorAt(0, kShellLight);
    g.setColorAt(1, kShell);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 0.5 * s, 0.38 * s);
    p.restore();
    // The shell's six seams, every 60 degrees: cosine and sine as the maths
    // library gives them, written out so that the first window's picture
    // does not bring in its trigonometry and tables.
    static constexpr double cosines[6] = {1.0,  0.5000000000000001,  -0.4999999999999998,
                                          -1.0, -0.5000000000000004, 0.5000000000000001};
    static constexpr double sines[6] = {
        0.0, 0.8660254037844386, 0.8660254037844387, 1.2246467991473532e-16, -0.8660254037844384, -0.8660254037844386};
    QPainterPath seams;
    seams.addEllipse(c, 0.5 * s, 0.38 * s);
    seams.addEllipse(c, 0.18 * s, 0.14 * s);
    for (int i = 0; i < 6; ++i) {
        // Each seam runs from the inner ellipse to the rim. The radii here must match the two
        // ellipses added above, or the seams would fall short or stick out.
        seams.moveTo(c.x() + 0.18 * s * cosines[i], c.y() + 0.14 * s * sines[i]);
        seams.lineTo(c.x() + 0.5 * s * cosines[i], c.y() + 0.38 * s * sines[i]);
    }
    // Stroking leaves the gradient uncovered, where drawPath would fill with the skin brush still
    // set. The pen is the dark green one from the top, brought back by the inner restore after the
    // fill ran without a pen.
    p.strokePath(seams, p.pen());
    p.restore();
}

// The pictures' texts are drawn from few fonts, each loaded at one size and
// scaled: a picture of any size then costs no font of its own. Bold text
// comes from the banner title's font; the subtitle from the font the
// windows' own captions use.
constexpr int kTitlePixels = 24;

QFont titleFont()
{
    return uiFont(kTitlePixels, true);
}

// `text` in `box` in `font` scaled to `pixels`, or further down to the box's
// width when wider.
void drawScaledText(QPainter &p, const QRectF &box, int flags, const QString &text, const QFont &font, double pixels)
{
    // The font must be sized in pixels, since QFont answers -1 as the pixel size of one set in
    // points. The factor may enlarge as well as shrink: a 24 pixel font asked for 36, with 150 of
    // text in a box 300 wide, gives min(1.5, 2) = 1.5.
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    const double s = std::min(pixels / font.pixelSize(), box.width() / advance);
    // Set before the save, so the font stays on the painter after the call; a caller that draws
    // more text must choose its own.
    p.setFont(font);
    if (s == 1) {
        p.drawText(box, flags, text);
        return;
    }
    p.save();
    // Scaling works from the origin, so the box's corner is moved there first. The box is then
    // divided by s to cover the same area once scaled, which keeps the alignment flags true: 300
    // wide at 1.5 becomes 200.
    p.translate(box.topLeft());
    p.scale(s, s);
    p.drawText(QRectF(0, 0, box.width() / s, box.height() / s), flags, text);
    p.restore();
}

// Fills `r` with `brush` in bands of a few rows: Qt hands a fill of many
// rows to worker threads, whose start-up costs more than the fill of a
// picture this size.
void fillInBands(QPainter &p, const QRect &r, const QBrush &brush)
{
    constexpr int kBand = 48;
    // QRect's bottom is the last row inside, hence the + 1 in the last band. Rows 2 to 101 go as
    // 48, 48 and 4. The gradient lies in the painter's coordinates and not in each band's, so no
    // seam shows.
    for (int y = r.top(); y <= r.bottom(); y += kBand)
        p.fillRect(QRect(r.left(), y, r.width(), std::min(kBand, r.bottom() + 1 - y)), brush);
}

// The whole picture, `top` fading into `bottom`.
void fillFalling(QPainter &p, QSize size, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRect(QPoint(0, 0), size), g);
}

void paintSheet(QPainter &p, const QRectF &r, double angle)
{
    p.save();
    // The origin moves to the sheet's centre so that it turns about its middle; the corners of a
    // tilted sheet reach outside `r`.
    p.translate(r.center());
    p.rotate(angle);
    const QRectF page(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xC8), 1));
    // Start, end and step are all shares of the height, so a sheet of any size carries eleven
    // lines. With no height the condition fails at once and the zero step does no harm.
    for (double y = page.top() + page.height() * 0.15; y < page.bottom() - page.height() * 0.1; y += page.height() / 14)
        p.drawLine(QPointF(page.left() + page.width() * 0.12, y), QPointF(page.right() - page.width() * 0.12, y));
    p.restore();
}

} // namespace

// Covers the area from the painter's origin to `size`. The gradient is inset by 2 pixels, so
// `back` remains as a frame. The text starts at 1.5 times the height, past the turtle, and ends a
// tenth of the height before the right edge.
void paintBanner(QPainter &p, QSize size, const QString &subtitle, const QColor &back)
{
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), back);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, kNavy);
    g.setColorAt(1, QColor(0x3A, 0x5F, 0xC8));
    fillInBands(p, QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2), g);
    const int h = size.height();
    paintTurtle(p, QRectF(6, h * 0.1, h * 1.3, h * 0.8), 0);
    p.setPen(Qt::white);
    const QRectF text(h * 1.5, 0, size.width() - h * 1.6, subtitle.isEmpty() ? h : h * 0.62);
    // Without a subtitle the title takes half the height and is centred over all of it; with one
    // it shrinks into the upper 62 percent. At a height of 80 that is 40 pixels against 33, with
    // the subtitle at 16.
    drawScaledText(p, text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Zelvano Pro"), titleFont(),
                   int(h * (subtitle.isEmpty() ? 0.5 : 0.42)));
    if (!subtitle.isEmpty()) {
        p.setPen(QColor(0xFF, 0xFF, 0x80));
        drawScaledText(p, QRectF(h * 1.5, h * 0.6, size.width() - h * 1.6, h * 0.35), Qt::AlignTop | Qt::AlignLeft,
                       subtitle, designFont(Face::Verdana, 8.25), int(h * 0.2));
    }
    p.restore();
}

QPixmap drawBanner(QSize size, const QString &subtitle, const QColor &back)
{
    // `back` is given twice because paintBanner lays its own ground, as it can also be called on a
    // painter that has none.
    return paintedPicture(size, back, [&](QPainter &p) { paintBanner(p, size, subtitle, back); });
}

// The turtle keeps 4 pixels from each edge. It is smoothed in spite of Edges::Sharp, because
// paintTurtle turns antialiasing on for itself.
QPixmap drawLogoMark(QSize size, const QColor &back, int pose)
{
    return paintedPicture(
        size, back,
        [&](QPainter &p) { paintTurtle(p, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4), pose); },
        Edges::Sharp);
}

void paintLogoMark(QPainter &p, const QRectF &area)
{
    paintTurtle(p, area, 0);
}

QPixmap drawFadeFrame(int frame, QSize size)
{
    // The turtle walks onto a sheet and stamps it.
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        const double w = size.width(), h = size.height();
        paintSheet(p, QRectF(w * 0.55, h * 0.12, w * 0.38, h * 0.76), 4);
        // Frames 1 to 8 become 0 to 1, and frames outside are held at the ends. Frame 1 puts the
        // turtle's box at 0.02 of the width and frame 8 at 0.32, where it overlaps the sheet.
        const double t = (std::clamp(frame, 1, 8) - 1) / 7.0;
        paintTurtle(p, QRectF(w * (0.02 + 0.3 * t), h * 0.3, w * 0.42, h * 0.4), frame);
        // The test uses the unclamped number, so the stamp appears on frame 8 alone.
        if (frame == 8) {
            p.setPen(QPen(QColor(0xC0, 0, 0), 2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(w * 0.8, h * 0.7), w * 0.08, w * 0.08);
        }
    });
}

QPixmap drawSheets(QSize size)
{
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        const double w = size.width(), h = size.height();
        // Later sheets cover earlier ones, so the one tilted by 8 degrees lies on top, with the
        // stroke of the pen over it.
        paintSheet(p, QRectF(w * 0.18, h * 0.12, w * 0.55, h * 0.72), -10);
        paintSheet(p, QRectF(w * 0.26, h * 0.14, w * 0.55, h * 0.72), 0);
        paintSheet(p, QRectF(w * 0.32, h * 0.16, w * 0.55, h * 0.72), 8);
        p.setPen(QPen(kNavy, 2));
        p.drawLine(QPointF(w * 0.45, h * 0.78), QPointF(w * 0.75, h * 0.74));
    });
}

QPixmap drawModulePicture(ModulePicture kind, QSize size)
{
    // Indexed by the value of ModulePicture, so the captions must stand in the order of the enum
    // in the header. A new kind needs its caption here, or the lookup reads past the array.
    static const char *const captions[] = {"Archivio Dati", "Backup", "Normativa", "Aggiunte"};
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        const double w = size.width(), h = size.height();
        const QRectF art(w * 0.25, h * 0.08, w * 0.5, h * 0.6);
        p.setPen(QPen(kNavy, 2));
        // Each case starts with the navy pen set above. The book changes the pen for its gold
        // sign, which is why the pen is set again before the caption.
        switch (kind) {
        case ModulePicture::Archive: // a card box
            p.setBrush(QColor(0xFF, 0xE0, 0x82));
            p.drawRect(art.adjusted(0, art.height() * 0.35, 0, 0));
            p.setBrush(Qt::white);
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(art.left() + art.width() * (0.1 + 0.08 * i),
                                  art.top() + art.height() * (0.05 + 0.1 * i), art.width() * 0.6, art.height() * 0.5));
            break;
        case ModulePicture::Backup: // a disk
            p.setBrush(QColor(0x55, 0x77, 0xCC));
            p.drawRoundedRect(art, 4, 4);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(art.left() + art.width() * 0.2, art.top(), art.width() * 0.6, art.height() * 0.35));
            p.setBrush(QColor(0xDD, 0xDD, 0xDD));
            p.drawRect(QRectF(art.left() + art.width() * 0.15, art.top() + art.height() * 0.55, art.width() * 0.7,
                              art.height() * 0.45));
            break;
        case ModulePicture::Law: // a book
            p.setBrush(QColor(0x9C, 0x27, 0x27));
            p.drawRect(art);
            p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), 2));
            p.setFont(uiFont(int(art.height() * 0.6), true));
            p.drawText(art, Qt::AlignCenter, QStringLiteral("§"));
            break;
        case ModulePicture::Tools:
            p.setBrush(QColor(0xB0, 0xB0, 0xB0));
            p.save();
            // The bars are drawn around the origin moved to the middle of the art. The restore
            // undoes the move and the turns before the caption is written.
            p.translate(art.center());
            p.rotate(45);
            p.drawRect(QRectF(-art.width() * 0.08, -art.height() * 0.5, art.width() * 0.16, art.height()));
            // Rotations add up: 45 and then -90 leave the second bar at -45 degrees, square across
            // the first.
            p.rotate(-90);
            p.drawRect(QRectF(-art.width() * 0.08, -art.height() * 0.5, art.width() * 0.16, art.height()));
            p.restore();
            break;
        }
        p.setPen(kNavy);
        p.setFont(uiFont(int(h * 0.12), true));
        p.drawText(QRectF(0, h * 0.72, w, h * 0.25), Qt::AlignCenter, QString::fromUtf8(captions[int(kind)]));
    });
}

QPixmap drawIcon(SmallIcon kind, QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
        const double h = r.height();
        // A coloured disc with one white sign at 0.7 of the height. Help and HelpLit differ in the
        // disc's colour alone, so switching between them moves nothing.
        auto letter = [&](const QColor &back, const QString &text) {
            p.setPen(Qt::NoPen);
            p.setBrush(back);
            p.drawEllipse(r);
            p.setPen(Qt::white);
            drawScaledText(p, r, Qt::AlignCenter, text, titleFont(), int(h * 0.7));
        };
        switch (kind) {
        case SmallIcon::Info:
            letter(kNavy, QStringLiteral("i"));
            break;
        case SmallIcon::Help:
            letter(QColor(0x00, 0x80, 0x00), QStringLiteral("?"));
            break;
        case SmallIcon::HelpLit:
            letter(QColor(0xFF, 0xB0, 0x00), QStringLiteral("?"));
            break;
        case SmallIcon::Print:
            // Painted from back to front: the blank paper, the body over its lower end, then the
            // printed page over the body.
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, h * 0.4));
            p.setBrush(QColor(160, 160, 176));
            p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.35, r.width(), h * 0.4), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + h * 0.6, r.width() * 0.6, h * 0.38));
            break;
        case SmallIcon::Exit:
            letter(QColor(0xC0, 0x00, 0x00), QStringLiteral("×"));
            break;
        case SmallIcon::Pdf:
            p.setPen(QPen(Qt::darkGray, 1));
            p.setBrush(Qt::white);
            p.drawRect(r);
            // The red band goes on after the frame and covers its lower part; the label sits in
            // the lower half.
            p.fillRect(QRectF(r.left(), r.top() + h * 0.55, r.width(), h * 0.45), QColor(0xC0, 0, 0));
            p.setPen(Qt::white);
            p.setFont(uiFont(int(h * 0.4), true));
            p.drawText(QRectF(r.left(), r.top() + h * 0.5, r.width(), h * 0.5), Qt::AlignCenter, QStringLiteral("PDF"));
            break;
        case SmallIcon::Web:
            p.setPen(QPen(kNavy, std::max(1.0, h / 16)));
            p.setBrush(QColor(0xBB, 0xDE, 0xFB));
            p.drawEllipse(r);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(r.center().x() - r.width() * 0.22, r.top(), r.width() * 0.44, h));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            break;
        case SmallIcon::Mail: {
            const QRectF env = r.adjusted(0, h * 0.2, 0, -h * 0.2);
            p.setPen(QPen(kNavy, std::max(1.0, h / 16)));
            p.setBrush(QColor(0xFF, 0xF8, 0xE1));
            // The two lines drawn from the upper corners meet at the centre and make the flap.
            p.drawRect(env);
            p.drawLine(env.topLeft(), QPointF(env.center().x(), env.center().y()));
            p.drawLine(env.topRight(), QPointF(env.center().x(), env.center().y()));
            break;
        }
        }
    });
}

QPixmap drawCaptionButton(const QString &caption, QSize size, bool down)
{
    return paintedPicture(
        size, QColor(0xE0, 0xE0, 0xE0),
        [&](QPainter &p) {
            // Lines on a QRect include its last pixel, and one more is taken off here. On a button
            // 100 wide the edges run from 0 to 98, and column 99 keeps the grey ground.
            const QRect r = QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1);
            p.fillRect(r.adjusted(1, 1, 0, 0), down ? QColor(0xC8, 0xC8, 0xD8) : QColor(0xF4, 0xF4, 0xFA));
            // Light above and left with dark below and right looks raised. Pressed swaps the two,
            // and the caption moves one pixel down and right with it.
            p.setPen(down ? Qt::darkGray : Qt::white);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(down ? Qt::white : Qt::darkGray);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(kNavy);
            p.setFont(uiFont(int(size.height() * 0.4), true));
            p.drawText(r.translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption);
        },
        Edges::Sharp);
}

QPixmap drawFirstLogo(QSize size)
{
    return paintedPicture(size, Qt::white, [&](QPainter &p) {
        // The gradient covers the white ground completely. The turtle ends at 68 percent of the
        // height and the name begins at 70, so they do not meet.
        fillFalling(p, size, QColor(0xE3, 0xF2, 0xFD), QColor(0x90, 0xCA, 0xF9));
        const double w = size.width(), h = size.height();
        paintTurtle(p, QRectF(w * 0.2, h * 0.08, w * 0.6, h * 0.6), 0);
        p.setPen(kNavy);
        p.setFont(uiFont(int(h * 0.13), true));
        p.drawText(QRectF(0, h * 0.7, w, h * 0.2), Qt::AlignCenter, QStringLiteral("Zelvano Pro"));
    });
}

QPixmap drawSecondLogo(QSize size)
{
    return paintedPicture(
        size, Qt::black,
        [&](QPainter &p) {
            // No antialiasing: black must stay exactly black to let the background through.
            const double w = size.width(), h = size.height();
            p.setPen(Qt::NoPen);
            p.setBrush(kNavy);
            // Nothing here may be painted pure black, as it would count as background. Both text
            // boxes lie inside the navy panel, so the soft edges of the letters blend with navy
            // and not with black.
            p.drawRoundedRect(QRectF(w * 0.08, h * 0.3, w * 0.84, h * 0.4), 12, 12);
            p.setPen(QColor(0xFF, 0xFF, 0x00));
            p.setFont(uiFont(int(h * 0.14), true));
            p.drawText(QRectF(w * 0.08, h * 0.3, w * 0.84, h * 0.22), Qt::AlignCenter,
                       QStringLiteral("Zelvano Pro 5.0"));
            p.setPen(Qt::white);
            p.setFont(uiFont(int(h * 0.07)));
            p.drawText(QRectF(w * 0.08, h * 0.5, w * 0.84, h * 0.18), Qt::AlignCenter,
                       QStringLiteral("Autocertificazioni - Quirvanda"));
        },
        Edges::Sharp);
}

QPixmap drawPanel(QSize size)
{
    return paintedPicture(
        size, Qt::white,
        [&](QPainter &p) {
            fillFalling(p, size, QColor(0xFF, 0xFF, 0xFF), QColor(0xC5, 0xCA, 0xE9));
            const double w = size.width(), h = size.height();
            paintSheet(p, QRectF(w * 0.15, h * 0.08, w * 0.7, h * 0.45), -6);
            // Pose 1 sets the legs the other way from the logo pictures, which use pose 0.
            paintTurtle(p, QRectF(w * 0.1, h * 0.6, w * 0.8, h * 0.3), 1);
        },
        Edges::Sharp);
}

QPixmap keyPicture(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        // Whole-number arithmetic throughout: a height of 24 gives a pen of 4, a bow 16 across and
        // a shaft at row 12, with the bit dropping 6 from it near the right end.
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
        // A quadratic curve goes only halfway to its control point, so the lids peak at a quarter
        // and three quarters of the height: 6 and 18 for a height of 24.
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
