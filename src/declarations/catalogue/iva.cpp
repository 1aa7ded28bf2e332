// Declaration in lieu of the certificate of holding a VAT number: the
// number is one box of its own, printed as typed on a line of its own.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/declaredfactparts.h"

namespace zp {

DeclarationType vatNumberDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::vatNumber.window();
    t.listText = declarationname::vatNumber.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso e numero della partita IVA");
    t.section = QStringLiteral("Possesso Partita IVA");
    t.callerCode = QStringLiteral("KeepIva");
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::VatNumber)});

    fact::numberDeclaration(t,
                            {.titlePlace = QRect(225, 90, 6645, 480),
                             .lead = QStringLiteral("che il numero della propria partita IVA è il seguente:"),
                             .placeHeight = 315,
                             .printedTitle = {QStringLiteral("Dichiarazione sostitutiva della certificazione"),
                                              QStringLiteral("di possesso e numero della partita IVA")},
                             .blankGapAboveSignature = 4,
                             .blankGapBelowSignature = 2});
    // This sheet's guide under the date ends in a wider gap.
    sheet::writtenGuide(t, QStringLiteral("txtOggi"), QStringLiteral("Label31"),
                        sheet::dashes(10) + QStringLiteral("  -"), QRect(2760, 5640, 1335, 195));
    return t;
}

} // namespace zp
