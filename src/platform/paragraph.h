#pragma once
// The three text routines every declaration page prints with.
#include <QString>

namespace zp {

class Printer;

// Most pieces (line-feed separated parts) a wrapped paragraph may have.
constexpr int kMaxWrappedPieces = 100;

// Takes the first word off `text`: trims blanks (character 32 only) at both
// ends, returns what comes before the first blank (the whole text when there
// is none) and leaves the rest, trimmed again, in `text`. Tabs and no-break
// spaces are part of a word.
QString popFirstWord(QString &text);

// Prints `text` as a ragged-right paragraph of ended lines, each starting at
// x = 600 and at most ScaleWidth - 1500 wide; run under the plain scale. The
// text is cut at line feeds into pieces (a CR or LF ending a piece is
// dropped; a final LF adds no empty piece); each piece starts a new line,
// and words are joined by single blanks while the joined line fits. A word
// wider than the line stands alone. More than 100 pieces throw PrintError
// before anything of the text is printed.
void printWrappedParagraph(Printer &printer, const QString &text);

// Prints `text` centred on ScaleWidth and ends the line: x is ScaleWidth less
// the text's width, rounded half to even, halved toward zero. Only "Center"
// is known; any other alignment prints from the current position.
void printAligned(Printer &printer, const QString &text, const QString &alignment = QStringLiteral("Center"));

} // namespace zp
