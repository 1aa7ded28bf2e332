/*
 * Pairs a window name with a list text for each type, in a table fixed at compile time. A named
 * constant serves code that knows its type, and the array of pointers at the end serves code that
 * walks through the types. The constants stand in the same order as the array, which is kept by
 * hand: a constant left out of it still compiles, but a walk over the array will not meet it. Only
 * the strings that the two accessors return are made at run time.
 */
#pragma once
// The declaration types' window names and main-list texts, in one place:
// each type takes its own from here, and the main list is filled from here
// without building any type (building one costs the start its time).
#include <QString>

namespace zp {

// Holds bare pointers so that the table can be constexpr: it needs no start-up code and other
// static initialisers may use it. The pointers are not owned; given string literals, as below,
// they stay valid for the whole run.
struct DeclarationNames {
    const char *windowUtf8;
    // Begins with a blank, a hyphen and a blank in each entry below, so a caller that wants the
    // bare title has to take off three characters.
    const char *listTextUtf8;

    // Decodes into a new QString at each call, so a loop that compares names does better to keep
    // the result. A null pointer would give a null string.
    QString window() const { return QString::fromUtf8(windowUtf8); }
    QString listText() const { return QString::fromUtf8(listTextUtf8); }
};

namespace declarationname {

// Being inline, each constant is one object with one address in the whole program, so the array's
// first pointer equals &birth wherever the two are compared.
inline constexpr DeclarationNames birth{"frmNascita", " - Nascita"};
// Begins with the whole list text of birth, so the two are told apart by a full comparison, not by
// a prefix.
inline constexpr DeclarationNames childBirth{"frmFiglio", " - Nascita del figlio"};
inline constexpr DeclarationNames citizenship{"frmCitizen", " - Cittadinanza"};
inline constexpr DeclarationNames residence{"frmResidenz", " - Residenza"};
inline constexpr DeclarationNames civilStatus{"frmStatoCiv", " - Stato di celibe, coniugato, vedovo o stato libero"};
inline constexpr DeclarationNames familyStatus{"frmFamiglia", " - Stato di famiglia"};
inline constexpr DeclarationNames existence{"frmVita", " - Esistenza in vita"};
inline constexpr DeclarationNames death{"frmMorte", " - Decesso del coniuge, dell'ascendente o discendente"};
inline constexpr DeclarationNames civilRegister{"frmRegistri", " - Dati contenuti nei registri dello stato civile"};
// The accented letter takes two bytes in UTF-8, so this text is longer in bytes than in QString
// units, and it has to be decoded as UTF-8 to come out right.
inline constexpr DeclarationNames guardianship{
    "frmTutore", " - Qualità di legale rappresentante di persone fisiche o giuridiche, ecc."};
inline constexpr DeclarationNames dependant{"frmCarico", " - Qualità di vivenza a carico"};
inline constexpr DeclarationNames pensionDelegation{"frmDelega", " - Delega alla riscossione della pensione"};
inline constexpr DeclarationNames noConvictions{"frmPenale", " - Di non aver riportato condanne penali"};
// Its window name is that of noConvictions with 02 added: a search for names beginning with
// frmPenale finds both.
inline constexpr DeclarationNames noProceedings{
    "frmPenale02", " - Di non essere a conoscenza di essere sottoposto a procedimenti penali"};
inline constexpr DeclarationNames notBankrupt{"frmFallito",
                                              " - Di non trovarsi in stato di liquidazione o di fallimento"};
inline constexpr DeclarationNames antiMafia{"frmNoMafia",
                                            " - Dichiarazione sostitutiva della certificazione antimafia"};
inline constexpr DeclarationNames civilRights{"frmPolitici", " - Godimento dei diritti civili e politici"};
inline constexpr DeclarationNames criminalRecord{"frmGiudizio", " - Posizione nel casellario giudiziale"};
inline constexpr DeclarationNames vehicleTheft{"frmFurto", " - Di aver reso denuncia di furto di veicolo"};
inline constexpr DeclarationNames educationTitle{"frmStudio", " - Titolo di studio"};
inline constexpr DeclarationNames studentStatus{"frmStudente", " - Stato di studente"};
inline constexpr DeclarationNames examinations{"frmEsami", " - Esami sostenuti"};
inline constexpr DeclarationNames qualification{"frmAbilita", " - Qualifica professionale posseduta"};
inline constexpr DeclarationNames specialisation{
    "frmAggiorna", " - Titolo di specializzazione, abilitazione, formazione, aggiornamento ecc."};
inline constexpr DeclarationNames militaryService{"frmLeva", " - Posizione agli effetti degli obblighi militari"};
inline constexpr DeclarationNames registerEnrolment{
    "frmAlbo", " - Iscrizione in albi o elenchi tenuti dalla pubblica amministrazione"};
inline constexpr DeclarationNames professionalOrder{"frmOrdine", " - Appartenenza a ordini professionali"};
inline constexpr DeclarationNames association{
    "frmAssocia", " - Iscrizione presso associazioni o formazioni sociali di qualsiasi tipo"};
inline constexpr DeclarationNames chamberOfCommerce{"frmCommerci", " - Iscrizione alla Camera di Commercio"};
inline constexpr DeclarationNames vatNumber{"frmIva", " - Possesso e numero della partita IVA"};
inline constexpr DeclarationNames taxCode{"frmFiscale", " - Possesso e numero del codice fiscale"};
inline constexpr DeclarationNames income{"frmReddito", " - Situazione reddituale o economica"};
inline constexpr DeclarationNames pensioner{"frmPensione", " - Stato di pensionato e categoria di pensione"};
inline constexpr DeclarationNames unemployment{"frmDisoccup", " - Stato di disoccupazione"};
inline constexpr DeclarationNames housewife{"frmCasaling", " - Stato di casalinga"};
inline constexpr DeclarationNames contributions{"frmAssolvo", " - Assolvimento di specifici obblighi contributivi"};
inline constexpr DeclarationNames medicine{"frmMedicine",
                                           " - Acquisto medicinali senza obbligo di prescrizione medica"};
inline constexpr DeclarationNames genericCertificate{"frmGenerica",
                                                     " - Dichiarazione generica sostitutiva di certificazione"};
// Opens with the same words as genericCertificate; only the ending of the list text tells the two
// apart.
inline constexpr DeclarationNames genericAffidavit{"frmNotorio",
                                                   " - Dichiarazione generica sostitutiva dell'atto di notorietà"};
inline constexpr DeclarationNames certifiedCopy{"frmConforme", " - Conformità di copia di documento all'originale"};
inline constexpr DeclarationNames combined{"frmCumulo", " - Autocertificazione contestuale"};
inline constexpr DeclarationNames expiredDocument{
    "frmDocument", " - Validità delle informazioni contenute in documento di identità scaduto"};
// Last in the array too, at index 42 counting from zero; a type put in before it moves that index.
inline constexpr DeclarationNames receivingOfficeAttestation{
    "frmRiceve", " - Attestazione dell'identità del dichiarante a cura dell'ufficio ricevente"};

// Every type, in the order the catalogue registers them.
inline constexpr const DeclarationNames *all[] = {
    &birth,
    &childBirth,
    &citizenship,
    &residence,
    &civilStatus,
    &familyStatus,
    &existence,
    &death,
    &civilRegister,
    &guardianship,
    &dependant,
    &pensionDelegation,
    &noConvictions,
    &noProceedings,
    &notBankrupt,
    &antiMafia,
    &civilRights,
    &criminalRecord,
    &vehicleTheft,
    &educationTitle,
    &studentStatus,
    &examinations,
    &qualification,
    &specialisation,
    &militaryService,
    &registerEnrolment,
    &professionalOrder,
    &association,
    &chamberOfCommerce,
    &vatNumber,
    &taxCode,
    &income,
    &pensioner,
    &unemployment,
    &housewife,
    &contributions,
    &medicine,
    &genericCertificate,
    &genericAffidavit,
    &certifiedCopy,
    &combined,
    &expiredDocument,
    &receivingOfficeAttestation,
};

} // namespace declarationname
} // namespace zp
