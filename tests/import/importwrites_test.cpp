/*
 * Checks how a list of import writes and an archive record become pairs of target name and text,
 * one pair for each write and in the order given.
 */
#include "import/importwrites.h"
#include "support/people.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

ArchiveRecord person()
{
    // The padded surname shows the trimming, the CR LF inside the family status must survive it,
    // and Town and IdCardNumber are left out so that the tests meet fields without a value.
    return record({{ArchiveField::Surname, QStringLiteral("  Rossi  ")},
                   {ArchiveField::GivenName, QStringLiteral("Anna")},
                   {ArchiveField::FamilyStatus, QStringLiteral("Mario, coniuge\r\nLuca, figlio")}});
}

} // namespace

TEST(ImportWrites, FieldsTrimmedKeepingLineBreaksInWriteOrder)
{
    const ImportWrites writes = {importField(QStringLiteral("txtCognome"), ArchiveField::Surname),
                                 importField(QStringLiteral("txtCodFisc"), ArchiveField::FamilyStatus),
                                 importField(QStringLiteral("txtQua"), ArchiveField::Town),
                                 importField(QStringLiteral("txtCognome"), ArchiveField::GivenName)};
    const QList<QPair<QString, QString>> expected = {{"txtCognome", "Rossi"},
                                                     {"txtCodFisc", "Mario, coniuge\r\nLuca, figlio"},
                                                     {"txtQua", ""}, // a blank field is written too
                                                     {"txtCognome", "Anna"}};
    EXPECT_EQ(importTexts(writes, person()), expected);
    // With no writes, a filled record still gives nothing.
    EXPECT_TRUE(importTexts({}, person()).isEmpty());
}

TEST(ImportWrites, LiteralsJoinTheFieldsEvenWhenTheyAreEmpty)
{
    const ImportWrites writes = {{QStringLiteral("txtLuogoNasc"),
                                  {{std::nullopt, QStringLiteral("carta n. ")},
                                   {ArchiveField::IdCardNumber, {}},
                                   {std::nullopt, QStringLiteral(" di ")},
                                   {ArchiveField::Surname, {}}}}};
    // The parts join as "carta n. ", "", " di " and "Rossi". The missing card number removes
    // neither literal, so two spaces stand before "di".
    const QList<QPair<QString, QString>> expected = {{"txtLuogoNasc", "carta n.  di Rossi"}};
    EXPECT_EQ(importTexts(writes, person()), expected);
}
