// Declaration in lieu of the certificate of no criminal convictions. The
// declared fact is fixed wording: the window asks for the declarant alone.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/fixedstatementparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType noConvictionsDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::noConvictions.window();
    t.listText = declarationname::noConvictions.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali");
    t.section = QStringLiteral("Condanne Penali");
    t.callerCode = QStringLiteral("KeepPenale");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110);
    fixed::declaration(
        t,
        {.title = {{1, t.title}},
         .statement = {"di non aver riportato condanne penali e di non essere destinatario di provvedimenti che",
                       "riguardino l'applicazione di misure di prevenzione, di decisioni civili e di provvedimenti",
                       "amministrativi iscritti nel casellario giudiziale ai sensi della vigente normativa."},
         .gapAfterRule = 2,
         .gapAfterConsent = 1});
    return t;
}

} // namespace zp
