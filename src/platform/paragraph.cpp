#include "platform/paragraph.h"

#include "platform/printer.h"
#include "platform/text.h"

#include <cmath>

namespace zp {

QString popFirstWord(QString &text)
{
    text = trimBlanks(text);
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0) {
        QString word = text;
        text.clear();
        return word;
    }
    QString word = text.left(blank);
    text = trimBlanks(text.mid(blank + 1));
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
    const QStringList pieces = cutPieces(text);
    const double width = printer.scaleWidth() - 1500;
    for (QString piece : pieces) {
        QString line = popFirstWord(piece);
        for (;;) {
            const QString word = popFirstWord(piece);
            if (word.isEmpty()) {
                printLine(printer, line);
                break;
            }
            const QString joined = line + u' ' + word;
            if (printer.textWidth(joined) <= width) {
                line = joined;
            } else {
                printLine(printer, line);
                line = word;
            }
        }
    }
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

} // namespace zp
