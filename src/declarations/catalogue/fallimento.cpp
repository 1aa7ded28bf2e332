// Declaration in lieu of the certificate of not being in liquidation or
// bankruptcy. The declared fact is fixed wording; the printed title goes on
// past the sheet's with the composition with creditors.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/fixedstatementparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType notBankruptDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::notBankrupt.window();
    t.listText = declarationname::notBankrupt.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di non trovarsi in stato di liquidazione o di fallimento");
    t.section = QStringLiteral("Stato di non Fallimento");
    t.callerCode = QStringLiteral("KeepFallito");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110, true);
    fixed::declaration(
        t,
        {.title = {{9, "Dichiarazione sostitutiva della certificazione di non trovarsi in stato"},
                   {3, "di liquidazione o di fallimento e di non aver presentato domanda di concordato"}},
         .statement = {"di non trovarsi in stato di liquidazione o di fallimento e di non aver presentato domanda",
                       "di concordato."}});
    return t;
}

} // namespace zp
