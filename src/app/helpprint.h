#pragma once
// Printing of help text: the title, the text word-wrapped between margins
// over as many pages as it needs, and a closing rule.
#include <QString>

#include <functional>

namespace zp {

// One printed line cut from the start of a text line.
struct LinePiece
{
    QString piece;  // what is printed on this line
    QString rest;   // what is left for the next lines
};

// Cuts the start of a non-empty `line` that fits in `width` as `measure`
// measures it: after the last blank or tab that still fits (the break
// character ends the piece), or the whole line when it fits; a first word
// wider than the line is cut after the last character that fits (at least
// one). The rest starts after the piece, without leading blanks. Every call
// shortens the line, so the caller's loop always ends.
LinePiece chooseLinePiece(const QString &line, double width,
                          const std::function<double(const QString &)> &measure);

// cmdStampa of the help window: asks, then prints the topic on the default
// printer; a printing failure is reported in a message box.
void printHelpTopicAsked(const QString &title, const QString &text);

} // namespace zp
