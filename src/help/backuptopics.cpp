/*
 * Supplies the help text on saving and restoring the user's data as one title and six paragraphs.
 * The paragraphs go from the reason for a backup, through the two files concerned, to the steps
 * for each direction. The topic is built anew at each call and keeps no state.
 */
#include "help/backuptopics.h"

namespace zp {

HelpTopic backupHelpTopic()
{
    // The order carries the sense: the fourth paragraph says "Entrambi i file" and relies on the
    // third having named them. The two extensions differ by one letter, .bkp for the copy of
    // Archivio.zlv and .bck for that of ZelvanoPro.ini, so take care not to swap them. They are
    // typed here as plain text and must be kept in step by hand with the names the backup uses.
    const QStringList p = {
        QStringLiteral("È buona norma effettuare periodicamente una copia di sicurezza dei dati "
                       "salvati con Zelvano Pro, per non rischiarne la perdita accidentale."),
        QStringLiteral("Zelvano Pro mette a disposizione una procedura guidata che consente di "
                       "effettuare una copia di backup di questi dati o di ripristinare i file di "
                       "backup salvati in precedenza; vi si accede con il pulsante Backup della "
                       "schermata iniziale del programma."),
        QStringLiteral("Il backup e il ripristino sono possibili per il file Archivio.zlv, che "
                       "contiene le schede salvate nell'Archivio Dati, e per il file "
                       "ZelvanoPro.ini, che contiene i percorsi dei documenti associati ai "
                       "modelli delle autocertificazioni, l'ultimo messaggio inserito nel post-it "
                       "ed altre informazioni."),
        QStringLiteral("Entrambi i file si trovano nella cartella di Zelvano Pro e vengono creati "
                       "dal programma al salvataggio della prima scheda nell'Archivio Dati o "
                       "quando si associa per la prima volta un file a un modello di "
                       "autocertificazione."),
        QStringLiteral("Per effettuare il backup è necessario selezionare la cartella di "
                       "destinazione e confermare la scelta con il pulsante Effettua backup; il "
                       "pulsante Cambia cartella consente di scegliere una diversa destinazione."),
        QStringLiteral("Per effettuare il ripristino è necessario selezionare il file di backup "
                       "nella cartella in cui è stato salvato: la copia del file Archivio.zlv ha "
                       "estensione .bkp, quella del file ZelvanoPro.ini ha estensione .bck. Il "
                       "ripristino si conferma con il pulsante Effettua ripristino; il pulsante "
                       "Cambia file di backup consente di scegliere una diversa copia di "
                       "sicurezza."),
    };
    return {QStringLiteral("Copia di sicurezza dei dati"), p};
}

} // namespace zp
