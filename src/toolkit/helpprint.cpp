/*
 * Lays out help text on a printer and runs the print command of the help window. A topic goes out
 * as heading, wrapped body and closing rule; the body is split at CR LF, and each line is cut
 * piece by piece until nothing is left. The printer carries the state between the steps: font,
 * scale and current position. Composing a topic leaves the document open, so the caller ends it,
 * while composing the guide ends it itself.
 */
#include "toolkit/helpprint.h"

#include "platform/printer.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/fonts.h"
#include "toolkit/messagetexts.h"

namespace zp {

// With one unit per character and width 5, "ab cd efg" tries 2 ("ab"), then 5 ("ab cd"), then 9,
// which is too wide. The piece is "ab cd " and the rest "efg". The break character is not
// measured, so it may hang over the margin.
LinePiece chooseLinePiece(const QString &line, double width, const std::function<double(const QString &)> &measure)
{
    const int len = int(line.size());
    int best = -1;
    int from = 0;
    for (;;) {
        const int blank = int(line.indexOf(QLatin1Char(' '), from));
        const int tab = int(line.indexOf(QLatin1Char('\t'), from));
        // A tab breaks only when a blank still follows it; past the last
        // blank the end of the line is the only candidate.
        int cand = len;
        if (tab >= 0 && blank >= 0 && tab < blank)
            cand = tab;
        else if (blank >= 0)
            cand = blank;
        if (measure(line.left(cand)) > width)
            break;
        best = cand;
        if (cand >= len)
            break;
        from = cand + 1;
    }
    if (best >= len)
        return {line, QString()};
    if (best >= 0)
        // The break character ends this piece; the next line starts after it.
        return {line.left(best + 1), trimAsciiBlanksLeft(line.mid(best + 1))};
    // Starting at 1 keeps the caller's loop moving even when a single character is wider than the
    // line.
    int k = 1;
    while (k < len && measure(line.left(k + 1)) <= width)
        ++k;
    return {line.left(k), trimAsciiBlanksLeft(line.mid(k))};
}

namespace {

PrintFont printedVerdana(double size, bool bold)
{
    PrintFont f;
    f.name = faceName(Face::Verdana);
    f.size = size;
    f.bold = bold;
    return f;
}

// Tabs print as blanks: a tab only ever ends a piece or sits inside one.
QString printable(const QString &piece)
{
    QString s = piece;
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}

} // namespace

bool printTextBox(Printer &printer, const QString &text, const TextMargins &m)
{
    if (text.isEmpty())
        return false;
    const double width = printer.scaleWidth() - m.left - m.right;
    if (width <= 0)
        return false;
    if (printer.scaleHeight() - m.top - m.bottom <= 0)
        return false;
    // The help text box: Verdana 8.25, plain, left aligned.
    printer.setFont(printedVerdana(8.25, false));
    // Text already further down the page continues from there; the position is only ever moved
    // down to the top margin.
    if (printer.currentY() < m.top)
        printer.setCurrentY(m.top);
    const auto measure = [&printer](const QString &s) { return printer.textWidth(printable(s)); };
    const double lineHeight = printer.textHeight(QStringLiteral(" "));
    for (QString line : text.split(QStringLiteral("\r\n"))) {
        // The body runs once even for an empty line, so the gaps between paragraphs are printed
        // too.
        do {
            LinePiece p;
            if (!line.isEmpty())
                p = chooseLinePiece(line, width, measure);
            // Checked before printing, with the height of the coming line, so a line that would
            // cross the bottom margin starts the next page.
            if (printer.currentY() + lineHeight > printer.scaleHeight() - m.bottom) {
                printer.newPage();
                printer.setCurrentY(m.top);
            }
            printer.setCurrentX(m.left);
            printer.print(printable(p.piece));
            line = p.rest;
        } while (!line.isEmpty());
    }
    return true;
}

void composeHelpTopic(Printer &printer, const QString &title, const QString &text)
{
    printer.enterPageScale();
    printer.setFont(printedVerdana(10, true));
    for (int i = 0; i < 3; ++i)
        printer.print(QStringLiteral(" "));
    printer.print(trimBlanks(title));
    printer.print(QStringLiteral(" "));
    // The text box adds its own left margin of 600, so the scale starts at 0 while it prints.
    printer.setScaleLeft(0);
    printTextBox(printer, text);
    printer.setScaleLeft(-600);
    printer.print(QStringLiteral(" "));
    printer.setFont(printedVerdana(6, false));
    printer.print(QString(59, QLatin1Char('_')));
    printer.print(QStringLiteral(" "));
}

void composeHelpGuide(Printer &printer, const QList<HelpTopic> &topics)
{
    for (int i = 0; i < topics.size(); ++i) {
        // Breaking before every topic but the first leaves no empty page at either end.
        if (i > 0)
            printer.newPage();
        composeHelpTopic(printer, topics[i].title, joinHelpParagraphs(topics[i].paragraphs));
    }
    printer.endDoc();
}

void printHelpTopicAsked(const QString &title, const QString &text)
{
    if (services().message(QStringLiteral("Stampa argomento della guida in linea"),
                           QStringLiteral("Si desidera stampare il testo corrente?"), MsgIcon::Question,
                           MsgButtons::YesNo)
        != MsgAnswer::Yes)
        return;
    // Nothing reaches the printer unless the whole job succeeds, and a
    // failure anywhere gives the one message.
    try {
        Printer printer(trimBlanks(title));
        composeHelpTopic(printer, title, text);
        printer.endDoc();
    } catch (const PrintError &e) {
        critical(QStringLiteral("Attenzione!"), printFailureText({printFailedSentence()}, e));
    }
}

} // namespace zp
