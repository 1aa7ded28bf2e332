// What "Importa Dati" writes into each declaration's sheet, as its type
// declares it, and what the sheet does after an import.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "support/importdialog.h"
#include "support/people.h"

#include <QSet>

namespace zp {
namespace {

// The archive record that both import tests store and then pick. Its surname has spaces on either
// side while the tests expect "Rossi" in the box, so they also show that the spaces are gone by
// the time the text arrives. Apart from the town and the card's issuer, both "Roma", the values
// differ, so one that lands in the wrong box shows.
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
                   {ArchiveField::PensionOffice, QStringLiteral("Roma Nord")},
                   {ArchiveField::PensionCategory, QStringLiteral("VO")},
                   {ArchiveField::PensionCertificateNumber, QStringLiteral("123")},
                   {ArchiveField::FamilyStatus, QStringLiteral("Mario Bianchi, coniuge")},
                   {ArchiveField::Company, QStringLiteral("Rossi Servizi")},
                   {ArchiveField::ExamsPassed, QStringLiteral("Diritto privato")},
                   {ArchiveField::EducationTitle, QStringLiteral("laurea in lettere")},
                   {ArchiveField::IdCardNumber, QStringLiteral("AB123")},
                   {ArchiveField::IdCardIssuer, QStringLiteral("Roma")},
                   {ArchiveField::IdCardIssueDate, QStringLiteral("03/04/2020")}});
}

} // namespace

TEST(TypeImportWrites, EveryTypeWritesUnderACodeOfItsOwn)
{
    // A set drops duplicates, so two types with the same caller code leave it one short of the
    // expected 43. Adding or removing a type changes the size too, and the number below must then
    // follow.
    QSet<QString> codes;
    QStringList firstPage;
    for (const DeclarationType &t : allDeclarationTypes()) {
        codes.insert(t.callerCode);
        EXPECT_FALSE(t.importWrites.isEmpty()) << t.windowName.toStdString();
        // The names are gathered and compared as a whole list, so a second type that sets the flag
        // fails the test just as the medicine sheet losing it would.
        if (t.importShowsFirstPage)
            firstPage << t.windowName;
    }
    EXPECT_EQ(codes.size(), 43);
    EXPECT_EQ(firstPage, QStringList{QStringLiteral("frmMedicine")});
}

// A person taken in the import dialog lands in the declarant's boxes, the
// town twice (residence and place of writing), and in the boxes a type fills
// of its own, some with words of the type around the field.
TEST_F(DeclarationTest, ImportFillsTheDeclarantAndTheTypesOwnBoxes)
{
    // The person must be in the archive before the dialog is asked to find them.
    ASSERT_TRUE(storeInArchive({person()}));
    using Texts = QList<QPair<QString, QString>>;
    const Texts declarant = {
        {"txtCognome", "Rossi"}, {"txtNome", "Anna"}, {"txtLuogoNasc", "Napoli"}, {"txtDataNasc", "01/02/1970"},
        {"txtVia", "Via Roma"},  {"txtNum", "7"},     {"txtCitta", "Roma"},       {"txtQua", "Roma"},
        {"txtProv", "RM"},       {"txtCAP", "00100"}};
    // A box name does not fix its content: txtCodFisc takes the family status, the exams, the
    // pension office or the education title, depending on the type. frmRiceve does not build on
    // the common list, because its txtLuogoNasc takes a sentence about the identity card instead
    // of the birth place.
    const struct {
        const char *window;
        Texts texts;
    } cases[] = {
        {"frmNascita", declarant},
        {"frmFamiglia", declarant + Texts{{"txtCodFisc", "Mario Bianchi, coniuge"}}},
        {"frmCommerci", declarant + Texts{{"txtImpresa", "Rossi Servizi"}}},
        {"frmEsami", declarant + Texts{{"txtCodFisc", "Diritto privato"}}},
        {"frmDelega", declarant + Texts{{"txtCodFisc", "Roma Nord"}, {"txtNomeMed01", "VO"}, {"txtPrezzo01", "123"}}},
        {"frmStudio",
         declarant + Texts{{"txtCodFisc", "di essere in possesso del seguente titolo di studio: laurea in lettere"}}},
        {"frmRiceve",
         {{"txtCognome", "Rossi"},
          {"txtNome", "Anna"},
          {"txtLuogoNasc", "carta di identità n. AB123 rilasciata dal Comune di Roma in data 03/04/2020"},
          {"txtQua", "Roma"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        DeclarationWindow *w = open(QString::fromLatin1(c.window));
        ASSERT_TRUE(w);
        click(w, QStringLiteral("picDati"));
        // A fatal failure inside a helper only leaves the helper, so the macro is needed to stop
        // the test here instead of comparing boxes that were not filled.
        ASSERT_NO_FATAL_FAILURE(chooseInImport(QString(), QStringLiteral("ros")));
        // Only the listed boxes are compared; text written into another box is not noticed here.
        for (const auto &[box, text] : c.texts)
            EXPECT_EQ(w->text(box), text) << box.toStdString();
        closeWindow(w);
    }
}

TEST_F(DeclarationTest, MedicineImportShowsTheFirstPageAgain)
{
    ASSERT_TRUE(storeInArchive({person()}));
    DeclarationWindow *w = open(QStringLiteral("frmMedicine"));
    ASSERT_TRUE(w);
    // The import starts from the second page, because on a sheet already showing its first page
    // the last check would pass without a switch.
    w->showPage(QStringLiteral("picSeconda"));
    ASSERT_EQ(w->currentPage(), QStringLiteral("picSeconda"));
    click(w, QStringLiteral("picDati"));
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepMedicine"), QStringLiteral("ros")));
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    // The surname above proves that the import took place, this line that it also turned the page.
    EXPECT_EQ(w->currentPage(), firstPage());
}

} // namespace zp
