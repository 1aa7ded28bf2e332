/*
 * Builds the caption and box texts for the two families of declarations. The certificate set is
 * filled in full; the affidavit set starts from a copy of it and overwrites the texts that name
 * the document. Both are returned by value, so a caller can alter its own set without touching
 * another's.
 */
#include "declarations/window/wording.h"

namespace zp {
namespace {

const QString kCancelToComplete = QStringLiteral("Premere Annulla se si desidera completare l'inserimento dei dati.");
const QString kOkForBlank = QStringLiteral("Premere OK per stampare un modello in bianco da compilare a penna.");
const QString kPrinterHint = QStringLiteral("La stampante potrebbe non essere configurata correttamente.");

} // namespace

Wording Wording::certificate()
{
    Wording w;
    w.caption = QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva di certificazione");
    w.insufficientTitle = QStringLiteral("Zelvano Pro - Dati insufficienti");
    w.insufficient = {
        QStringLiteral("Per stampare l'autocertificazione è necessario riempire il modello in tutte le sue parti."),
        kCancelToComplete, kOkForBlank};
    w.confirmTitle = QStringLiteral("Zelvano Pro - Stampa Autocertificazione");
    w.confirm = {QStringLiteral("Premere OK per dare inizio alla stampa.")};
    w.errorTitle = QStringLiteral("Zelvano Pro - Errore nella periferica di stampa");
    w.error = {QStringLiteral("Impossibile stampare l'autocertificazione corrente."), kPrinterHint};
    return w;
}

Wording Wording::affidavit()
{
    // Texts not assigned below, such as the title for insufficient data and the confirm list, keep
    // the certificate wording.
    Wording w = certificate();
    w.caption = QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva dell'atto di notorietà");
    // Index 0 is the lead paragraph; 1 and 2, on Annulla and OK, stay as certificate() put them.
    // Reordering that list would make this line replace the wrong text.
    w.insufficient[0] = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario "
                                       "riempire il modello in tutte le sue parti.");
    w.confirmTitle = QStringLiteral("Zelvano Pro - Stampa Dichiarazione");
    w.error[0] = QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di notorietà.");
    return w;
}

} // namespace zp
