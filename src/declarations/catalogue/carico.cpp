// Declaration in lieu of a certificate of living as a dependant of another
// person: the declarant names that person in a statement box that opens
// with a hint, which counts as a statement until it is overwritten.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType dependantDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::dependant.window();
    t.listText = declarationname::dependant.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione della qualità di vivenza a carico");
    t.section = QStringLiteral("Vivenza a Carico");
    t.callerCode = QStringLiteral("KeepCarico");
    t.importWrites = declarantImport();

    // Narrow enough that the title breaks where the printed one does.
    sheet::centredTwoLineHeader(t, 555, 1020, 5420);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1800,
                          .residence = 2400,
                          .address = 3000,
                          .residenceAt = {.provinceWidth = 675, .close = 5640, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3600);
    sheet::declares(t, 4080);

    // Enter in the statement starts a new line: the chain stops there and
    // Tab leads on to the place of writing.
    sheet::statementRows(t,
                         {.box = QRect(240, 4440, 7515, 885),
                          .text = QStringLiteral("di vivere a carico di (specificare le generalità e l'indirizzo "
                                                 "della persona di cui si è a carico).")});

    const Title title =
        Title::centred({"Dichiarazione sostitutiva della certificazione della qualità", "di vivenza a carico"});
    // Under the title two lines holding one blank each, on both pages.
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledCentredOpening(title),
        DichiaraLine(),
        // Each line of the box prints as a paragraph of its own.
        page::statementThenClose(ctl("txtCodFisc"), false, 3),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankDeclarant(page::blankCentredOpening(title)),
        Line("di vivere a carico di²"),
        Gap(1),
        page::dottedStatement(2, 1),
        page::blankClose(4, 1),
        Footnote("² Indicare le generalità e l'indirizzo della persona o delle persone di cui si è a carico."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
