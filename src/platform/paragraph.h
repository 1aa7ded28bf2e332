#pragma once
// Where a text meets its place on the printed page: a paragraph or a line
// that goes on within the margins, or a text that must stay on one line and
// gives up its end, marked with "…", or first prints smaller where it may.
#include <QString>
#include <QStringList>

#include <functional>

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
// and its words, joined by single blanks, are broken as brokenToWidth
// breaks them, every line as wide.
// More than 100 pieces throw PrintError before anything of the text is
// printed.
void printWrappedParagraph(Printer &printer, const QString &text);

// How a paragraph's last line may stand: as the breaking leaves it, or,
// where it would hold one word alone, with the line before's last word
// (see noLoneLastWord).
enum class LastWord { AsBroken, NotAlone };

// The same with every line ending within `right` instead of 900 twips
// inside the printable area's right edge, each piece's last line standing
// as `last` says.
void printWrappedParagraph(Printer &printer, const QString &text, double right, LastWord last = LastWord::AsBroken);

// Prints `text` from the current position as print() does, but within the
// page's margins: a line that would pass the right margin is broken at the
// last blank that fits (the blanks there are dropped) and goes on at x =
// `indent` of the next line; a word that does not fit where the line is
// starts the next one, and one wider than a whole line is cut at the
// margin. A text that fits prints exactly as print() prints it.
void printWithinMargins(Printer &printer, const QString &text, double indent, bool endLine = true);
// The same within `right` (in the printer's scale) instead of the margin,
// the last line of each of its lines standing as `last` says.
void printWithin(Printer &printer, const QString &text, double indent, double right, bool endLine = true,
                 LastWord last = LastWord::AsBroken);

// The lines a one-line `text` takes when its first line has `firstRoom`
// and every further one `room` (in the printer's font and scale): broken
// only at a blank, the last that fits, the blanks there dropped. A word
// that fits a further line goes there whole (a first word that does not
// fit the first line leaves it empty); only a word wider than `room` is
// cut, where the line ends; blanks a line opens with give way first, as
// many dropped as let its first word fit. A text that fits is one line, as
// is.
// Where a line has no room at all (`room` of 0 or less) the text goes on a
// word a line, no word cut.
QStringList brokenToWidth(const Printer &printer, const QString &text, double firstRoom, double room);

// A paragraph's `lines` (as brokenToWidth gives them) whose last one shows
// one word alone: that line takes the last word of the line before, where
// that line keeps two words and the two fit `room`, the last line's room.
// A no-break space after the word (a wrap's tail) shows nothing of its own.
void noLoneLastWord(const Printer &printer, QStringList &lines, double room);

// The width of the widest blank-separated word of `text` (0 when it has
// none): the least room a line needs for brokenToWidth to cut no word.
double widestWordWidth(const Printer &printer, const QString &text);

// Prints `lines` (as brokenToWidth gives them): the first from the current
// position, each further one at x = `indent` of the next line; the last
// ends the line when `endLine`.
void printBrokenLines(Printer &printer, const QStringList &lines, double indent, bool endLine);

// How many leading characters of `text` fit in `width` in the printer's
// font and scale: at least one (a pair of surrogates counts as one), so a
// line cut there always moves on.
qsizetype fittingLength(const Printer &printer, const QString &text, double width);

// Prints `text` centred on ScaleWidth and ends the line: x is ScaleWidth less
// the text's width, rounded half to even, halved toward zero. Only "Center"
// is known; any other alignment prints from the current position.
void printAligned(Printer &printer, const QString &text, const QString &alignment = QStringLiteral("Center"));

// `text` when it is no wider than `width`; otherwise its longest start that
// is, marked as cutMarked marks it, or "…" alone when no start is.
QString elidedToWidth(const Printer &printer, const QString &text, double width);

// `head`, the start of a text cut short, with "…" after it: the blanks and
// dashes before the cut dropped, for a dash beside the mark would read as
// one more mark, and half of a pair of surrogates.
QString cutMarked(QString head);

// The widest of the texts `form(1)` to `form(most)`, which widen as their
// number grows, that fits in `width`; `form(0)` where none does.
QString widestFitting(const Printer &printer, qsizetype most, double width,
                      const std::function<QString(qsizetype)> &form);

// Prints `text` at the current position and ends the line, in the current
// font made smaller, half a point at a time down to `smallestSize`, until
// it fits `width`, on the foot of the line it would have taken; what still
// does not fit is cut as elidedToWidth cuts it. The font's size is set back
// afterwards.
void printShrunkToWidth(Printer &printer, const QString &text, double width, double smallestSize);

} // namespace zp
