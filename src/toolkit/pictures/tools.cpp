/*
 * Draws the tool windows' icons, plain word pictures, the tax code card and the launcher's tile.
 * toolIcon picks a drawing by kind and builds it from small helpers for folded paper, centred
 * letters and the pressed shade. The card calls toolIcon for its emblem, so a change to that icon
 * shows on the card too. The helpers leave their pen, brush or font set on the painter, so each
 * step sets what it needs before it draws.
 */
#include "toolkit/pictures/tools.h"

#include "toolkit/drawing.h"
#include "toolkit/fonts.h"
#include "toolkit/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace zp {

namespace {

// Pressed icons differ in their fills alone: 140 divides the brightness by 1.4, so a grey of 200
// becomes about 143. Colours that do not pass through here look the same in both states.
QColor shade(QColor c, bool pressed)
{
    return pressed ? c.darker(140) : c;
}

void sheet(QPainter &p, QRectF r, QColor paper)
{
    QPainterPath path;
    // The same length is cut from the top and the right side, so the corner folds at 45 degrees: 6
    // pixels each way on a sheet 20 wide.
    const double fold = r.width() * 0.3;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(paper);
    p.setPen(QPen(Qt::black, 1));
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

void letters(QPainter &p, QRectF r, const QString &text, QColor colour, double scale, bool bold = true)
{
    // The letter size is a share of the box's height, but at least 6 pixels: at 0.45 a box 30 high
    // gives 13, and one 10 high gives 6 instead of 4.
    p.setFont(pixelFont(Face::Arial, qMax(6, int(r.height() * scale)), bold));
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

} // namespace

QPixmap toolIcon(ToolIcon kind, QSize size, bool pressed)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        // One pixel is kept free all round so that outlines stay inside the picture. The cases
        // below measure from this rectangle.
        const QRectF r(1, 1, size.width() - 2, size.height() - 2);
        const double w = r.width(), h = r.height();
        // The common form of the lettered icons: a rounded plate with a word at 0.45 of its
        // height. Its ink is not darkened when pressed.
        auto round = [&](QColor fill, const QString &text, QColor ink) {
            p.setBrush(shade(fill, pressed));
            p.setPen(QPen(Qt::black, 1));
            p.drawRoundedRect(r, w * 0.18, h * 0.18);
            letters(p, r, text, ink, 0.45);
        };
        switch (kind) {
        case ToolIcon::Import:
            // The paper leaves the left quarter free, so the arrow starts outside it and its head
            // ends on it. The green pen is set afterwards because sheet leaves a black one.
            sheet(p, r.adjusted(w * 0.25, 0, 0, -h * 0.1), shade(QColor(255, 255, 230), pressed));
            p.setPen(QPen(QColor(0, 110, 0), qMax(2.0, w / 10)));
            p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.left() + w * 0.6, r.center().y()));
            p.drawLine(QPointF(r.left() + w * 0.45, r.center().y() - h * 0.15),
                       QPointF(r.left() + w * 0.6, r.center().y()));
            p.drawLine(QPointF(r.left() + w * 0.45, r.center().y() + h * 0.15),
                       QPointF(r.left() + w * 0.6, r.center().y()));
            break;
        case ToolIcon::Help:
            p.setBrush(shade(QColor(30, 90, 200), pressed));
            p.setPen(QPen(Qt::white, 1));
            p.drawEllipse(r);
            letters(p, r, QStringLiteral("?"), Qt::white, 0.7);
            break;
        case ToolIcon::NewSheet:
            sheet(p, r.adjusted(w * 0.12, 0, -w * 0.12, 0), shade(Qt::white, pressed));
            break;
        case ToolIcon::Copy:
            sheet(p, QRectF(r.left(), r.top(), w * 0.65, h * 0.75), shade(Qt::white, pressed));
            // Shifted by 35 and 25 percent, the second sheet ends exactly at the right and bottom
            // edges and covers part of the first.
            sheet(p, QRectF(r.left() + w * 0.35, r.top() + h * 0.25, w * 0.65, h * 0.75),
                  shade(QColor(255, 255, 200), pressed));
            break;
        case ToolIcon::Print:
            p.setBrush(shade(QColor(200, 200, 200), pressed));
            p.setPen(QPen(Qt::black, 1));
            p.drawRect(QRectF(r.left(), r.top() + h * 0.35, w, h * 0.4));
            p.setBrush(Qt::white);
            // Both papers overlap the body by a twentieth or a tenth of the height and are painted
            // after it, so they seem to pass through it.
            p.drawRect(QRectF(r.left() + w * 0.2, r.top(), w * 0.6, h * 0.4));
            p.drawRect(QRectF(r.left() + w * 0.2, r.top() + h * 0.65, w * 0.6, h * 0.35));
            break;
        case ToolIcon::Calculate:
            round(QColor(240, 240, 240), QStringLiteral("="), QColor(0, 90, 0));
            break;
        case ToolIcon::Close:
            p.setBrush(shade(QColor(200, 40, 40), pressed));
            p.setPen(QPen(Qt::black, 1));
            p.drawEllipse(r);
            p.setPen(QPen(Qt::white, qMax(2.0, w / 8)));
            p.drawLine(r.topLeft() + QPointF(w * 0.3, h * 0.3), r.bottomRight() - QPointF(w * 0.3, h * 0.3));
            p.drawLine(QPointF(r.right() - w * 0.3, r.top() + h * 0.3),
                       QPointF(r.left() + w * 0.3, r.bottom() - h * 0.3));
            break;
        case ToolIcon::Check:
            p.setBrush(shade(QColor(230, 230, 230), pressed));
            p.setPen(QPen(Qt::black, 1));
            p.drawRoundedRect(r, 4, 4);
            p.setPen(QPen(QColor(0, 140, 0), qMax(2.0, w / 7)));
            // The two strokes share the point at 0.42 of the width, which forms the tick's corner.
            p.drawLine(QPointF(r.left() + w * 0.2, r.center().y()), QPointF(r.left() + w * 0.42, r.bottom() - h * 0.2));
            p.drawLine(QPointF(r.left() + w * 0.42, r.bottom() - h * 0.2),
                       QPointF(r.right() - w * 0.15, r.top() + h * 0.2));
            break;
        case ToolIcon::TaxCode:
            round(QColor(0, 140, 70), QStringLiteral("CF"), Qt::white);
            break;
        case ToolIcon::Vat:
            round(QColor(220, 120, 0), QStringLiteral("IVA"), Qt::white);
            break;
        case ToolIcon::Card:
            p.setBrush(shade(QColor(30, 60, 160), pressed));
            p.setPen(QPen(Qt::black, 1));
            p.drawRoundedRect(QRectF(r.left(), r.top() + h * 0.15, w, h * 0.7), 5, 5);
            p.setBrush(QColor(230, 190, 60));
            p.drawRect(QRectF(r.left() + w * 0.12, r.top() + h * 0.35, w * 0.22, h * 0.18));
            p.setPen(QPen(Qt::black, qMax(2.0, h / 12)));
            p.drawLine(QPointF(r.left(), r.top() + h * 0.68), QPointF(r.right(), r.top() + h * 0.68));
            break;
        case ToolIcon::Euro:
            round(QColor(0, 60, 160), QStringLiteral("€"), QColor(255, 220, 0));
            break;
        case ToolIcon::Age:
            round(QColor(140, 60, 160), QStringLiteral("età"), Qt::white);
            break;
        case ToolIcon::PostIt:
            p.setBrush(shade(QColor(255, 240, 90), pressed));
            p.setPen(QPen(QColor(120, 100, 0), 1));
            p.drawRect(r);
            p.setPen(QPen(QColor(0, 0, 128), 1));
            for (int i = 1; i < 4; ++i)
                p.drawLine(QPointF(r.left() + w * 0.15, r.top() + h * i / 4.5),
                           QPointF(r.right() - w * 0.15, r.top() + h * i / 4.5));
            break;
        // The braces give the polygons a scope of their own; without them the later case label
        // would jump past their construction, which C++ does not allow.
        case ToolIcon::HourGlass: {
            p.setBrush(shade(QColor(235, 210, 140), pressed));
            p.setPen(QPen(QColor(90, 60, 20), 1));
            QPolygonF glass;
            // The waist is a tenth of the width, and the corners are listed clockwise from the top
            // left so that the outline does not cross itself.
            glass << r.topLeft() << r.topRight() << QPointF(r.center().x() + w * 0.05, r.center().y())
                  << r.bottomRight() << r.bottomLeft() << QPointF(r.center().x() - w * 0.05, r.center().y());
            p.drawPolygon(glass);
            p.setBrush(QColor(200, 160, 40));
            QPolygonF sand;
            sand << QPointF(r.center().x(), r.center().y() + h * 0.1) << QPointF(r.right() - w * 0.1, r.bottom())
                 << QPointF(r.left() + w * 0.1, r.bottom());
            p.drawPolygon(sand);
            break;
        }
        case ToolIcon::Emblem: {
            // A five-pointed star in a cogwheel ring: the emblem's shape.
            p.setBrush(Qt::white);
            p.setPen(QPen(QColor(0, 100, 40), qMax(1.0, w / 30)));
            p.drawEllipse(r.adjusted(w * 0.05, h * 0.05, -w * 0.05, -h * 0.05));
            // The star's points reach 0.38 of the shorter side and the ring lies at 0.45, so a
            // white gap stays between them. This kind looks the same pressed or not.
            const double R = qMin(w, h) * 0.38;
            p.setBrush(QColor(0, 100, 40));
            p.drawPolygon(starPoints(r.center(), R, R * 0.4));
            break;
        }
        }
    });
}

