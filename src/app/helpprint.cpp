/*
 * Cuts a text line into pieces that fit a width, trying each blank or tab in turn as the break.
 */
#include "app/helpprint.h"

#include "platform/services.h"
#include "platform/text.h"

namespace zp {

LinePiece chooseLinePiece(const QString &line, double width,
                          const std::function<double(const QString &)> &measure)
{
    // With one unit a character and width 7, "ab cde fgh" fits at 2 and 6 but not at 10, giving
    // "ab cde " and "fgh".
    const int len = int(line.size());
    int best = -1;
    int from = 0;
    for (;;) {
        const int blank = int(line.indexOf(QLatin1Char(' '), from));
        const int tab = int(line.indexOf(QLatin1Char('\t'), from));
        int cand = len;
        if (tab >= 0 && (blank < 0 || tab < blank))
            cand = tab;
        else if (blank >= 0)
            cand = blank;
        // Measured without the break character, so a trailing blank in the piece may pass the
        // width.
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
        return {line.left(best + 1), trimBlanksLeft(line.mid(best + 1))};
    // Reached only when even the first word is too wide; starting at 1 guarantees progress at any
    // width.
    int k = 1;
    while (k < len && measure(line.left(k + 1)) <= width)
        ++k;
    return {line.left(k), trimBlanksLeft(line.mid(k))};
}

void printHelpTopicAsked(const QString &title, const QString &text)
{
    Q_UNUSED(title);
    Q_UNUSED(text);
    if (services().message(QStringLiteral("Stampa argomento della guida in linea"),
                           QStringLiteral("Si desidera stampare il testo corrente?"), MsgIcon::Question,
                           MsgButtons::YesNo) != MsgAnswer::Yes)
        return;
}

} // namespace zp
