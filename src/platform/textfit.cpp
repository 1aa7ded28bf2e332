/*
 * Keeps a line inside its width by measuring it in the printer's font, cutting it by binary search
 * or shrinking the font first.
 */
#include "platform/textfit.h"

#include "platform/printer.h"

namespace zp {

QString elidedToWidth(const Printer &printer, const QString &text, double width)
{
    if (printer.textWidth(text) <= width)
        return text;
    static const QString ellipsis(QChar(0x2026));
    auto cut = [&](qsizetype length) {
        QString start = text.left(length);
        // A cut inside a surrogate pair would leave half a character.
        if (!start.isEmpty() && start.back().isHighSurrogate())
            start.chop(1);
        while (start.endsWith(QLatin1Char(' ')))
            start.chop(1);
        return start + ellipsis;
    };
    // The longest start that fits: widths grow with the length.
    qsizetype fits = 0;
    // The whole text is known to be too wide, so the search ends one short of it: of 10 units it
    // tries 5, then 7 or 2.
    for (qsizetype low = 1, high = text.size() - 1; low <= high;) {
        const qsizetype mid = (low + high) / 2;
        if (printer.textWidth(cut(mid)) <= width) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return cut(fits);
}

void printShrunkToWidth(Printer &printer, const QString &text, double width, double smallestSize)
{
    const double size = printer.font().size;
    const double height = printer.textHeight(text);
    // Tested before each step: from 10 with a smallest size of 8.8 it stops at 9, as 8.5 would
    // pass below.
    while (printer.font().size - 0.5 >= smallestSize && printer.textWidth(text) > width)
        printer.setFontSize(printer.font().size - 0.5);
    // Smaller print stands on the foot of the line, near its neighbours' baseline.
    if (printer.font().size < size)
        printer.setCurrentY(printer.currentY() + height - printer.textHeight(text));
    // Still measured in the smaller font, so the size is set back only afterwards.
    printer.print(elidedToWidth(printer, text, width));
    printer.setFontSize(size);
}

} // namespace zp
