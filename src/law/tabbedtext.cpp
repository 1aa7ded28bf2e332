#include "law/tabbedtext.h"

#include <QStringList>

#include <algorithm>

namespace zp {
namespace {

int pixelWidth(const QFontMetricsF &fm, const QString &text)
{
    int width = 0;
    for (QChar c : text)
        width += qRound(fm.horizontalAdvance(c));
    return width;
}

} // namespace

QList<int> tabStopPixels(const QFontMetricsF &fm, const QList<int> &dialogUnits)
{
    const int letters = qRound(fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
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
        if (i > 0) {
            const auto next = std::find_if(stops.cbegin(), stops.cend(), [x](int stop) { return stop > x; });
            if (next != stops.cend())
                x = *next;
            else if (!stops.isEmpty() && stops.last() > 0)
                x = (x / stops.last() + 1) * stops.last();
        }
        positions.append(x);
        x += pixelWidth(fm, parts[i]);
    }
    return positions;
}

} // namespace zp
