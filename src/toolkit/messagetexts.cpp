/*
 * Builds the text of a failed print's message box and shows it after a beep.
 */
#include "toolkit/messagetexts.h"

#include "platform/printsink.h"
#include "platform/services.h"

namespace zp {

QString printFailureText(const QStringList &paragraphs, const PrintError &error)
{
    // The CRLF pairs leave a blank line between paragraphs, the reason coming last.
    return (paragraphs + QStringList{error.reason()}).join(QStringLiteral("\r\n\r\n"));
}

void reportPrintFailure(const PrintError &error)
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Operazione non eseguibile"),
                printFailureText({printFailedSentence(), checkPrinterSentence()}, error));
}

} // namespace zp
