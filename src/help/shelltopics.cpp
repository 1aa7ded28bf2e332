/*
 * Supplies the help texts of the main window and of access by password. The main topic depends on
 * the build: mainWindowHelpTopic() passes the result of statuteBuiltIn() to
 * mainWindowHelpTopicFor(), which picks one clause to match. The password topic is put together
 * from a title function and a paragraph function that can also be called by themselves. Both
 * topics quote kDefaultPassword from the one constant, so the password printed in the help follows
 * any change to it.
 */
#include "help/shelltopics.h"

#include "help/lawtopics.h"
#include "platform/firstpassword.h"

namespace zp {

HelpTopic mainWindowHelpTopic()
{
    // Uses the same flag as the law topic, so the two agree on whether the articles can be read.
    return mainWindowHelpTopicFor(statuteBuiltIn());
}

// Only the first item of the closing paragraph depends on withWording; the title and the other
// eight paragraphs are the same either way. Taking the flag as a parameter lets a single build
// produce both variants.
HelpTopic mainWindowHelpTopicFor(bool withWording)
{
    // What the law reader holds: the law's wording only where the build was
    // given it.
    const QString law = withWording
        ? QStringLiteral("il testo completo della normativa sull'autocertificazione con consultazione facilitata")
        : QStringLiteral("l'elenco degli articoli della normativa sull'autocertificazione, ciascuno con il suo "
                         "titolo (il testo degli articoli non è incluso in questa versione del programma)");
    // The clause chosen above is a fragment, not a sentence. It is placed straight after
    // "ricordiamo (a) " and before ", (b) un estratto", so both versions start in lower case with
    // their article and end with no stop or space.
    HelpTopic t;
    // The © sign and the accented letters below are stored as UTF-16 by QStringLiteral, so the
    // compiler has to read this file in the encoding it was saved in, or they come out as other
    // characters.
    t.title = QStringLiteral("Uno sguardo a Zelvano Pro © Quirvanda");
    // Nine paragraphs, in reading order. The sixth is one entry joined with +: the lead-in, a
    // quote mark, the password, a quote mark and the closing words, so a password of abc would
    // read "abc" scritta senza le virgolette. The last numbers its items (a) to (d) and, inside
    // (d), the tools (1) to (6). The word "sei" repeats that count, so a tool added or removed
    // changes both the numbers and the word.
    t.paragraphs = {
        QStringLiteral("Zelvano Pro fornisce i modelli delle dichiarazioni che, in base al Testo Unico delle "
                       "disposizioni legislative e regolamentari in materia di documentazione amministrativa "
                       "(Decreto del Presidente della Repubblica 445/2000, pubblicato nella Gazzetta Ufficiale "
                       "n.42 del 20 febbraio 2001), sostituiscono i certificati normalmente rilasciati dagli "
                       "uffici anagrafici."),
        QStringLiteral("Le normative citate sanciscono il ricorso da parte di ogni cittadino "
                       "all'autocertificazione nei rapporti con la pubblica amministrazione e con i "
                       "concessionari e i gestori di pubblici servizi. I modelli delle dichiarazioni sono "
                       "aggiornati alle direttive del Codice in materia di protezione dei dati personali "
                       "(Decreto Legislativo 196/2003, pubblicato nella Gazzetta Ufficiale n. 174 del 29 luglio "
                       "2003 - Supplemento Ordinario n. 123)."),
        QStringLiteral("Avendo l'autocertificazione lo stesso valore del certificato corrispondente, non può "
                       "essere rifiutata da uffici pubblici o imprese di pubblici esercizi, pena una possibile "
                       "denuncia per violazione dei doveri d'ufficio."),
        QStringLiteral("E' sufficiente dichiarare i dati richiesti su un semplice foglio di carta o utilizzando "
                       "un modello prestampato come quelli forniti da Zelvano Pro ed apporre la propria firma "
                       "senza la necessità dell'autentica, indipendentemente dalla modalità di presentazione "
                       "(si può inviare la dichiarazione anche per posta, tramite fax o con altro mezzo "
                       "telematico o informatico)."),
        QStringLiteral("Zelvano Pro contiene un raffinato e al tempo stesso intuitivo ambiente per "
                       "l'archiviazione dei dati personali da usare come rubrica elettronica. I dati presenti "
                       "in archivio possono essere importati dall'interno delle schermate delle "
                       "autocertificazioni per una veloce compilazione dei diversi modelli. L'Archivio Dati è "
                       "dotato di numerose funzioni che permettono, ad esempio, di visitare il sito Internet "
                       "del nominativo selezionato, calcolare la sua età, inviargli messaggi di posta "
                       "elettronica o chiamarlo su un qualsiasi tipo di telefono senza uscire dal programma."),
        QStringLiteral("L'accesso al software è protetto da una password aggiornabile dall'utente. Tale "
                       "password deve essere costituita da almeno otto caratteri e può essere cambiata tutte "
                       "le volte che si vuole. Per il primo accesso al programma, bisogna utilizzare la parola "
                       "chiave ")
            + QLatin1Char('"') + QString::fromLatin1(kDefaultPassword) + QLatin1Char('"')
            + QStringLiteral(" scritta senza le virgolette."),
        QStringLiteral("E' possibile scegliere se stampare un'autocertificazione compilata al computer oppure "
                       "un modello in bianco da completare a penna. Inoltre, a ciascuna autocertificazione può "
                       "essere allegato un file di qualsiasi genere scelto dall'utente."),
        QStringLiteral("Con Zelvano Pro si possono quindi evitare le lunghe code all'anagrafe conseguendo un "
                       "notevole risparmio non solo di tempo ma anche di denaro poiché, non essendo prevista "
                       "l'autentica della firma, non è dovuta in nessun caso l'imposta di bollo né i diritti "
                       "comunali."),
        QStringLiteral("Tra le altre funzioni presenti nel programma ricordiamo (a) ") + law
            + QStringLiteral(", (b) un estratto del "
                             "codice in materia di protezione dei dati personali, disponibile all'interno della guida "
                             "in linea, (c) una procedura guidata per la creazione di copie di sicurezza dei dati "
                             "salvati dall'utente e per il ripristino dei file di backup, (d) ben sei applicativi "
                             "freeware che consentono di (1) calcolare il codice fiscale, (2) convertire lire in euro "
                             "e viceversa, (3) controllare la validità di un numero di partita IVA, (4) convalidare i "
                             "numeri di carta di credito, (5) utilizzare un post-it da lasciare sempre in primo piano "
                             "sul desktop, (6) calcolare l'età di una persona con relativo giorno di "
                             "nascita."),
    };
    return t;
}

// Separate from passwordHelpTopic() so that a caller can take the title or the paragraphs alone
// and still show the same text as the topic.
QString passwordHelpTitle()
{
    return QStringLiteral("Gestione password di accesso");
}

// Four paragraphs: the law on data protection, what it asks of those who keep data, how the
// program answers with a password, and the protection the operating system adds.
QStringList passwordHelpParagraphs()
{
    // The minimum of eight characters is stated in the second paragraph as the legal rule, in the
    // third as the program's own limit, and again in the main window's topic. These are plain
    // words, so a new limit has to be edited by hand wherever the program's own is quoted.
    // fromLatin1 maps each byte of the constant to one character: a letter stored as two UTF-8
    // bytes would show up as two characters.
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
            "primo accesso al programma, bisogna utilizzare la parola chiave \"")
            + QString::fromLatin1(kDefaultPassword) + QStringLiteral("\" (senza virgolette)."),
        QStringLiteral(
            "Si tenga comunque presente che il modo migliore per proteggere i propri dati da persone non autorizzate è "
            "affidarsi anche ai prodotti e alle tecnologie del sistema operativo: un controllo degli accessi che tenga "
            "lontani gli estranei dal computer e una rete sicura, configurata con cura, offrono la protezione più "
            "efficace e sono la via più semplice per adeguare il proprio ambiente di lavoro ai requisiti di legge."),
    };
}

HelpTopic passwordHelpTopic()
{
    // Calls both functions rather than holding its own text, which keeps the wording the same
    // wherever it is shown.
    return {passwordHelpTitle(), passwordHelpParagraphs()};
}

} // namespace zp
