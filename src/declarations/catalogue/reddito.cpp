// Declaration in lieu of the certificate of the income or economic
// situation: the declarant types the annual amount and the reference year
// into a multi-line box, printed as a paragraph of its own under a fixed
// sentence that carries the type's footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType incomeDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::income.window();
    t.listText = declarationname::income.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione della posizione reddituale o economica");
    t.section = QStringLiteral("Situazione Reddituale");
    t.callerCode = QStringLiteral("KeepReddito");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110, true);
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1800,
         .residence = 2400,
         .address = 3000,
         .residenceAt = {.provinceWidth = 675, .close = 5640, .capText = 5980, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);
    // Enter in the income box starts a new line; Tab leads on to the place.
    sheet::statementRows(t,
                         {.text = QStringLiteral("(indicare l'importo annuale e l'anno di riferimento).\n"),
                          .lead = QStringLiteral("di essere nella seguente situazione reddituale o economica:"),
                          .leadPlace = QRect(240, 4440, 0, 0)});

    const Title title =
        Title::centred({"Dichiarazione sostitutiva di certificazione", "della situazione reddituale o economica"});
    const char *lead1 = "che la propria situazione reddituale o economica, anche ai fini della concessione dei";
    const char *lead2 = "benefici di qualsiasi tipo previsti da leggi speciali, è la seguente²:";
    const char *footnote = "² Indicare l'importo annuale e l'anno di riferimento.";

    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art46, 1),
        DichiaraLine(),
        Line(lead1),
        Line(lead2),
        Gap(1),
        page::statementThenClose(ctl("txtCodFisc"), true, 2, 1),
        Footnote(footnote),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankDeclarant(page::blankOpening(title, 2)),
        Line(lead1),
        Line(lead2),
        Gap(1),
        page::dottedStatement(2, 1),
        page::blankClose(2, 2, 1),
        Footnote(footnote),
        EndDoc(),
    };
    return t;
}

} // namespace zp
