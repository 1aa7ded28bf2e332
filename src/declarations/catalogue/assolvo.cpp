// Declaration in lieu of the certificate of fulfilled contribution
// obligations: a free statement of the obligations and the amount paid,
// under a title at tab columns, with a footnote of its own on both pages.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType contributionsDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::contributions.window();
    t.listText = declarationname::contributions.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di assolvimento di specifici obblighi contributivi");
    t.section = QStringLiteral("Obblighi Contributivi");
    t.callerCode = QStringLiteral("KeepAssolvo");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1800,
         .residence = 2400,
         .address = 3000,
         .residenceAt = {
             .provinceWidth = 600, .close = 5580, .capText = 5950, .cap = 6435, .capShift = -15, .end = 7455}});
    sheet::sanctions(t, 3600);
    sheet::declares(t, 4200);
    // Enter in the statement starts a new line; Tab leads on to the place.
    sheet::statementRows(t,
                         {.box = QRect(240, 4620, 7515, 705),
                          .text = QStringLiteral("di aver assolto...(dichiarare l'assolvimento di specifici "
                                                 "obblighi contributivi con l'indicazione dell'ammontare "
                                                 "corrisposto).")});

    const Title title{{7, "Dichiarazione sostitutiva della certificazione di assolvimento"},
                      {21, "di specifici obblighi contributivi"}};
    const char *footnote = "² Dichiarare l'assolvimento di specifici obblighi contributivi con l'indicazione "
                           "dell'ammontare corrisposto.";

    t.filled = {
        PageSetup(16, Bold),   page::filledOpening(title, cat(DeclarantParagraph(), wrapTail())),
        page::declaresNoted(), page::statementThenClose(ctl("txtCodFisc"), true, 2),
        Footnote(footnote),    EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 3)),
        page::dottedStatement(2, 1, "di aver assolto² " + dots(118)),
        page::blankClose(4, 1),
        Footnote(footnote),
        EndDoc(),
    };
    return t;
}

} // namespace zp
