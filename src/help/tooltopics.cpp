/*
 * Supplies the help topics of five small tools: tax code, VAT number, credit card, euro converter
 * and age. Each function stands alone, takes no argument and returns a new topic, a title followed
 * by its paragraphs; no state is shared. Those for tax code, VAT and euro first explain how to use
 * the tool, then a heading between two dashed lines opens a part with background facts. The order
 * in the guide comes from the list in registerGuideTopics(), not from the order here.
 */
#include "help/tooltopics.h"

namespace zp {

// Covers two functions reached in different ways: the calculation from the tools screen, the check
// from a button in the archive. Eight paragraphs deal with use, then come the heading and six of
// background.
HelpTopic taxCodeHelpTopic()
{
    // QString(count, character) repeats the character, here 23 dashes, with the count first. The
    // number is fixed and not worked out from the heading, so a longer heading does not widen the
    // lines.
    const QString rule = QString(23, u'-');
    // The ninth entry is dashes, heading, dashes, parted by single CR LF pairs, so the three lines
    // stay one paragraph; as separate list entries they would become three.
    return {QStringLiteral("Calcolo e controllo del codice fiscale"),
            {
                QStringLiteral("Il calcolo del codice fiscale si avvia facendo clic sulla sua icona nella schermata "
                               "degli applicativi aggiuntivi."),
                QStringLiteral("Dopo aver inserito i dati anagrafici nelle apposite caselle, premere il pulsante "
                               "Calcola: si ottiene il codice fiscale insieme al codice di avviamento postale (CAP) e "
                               "al prefisso telefonico del Comune di nascita."),
                QStringLiteral("Per indicare la data di nascita bisogna utilizzare una o due cifre per il giorno e il "
                               "mese, mentre l'anno si esprime con due, tre o quattro cifre."),
                QStringLiteral("La funzione Importa Dati permette di riempire automaticamente le caselle del cognome, "
                               "del nome e del luogo di nascita con i dati di un nominativo presente in archivio."),
                QStringLiteral("Il codice ottenuto può essere copiato negli Appunti con l'icona in basso a "
                               "destra del tesserino, oppure stampato insieme agli altri dati visualizzati."),
                QStringLiteral("L'icona del foglio bianco in basso a sinistra del tesserino vuota tutte le caselle per "
                               "un nuovo calcolo."),
                QStringLiteral("Il controllo di un codice fiscale si raggiunge dall'Archivio Dati, con il pulsante "
                               "posto accanto alla casella del codice fiscale."),
                QStringLiteral("Per eseguire il controllo basta digitare il codice e premere il pulsante di controllo: "
                               "una finestra di messaggio comunica l'esito della verifica."),
                rule + QStringLiteral("\r\nUno sguardo al codice fiscale\r\n") + rule,
                QStringLiteral("Il codice fiscale è formato da 16 caratteri alfanumerici, vale a dire da una "
                               "successione di lettere dell'alfabeto e di numeri che il Ministero delle Finanze "
                               "assegna a tutte le persone che risiedono in Italia, per poterle riconoscere."),
                QStringLiteral("Può richiederlo ogni persona maggiorenne residente in Italia presso l'ufficio locale "
                               "delle imposte dirette competente per il proprio domicilio fiscale."),
                QStringLiteral("Per richiedere il codice di un'altra persona servono una delega scritta e un documento "
                               "di riconoscimento; per i figli minorenni basta un certificato di stato di famiglia "
                               "oppure un'autocertificazione."),
                QStringLiteral("Il codice viene attribuito immediatamente, mentre il tesserino di plastica arriva per "
                               "posta entro circa due mesi."),
                QStringLiteral(
                    "In rari casi (persone nate lo stesso giorno, dello stesso sesso e con nomi simili) il Ministero "
                    "assegna il codice in modo non standard, e Zelvano Pro non può quindi calcolarlo correttamente."),
                QStringLiteral(
                    "Il codice fiscale è obbligatorio, tra l'altro, nelle dichiarazioni dei redditi, nelle fatture e "
                    "nelle ricevute, nella registrazione degli atti e nell'iscrizione agli albi professionali."),
            }};
}

HelpTopic vatHelpTopic()
{
    // A local of its own with the same 23 dashes as in the tax code topic: changing one leaves the
    // other as it is.
    const QString rule = QString(23, u'-');
    // The sixth paragraph describes the number by parts that must add up: 7 digits for the holder,
    // 3 for the province and 1 for control make the 11 stated first. The second paragraph promises
    // the issuing office when the number is right, so it depends on what the message box reports.
    return {
        QStringLiteral("Controllo del numero di partita IVA"),
        {
            QStringLiteral("Il controllo della partita IVA si avvia facendo clic sulla sua icona nella schermata degli "
                           "applicativi aggiuntivi."),
            QStringLiteral(
                "Digitare il numero nella casella e premere il pulsante di controllo: una finestra di messaggio "
                "comunica l'esito della verifica e, se il numero è esatto, l'ufficio IVA che lo ha rilasciato."),
            QStringLiteral(
                "Dopo il controllo il numero può essere copiato negli Appunti con l'icona in alto a destra "
                "della casella; l'icona del foglio bianco in alto a sinistra la vuota per un nuovo controllo."),
            rule + QStringLiteral("\r\nUno sguardo al numero di partita IVA\r\n") + rule,
            QStringLiteral("Il numero di partita IVA viene attribuito dall'ufficio competente all'apertura di "
                           "un'attività di lavoro autonomo o d'impresa."),
            QStringLiteral(
                "Il codice della partita IVA è formato da 11 caratteri numerici di cui i primi sette individuano il "
                "contribuente attraverso un numero progressivo, i successivi tre individuano la provincia dove ha sede "
                "l'ufficio IVA che attribuisce la partita, l'ultimo è un carattere di controllo."),
            QStringLiteral(
                "Dal febbraio 1999 le ditte individuali e le società di persone possono ottenere il numero dalle "
                "Camere di Commercio all'atto dell'iscrizione nel registro delle imprese, con la stessa validità."),
        }};
}

// Has no dashed heading: its six paragraphs move from the cards supported to the two steps of the
// check, type by length and first digits, then the arrangement of the digits, and end with what
// the result does not prove.
HelpTopic cardHelpTopic()
{
    // The nine card names form one paragraph, each on its own line and indented by three spaces.
    // Mind where the literal is cut: the piece with Diners Club ends with the line break and the
    // indent that belong to Discover, so a name put between them needs a break and an indent after
    // it.
    return {
        QStringLiteral("Controllo del numero di carta di credito"),
        {
            QStringLiteral(
                "Zelvano Pro conferma il tipo di carta di credito e la validità del formato del suo numero; la "
                "funzione si raggiunge dall'icona Carta di Credito della schermata degli applicativi aggiuntivi."),
            QStringLiteral("Le carte supportate da questa funzione sono del seguente tipo:"),
            QStringLiteral("   American Express\r\n   Australian BankCard\r\n   Carte Blanche\r\n   Diners Club\r\n   "
                           "Discover\r\n   EnRoute\r\n   JCB\r\n   Master Card\r\n   Visa"),
            QStringLiteral(
                "Ciascun tipo di carta viene riconosciuto dalla lunghezza del suo numero e dalle sue cifre iniziali."),
            QStringLiteral(
                "Un ulteriore algoritmo stabilisce poi se le cifre sono disposte secondo un formato valido."),
            QStringLiteral("Il controllo prova la validità del formato del numero, non l'autenticità della carta."),
        }};
}

HelpTopic euroHelpTopic()
{
    // 24 dashes here, one more than in the tax code and VAT topics; the string is used above and
    // below this topic's heading.
    const QString rule = QString(24, u'-');
    // The rate is part of the prose, with the Italian decimal comma: 10 euro at 1936,27 are
    // 19362,70 lire. Editing it changes what the help says, not a conversion. The word "dodici"
    // counts the countries listed after it, so list and word go together.
    return {
        QStringLiteral("Euroconvertitore"),
        {
            QStringLiteral("L'Euroconvertitore si avvia facendo clic sulla sua icona nella schermata degli applicativi "
                           "aggiuntivi."),
            QStringLiteral("La finestra è divisa in due riquadri, uno per ciascun senso di conversione: da Euro a Lire "
                           "e da Lire a Euro."),
            QStringLiteral("Per convertire una somma basta digitarla nella casella e premere il pulsante sottostante; "
                           "l'icona a destra del pulsante copia il risultato negli Appunti."),
            QStringLiteral(
                "L'icona del foglio bianco a sinistra del pulsante vuota la casella per una nuova conversione."),
            rule + QStringLiteral("\r\nUno sguardo all'euro\r\n") + rule,
            QStringLiteral("L'euro è la moneta unica adottata dal 1° gennaio 1999 da dodici Stati membri dell'Unione "
                           "europea: Austria, Belgio, Finlandia, Francia, Germania, Grecia, Irlanda, Italia, "
                           "Lussemburgo, Paesi Bassi, Portogallo e Spagna."),
            QStringLiteral(
                "Il nome della nuova moneta fu scelto dal Consiglio europeo riunito a Madrid nel dicembre 1995."),
            QStringLiteral(
                "I tassi di conversione con le monete nazionali sono fissi e irrevocabili (1 euro = 1936,27 lire); il "
                "periodo transitorio si è chiuso il 31 dicembre 2001 e, dopo la doppia circolazione dal 1° gennaio al "
                "28 febbraio 2002, la lira ha cessato di avere corso legale."),
            QStringLiteral("L'euro conta sette banconote, da 5 a 500 euro, uguali in tutti i paesi, e otto monete, da "
                           "1 centesimo a 2 euro, con una faccia comune e una faccia nazionale."),
            QStringLiteral("Dalla moneta unica ci si attendono prezzi più trasparenti e confrontabili, la fine dei "
                           "costi di cambio, tassi di interesse più bassi e un mercato unico più forte."),
        }};
}

// Describes both ways in, the tools screen and the button beside the date of birth in the archive;
// the last paragraph applies to the second, where the date is filled in for the user.
HelpTopic ageHelpTopic()
{
    // Unlike the card names, each sample date is a paragraph of its own, indented by three spaces.
    // All four show the same day, 31 May 1968, in figures with slashes or hyphens and with the
    // month in full or cut to "mag.", so the reader sees that only the form varies. They must come
    // right after the paragraph that ends in a colon, which introduces them.
    return {QStringLiteral("Calcolo dell'età anagrafica"),
            {
                QStringLiteral("Zelvano Pro calcola l'età di una persona in anni, mesi, giorni, ore, minuti e secondi, "
                               "e indica il giorno della settimana in cui è nata."),
                QStringLiteral("La funzione si avvia dall'icona Calcola età della schermata degli applicativi "
                               "aggiuntivi oppure dal pulsante accanto alla data di nascita nell'Archivio Dati."),
                QStringLiteral("Per calcolare un'età basta digitare la data di nascita nell'apposita casella e premere "
                               "il pulsante Calcola."),
                QStringLiteral("Per un nuovo calcolo premere OK, poi Inserisci nuova data, e digitare la nuova data in "
                               "una delle forme seguenti:"),
                QStringLiteral("   31/05/1968"),
                QStringLiteral("   31-05-1968"),
                QStringLiteral("   31 maggio 1968"),
                QStringLiteral("   31 mag. 1968"),
                QStringLiteral("Se la funzione viene avviata dall'Archivio Dati, la data di nascita del nominativo in "
                               "archivio viene inserita automaticamente."),
            }};
}

} // namespace zp
