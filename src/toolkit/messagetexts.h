#pragma once
// The sentences that message boxes of several windows share, each written
// once; each box keeps its own title.
#include <QString>

namespace zp {

inline QString printFailedSentence()
{
    return QStringLiteral("Si è verificato un errore durante l'operazione di stampa.");
}

inline QString checkPrinterSentence()
{
    return QStringLiteral("Accertarsi che la stampante sia configurata correttamente.");
}

inline QString noMailClientSentence()
{
    return QStringLiteral("Non è stato possibile individuare il software predefinito per la gestione della posta "
                          "elettronica.");
}

// A print failure's sentence and below it what stood in the way of the
// print when that is known (printProblem(): the print module refused,
// naming it), else `advice`, if any.
QString printFailureText(const QString &sentence, const QString &advice = QString());

// A beep and the box that says a print failed and the printer wants a look
// (the tax-code card, the archive's lists).
void reportPrintFailure();

} // namespace zp
