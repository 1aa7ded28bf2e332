// Declaration in lieu of the certificate of holding a tax code: the
// code is one box of its own, printed as typed on a line of its own.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/declaredfactparts.h"

namespace zp {

DeclarationType taxCodeDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::taxCode.window();
    t.listText = declarationname::taxCode.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso e numero del codice fiscale");
    t.section = QStringLiteral("Possesso Codice Fiscale");
    t.callerCode = QStringLiteral("KeepFiscale");
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::TaxCode)});

    fact::numberDeclaration(t,
                            {.titlePlace = QRect(135, 90, 6825, 480),
                             .cap = 6360,
                             .lead = QStringLiteral("che il numero del proprio codice fiscale è il seguente:"),
                             .leadWidth = 4575,
                             .printedTitle = {QStringLiteral("Dichiarazione sostitutiva della certificazione"),
                                              QStringLiteral("di possesso e numero del codice fiscale")}});
    return t;
}

} // namespace zp
