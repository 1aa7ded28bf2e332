/*
 * Checks the table that tells, for each calling window's code, which of its boxes an import fills
 * and from what. One sample person is run through importTexts(), which gives back pairs of control
 * name and text in writing order, and the tests compare names, order and values. No window is
 * needed, as the pairs are plain data.
 */
#include "import/callermap.h"
#include "support/people.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// The surname carries blanks to show trimming, and the fields for the identity document and the
// school title are left out to show what happens to blank ones.
ArchiveRecord person()
{
    return record({{ArchiveField::Surname, QStringLiteral("  Rossi  ")},
                   {ArchiveField::GivenName, QStringLiteral("Anna")},
                   {ArchiveField::BirthPlace, QStringLiteral("Napoli")},
                   {ArchiveField::BirthDate, QStringLiteral("01/02/1970")},
                   {ArchiveField::Street, QStringLiteral("Via Roma")},
                   {ArchiveField::HouseNumber, QStringLiteral("7")},
                   {ArchiveField::Town, QStringLiteral("Roma")},
                   {ArchiveField::Province, QStringLiteral("RM")},
                   {ArchiveField::PostCode, QStringLiteral("00100")},
                   {ArchiveField::FamilyStatus, QStringLiteral("Mario, coniuge\r\nLuca, figlio")},
                   {ArchiveField::PensionOffice, QStringLiteral("Roma Nord")},
                   {ArchiveField::PensionCategory, QStringLiteral("VO")},
                   {ArchiveField::PensionCertificateNumber, QStringLiteral("123")}});
}

QStringList controls(const QList<QPair<QString, QString>> &writes)
{
    QStringList c;
    for (const auto &w : writes)
        c << w.first;
    return c;
}

} // namespace

TEST(CallerMap, FortyFourCodesMatchedExactly)
{
    EXPECT_EQ(callerMappings().size(), 44);
    QSet<QString> codes;
    for (const CallerMapping &m : callerMappings())
        codes.insert(m.code);
    // A set drops repeats, so 44 entries here as well as in the list mean that no code occurs
    // twice.
    EXPECT_EQ(codes.size(), 44);
    EXPECT_NE(findCallerMapping(QStringLiteral("KeepVita")), nullptr);
    // Small letters, a blank at either end, the dialog's placeholder text and the empty string
    // must all give null, so callers have to check before dereferencing.
    for (const char *miss : {"keepvita", "KeepVita ", " KeepVita", "Sigla Form Chiamante", ""})
        EXPECT_EQ(findCallerMapping(QString::fromLatin1(miss)), nullptr) << miss;
}

TEST(CallerMap, CommonTenTrimmedInOrderWithTheTownTwice)
{
    const auto writes = importTexts(*findCallerMapping(QStringLiteral("KeepNascita")), person());
    const QList<QPair<QString, QString>> expected = {
        {"txtCognome", "Rossi"}, {"txtNome", "Anna"}, {"txtLuogoNasc", "Napoli"}, {"txtDataNasc", "01/02/1970"},
        {"txtVia", "Via Roma"},  {"txtNum", "7"},     {"txtCitta", "Roma"},       {"txtQua", "Roma"},
        {"txtProv", "RM"},       {"txtCAP", "00100"}};
    EXPECT_EQ(writes, expected);
}

TEST(CallerMap, RowsThatAddOrInsertFields)
{
    struct Case {
        const char *code;
        QStringList order;
    };
    const QStringList ten = {"txtCognome", "txtNome",  "txtLuogoNasc", "txtDataNasc", "txtVia",
                             "txtNum",     "txtCitta", "txtQua",       "txtProv",     "txtCAP"};
    QStringList esami = ten;
    esami.insert(7, QStringLiteral("txtCodFisc"));
    // Inserting three times at index 7 reverses the order of the calls: the boxes end up as
    // txtCodFisc, txtNomeMed01, txtPrezzo01, at 7 to 9, just before txtQua.
    QStringList delega = ten;
    delega.insert(7, QStringLiteral("txtPrezzo01"));
    delega.insert(7, QStringLiteral("txtNomeMed01"));
    delega.insert(7, QStringLiteral("txtCodFisc"));
    const Case cases[] = {
        {"KeepFamiglia", ten + QStringList{"txtCodFisc"}},
        {"KeepCommerci", ten + QStringList{"txtImpresa"}},
        {"KeepEsami", esami},
        {"KeepDelega", delega},
        {"KeepRiceve", {"txtCognome", "txtNome", "txtLuogoNasc", "txtQua"}},
        {"KeepCalcCF", {"txtCognome", "txtNome", "txtComune"}},
        {"KeepFiglio", ten},
    };
    for (const Case &c : cases)
        EXPECT_EQ(controls(importTexts(*findCallerMapping(QString::fromLatin1(c.code)), person())), c.order) << c.code;
}

TEST(CallerMap, FieldsKeepLineBreaksAndLiteralsJoinEvenWhenEmpty)
{
    const auto fam = importTexts(*findCallerMapping(QStringLiteral("KeepFamiglia")), person());
    EXPECT_EQ(fam.last().second, QStringLiteral("Mario, coniuge\r\nLuca, figlio"));
    const auto riceve = importTexts(*findCallerMapping(QStringLiteral("KeepRiceve")), person());
    // The literals are joined even though number, issuer and date are blank, which leaves the two
    // blanks after "n." and the one at the end.
    EXPECT_EQ(riceve[2].second, QStringLiteral("carta di identità n.  rilasciata dal Comune di  in data "));
    const auto studio = importTexts(*findCallerMapping(QStringLiteral("KeepStudio")), person());
    EXPECT_EQ(studio.last().second, QStringLiteral("di essere in possesso del seguente titolo di studio: "));
    const auto delega = importTexts(*findCallerMapping(QStringLiteral("KeepDelega")), person());
    // Indexes 8 and 9 are txtNomeMed01 and txtPrezzo01, which here carry the pension category and
    // certificate number.
    EXPECT_EQ(delega[8].second, QStringLiteral("VO"));
    EXPECT_EQ(delega[9].second, QStringLiteral("123"));
    EXPECT_EQ(findCallerMapping(QStringLiteral("KeepMedicine"))->effect, ImportEffect::FirstSheetPage);
}
