// Declaration in lieu of the certificate of not being aware of pending
// criminal proceedings. The declared fact is fixed wording; the printed
// title runs over two lines.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType noProceedingsDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmPenale02");
    t.listText = QStringLiteral(" - Di non essere a conoscenza di essere sottoposto a procedimenti penali");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di non essere a conoscenza di essere "
                             "sottoposto a procedimenti penali");
    t.section = QStringLiteral("Procedimenti Penali");
    t.callerCode = QStringLiteral("KeepPenale02");

    const QString statement = QStringLiteral("di non essere a conoscenza di essere sottoposto a procedimenti penali.");

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000});
    sheet::sanctions(t, 3600);
    sheet::declares(t, 4140);
    t.label(QStringLiteral("Label14"), statement, 240, 4680);
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    const Title title{{6, "Dichiarazione sostitutiva della certificazione di non essere a conoscenza"},
                      {22, "di essere sottoposto a procedimenti penali"}};
    t.filled = {
        PageSetup(14, Bold),
        page::filledOpening(title, DeclarantParagraph(), Law::Art46, 2),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        page::filledClose(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        page::blankClose(3, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
