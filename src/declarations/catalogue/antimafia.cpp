// Declaration in lieu of the anti-mafia certification. Made under art. 47
// (its pages carry that header, centred) yet worded as a certificate; the
// declared fact is fixed wording.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/fixedstatementparts.h"

namespace zp {

DeclarationType antiMafiaDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::antiMafia.window();
    t.listText = declarationname::antiMafia.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione antimafia");
    t.section = QStringLiteral("Certificazione Antimafia");
    t.callerCode = QStringLiteral("KeepMafia");
    t.importWrites = declarantImport();

    t.header(0, 180, lawArt47Sheet(), 540, 1080, true);
    fixed::declaration(
        t,
        {.title = Title::centred({t.title}),
         .statement = {"che nei propri confronti non è stata applicata con provvedimento definitivo nessuna misura",
                       "di prevenzione e che pertanto non sussistono le cause di divieto, di decadenza o di",
                       "sospensione previste dall'articolo 10 della legge n. 575 del 31 maggio 1965."},
         .law = Law::Art47,
         .gapAfterConsent = 1});
    return t;
}

} // namespace zp
