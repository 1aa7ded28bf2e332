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
DeclarationType existenceDeclaration();      // frmVita
DeclarationType pensionDelegation();         // frmDelega
DeclarationType deathDeclaration();          // frmMorte

// Every type of the catalogue, in the order they are registered.
QList<DeclarationType> allDeclarationTypes();

} // namespace zp
