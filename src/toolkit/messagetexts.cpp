#include "toolkit/messagetexts.h"

#include "platform/printsink.h"
#include "platform/services.h"

namespace zp {

QString printFailureText(const QString &sentence, const QString &advice)
{
    const QString problem = printProblem();
    const QString below = problem.isEmpty() ? advice : problem;
    return below.isEmpty() ? sentence : sentence + QStringLiteral("\r\n\r\n") + below;
}

void reportPrintFailure()
{
    services().beep();
    exclamation(QStringLiteral("Zelvano Pro - Operazione non eseguibile"),
                printFailureText(printFailedSentence(), checkPrinterSentence()));
}

} // namespace zp
