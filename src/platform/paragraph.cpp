#include "platform/paragraph.h"

#include "platform/printer.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace zp {

QString popFirstWord(QString &text)
{
    text = trimAsciiBlanks(text);
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) {
        QString word = text;
        text.clear();
        return word;
    }
    QString word = text.left(blank);
    text = trimAsciiBlanks(text.mid(blank + 1));
    return word;
}

namespace {

QStringList cutPieces(const QString &text)
{
    QStringList pieces;
    qsizetype pos = 0;
    do {
        if (pieces.size() == kMaxWrappedPieces)
            throw PrintError(QStringLiteral("Un paragrafo del testo ha più di %1 righe: non può essere stampato.")
                                 .arg(kMaxWrappedPieces));
        qsizetype lf = text.indexOf(u'\n', pos);
        if (lf < 0)
            lf = text.size();
        QString piece = text.mid(pos, lf - pos);
        if (piece.endsWith(u'\r') || piece.endsWith(u'\n'))
            piece.chop(1);
        pieces.append(piece);
        pos = lf + 1;
    } while (pos < text.size());
    return pieces;
}

void printLine(Printer &printer, const QString &line)
{
    printer.setCurrentX(600);
    printer.print(line);
}

} // namespace

void printWrappedParagraph(Printer &printer, const QString &text)
{
    printWrappedParagraph(printer, text, printer.scaleWidth() - 900);
}

void printWrappedParagraph(Printer &printer, const QString &text, double right, LastWord last)
{
    const QStringList pieces = cutPieces(text);
    const double width = right - 600;
    for (QString piece : pieces) {
        QStringList words;
        for (QString word = popFirstWord(piece); !word.isEmpty(); word = popFirstWord(piece))
            words.append(word);
        QStringList lines = brokenToWidth(printer, words.join(u' '), width, width);
        if (last == LastWord::NotAlone)
            noLoneLastWord(printer, lines, width);
        for (const QString &line : lines)
            printLine(printer, line);
    }
}

qsizetype fittingLength(const Printer &printer, const QString &text, double width)
{
    // Widths grow with the length: the longest fitting head by halving.
    qsizetype fits = 0;
    qsizetype over = text.size() + 1;
    while (over - fits > 1) {
        const qsizetype mid = (fits + over) / 2;
        if (printer.textWidth(text.left(mid)) <= width)
            fits = mid;
        else
            over = mid;
    }
    if (fits == 0)
        fits = 1;
    if (fits < text.size() && text.at(fits - 1).isHighSurrogate() && text.at(fits).isLowSurrogate())
        fits = fits > 1 ? fits - 1 : 2;
    return fits;
}

namespace {

// Where each run of blanks begins after some text: the ends of the words
// but the last.
QList<qsizetype> wordEnds(const QString &text)
{
    QList<qsizetype> ends;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i) == u' ' && text.at(i - 1) != u' ')
            ends.append(i);
    return ends;
}

// The length of the longest head of `text` that ends before a blank and
// fits in `width` (its trailing blanks left out); 0 when none does.
qsizetype headBeforeBlank(const Printer &printer, const QString &text, double width)
{
    const QList<qsizetype> ends = wordEnds(text);
    qsizetype fits = -1;
    qsizetype over = ends.size();
    while (over - fits > 1) {
        const qsizetype mid = (fits + over) / 2;
        if (printer.textWidth(text.left(ends.at(mid))) <= width)
            fits = mid;
        else
            over = mid;
    }
    return fits < 0 ? 0 : ends.at(fits);
}

// Blanks at the end of a line show nothing, wherever they reach.
double visibleWidth(const Printer &printer, const QString &line)
{
    return printer.textWidth(trimAsciiBlanksRight(line));
}

// Where a word wider than a whole line is cut at `head`: moved back, where
// the cut would carry only a character or two, so that the next line takes
// at least a few of them (and never more than half the word): a number cut
// near its end still reads as one.
qsizetype cutCarryingAFew(const QString &text, qsizetype head)
{
    constexpr qsizetype kFewest = 5;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    qsizetype end = text.indexOf(u' ', start);
    if (end < 0)
        end = text.size();
    if (head <= start || head >= end)
        return head;
    const qsizetype carried = std::min(kFewest, (end - start) / 2);
    if (end - head >= carried)
        return head;
    qsizetype moved = end - carried;
    if (text.at(moved - 1).isHighSurrogate() && text.at(moved).isLowSurrogate())
        --moved;
    return moved > start ? moved : head;
}

// Blanks give way before a word is cut: `text`, which opens with blanks and
// then a word that does not fit `width` behind them, with as few of them
// dropped as let the word fit, or all of them where it does not fit alone.
QString blanksGivingWay(const Printer &printer, const QString &text, double width)
{
    const QString word = trimAsciiBlanksLeft(text).section(u' ', 0, 0);
    const qsizetype blanks = text.size() - trimAsciiBlanksLeft(text).size();
    const double room = width - printer.textWidth(word);
    const double blank = printer.textWidth(QStringLiteral(" "));
    qsizetype kept = room < 0 ? 0 : blanks - 1;
    if (kept > 0 && blank > 0)
        kept = qsizetype(std::min(room / blank, double(kept)));
    while (kept > 0 && printer.textWidth(QString(kept, u' ') + word) > width)
        --kept;
    return text.mid(blanks - kept);
}

