/*
 * Puts together the ordered list of writes that fills the declarant's boxes from the archive, with
 * two points where a caller can add its own.
 */
#include "declarations/catalogue/importparts.h"

namespace zp {

ImportWrites declarantImport(const ImportWrites &beforePlace, const ImportWrites &after)
{
    using F = ArchiveField;
    ImportWrites w = {importField(QStringLiteral("txtCognome"), F::Surname),
                      importField(QStringLiteral("txtNome"), F::GivenName),
                      importField(QStringLiteral("txtLuogoNasc"), F::BirthPlace),
                      importField(QStringLiteral("txtDataNasc"), F::BirthDate),
                      importField(QStringLiteral("txtVia"), F::Street),
                      importField(QStringLiteral("txtNum"), F::HouseNumber),
                      importField(QStringLiteral("txtCitta"), F::Town)};
    // With both arguments empty the result is seven writes plus three, ten in all. The tax code
    // sheet passes one write in `after`, which makes it the eleventh and last.
    w += beforePlace;
    w += {importField(QStringLiteral("txtQua"), F::Town), importField(QStringLiteral("txtProv"), F::Province),
          importField(QStringLiteral("txtCAP"), F::PostCode)};
    w += after;
    return w;
}

} // namespace zp
