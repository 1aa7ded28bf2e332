#include "declarations/catalogue/module.h"

#include "app/registry.h"
#include "declarations/catalogue/catalogue.h"
#include "declarations/window/declarationwindow.h"

namespace zp {

QList<DeclarationType> allDeclarationTypes()
{
    return {
        birthDeclaration(), childBirthDeclaration(), citizenshipDeclaration(), residenceDeclaration(),
        civilStatusDeclaration(), familyStatusDeclaration(),

        existenceDeclaration(),
        deathDeclaration(),
        pensionDelegation(),

        // criminal record ... theft

        // education ... military service

        // registers ... tax code
        registerEnrolmentDeclaration(),
        professionalOrderDeclaration(),
        associationDeclaration(),
        chamberOfCommerceDeclaration(),
        vatNumberDeclaration(),
        taxCodeDeclaration(),

        // income ... medicines

        // certified copy ... receiving office
    };
}

void registerCatalogueModule()
{
    for (const DeclarationType &t : allDeclarationTypes()) {
        WindowRegistry::add(t.windowName, [t] { return new DeclarationWindow(t); });
        DeclarationRegistry::add(t.listText, t.windowName);
    }
}

} // namespace zp
