#include "toolkit/attachment.h"

#include "platform/characternames.h"
#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/services.h"

#include <QDir>
#include <QStringList>

namespace zp {
QString chooseAttachment(const QString &title, int width)
{
    const QString path = QDir::toNativeSeparators(
        services().chooseOpenFile(title, QDir::currentPath(), QStringLiteral("Tutti i file (*.*)")));
    if (path.isEmpty())
        return QString();
    // Kept as it is, such a path would come back cut or with "?" in place of
    // some characters, and the file would no longer open.
    const QString refusedTitle = QStringLiteral("Zelvano Pro - File allegato non valido");
    if (const QString bad = nonCp1252Characters(path); !bad.isEmpty()) {
        info(refusedTitle,
             QStringLiteral("Il percorso del file selezionato contiene caratteri che non possono "
                            "essere memorizzati: %1\r\n\r\nRinominare il file o la cartella senza "
                            "questi caratteri e selezionarlo di nuovo.")
                 .arg(listedCharacters(bad)));
        return QString();
    }
    // A line break would be cut out of it where it is kept, and the file
    // would no longer open.
    if (oneLineText(path) != path) {
        info(refusedTitle,
             QStringLiteral("Il percorso del file selezionato contiene un a capo o un altro carattere "
                            "di controllo, che non può essere memorizzato.\r\n\r\nRinominare il file "
                            "o la cartella senza questi caratteri e selezionarlo di nuovo."));
        return QString();
    }
    if (path.size() > width) {
        info(refusedTitle,
             QStringLiteral("Il percorso del file selezionato è lungo %1 caratteri, ma ne sono "
                            "ammessi al massimo %2.\r\n\r\nSpostare il file in una cartella dal "
                            "percorso più breve, o abbreviarne il nome, e selezionarlo di nuovo.")
                 .arg(path.size())
                 .arg(width));
        return QString();
    }
    return path;
}

} // namespace zp