QPixmap captionPicture(const QString &text, QSize size, const QColor &colour, int pointSize)
{
    // Only the letters are smoothed (the painter's default).
    return paintedPicture(
        size, Qt::transparent,
        [&](QPainter &p) {
            // Points become pixels at 96 to the inch, in whole numbers: 9 points give 12 pixels,
            // 10 give 13.
            p.setFont(pixelFont(Face::Verdana, pointSize * 4 / 3, true));
            p.setPen(colour);
            p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
        },
        Edges::Sharp);
}

QPixmap taxCodeCardPicture(QSize size)
{
    return paintedPicture(size, Qt::transparent, [&](QPainter &p) {
        // The half-pixel inset centres the one pixel outline on a pixel row instead of between
        // two.
        const QRectF card(0.5, 0.5, size.width() - 1, size.height() - 1);
        const QColor green(0, 120, 60);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(120, 120, 120), 1));
        p.drawRoundedRect(card, 14, 14);
        // The band ends above the code line; the fields are laid over the rest.
        const double band = size.height() * 0.33;
        // The band is the card's rounded shape cut by a plain rectangle, so its upper corners
        // follow the card and its lower edge is straight.
        QPainterPath top;
        top.addRoundedRect(card, 14, 14);
        QPainterPath cut;
        cut.addRect(QRectF(0, 0, size.width(), band));
        p.setBrush(green);
        p.setPen(Qt::NoPen);
        p.drawPath(top.intersected(cut));
        // The emblem is the band's height less 12, which leaves about 6 pixels above and below: on
        // a card 188 high the band is 62 and the emblem 50.
        p.drawPixmap(QPointF(8, 6), toolIcon(ToolIcon::Emblem, QSize(int(band - 12), int(band - 12))));
        // The band's words stay left of the postal-code sentence the window
        // lays over it from 2160 of the card's 4425 twips: a size that fits.
        const double sx = size.width() / 295.0, sy = size.height() / 188.0;
        const QStringList words = {QStringLiteral("REPUBBLICA"), QStringLiteral("ITALIANA"),
                                   QStringLiteral("MINISTERO DELLE"), QStringLiteral("FINANZE")};
        // At the design width of 295 the sentence starts at pixel 144. Less 4 of gap and the
        // words' start at band + 2, about 76 pixels remain.
        const double room = size.width() * 2160.0 / 4425.0 - 4 - (band + 2);
        // Measures with the font now on the painter, so the font has to be set before each test.
        auto fits = [&] {
            return std::all_of(words.begin(), words.end(),
                               [&](const QString &w) { return p.fontMetrics().horizontalAdvance(w) <= room; });
        };
        int pixels = qMax(5, int(7 * sy));
        p.setFont(pixelFont(Face::Arial, pixels, true));
        // Shrinks by one pixel until the widest word fits, but stops at 5 even if it still does
        // not.
        while (pixels > 5 && !fits())
            p.setFont(pixelFont(Face::Arial, --pixels, true));
        p.setPen(Qt::white);
        const double line = pixels + 2;
        // The ministry's two lines drop a further 4 so that the words read as two pairs. At design
        // size with 7 pixel letters the baselines are 14, 23, 36 and 45.
        for (int i = 0; i < words.size(); ++i)
            p.drawText(QPointF(band + 2, (14 + (i >= 2 ? 4 : 0)) * sy + i * line), words[i]);
        // Field names beside the places of the window's boxes (pixels of the card).
        p.setFont(pixelFont(Face::Arial, qMax(5, int(6 * sy)), true));
        p.setPen(green);
        // Takes positions on the 295 by 188 design card and scales them: on a card twice that
        // size, 6, 88 becomes 12, 176. The y is the text's baseline. These places must move
        // together with the window's boxes.
        auto name = [&](double x, double y, const char *t) {
            p.drawText(QPointF(x * sx, y * sy), QString::fromLatin1(t));
        };
        name(6, 88, "CODICE");
        name(6, 95, "FISCALE");
        name(6, 112, "COGNOME");
        name(6, 129, "NOME");
        name(206, 127, "SESSO");
        name(6, 145, "LUOGO DI");
        name(6, 152, "NASCITA");
        name(6, 167, "PROVINCIA");
        name(206, 153, "DATA DI NASCITA");
    });
}

QPixmap launcherTile(QSize size)
{
    const int w = size.width(), h = size.height();
    return paintedPicture(
        size, Qt::black,
        [w, h](QPainter &p) {
            QLinearGradient g(0, 0, w, h);
            g.setColorAt(0, QColor(0, 0, 0xC0));
            g.setColorAt(1, QColor(0, 0, 0x90));
            p.fillRect(QRect(0, 0, w, h), g);
            p.setPen(QColor(0x30, 0x30, 0xD0));
            // The lighter line runs along the last row and last column alone, so tiles set side by
            // side show one line between them and not two.
            p.drawLine(0, h - 1, w - 1, h - 1);
            p.drawLine(w - 1, 0, w - 1, h - 1);
        },
        Edges::Sharp);
}

} // namespace zp
