// Declaration in lieu of the certificate of enjoying civil and political
// rights. The declared fact is fixed wording; the printed title is a plain
// line at the margin.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/fixedstatementparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType civilRightsDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::civilRights.window();
    t.listText = declarationname::civilRights.listText();
    t.title =
        QStringLiteral("Dichiarazione sostitutiva della certificazione di godimento dei diritti civili e politici");
    t.section = QStringLiteral("Diritti Politici");
    t.callerCode = QStringLiteral("KeepPolitici");
    t.importWrites = declarantImport();
    t.printIconShiftRight = 10;

    sheet::twoLineHeader(t, 660, 1110);
    fixed::declaration(t,
                       {.title = {t.title},
                        .statement = {civilRightsEnjoyed()},
                        .gapBelowSignature = 6,
                        .blankGapAboveSignature = 4,
                        .blankGapBelowSignature = 5});
    return t;
}

} // namespace zp
