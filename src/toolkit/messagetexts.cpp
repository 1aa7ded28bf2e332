#include "toolkit/messagetexts.h"

#include "platform/services.h"

namespace zp {

void reportPrintFailure()
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Operazione non eseguibile"),
                printFailedSentence() + QStringLiteral("\r\n\r\n") + checkPrinterSentence());
}

} // namespace zp