void goOnAt(Printer &printer, double indent)
{
    printer.newLine();
    printer.setCurrentX(indent);
}

} // namespace

QStringList brokenToWidth(const Printer &printer, const QString &text, double firstRoom, double room)
{
    constexpr double kSlack = 1e-6;
    QStringList lines;
    QString rest = text;
    double here = firstRoom;
    while (!trimAsciiBlanksRight(rest).isEmpty() && visibleWidth(printer, rest) > here + kSlack) {
        qsizetype head = headBeforeBlank(printer, rest, here + kSlack);
        if (head == 0 && here < room) {
            lines.append(QString()); // the first word starts the next line, under its column
            rest = trimAsciiBlanksLeft(rest);
            here = room;
            continue;
        }
        if (head == 0 && here > 0 && rest.startsWith(u' ')) {
            rest = blanksGivingWay(printer, rest, here + kSlack);
            continue;
        }
        if (head == 0 && here > 0) {
            head = cutCarryingAFew(rest, fittingLength(printer, rest, here + kSlack));
        } else if (head == 0) {
            // No room at all: a word a line, none cut.
            const QList<qsizetype> ends = wordEnds(rest);
            if (ends.isEmpty())
                break;
            head = ends.constFirst();
        }
        lines.append(rest.left(head));
        rest = trimAsciiBlanksLeft(rest.mid(head));
        here = room;
    }
    lines.append(rest);
    return lines;
}

void noLoneLastWord(const Printer &printer, QStringList &lines, double room)
{
    if (lines.size() < 2)
        return;
    const QString lone = trimBlanks(lines.constLast());
    if (lone.isEmpty() || lone.contains(u' '))
        return;
    QString &before = lines[lines.size() - 2];
    const QString kept = trimAsciiBlanksRight(before);
    const qsizetype blank = kept.lastIndexOf(u' ');
    if (blank < 0 || !trimAsciiBlanks(kept.left(blank)).contains(u' '))
        return;
    const QString last = kept.mid(blank + 1) + u' ' + trimAsciiBlanksLeft(lines.constLast());
    if (printer.textWidth(trimAsciiBlanksRight(last)) > room)
        return;
    before = trimAsciiBlanksRight(kept.left(blank));
    lines.last() = last;
}

double widestWordWidth(const Printer &printer, const QString &text)
{
    double widest = 0;
    QString rest = text;
    for (QString word = popFirstWord(rest); !word.isEmpty(); word = popFirstWord(rest))
        widest = std::max(widest, printer.textWidth(word));
    return widest;
}

void printBrokenLines(Printer &printer, const QStringList &lines, double indent, bool endLine)
{
    for (qsizetype j = 0; j < lines.size(); ++j) {
        if (j > 0)
            goOnAt(printer, indent);
        printer.print(lines.at(j), j + 1 == lines.size() && endLine);
    }
}

void printWithin(Printer &printer, const QString &text, double indent, double right, bool endLine, LastWord last)
{
    const QStringList lines = printedLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool ends = i + 1 < lines.size() || endLine;
        QStringList broken = brokenToWidth(printer, lines.at(i), right - printer.currentX(), right - indent);
        if (last == LastWord::NotAlone)
            noLoneLastWord(printer, broken, right - indent);
        printBrokenLines(printer, broken, indent, ends);
    }
}

void printWithinMargins(Printer &printer, const QString &text, double indent, bool endLine)
{
    printWithin(printer, text, indent, printer.rightMargin(), endLine);
}

void printAligned(Printer &printer, const QString &text, const QString &alignment)
{
    if (alignment == QLatin1String("Center")) {
        const double d = printer.scaleWidth() - printer.textWidth(text);
        const long long rounded = std::llrint(std::nearbyint(d)); // half to even
        printer.setCurrentX(double(rounded / 2));                 // truncates toward zero
    }
    printer.print(text);
}

QString elidedToWidth(const Printer &printer, const QString &text, double width)
{
    if (printer.textWidth(text) <= width)
        return text;
    return widestFitting(printer, text.size() - 1, width,
                         [&](qsizetype length) { return cutMarked(text.left(length)); });
}

QString cutMarked(QString head)
{
    if (!head.isEmpty() && head.back().isHighSurrogate())
        head.chop(1);
    while (!head.isEmpty() && (head.back() == u' ' || head.back().category() == QChar::Punctuation_Dash))
        head.chop(1);
    return head + QChar(0x2026);
}

QString widestFitting(const Printer &printer, qsizetype most, double width,
                      const std::function<QString(qsizetype)> &form)
{
    qsizetype fits = 0;
    for (qsizetype low = 1, high = most; low <= high;) {
        const qsizetype mid = (low + high) / 2;
        if (printer.textWidth(form(mid)) <= width) {
            fits = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return form(fits);
}

void printShrunkToWidth(Printer &printer, const QString &text, double width, double smallestSize)
{
    const double size = printer.font().size;
    const double height = printer.textHeight(text);
    while (printer.font().size - 0.5 >= smallestSize && printer.textWidth(text) > width)
        printer.setFontSize(printer.font().size - 0.5);
    // Smaller print stands on the foot of the line, near its neighbours' baseline.
    if (printer.font().size < size)
        printer.setCurrentY(printer.currentY() + height - printer.textHeight(text));
    printer.print(elidedToWidth(printer, text, width));
    printer.setFontSize(size);
}

} // namespace zp
