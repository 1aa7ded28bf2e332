#include "declarations/catalogue/module.h"

#include "toolkit/registry.h"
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
        civilRegisterDeclaration(),
        guardianshipDeclaration(),
        dependantDeclaration(),
        pensionDelegation(),

        // criminal record ... theft
        noConvictionsDeclaration(), noProceedingsDeclaration(), notBankruptDeclaration(), antiMafiaDeclaration(),
        civilRightsDeclaration(), criminalRecordDeclaration(), vehicleTheftDeclaration(),

        // education ... military service
        educationTitleDeclaration(),
        studentStatusDeclaration(),
        examinationsDeclaration(),
        qualificationDeclaration(),
        specialisationDeclaration(),
        militaryServiceDeclaration(),

        // registers ... tax code
        registerEnrolmentDeclaration(),
        professionalOrderDeclaration(),
        associationDeclaration(),
        chamberOfCommerceDeclaration(),
        vatNumberDeclaration(),
        taxCodeDeclaration(),

        // income ... medicines
        incomeDeclaration(),
        pensionerDeclaration(),
        unemploymentDeclaration(),
        housewifeDeclaration(),
        contributionsDeclaration(),
        medicineDeclaration(),

        // certified copy ... receiving office
        genericCertificateDeclaration(), genericAffidavitDeclaration(), certifiedCopyDeclaration(),
        combinedDeclaration(), expiredDocumentDeclaration(), receivingOfficeAttestation(),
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
