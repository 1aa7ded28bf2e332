// Declaration in lieu of the certificate of not being aware of pending
// criminal proceedings. The declared fact is fixed wording; the printed
// title runs over two lines.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/fixedstatementparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType noProceedingsDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::noProceedings.window();
    t.listText = declarationname::noProceedings.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di non essere a conoscenza di essere "
                             "sottoposto a procedimenti penali");
    t.section = QStringLiteral("Procedimenti Penali");
    t.callerCode = QStringLiteral("KeepPenale02");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110);
    fixed::declaration(t,
                       {.title = {{6, "Dichiarazione sostitutiva della certificazione di non essere a conoscenza"},
                                  {22, "di essere sottoposto a procedimenti penali"}},
                        .statement = {"di non essere a conoscenza di essere sottoposto a procedimenti penali."},
                        .gapAfterRule = 2});
    return t;
}

} // namespace zp
