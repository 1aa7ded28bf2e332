/*
 * Supplies the Italian text of the password help as a title and a list of paragraphs. The login
 * window passes the two on separately to showHelp(), while passwordHelpTopic() joins them for
 * callers that want one value; both ways draw on the same two functions, so the wording stands in
 * one place.
 */
#include "shell/helptopics.h"

namespace zp {

QString passwordHelpTitle()
{
    return QStringLiteral("Gestione password di accesso");
}

// One list entry is one paragraph, in reading order. The pieces of an entry are joined by the
// compiler with nothing between them, so a piece that stops in mid-sentence has to end in its own
// space: "privacy. Il " followed by "Codice abroga".
QStringList passwordHelpParagraphs()
{
    // The eight-character minimum and the word for the first access are plain text here; if the
    // rules for passwords change, the third paragraph has to be changed by hand.
    return {
        QStringLiteral("Come rileva un documento redatto da Microsoft pubblicato ad aprile 2004, dal 1 Gennaio 2004  è "
                       "in vigore, in Italia, il Codice in materia di protezione dei dati personali (Decreto "
                       "legislativo n. 196 del 30/6/2003) che riforma interamente la disciplina sulla privacy. Il "
                       "Codice abroga e sostituisce tutte le precedenti leggi, decreti e regolamenti in materia, "
                       "riunendo in un unico organico contesto l'intera normativa sulla privacy."),
        QStringLiteral(
            "Tutte le aziende sono tenute a rispettare la nuova normativa, la cui corretta applicazione consente, non "
            "solo di adempiere agli obblighi di legge, ma anche di migliorare l'organizzazione aziendale, i processi "
            "di lavoro e la qualità dei risultati. Il Codice richiede l'adozione di diverse misure di sicurezza per "
            "garantire che i dati trattati siano custoditi e controllati secondo alcune misure minime di sicurezza: a "
            "titolo di esempio possiamo citare il fatto che ogni persona che accede alla banca dati (dall'anagrafica "
            "dei clienti ad archivi contenenti dati sensibili) deve essere preventivamente incaricata e riconosciuta "
            "dal sistema attraverso un identificativo associato ad una password che deve essere lunga almeno otto "
            "caratteri, modificata all'atto del primo collegamento e non deve essere agevolmente riconducibile al "
            "proprietario."),
        QStringLiteral(
            "Contenendo un archivio dati personali, Zelvano Pro ha voluto uniformarsi alla normativa summenzionata "
            "proteggendo l'accesso al software tramite una password aggiornabile dall'utente. Tale password deve "
            "essere costituita da almeno otto caratteri e può essere cambiata tutte le volte che si vuole. Per il "
            "primo accesso al programma, bisogna utilizzare la parola chiave \"sigillomaestro\" (senza virgolette)."),
        QStringLiteral(
            "Si tenga comunque presente che il modo migliore per proteggere i propri dati da persone non autorizzate è "
            "affidarsi anche ai prodotti e alle tecnologie del sistema operativo: un controllo degli accessi che tenga "
            "lontani gli estranei dal computer e una rete sicura, configurata con cura, offrono la protezione più "
            "efficace e sono la via più semplice per adeguare il proprio ambiente di lavoro ai requisiti di legge."),
    };
}

HelpTopic passwordHelpTopic()
{
    // Filled by position: the title has to come before the paragraphs.
    return {passwordHelpTitle(), passwordHelpParagraphs()};
}

} // namespace zp
