/*
 * Supplies the help text shared by the declaration windows: a title and eleven paragraphs on
 * filling in, printing and closing a form. One function fills a local topic and returns it, with
 * no state kept between calls. The wording has to stay general, since the same text serves many
 * forms; fields that only some forms have are mentioned without being named.
 */
#include "help/declarationtopics.h"

namespace zp {

HelpTopic declarationHelpTopic()
{
    HelpTopic h;
    h.title = QStringLiteral("Redazione di una dichiarazione sostitutiva di certificazione");
    // One entry is one paragraph, and the comma decides where it ends. The stamp-duty entry is
    // joined with + from three parts, a lead-in, the quoted phrase and the rest, so it still
    // counts as one; a comma in place of a + would split the sentence into separate paragraphs.
    // The lead-in ends in a space and the last part opens with a comma, so the phrase sits in the
    // sentence with no doubled or missing space. The icon numbers 1 to 5 are typed text and need
    // renumbering by hand.
    h.paragraphs = {
        QStringLiteral("Tutte le autocertificazioni possono essere redatte digitando sul momento i dati personali nei "
                       "campi di testo del modello selezionato oppure importando gli stessi dati dall'archivio."),
        QStringLiteral(
            "Va però osservato che alcuni modelli presentano qualche campo di testo particolare che non può essere "
            "riempito automaticamente importando i dati dall'archivio e che perciò va completato sul momento."),
        QStringLiteral("Le icone presenti in questa finestra permettono di eseguire le seguenti funzioni:"),
        QStringLiteral("1. icona Importa Dati: importa dall'archivio i dati anagrafici e personali del record "
                       "desiderato per riempire automaticamente i campi di testo del modello corrente;"),
        QStringLiteral("2. icona Stampa: stampa l'autocertificazione o il corrispondente modello in bianco da "
                       "compilare a penna. Per stampare l'autocertificazione è necessario riempire il modello in tutte "
                       "le sue parti, mentre per stampare un modello in bianco è sufficiente cliccare sulla stampante "
                       "senza completare l'inserimento dei dati nei campi di testo;"),
        QStringLiteral("3. icona Vuota: vuota tutti i campi di testo della schermata;"),
        QStringLiteral("4. icona Guida: mostra questa pagina della guida in linea di Zelvano Pro;"),
        QStringLiteral("5. icona Chiudi: chiude la finestra corrente e torna alla schermata di avvio."),
        QStringLiteral("Se si vuole che in calce al testo dell'autocertificazione compaia la frase ")
            + QStringLiteral("\"Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445\"")
            + QStringLiteral(
                ", è sufficiente lasciare selezionata la casella Esente da bollo. Si ricorda che, come recita il "
                "summenzionato art. 37, l'imposta di bollo non è dovuta quando per le leggi vigenti sia esente da "
                "bollo l'atto sostituito ovvero quello nel quale è apposta la firma da legalizzare."),
        QStringLiteral(
            "A ciascuna autocertificazione l'utente può abbinare un file di qualsiasi genere. Per selezionare tale "
            "file bisogna servirsi del pulsante Trova mentre per lanciarlo è sufficiente fare clic sul pulsante Avvia. "
            "Il file verrà aperto con il programma ad esso associato in base alle impostazioni del desktop. "
            "Il percorso del file viene salvato in automatico quando si chiude la schermata di lavoro."),
        QStringLiteral(
            "Anche il luogo di stesura dell'autocertificazione viene salvato automaticamente alla chiusura della "
            "finestra di lavoro e, poiché si suppone che tale dato sia uguale per tutti i modelli, alla prossima "
            "apertura di una qualsiasi autocertificazione la relativa casella risulterà già compilata."),
    };
    return h;
}

} // namespace zp
