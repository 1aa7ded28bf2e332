#pragma once
// Text meets its place on the printed page: a text that must stay on one
// line and would pass the end of its place gives up its end, marked with
// "…", or first prints smaller where it may. Measured in the printer's
// current font and unit.
#include <QString>

namespace zp {

class Printer;

// `text` when it is no wider than `width`; otherwise its longest start that
// is, with "…" after it (blanks before the cut dropped), or "…" alone when
// no start is.
QString elidedToWidth(const Printer &printer, const QString &text, double width);

// Prints `text` at the current position and ends the line, in the current
// font made smaller, half a point at a time down to `smallestSize`, until
// it fits `width`, on the foot of the line it would have taken; what still
// does not fit is cut as elidedToWidth cuts it. The font's size is set back
// afterwards.
void printShrunkToWidth(Printer &printer, const QString &text, double width, double smallestSize);

} // namespace zp
