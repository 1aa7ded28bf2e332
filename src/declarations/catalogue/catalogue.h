#pragma once
// The declaration types, one function per type (one file each).
#include "declarations/window/declarationtype.h"

#include <QList>

namespace zp {

DeclarationType birthDeclaration();          // frmNascita
DeclarationType childBirthDeclaration();     // frmFiglio
DeclarationType citizenshipDeclaration();    // frmCitizen
DeclarationType residenceDeclaration();      // frmResidenz
DeclarationType civilStatusDeclaration();    // frmStatoCiv
DeclarationType familyStatusDeclaration();   // frmFamiglia

// Life, death, registers, guardianship; tax burden, pension delegation.
DeclarationType existenceDeclaration();      // frmVita
DeclarationType deathDeclaration();          // frmMorte
DeclarationType pensionDelegation();         // frmDelega

// Criminal record, bankruptcy, anti-mafia, civil rights; judgements, theft.

// Education, examinations, qualifications, training, military service.

// Registers, orders, associations, Chamber of Commerce, VAT number, tax code.
DeclarationType registerEnrolmentDeclaration(); // frmAlbo
DeclarationType professionalOrderDeclaration(); // frmOrdine
DeclarationType associationDeclaration();       // frmAssocia
DeclarationType chamberOfCommerceDeclaration(); // frmCommerci
DeclarationType vatNumberDeclaration();         // frmIva
DeclarationType taxCodeDeclaration();           // frmFiscale

// Income, pension, unemployment, housewife, contributions, medicines.

// Certified copy, expired document, generic declarations, receiving office.

// Every type of the catalogue, in the order they are registered.
QList<DeclarationType> allDeclarationTypes();

} // namespace zp
