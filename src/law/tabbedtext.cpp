/*
 * Works out the pixel positions at which the TAB-separated parts of list entries start. Stops are
 * first turned from dialog units into pixels for a font; the layout functions then walk each
 * entry, adding up text widths and jumping to the next stop at each TAB. Nothing is drawn or kept
 * here, and the same font metrics should serve for both steps.
 */
#include "law/tabbedtext.h"

#include <QStringList>

#include <algorithm>

namespace zp {
namespace {

// Each character is rounded before adding: ten characters 5.4 pixels wide make 50, not 54.
int pixelWidth(const QFontMetricsF &fm, const QString &text)
{
    int width = 0;
    for (QChar c : text)
        width += qRound(fm.horizontalAdvance(c));
    return width;
}

// The first stop beyond `x`; past the last stop, the next multiple of it.
int stopBeyond(int x, const QList<int> &stops)
{
    const auto next = std::find_if(stops.cbegin(), stops.cend(), [x](int stop) { return stop > x; });
    if (next != stops.cend())
        return *next;
    // With a last stop of 100, both 200 and 230 move on to 300. Without stops the position stays
    // as it is.
    if (!stops.isEmpty() && stops.last() > 0)
        return (x / stops.last() + 1) * stops.last();
    return x;
}

} // namespace

QList<int> tabStopPixels(const QFontMetricsF &fm, const QList<int> &dialogUnits)
{
    const int letters =
        qRound(fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // The integer divisions round to the nearest: 312 pixels give (12 + 1) / 2 = 6, so 80 units
    // become 120 pixels.
    const int charWidth = (letters / 26 + 1) / 2;
    QList<int> stops;
    for (int units : dialogUnits)
        stops.append(qRound(units * charWidth / 4.0));
    return stops;
}

QList<int> tabbedPartPositions(const QString &text, const QFontMetricsF &fm, const QList<int> &stops)
{
    QList<int> positions;
    int x = 0;
    const QStringList parts = text.split(QLatin1Char('\t'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x = stopBeyond(x, stops);
        positions.append(x);
        x += pixelWidth(fm, parts[i]);
    }
    return positions;
}

QList<QList<int>> columnPartPositions(const QStringList &entries, const QFontMetricsF &fm, const QList<int> &stops)
{
    // Stays -1 when no entry has a TAB, unlike 0, which an empty first part gives.
    int widest = -1;
    for (const QString &e : entries)
        if (e.contains(QLatin1Char('\t')))
            widest = std::max(widest, pixelWidth(fm, e.section(QLatin1Char('\t'), 0, 0)));
    const int column = widest < 0 ? 0 : stopBeyond(widest, stops);
    QList<QList<int>> all;
    all.reserve(entries.size());
    for (const QString &e : entries) {
        const QStringList parts = e.split(QLatin1Char('\t'));
        QList<int> at = {0};
        int x = column;
        for (int i = 1; i < parts.size(); ++i) {
            if (i > 1)
                x = stopBeyond(x, stops);
            at.append(x);
            x += pixelWidth(fm, parts[i]);
        }
        all.append(at);
    }
    return all;
}

} // namespace zp
