// What "Importa Dati" writes into each declaration's sheet, as its type
// declares it, and what the sheet does after an import.
#include "declarations/catalogue/catalogue.h"
#include "declfixture.h"
#include "support/importdialog.h"
#include "support/people.h"

#include <QSet>

namespace zp {
namespace {

const DeclarationType &typeOf(const QString &window)
{
    static const QList<DeclarationType> all = allDeclarationTypes();
    for (const DeclarationType &t : all)
        if (t.windowName == window)
            return t;
    ADD_FAILURE() << "no type " << window.toStdString();
    return all.first();
}

QStringList controls(const ImportWrites &writes)
{
    QStringList c;
    for (const ImportWrite &w : writes)
        c << w.control;
    return c;
}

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
                   {ArchiveField::PensionCertificateNumber, QStringLiteral("123")}});
}

const QStringList kTen = {"txtCognome", "txtNome",  "txtLuogoNasc", "txtDataNasc", "txtVia",
                          "txtNum",     "txtCitta", "txtQua",       "txtProv",     "txtCAP"};

QStringList inserted(QStringList l, int at, const QStringList &more)
{
    for (qsizetype i = 0; i < more.size(); ++i)
        l.insert(at + i, more[i]);
    return l;
}

} // namespace

TEST(TypeImportWrites, EveryTypeWritesUnderACodeOfItsOwn)
{
    QSet<QString> codes;
    QStringList firstPage;
    for (const DeclarationType &t : allDeclarationTypes()) {
        codes.insert(t.callerCode);
        EXPECT_FALSE(t.importWrites.isEmpty()) << t.windowName.toStdString();
        if (t.importShowsFirstPage)
            firstPage << t.windowName;
    }
    EXPECT_EQ(codes.size(), 43);
    EXPECT_EQ(firstPage, QStringList{QStringLiteral("frmMedicine")});
}

TEST(TypeImportWrites, TheTenInOrderWithTheTownTwiceAndTheBoxesTypesAdd)
{
    struct Case {
        const char *window;
        QStringList order;
    };
    const Case cases[] = {
        {"frmNascita", kTen},
        {"frmFiglio", kTen},
        {"frmMedicine", kTen},
        {"frmFamiglia", kTen + QStringList{"txtCodFisc"}},
        {"frmCommerci", kTen + QStringList{"txtImpresa"}},
        {"frmEsami", inserted(kTen, 7, {"txtCodFisc"})},
        {"frmDelega", inserted(kTen, 7, {"txtCodFisc", "txtNomeMed01", "txtPrezzo01"})},
        {"frmRiceve", {"txtCognome", "txtNome", "txtLuogoNasc", "txtQua"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(controls(typeOf(QLatin1String(c.window)).importWrites), c.order) << c.window;

    const QList<QPair<QString, QString>> birth = {
        {"txtCognome", "Rossi"}, {"txtNome", "Anna"}, {"txtLuogoNasc", "Napoli"}, {"txtDataNasc", "01/02/1970"},
        {"txtVia", "Via Roma"},  {"txtNum", "7"},     {"txtCitta", "Roma"},       {"txtQua", "Roma"},
        {"txtProv", "RM"},       {"txtCAP", "00100"}};
    EXPECT_EQ(importTexts(typeOf(QStringLiteral("frmNascita")).importWrites, person()), birth);
}

TEST(TypeImportWrites, LiteralsAndFieldsOfTheirOwn)
{
    const auto riceve = importTexts(typeOf(QStringLiteral("frmRiceve")).importWrites, person());
    EXPECT_EQ(riceve[2].second, QStringLiteral("carta di identità n.  rilasciata dal Comune di  in data "));
    const auto studio = importTexts(typeOf(QStringLiteral("frmStudio")).importWrites, person());
    EXPECT_EQ(studio.last().second, QStringLiteral("di essere in possesso del seguente titolo di studio: "));
    const auto delega = importTexts(typeOf(QStringLiteral("frmDelega")).importWrites, person());
    EXPECT_EQ(delega[7].second, QStringLiteral("Roma Nord"));
    EXPECT_EQ(delega[8].second, QStringLiteral("VO"));
    EXPECT_EQ(delega[9].second, QStringLiteral("123"));
}

TEST_F(DeclarationTest, MedicineImportShowsTheFirstPageAgain)
{
    ASSERT_TRUE(storeInArchive({person()}));
    DeclarationWindow *w = open(QStringLiteral("frmMedicine"));
    ASSERT_TRUE(w);
    w->showPage(QStringLiteral("picSeconda"));
    ASSERT_EQ(w->currentPage(), QStringLiteral("picSeconda"));
    click(w, QStringLiteral("picDati"));
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepMedicine"), QStringLiteral("ros")));
    EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    EXPECT_EQ(w->currentPage(), firstPage());
}

} // namespace zp
