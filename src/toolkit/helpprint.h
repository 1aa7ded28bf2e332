#pragma once
// Printing of help text: the title, the text word-wrapped between margins
// over as many pages as it needs, and a closing rule.
#include "toolkit/helptopics.h"

#include <QString>

#include <functional>

namespace zp {

class Printer;

// One printed line cut from the start of a text line.
struct LinePiece {
    QString piece; // what is printed on this line
    QString rest;  // what is left for the next lines
};

// Cuts the start of a non-empty `line` that fits in `width` as `measure`
// measures it: after the last blank, or tab with a blank after it, that fits (the break
// character ends the piece), or the whole line when it fits; a first word
// wider than the line is cut after the last character that fits (at least
// one). The rest starts after the piece, without leading blanks. Every call
// shortens the line, so the caller's loop always ends.
LinePiece chooseLinePiece(const QString &line, double width, const std::function<double(const QString &)> &measure);

// Margins of printed help text, in twips.
struct TextMargins {
    double left = 600;
    double right = 600;
    double top = 300;
    double bottom = 10;
};

// Prints `text` (lines cut at CR LF) in the help text's font, word-wrapped
// between the margins, left aligned, starting a new page at the bottom
// margin. False when there is nothing to print or the margins leave no room.
// Throws PrintError when the device fails.
bool printTextBox(Printer &printer, const QString &text, const TextMargins &margins = TextMargins());

// One topic as the help window prints it: three blank lines, the title in
// bold, the text, and a closing rule. Throws PrintError on failure.
void composeHelpTopic(Printer &printer, const QString &title, const QString &text);

// The user guide: every topic, each from the top of a new page. Throws
// PrintError on failure; ends the document.
void composeHelpGuide(Printer &printer, const QList<HelpTopic> &topics);

// cmdStampa of the help window: asks, then prints the topic on the default
// printer, the job named after the topic; a printing failure is reported in
// a message box.
void printHelpTopicAsked(const QString &title, const QString &text);

} // namespace zp
