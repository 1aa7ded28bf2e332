/*
 * Supplies the Italian help text on the archive window as a title and a list of paragraphs.
 * archiveHelpTopic() is the entry point: it pairs the title with the list that the local helper
 * builds. No state is kept between calls. The text names buttons, menu entries and a data file by
 * hand, so it has to be edited along with the window it describes.
 */
#include "help/archivetopics.h"

namespace zp {
namespace {

// Keeps the long text out of archiveHelpTopic(). The list runs in reading order: two introductory
// paragraphs, a lead-in that ends in a colon, eight numbered functions, then one paragraph each on
// emptying the archive, on the links and checks beside the fields, and on the attached file.
QStringList archiveHelpParagraphs()
{
    // Each QStringLiteral is one paragraph; the quoted pieces inside it are joined by the compiler
    // with nothing between them, so a piece that ends mid-sentence needs its trailing space. The
    // numbers 1 to 8 are part of the text: a function inserted after 3 means renumbering 4 to 8 by
    // hand. The closing paragraph on Trova and Avvia matches the one in declarationHelpTopic() but
    // for its opening words, so a change of behaviour may touch both.
    return {
        QStringLiteral("La finestra dell'Archivio Dati permette di registrare informazioni anagrafiche, indirizzi, "
                       "numeri di telefono, documenti, stati, fatti e qualità personali."),
        QStringLiteral(
            "La sua funzione principale è quella di facilitare la compilazione dei modelli delle dichiarazioni grazie "
            "al fatto che i dati archiviati possono essere importati dalle schermate delle autocertificazioni, ma "
            "ovviamente può risultare utile anche come rubrica elettronica fine a se stessa."),
        QStringLiteral("I pulsanti presenti in questa finestra permettono di eseguire le seguenti funzioni per la "
                       "gestione dei record:"),
        QStringLiteral("1. pulsante Nuovo: vuota i campi di testo e li prepara ad accogliere nuovi dati;"),
        QStringLiteral("2. pulsante Salva: effettua il salvataggio in archivio dei dati presenti sullo schermo;"),
        QStringLiteral("3. pulsante Stampa: stampa su carta i dati relativi al record corrente;"),
        QStringLiteral("4. pulsante Trova: visualizza la lista dei record presenti in archivio permettendo di "
                       "selezionare un nominativo attraverso una ricerca rapida per cognome;"),
        QStringLiteral("5. icona Elimina: cancella il record corrente;"),
        QStringLiteral("6. icone frecce di scorrimento: permettono di sfogliare l'archivio scorrendo i record dal "
                       "primo all'ultimo e viceversa oppure di posizionarsi in testa o in coda all'archivio;"),
        QStringLiteral("7. pulsante Guida: visualizza questa pagina della guida in linea di Zelvano Pro;"),
        QStringLiteral("8. pulsante Chiudi: consente di uscire dalla finestra dell'archivio e di tornare alla "
                       "schermata principale."),
        QStringLiteral("E' possibile cancellare tutti i dati presenti in archivio utilizzando la voce Elimina archivio "
                       "del menu Visualizza. Con questa operazione si cancella il file Archivio.zlv presente nella "
                       "directory del programma contenente tutti i dati archiviati dall'utente."),
        QStringLiteral(
            "L'Archivio Dati permette di collegarsi alla pagina Internet del nominativo selezionato senza uscire dal "
            "programma e di lanciare automaticamente il software predefinito per la gestione della posta elettronica "
            "con la comodità di trovare già trascritto l'indirizzo e-mail nella relativa casella. E' anche possibile "
            "avviare una chiamata telefonica con il programma di telefonia del desktop facendo clic sul bottone "
            "accanto alla casella del numero prescelto. Inoltre, i campi relativi ai numeri di partita IVA, codice "
            "fiscale e carta di credito sono "
            "affiancati da pulsanti che consentono di controllare la validità dei dati inseriti. Una finestra di "
            "messaggio ci informa sull'esito della verifica. Se il numero di partita IVA è esatto, ci verrà anche "
            "fornito l'indicazione dell'ufficio provinciale che lo ha rilasciato. Si può anche calcolare l'età esatta "
            "di un nominativo in archivio servendosi del pulsante affiancato al campo Data di nascita."),
        QStringLiteral(
            "A ciascun nominativo in archivio l'utente può abbinare un file di qualsiasi genere. Per selezionare tale "
            "file bisogna servirsi del pulsante Trova mentre per lanciarlo è sufficiente fare clic sul pulsante Avvia. "
            "Il file verrà aperto con il programma ad esso associato in base alle impostazioni del desktop. "
            "Il percorso del file viene salvato in automatico quando si chiude la schermata di lavoro."),
    };
}

} // namespace

// Takes no argument, as registerGuideTopics() passes it by address among the other makers.
HelpTopic archiveHelpTopic()
{
    // The braces fill the topic by position: title first, then paragraphs.
    return {QStringLiteral("Gestione dell'Archivio Dati"), archiveHelpParagraphs()};
}

} // namespace zp
