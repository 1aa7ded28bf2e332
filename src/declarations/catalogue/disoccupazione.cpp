// Declaration in lieu of the certificate of unemployment: a free statement,
// opening with the words to complete, printed as a paragraph under
// "DICHIARA". Only the blank model carries a footnote of its own.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType unemploymentDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::unemployment.window();
    t.listText = declarationname::unemployment.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione dello stato di disoccupazione");
    t.section = QStringLiteral("Stato di Disoccupazione");
    t.callerCode = QStringLiteral("KeepDisoccup");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110, true);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1800,
                          .residence = 2400,
                          .address = 3000,
                          .residenceAt = {.close = 5640, .capText = 5940, .cap = 6420, .capWidth = 1035, .end = 7500}});
    sheet::sanctions(t, 3600);
    sheet::declares(t, 4200);
    // Enter in the statement starts a new line; Tab leads on to the place.
    sheet::statementRows(
        t,
        {.box = QRect(240, 4620, 7515, 705), .text = QStringLiteral("di essere in stato di disoccupazione dal ...\n")});

    const Title title =
        Title::centred({"Dichiarazione sostitutiva di certificazione", "dello stato di disoccupazione"});

    t.filled = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail())),
        page::declaresBare(),
        page::statementThenClose(ctl("txtCodFisc"), true, 4),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::blankDeclarant(page::blankOpening(title, 2), page::declaresNoted()),
        page::dottedStatement(2, 1),
        page::blankClose(3, 1),
        Footnote("² Indicare lo stato e la data di inizio di disoccupazione."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
