#include "declarations/catalogue/module.h"

#include "declarations/catalogue/catalogue.h"
#include "declarations/window/declarationwindow.h"
#include "toolkit/registry.h"

namespace zp {
namespace {

using Builder = DeclarationType (*)();

// Every type, in the order they are registered. A type is built when its
// window opens: none is kept between windows.
constexpr Builder kBuilders[] = {
    &birthDeclaration,
    &childBirthDeclaration,
    &citizenshipDeclaration,
    &residenceDeclaration,
    &civilStatusDeclaration,
    &familyStatusDeclaration,

    &existenceDeclaration,
    &deathDeclaration,
    &civilRegisterDeclaration,
    &guardianshipDeclaration,
    &dependantDeclaration,
    &pensionDelegation,

    // criminal record ... theft
    &noConvictionsDeclaration,
    &noProceedingsDeclaration,
    &notBankruptDeclaration,
    &antiMafiaDeclaration,
    &civilRightsDeclaration,
    &criminalRecordDeclaration,
    &vehicleTheftDeclaration,

    // education ... military service
    &educationTitleDeclaration,
    &studentStatusDeclaration,
    &examinationsDeclaration,
    &qualificationDeclaration,
    &specialisationDeclaration,
    &militaryServiceDeclaration,

    // registers ... tax code
    &registerEnrolmentDeclaration,
    &professionalOrderDeclaration,
    &associationDeclaration,
    &chamberOfCommerceDeclaration,
    &vatNumberDeclaration,
    &taxCodeDeclaration,

    // income ... medicines
    &incomeDeclaration,
    &pensionerDeclaration,
    &unemploymentDeclaration,
    &housewifeDeclaration,
    &contributionsDeclaration,
    &medicineDeclaration,

    // certified copy ... receiving office
    &genericCertificateDeclaration,
    &genericAffidavitDeclaration,
    &certifiedCopyDeclaration,
    &combinedDeclaration,
    &expiredDocumentDeclaration,
    &receivingOfficeAttestation,
};

} // namespace

QList<DeclarationType> allDeclarationTypes()
{
    QList<DeclarationType> types;
    for (Builder build : kBuilders)
        types.append(build());
    return types;
}

void registerCatalogueModule()
{
    // The names come from the types themselves, so they are worked out only
    // when the list or a declaration window is first asked for.
    registerLater([] {
        for (Builder build : kBuilders) {
            const DeclarationType t = build();
            WindowRegistry::add(t.windowName, [build] { return new DeclarationWindow(build()); });
            DeclarationRegistry::add(t.listText, t.windowName);
        }
    });
}

} // namespace zp
