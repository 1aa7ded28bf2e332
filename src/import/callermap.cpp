/*
 * Builds the table that says which boxes of each calling window an archived person fills, and
 * turns one entry of it into texts. The helpers in the unnamed namespace compose entries, many
 * from a shared run of ten writes, and the finished table is kept once. A lookup by code yields an
 * entry of that table, which importTexts() then applies to a record. Nothing here touches a
 * window.
 */
#include "import/callermap.h"

namespace zp {
namespace {

using F = ArchiveField;

ImportWrite put(const char *control, F field)
{
    return {QString::fromLatin1(control), {{field, {}}}};
}

// The ten boxes most callers take, with `beforeQua` written between the
// town and the place of writing and `after` at the end.
QList<ImportWrite> commonTen(const QList<ImportWrite> &beforeQua = {}, const QList<ImportWrite> &after = {})
{
    QList<ImportWrite> w = {
        put("txtCognome", F::Surname),    put("txtNome", F::GivenName), put("txtLuogoNasc", F::BirthPlace),
        put("txtDataNasc", F::BirthDate), put("txtVia", F::Street),     put("txtNum", F::HouseNumber),
        put("txtCitta", F::Town)};
    // Seven boxes stand before this point and three follow. importTexts() keeps this order, so
    // whoever applies the pairs meets `beforeQua` after txtCitta and ahead of txtQua.
    w += beforeQua;
    w += {put("txtQua", F::Town), put("txtProv", F::Province), put("txtCAP", F::PostCode)};
    w += after;
    return w;
}

CallerMapping plain(const char *code)
{
    return {QString::fromLatin1(code), commonTen(), ImportEffect::None};
}

CallerMapping then(const char *code, const char *control, F field)
{
    return {QString::fromLatin1(code), commonTen({}, {put(control, field)}), ImportEffect::None};
}

CallerMapping between(const char *code, const QList<ImportWrite> &writes)
{
    return {QString::fromLatin1(code), commonTen(writes), ImportEffect::None};
}

QList<CallerMapping> build()
{
    QList<CallerMapping> m;
    // txtCodFisc takes a different field from caller to caller: the tax code for KeepFiscale, the
    // VAT number for KeepIva, the birth place for KeepCitizen.
    m << plain("KeepVita") << plain("KeepPenale") << plain("KeepPolitici") << plain("KeepCasaling")
      << then("KeepFiscale", "txtCodFisc", F::TaxCode) << then("KeepIva", "txtCodFisc", F::VatNumber)
      << then("KeepCitizen", "txtCodFisc", F::BirthPlace) << plain("KeepNascita") << plain("KeepResidenz")
      << then("KeepStatoCiv", "txtCodFisc", F::MaritalStatus) << then("KeepLeva", "txtCodFisc", F::MilitaryService)
      << then("KeepPensione", "txtCodFisc", F::PensionCategory) << then("KeepAlbo", "txtCodFisc", F::PublicRegisters)
      << then("KeepAssocia", "txtCodFisc", F::Associations) << plain("KeepReddito") << plain("KeepAssolvo")
      << plain("KeepCarico") << plain("KeepRegistri") << then("KeepFamiglia", "txtCodFisc", F::FamilyStatus);
    // Two pieces joined into one text: the fixed words end in a blank, so the title can follow
    // them directly.
    m << CallerMapping{
        QStringLiteral("KeepStudio"),
        commonTen({},
                  {{QStringLiteral("txtCodFisc"),
                    {{std::nullopt, QStringLiteral("di essere in possesso del seguente titolo di studio: ")},
                     {F::EducationTitle, {}}}}}),
        ImportEffect::None};
    m << plain("KeepTutore") << plain("KeepStudente") << plain("KeepDisoccup") << plain("KeepFiglio")
      << plain("KeepGenerica") << plain("KeepMorte") << plain("KeepNotorio") << plain("KeepConforme")
      << plain("KeepGiudizio") << then("KeepCommerci", "txtImpresa", F::Company)
      << then("KeepOrdine", "txtCodFisc", F::ProfessionalOrder)
      << between("KeepEsami", {put("txtCodFisc", F::ExamsPassed)})
      << between("KeepAbilita", {put("txtCodFisc", F::ProfessionalQualifications)})
      << between("KeepAggiorna", {put("txtCodFisc", F::ProfessionalQualifications)}) << plain("KeepPenale02")
      << plain("KeepFallito") << plain("KeepCumulo");
    m << CallerMapping{QStringLiteral("KeepMedicine"), commonTen(), ImportEffect::FirstSheetPage};
    // Not built on the common ten: four boxes are written, and txtLuogoNasc carries the identity
    // card instead of a birth place. With number 123, issuer Roma and date 1/2/2000 its text is
    // "carta di identità n. 123 rilasciata dal Comune di Roma in data 1/2/2000". An empty field
    // leaves the fixed words around it standing.
    m << CallerMapping{QStringLiteral("KeepRiceve"),
                       {put("txtCognome", F::Surname),
                        put("txtNome", F::GivenName),
                        {QStringLiteral("txtLuogoNasc"),
                         {{std::nullopt, QStringLiteral("carta di identità n. ")},
                          {F::IdCardNumber, {}},
                          {std::nullopt, QStringLiteral(" rilasciata dal Comune di ")},
                          {F::IdCardIssuer, {}},
                          {std::nullopt, QStringLiteral(" in data ")},
                          {F::IdCardIssueDate, {}}}},
                        put("txtQua", F::Town)},
                       ImportEffect::None};
    m << between("KeepDelega",
                 {put("txtCodFisc", F::PensionOffice), put("txtNomeMed01", F::PensionCategory),
                  put("txtPrezzo01", F::PensionCertificateNumber)});
    m << plain("KeepMafia") << plain("KeepDocument");
    m << CallerMapping{QStringLiteral("KeepCalcCF"),
                       {put("txtCognome", F::Surname), put("txtNome", F::GivenName), put("txtComune", F::BirthPlace)},
                       ImportEffect::None};
    m << plain("KeepFurto");
    return m;
}

} // namespace

// Built on the first call and kept from then on, so the pointers findCallerMapping() hands out
// stay valid.
const QList<CallerMapping> &callerMappings()
{
    static const QList<CallerMapping> mappings = build();
    return mappings;
}

const CallerMapping *findCallerMapping(const QString &code)
{
    for (const CallerMapping &m : callerMappings())
        if (m.code == code)
            return &m;
    // An unknown code ends here, so the result must be tested for null before use.
    return nullptr;
}

QList<QPair<QString, QString>> importTexts(const CallerMapping &mapping, const ArchiveRecord &record)
{
    QList<QPair<QString, QString>> out;
    for (const ImportWrite &w : mapping.writes) {
        QString text;
        // A piece with its field set takes the record's text and ignores its literal.
        for (const ImportPiece &p : w.pieces)
            text += p.field ? record.field(*p.field) : p.literal;
        // Added even when the text is empty, so pairs and writes match one for one.
        out.append({w.control, text});
    }
    return out;
}

} // namespace zp
