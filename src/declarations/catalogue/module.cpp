/*
 * Ties the builder functions of the catalogue to their names in one table, and walks that table
 * either to build every type at once or to register the windows. Registering builds no type: it
 * stores the names and a small function that runs the builder when a window is asked for. A list
 * text leads to a window name, and the window name leads to that function.
 */
#include "declarations/catalogue/module.h"

#include "declarations/catalogue/catalogue.h"
#include "declarations/window/declarationwindow.h"
#include "toolkit/registry.h"

namespace zp {
namespace {

using Builder = DeclarationType (*)();

// The names stand beside the builder so that they can be read without running it. Each builder
// sets its type's window name and list text itself, as vehicleTheftDeclaration() does from
// declarationname::vehicleTheft, so an entry must pair a builder with the same names it uses;
// otherwise a window would be registered under one name and carry another.
struct Entry {
    const DeclarationNames *names;
    Builder build;
};

// Every type, in the order they are registered. A type is built when its
// window opens: none is kept between windows.
constexpr Entry kEntries[] = {
    {&declarationname::birth, &birthDeclaration},
    {&declarationname::childBirth, &childBirthDeclaration},
    {&declarationname::citizenship, &citizenshipDeclaration},
    {&declarationname::residence, &residenceDeclaration},
    {&declarationname::civilStatus, &civilStatusDeclaration},
    {&declarationname::familyStatus, &familyStatusDeclaration},

    {&declarationname::existence, &existenceDeclaration},
    {&declarationname::death, &deathDeclaration},
    {&declarationname::civilRegister, &civilRegisterDeclaration},
    {&declarationname::guardianship, &guardianshipDeclaration},
    {&declarationname::dependant, &dependantDeclaration},
    {&declarationname::pensionDelegation, &pensionDelegation},

    // criminal record ... theft
    {&declarationname::noConvictions, &noConvictionsDeclaration},
    {&declarationname::noProceedings, &noProceedingsDeclaration},
    {&declarationname::notBankrupt, &notBankruptDeclaration},
    {&declarationname::antiMafia, &antiMafiaDeclaration},
    {&declarationname::civilRights, &civilRightsDeclaration},
    {&declarationname::criminalRecord, &criminalRecordDeclaration},
    {&declarationname::vehicleTheft, &vehicleTheftDeclaration},

    // education ... military service
    {&declarationname::educationTitle, &educationTitleDeclaration},
    {&declarationname::studentStatus, &studentStatusDeclaration},
    {&declarationname::examinations, &examinationsDeclaration},
    {&declarationname::qualification, &qualificationDeclaration},
    {&declarationname::specialisation, &specialisationDeclaration},
    {&declarationname::militaryService, &militaryServiceDeclaration},

    // registers ... tax code
    {&declarationname::registerEnrolment, &registerEnrolmentDeclaration},
    {&declarationname::professionalOrder, &professionalOrderDeclaration},
    {&declarationname::association, &associationDeclaration},
    {&declarationname::chamberOfCommerce, &chamberOfCommerceDeclaration},
    {&declarationname::vatNumber, &vatNumberDeclaration},
    {&declarationname::taxCode, &taxCodeDeclaration},

    // income ... medicines
    {&declarationname::income, &incomeDeclaration},
    {&declarationname::pensioner, &pensionerDeclaration},
    {&declarationname::unemployment, &unemploymentDeclaration},
    {&declarationname::housewife, &housewifeDeclaration},
    {&declarationname::contributions, &contributionsDeclaration},
    {&declarationname::medicine, &medicineDeclaration},

    // certified copy ... receiving office
    {&declarationname::genericCertificate, &genericCertificateDeclaration},
    {&declarationname::genericAffidavit, &genericAffidavitDeclaration},
    {&declarationname::certifiedCopy, &certifiedCopyDeclaration},
    {&declarationname::combined, &combinedDeclaration},
    {&declarationname::expiredDocument, &expiredDocumentDeclaration},
    {&declarationname::receivingOfficeAttestation, &receivingOfficeAttestation},
};

} // namespace

// Runs every builder anew on each call and keeps nothing, so a caller that needs the types
// repeatedly should hold on to the list. The types come in table order.
QList<DeclarationType> allDeclarationTypes()
{
    QList<DeclarationType> types;
    for (const Entry &e : kEntries)
        types.append(e.build());
    return types;
}

void registerCatalogueModule()
{
    for (const Entry &e : kEntries) {
        // The function pointer is copied into the lambda, which runs long after the loop has
        // ended. Each call builds a fresh type and returns a new window; no pointer to it is kept
        // here, so the caller has to take charge of it.
        WindowRegistry::add(e.names->window(), [build = e.build] { return new DeclarationWindow(build()); });
        // The second name must be the one the window was registered under just above, since it is
        // the link from the list text to the window. Taking both from the same entry keeps them
        // equal.
        DeclarationRegistry::add(e.names->listText(), e.names->window());
    }
}

} // namespace zp
