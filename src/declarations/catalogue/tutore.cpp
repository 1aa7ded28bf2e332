// Declaration in lieu of a certificate of the capacity of legal
// representative, guardian, curator and the like. The statement box opens
// with a hint that already counts as a statement until it is overwritten.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType guardianshipDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::guardianship.window();
    t.listText = declarationname::guardianship.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione della qualità di legale rappresentante "
                             "di persone fisiche o giuridiche, di tutore ecc.");
    t.section = QStringLiteral("Legale Rappresentante");
    t.callerCode = QStringLiteral("KeepTutore");
    t.importWrites = declarantImport();

    sheet::centredTwoLineHeader(t, 555, 990);
    sheet::declarantRows(t,
                         {.name = 1080,
                          .birth = 1680,
                          .residence = 2280,
                          .address = 2880,
                          .residenceAt = {.provinceWidth = 675, .close = 5640, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3480);
    sheet::declares(t, 3960);

    // Enter in the statement starts a new line: the chain stops there and
    // Tab leads on to the place of writing.
    sheet::statementRows(t,
                         {.box = QRect(240, 4380, 7515, 945),
                          .text = QStringLiteral("di essere... (indicare la qualità di legale rappresentante di "
                                                 "persone fisiche o giuridiche, di tutore, di curatore e "
                                                 "simili).")});

    const Title title = Title::centred({"Dichiarazione sostitutiva di certificazione della qualità di legale "
                                        "rappresentante",
                                        "di persone fisiche o giuridiche, di tutore, di curatore e simili"});
    // Under the title two lines holding one blank each, on both pages.
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledCentredOpening(title, cat(DeclarantParagraph(), wrapTail())),
        DichiaraLine(),
        page::statementThenClose(ctl("txtCodFisc"), true, 2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankDeclarant(page::blankCentredOpening(title), page::declaresNoted()),
        page::dottedStatement(3, 1),
        page::blankClose(2, 2, 1),
        Footnote("² Indicare la qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, di "
                 "curatore e simili."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
