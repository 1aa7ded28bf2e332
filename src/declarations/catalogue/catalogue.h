#pragma once
// The declaration types, one function per type (one file each).
#include "declarations/catalogue/importparts.h"
#include "declarations/window/declarationtype.h"
#include "toolkit/declarationnames.h"

#include <QList>

namespace zp {

DeclarationType birthDeclaration();        // frmNascita
DeclarationType childBirthDeclaration();   // frmFiglio
DeclarationType citizenshipDeclaration();  // frmCitizen
DeclarationType residenceDeclaration();    // frmResidenz
DeclarationType civilStatusDeclaration();  // frmStatoCiv
DeclarationType familyStatusDeclaration(); // frmFamiglia

// Life, death, registers, guardianship; tax burden, pension delegation.
DeclarationType existenceDeclaration();     // frmVita
DeclarationType deathDeclaration();         // frmMorte
DeclarationType civilRegisterDeclaration(); // frmRegistri
DeclarationType guardianshipDeclaration();  // frmTutore
DeclarationType dependantDeclaration();     // frmCarico
DeclarationType pensionDelegation();        // frmDelega

// Criminal record, bankruptcy, anti-mafia, civil rights; judgements, theft.
DeclarationType noConvictionsDeclaration();  // frmPenale
DeclarationType noProceedingsDeclaration();  // frmPenale02
DeclarationType notBankruptDeclaration();    // frmFallito
DeclarationType antiMafiaDeclaration();      // frmNoMafia
DeclarationType civilRightsDeclaration();    // frmPolitici
DeclarationType criminalRecordDeclaration(); // frmGiudizio
DeclarationType vehicleTheftDeclaration();   // frmFurto

// Education, examinations, qualifications, training, military service.
DeclarationType educationTitleDeclaration();  // frmStudio
DeclarationType studentStatusDeclaration();   // frmStudente
DeclarationType examinationsDeclaration();    // frmEsami
DeclarationType qualificationDeclaration();   // frmAbilita
DeclarationType specialisationDeclaration();  // frmAggiorna
DeclarationType militaryServiceDeclaration(); // frmLeva

// Registers, orders, associations, Chamber of Commerce, VAT number, tax code.
DeclarationType registerEnrolmentDeclaration(); // frmAlbo
DeclarationType professionalOrderDeclaration(); // frmOrdine
DeclarationType associationDeclaration();       // frmAssocia
DeclarationType chamberOfCommerceDeclaration(); // frmCommerci
DeclarationType vatNumberDeclaration();         // frmIva
DeclarationType taxCodeDeclaration();           // frmFiscale

// Income, pension, unemployment, housewife, contributions, medicines.
DeclarationType incomeDeclaration();        // frmReddito
DeclarationType pensionerDeclaration();     // frmPensione
DeclarationType unemploymentDeclaration();  // frmDisoccup
DeclarationType housewifeDeclaration();     // frmCasaling
DeclarationType contributionsDeclaration(); // frmAssolvo
DeclarationType medicineDeclaration();      // frmMedicine

// Certified copy, expired document, generic declarations, receiving office.
DeclarationType genericCertificateDeclaration(); // frmGenerica
DeclarationType genericAffidavitDeclaration();   // frmNotorio
DeclarationType certifiedCopyDeclaration();      // frmConforme
DeclarationType combinedDeclaration();           // frmCumulo
DeclarationType expiredDocumentDeclaration();    // frmDocument
DeclarationType receivingOfficeAttestation();    // frmRiceve

// Every type of the catalogue, in the order they are registered.
QList<DeclarationType> allDeclarationTypes();

} // namespace zp
