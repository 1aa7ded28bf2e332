// Declaration in lieu of the certificate of the education title: the title
// held, the date and the institute, in a statement box that opens with a
// sentence to complete and that the import fills from the archived title.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType educationTitleDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::educationTitle.window();
    t.listText = declarationname::educationTitle.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione del titolo di studio");
    t.section = QStringLiteral("Titolo di Studio");
    t.callerCode = QStringLiteral("KeepStudio");
    t.importWrites =
        declarantImport({},
                        {{QStringLiteral("txtCodFisc"),
                          {{std::nullopt, QStringLiteral("di essere in possesso del seguente titolo di studio: ")},
                           {ArchiveField::EducationTitle, {}}}}});

    // The box about three lines high: the title, the date and the institute.
    education::statementSheet(
        t,
        {.box = {240, 4440, 7515, 945},
         .text = QStringLiteral("di essere in possesso del seguente titolo di studio: ... conseguito in data ... \n"
                                "presso ...\n"),
         .placeY = 5460});
    sheet::nameRowLabels(t, true);

    const Title title = Title::centred({t.title});
    t.filled = education::filledPage(title, {Wrap(ctl("txtCodFisc"), true)}, {page::filledClose(3)});
    t.blank = education::blankPage(
        title,
        {Line(" di essere in possesso del seguente titolo di studio: " + dots(65)),
         Line(dots(30) + " conseguito in data " + dots(23) + " presso il seguente istituto: " + dots(19)),
         Line(dots(144))},
        {page::blankClose(2, 2)});
    return t;
}

} // namespace zp
