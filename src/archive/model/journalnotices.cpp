/*
 * Builds the Italian messages about journals, records and archives that a recovery or a change
 * could not handle silently. Each function reads a notice, or a few plain values, and returns
 * finished text; it changes no notice and keeps no state between calls. The messages are put
 * together from shared pieces: describeTorn() for the record that may be partly written, keptAs()
 * and whose() for a journal set aside, describePartRecordFound() for an incomplete archive. Those
 * pieces have fixed spacing and punctuation at their ends, so a change to one has to be checked in
 * every message that uses it.
 */
#include "archive/model/journalnotices.h"

#include <QDir>

namespace zp {

// A journal that is not from a save is decided first, and then `what`, `unread` and the owner's
// uid play no part: the user is only told whom to ask to delete it. Every other journal gets the
// second message, which asks for the archive to be opened instead.
QString describe(const OthersJournal &f)
{
    // Never a save: nothing to apply, only a file to remove.
    if (f.notASave)
        return theFile(f.kind, f.path) + QStringLiteral(" appartiene all'utente ") + f.seen.nameOwnerName
            + QStringLiteral(", che non può modificare l'archivio: non è stato lasciato da un salvataggio "
                             "dell'archivio e non può essere applicato. Finché resta, l'archivio si può "
                             "consultare ma non modificare, e questo utente non può eliminarlo. ")
            + askOwnerOrFolderOwner(f.seen, QStringLiteral(" di eliminarlo"));
    // The ending depends on `unread`. An unread journal sends the user to its owner alone, with a
    // warning against deleting it, since it may be the sole copy of a record. The warning points
    // to the system administrator, so it is dropped for uid 0, where the owner already asked is
    // root. A journal that was read goes through askOwnerOrFolderOwner().
    return theFile(f.kind, f.path) + QStringLiteral(" appartiene all'utente ") + f.seen.nameOwnerName
        + QStringLiteral(" e non può essere ") + f.what
        + QStringLiteral(" da questo utente: finché resta, l'archivio si può consultare ma non modificare. ")
        + (f.unread ? QStringLiteral("Chiedere ") + userAsked(f.seen.nameOwner, f.seen.nameOwnerName)
                   + QStringLiteral(" di aprire l'archivio con Zelvano Pro e riprovare.")
                   + (f.owner == 0 ? QString()
                                   : QStringLiteral(" Il file può contenere la sola copia di un record di un "
                                                    "salvataggio interrotto: prima di eliminarlo, "
                                                    "l'amministratore del sistema può aprire l'archivio con "
                                                    "Zelvano Pro, che lo applica o lo mette da parte."))
                    : askOwnerOrFolderOwner(f.seen, QStringLiteral(" di aprire l'archivio con Zelvano Pro")));
}

QString describeTorn(int record)
{
    // Record 0 means the number is not known and gives the general sentence; 12 gives "il record
    // 12 dell'archivio". Either way the text ends in a full stop without a space, so callers add
    // the space before what follows.
    return QStringLiteral("Un salvataggio dell'archivio è stato interrotto: ")
        + (record ? QStringLiteral("il record %1 dell'archivio, che il file di recupero indica, potrebbe esserne "
                                   "rimasto modificato in parte. Controllarlo prima di modificarlo di nuovo.")
                        .arg(record)
                  : QStringLiteral("un record dell'archivio potrebbe esserne rimasto modificato in parte."));
}

QString describeJournalKeptUnread(const QString &journal, bool rights, TornRecord torn)
{
    // A clause for the middle of the last sentence, which is why the two texts below end in " e ":
    // they run straight into "l'archivio si può consultare". With TornRecord::Nothing it stays
    // empty and the sentence still reads whole.
    QString record;
    switch (torn.said) {
    case TornRecord::Nothing:
        break;
    case TornRecord::SomeRecord:
        record = QStringLiteral("un record dell'archivio potrebbe restare modificato in parte e ");
        break;
    case TornRecord::Record:
        record = QStringLiteral("il record %1 dell'archivio potrebbe restare modificato in parte e ").arg(torn.number);
        break;
    }
    // The sentence on permissions comes first and only when `rights` is set; "leggerne" refers
    // forward to the recovery file named right after it.
    return (rights ? QStringLiteral("Non è stato possibile leggerne i permessi, che decidono se il file di recupero "
                                    "può essere applicato. ")
                   : QString())
        + QStringLiteral("Un salvataggio interrotto ha lasciato il file di recupero ")
        + QDir::toNativeSeparators(journal)
        + QStringLiteral(", che è stato conservato: finché non può essere applicato, ") + record
        + QStringLiteral("l'archivio si può consultare ma non modificare. Riprovare più tardi; se il problema "
                         "persiste, verificare il disco.");
}

QString describeNotSetAside(const QString &journal, const QString &aside, int error)
{
    // Names both the path the journal still has and the one it was to get, with the system's
    // reason between them and the consequence, since the archive stays closed to changes while the
    // journal is there.
    return QStringLiteral("Il file di recupero ") + QDir::toNativeSeparators(journal)
        + QStringLiteral(" non ha potuto essere conservato come ") + QDir::toNativeSeparators(aside)
        + QStringLiteral(": ") + reasonOf(error)
        + QStringLiteral(". È rimasto al suo posto, e finché resta l'archivio si può consultare ma non modificare: "
                         "la prossima apertura dell'archivio lo segnalerà di nuovo.");
}

namespace {

// Where the journal is kept, as its notice says it: renamed already, or
// once the notice is closed. `it`, how the sentence names the journal.
QString keptAs(const SetAside &notice, const QString &it)
{
    // The full stop is part of the path text, so both forms below end the sentence themselves and
    // callers must not add another.
    const QString aside = QDir::toNativeSeparators(notice.aside) + QLatin1Char('.');
    // In the future form `it` follows a comma, so its first letter is lowered: "Il file" becomes
    // "il file sarà conservato come".
    return notice.renamed ? it + QStringLiteral(" è stato conservato come ") + aside
                          : QStringLiteral("Chiuso questo messaggio, ") + it.left(1).toLower() + it.mid(1)
            + QStringLiteral(" sarà conservato come ") + aside;
}

// Another user's journal: whose it is, said first.
QString whose(const SetAside &notice)
{
    // An empty owner name means there is nothing to say first. Otherwise the sentence ends in a
    // space, so the caller's text can follow directly in both cases.
    return notice.ownerName.isEmpty() ? QString()
                                      : theFile(notice.kind, notice.path) + QStringLiteral(" appartiene all'utente ")
            + notice.ownerName + QStringLiteral(". ");
}

} // namespace

QString describe(const RecordReplaced &notice)
{
    // The number is filled into the literal alone, before it is joined to the path. Calling arg()
    // on the joined string would also replace a "%1" that happened to be in a file name.
    const QString lead = QStringLiteral("Un salvataggio interrotto aveva lasciato il file di recupero ")
        + QDir::toNativeSeparators(notice.journal)
        + QStringLiteral(" per il record %1 dell'archivio, ma l'archivio potrebbe non essere più il file per cui era "
                         "stato scritto (copiato, spostato o modificato dopo l'interruzione), e il record potrebbe "
                         "contenere un salvataggio successivo. ")
              .arg(notice.record);
    const QString kept = QDir::toNativeSeparators(notice.kept);
    // With the old record not yet back, the message must not say it was restored: it says that
    // what the record holds is kept and that the journal waits for the next opening. The number is
    // needed on both sides of the path, so each literal has its own arg().
    if (!notice.putBack)
        return lead + QStringLiteral("Quanto il record %1 contiene è stato conservato nel file ").arg(notice.record)
            + kept
            + QStringLiteral(", che contiene quel solo record nel formato dell'archivio; il record non è stato ancora "
                             "riportato com'era prima del salvataggio interrotto, e il file di recupero è stato "
                             "conservato per farlo alla prossima apertura dell'archivio. Controllare il record %1 "
                             "prima di modificarlo di nuovo.")
                  .arg(notice.record);
    return lead
        + QStringLiteral("Il record %1 è stato riportato com'era prima del salvataggio interrotto; quanto conteneva è "
                         "stato conservato nel file ")
              .arg(notice.record)
        + kept
        + QStringLiteral(", che contiene quel solo record nel formato dell'archivio. Controllare il record %1 prima "
                         "di modificarlo di nuovo.")
              .arg(notice.record);
}

QString describeJournalKeptUntilWritable(int record, const QString &journal)
{
    // The added sentence opens with a space because describeTorn() ends at its full stop.
    return describeTorn(record) + QStringLiteral(" Il file di recupero ") + QDir::toNativeSeparators(journal)
        + QStringLiteral(" è stato conservato: sarà applicato quando l'archivio si potrà modificare.");
}

QString describeJournalKeptUntilRecordKept(int record, const QString &journal)
{
    // "riportarlo" in the second sentence means the record that describeTorn() has just named, so
    // the order of the two sentences matters.
    return describeTorn(record)
        + QStringLiteral(" Prima di riportarlo com'era, quanto contiene ora, che potrebbe essere un salvataggio "
                         "successivo, va conservato in un file a parte: il file di recupero ")
        + QDir::toNativeSeparators(journal)
        + QStringLiteral(" è stato conservato e sarà applicato quando sarà possibile. Fino ad allora l'archivio si "
                         "può consultare ma non modificare.");
}

QString describe(const SetAside &notice)
{
    // Not applied, it still tells of a save that was interrupted, and may
    // have left part of its record in the file.
    const QString torn = describeTorn(notice.record);
    // Made before the switch for the cases that end with it. The distrusted case does not use it:
    // describeDistrusted() builds its own, naming the journal by its kind.
    const QString kept = keptAs(notice, QStringLiteral("Il file"));
    switch (notice.found) {
    case SetAside::Distrusted:
        return describeDistrusted(notice, torn);
    // The only case that identifies the save by person instead of by record, so `torn` is left out
    // here. The "salvata come" part appears only when `savedAs` is filled.
    case SetAside::ChangedSince:
        // No record number says where that save's record is now: its
        // person does.
        return whose(notice)
            + QStringLiteral("Un salvataggio interrotto ha lasciato un file di recupero che non è stato applicato: "
                             "l'archivio è stato modificato dopo l'interruzione, e il numero del record che il "
                             "salvataggio stava scrivendo potrebbe essere cambiato. Il salvataggio stava scrivendo "
                             "la scheda di \"")
            + notice.person + QLatin1Char('"')
            + (notice.savedAs.isEmpty() ? QString()
                                        : QStringLiteral(", salvata come \"") + notice.savedAs + QLatin1Char('"'))
            + QStringLiteral(": la scheda di questa persona nell'archivio potrebbe esserne rimasta modificata in "
                             "parte. Controllarla prima di modificarla di nuovo. ")
            + kept;
    case SetAside::Unmatched:
        return whose(notice)
            + QStringLiteral("Un salvataggio interrotto ha lasciato un file di recupero che non corrisponde "
                             "all'archivio, che non è stato applicato. ")
            + torn + QLatin1Char(' ') + kept;
    // Leaves the switch for the return at the end, which therefore holds the text for a damaged
    // journal, also the default value of `found`.
    case SetAside::Damaged:
        break;
    // Names the owner through `writerName`, so whose() is not used, and leaves `torn` out because
    // no save of the archive was behind this file.
    case SetAside::NotASave:
        return theFile(notice.kind, notice.path) + QStringLiteral(" appartiene all'utente ") + notice.writerName
            + QStringLiteral(", che non può modificare il ") + notice.targetKind + QLatin1Char(' ')
            + QDir::toNativeSeparators(notice.target)
            + QStringLiteral(": non è stato lasciato da un salvataggio dell'archivio e non è stato applicato. ") + kept
            + QStringLiteral(" Questo utente o l'utente ") + notice.writerName + QStringLiteral(" possono eliminarlo.");
    }
    return whose(notice)
        + QStringLiteral("Un salvataggio interrotto ha lasciato un file di recupero danneggiato, che non è stato "
                         "applicato. ")
        + torn + QLatin1Char(' ') + kept;
}

// Works in two steps: the switch on the reason fills `because`, a clause without a full stop, and
// the return sets it between the journal's name and the optional `state`. Distrust::None returns
// an empty string, so a caller can tell that there is nothing to show.
QString describeDistrusted(const SetAside &notice, const QString &state)
{
    const Distrust &why = notice.why;
    const QString &writer = notice.writerName;
    const QString &denied = notice.deniedName;
    // Starts with the article "il" because it is used as subject and as object. Where "di" comes
    // before it, mid(2) drops the article and keeps the space: "il file X" becomes "i permessi del
    // file X".
    const QString other =
        QStringLiteral("il ") + notice.targetKind + QLatin1Char(' ') + QDir::toNativeSeparators(notice.target);
    QString because;
    switch (why.reason) {
    case Distrust::None:
        return QString();
    case Distrust::Unread:
    case Distrust::OtherUnread:
        because = (why.reason == Distrust::Unread ? QStringLiteral("i suoi permessi")
                                                  : QStringLiteral("i permessi del") + other.mid(2))
            + QStringLiteral(" non possono essere letti (") + reasonOf(why.error, ReasonForm::RightsRead)
            + QStringLiteral("), e non si può sapere chi poteva modificarlo");
        break;
    case Distrust::WriterBeyond: {
        // Who could write it, and exactly what of the other file denies them.
        QString deniedWhat;
        // First half of the reason, worked out before the writer is looked at. Everyone and AllBut
        // share a sentence, as in both the other file falls short of letting every user change it.
        switch (why.denied.kind) {
        case Writer::User:
            deniedWhat = QStringLiteral("l'utente ") + denied + QStringLiteral(" non può modificare ") + other;
            break;
        case Writer::Group:
            deniedWhat = other + QStringLiteral(" non concede la modifica al gruppo ") + denied;
            break;
        case Writer::Everyone:
        case Writer::AllBut:
            deniedWhat = other + QStringLiteral(" non concede la modifica a ogni utente");
            break;
        }
        // Adds who could write the journal. With a group G as writer and a user U denied, the
        // result is "gli utenti del gruppo G possono modificarlo, ma l'utente U non può modificare
        // il file X". A single user needs no `deniedWhat`.
        switch (why.writer.kind) {
        case Writer::User:
            // The user is who the other file denies.
            because = QStringLiteral("l'utente ") + writer + QStringLiteral(" può modificarlo ma non può modificare ")
                + other;
            break;
        case Writer::Group:
            because = QStringLiteral("gli utenti del gruppo ") + writer + QStringLiteral(" possono modificarlo, ma ")
                + deniedWhat;
            break;
        case Writer::Everyone:
            because = QStringLiteral("tutti gli utenti possono modificarlo, ma ") + deniedWhat;
            break;
        // Here the writer's name is the group left out, not the one that can write, hence "non
        // fanno parte".
        case Writer::AllBut:
            because = QStringLiteral("gli utenti che non fanno parte del gruppo ") + writer
                + QStringLiteral(" possono modificarlo, ma ") + deniedWhat;
            break;
        }
        break;
    }
    }
    // An empty `state` is skipped together with its space, so no double space is left before the
    // last sentence.
    return theFile(notice.kind, notice.path) + QStringLiteral(" non è stato applicato: ") + because
        + QStringLiteral(". ") + (state.isEmpty() ? QString() : state + QLatin1Char(' '))
        + keptAs(notice, QStringLiteral("Il ") + notice.kind);
}

QString describePartRecordFound(const PartRecord &notice)
{
    // The incomplete record comes right after the whole ones: with 2 whole records it is number 3.
    // Both forms close with a comma, since the likely cause follows.
    const QString which = QStringLiteral("della scheda n. %1").arg(notice.records + 1)
        + (notice.person.isEmpty() ? QStringLiteral(",")
                                   : QStringLiteral(", di \"") + notice.person + QStringLiteral("\","));
    // No whole records leaves this out, so the text reads "contiene solo una parte"; one and
    // several need different Italian agreement ("di essa", "di esse").
    const QString whole = notice.records == 0 ? QString()
        : notice.records == 1                 ? QStringLiteral("una scheda intera e, dopo di essa, ")
                              : QStringLiteral("%1 schede intere e, dopo di esse, ").arg(notice.records);
    return QStringLiteral("Il file di archivio ") + QDir::toNativeSeparators(notice.archive)
        + QStringLiteral(" contiene ") + whole + QStringLiteral("solo una parte ") + which
        + QStringLiteral(" forse perché un altro programma lo ha troncato o ne ha copiato solo una parte.");
}

QString describe(const PartRecord &notice)
{
    // Opens every message below. A failure in `why` is looked at before the stage, so a notice
    // that has one never claims that the archive was cut or rewritten.
    const QString found = describePartRecordFound(notice);
    // A failure leaves the archive as it was: without a copy, or with one
    // whose cut failed.
    if (notice.why)
        return found + QLatin1Char(' ') + describe(*notice.why)
            + (notice.kept.isEmpty()
                   ? QStringLiteral(" L'archivio è rimasto com'era: si può consultare ma non modificare, finché una "
                                    "copia non ne sarà conservata.")
                   : QStringLiteral(" Una copia del file com'era è conservata in ")
                       + QDir::toNativeSeparators(notice.kept)
                       + QStringLiteral(", ma non è stato possibile togliere dall'archivio la scheda incompleta: si "
                                        "può consultare ma non modificare, finché non lo sarà."));
    // Used only where the archive was cut, to say what it holds now.
    const QString remain = notice.records == 0 ? QStringLiteral("nessuna scheda")
        : notice.records == 1                  ? QStringLiteral("una scheda")
                                               : QStringLiteral("%1 schede").arg(notice.records);
    switch (notice.stage) {
    case PartRecord::Found:
        return found
            + QStringLiteral(" Al prossimo salvataggio o alla prossima cancellazione di una scheda, una copia del file "
                             "com'era sarà conservata accanto ad esso e la scheda incompleta sarà tolta "
                             "dall'archivio.");
    case PartRecord::Moving:
        return found
            + QStringLiteral(" Un altro programma sta scrivendo il file di archivio: la sua lunghezza o la sua data "
                             "di modifica sono cambiate mentre veniva letto. L'archivio è rimasto com'era e la "
                             "modifica non è stata fatta: riprovare quando l'altro programma avrà finito.");
    // Both stages have a copy to name, so they share the text after the switch. Found and Moving
    // return earlier, without mentioning a kept path.
    case PartRecord::Cut:
    case PartRecord::LeftOut:
        break;
    }
    // Ends without punctuation: the cut goes on with a comma, and the rewrite without the
    // incomplete record with a colon.
    const QString kept =
        QStringLiteral(" Una copia del file com'era è stata conservata in ") + QDir::toNativeSeparators(notice.kept);
    return found + kept
        + (notice.stage == PartRecord::Cut
               ? QStringLiteral(", e la scheda incompleta è stata tolta dall'archivio, che ora contiene ") + remain
                   + QLatin1Char('.')
               : QStringLiteral(": l'archivio riscritto non conterrà la scheda incompleta."));
}

} // namespace zp
