#pragma once
// The sentences that message boxes of several windows share, each written
// once; each box keeps its own title.
#include <QString>
#include <QStringList>

namespace zp {

class PrintError;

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

// A print failure's box text: the window's own paragraphs for it, and below
// them what stood in the way of the print (the error's reason).
QString printFailureText(const QStringList &paragraphs, const PrintError &error);

// A beep and the box that says a print failed and the printer wants a look
// (the tax-code card, the archive's lists), with the reason below.
void reportPrintFailure(const PrintError &error);

} // namespace zp
