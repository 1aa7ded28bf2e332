#include "shell/passwordhelp.h"

#include "password/passwordstore.h"
#include "platform/fileproblem.h"
#include "platform/services.h"
#include "platform/text.h"

namespace zp {

bool loadStoreOrEnd(QString *stored)
{
    std::optional<FileFailure> unread;
    const QString value = readStoredPassword(&unread);
    if (!trimBlanks(value).isEmpty()) {
        *stored = value;
        return true;
    }
    // A store that cannot be read at all (another user's, a pipe or a folder
    // in its place) is named; a missing or damaged one gets the usual advice.
    services().message(
        QStringLiteral("Programma non installato correttamente"),
        unread ? describe(*unread) + QStringLiteral("\r\n\r\nIl programma verrà ora terminato.")
               : QStringLiteral(
                   "Alcuni file necessari al funzionamento del software risultano danneggiati o mancanti.\r\n\r\n"
                   "Si consiglia di disinstallare il software e procedere nuovamente alla sua installazione.\r\n\r\n"
                   "Se il problema persiste, contattare l'autore.\r\n\r\n"
                   "Il programma verrà ora terminato."),
        MsgIcon::Critical);
    services().quit();
    return false;
}

} // namespace zp
