// Declaration in lieu of the certificate of not being in liquidation or
// bankruptcy. The declared fact is fixed wording; the printed title goes on
// past the sheet's with the composition with creditors.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType notBankruptDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmFallito");
    t.listText = QStringLiteral(" - Di non trovarsi in stato di liquidazione o di fallimento");
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di non trovarsi in stato di liquidazione o di fallimento");
    t.section = QStringLiteral("Stato di non Fallimento");
    t.callerCode = QStringLiteral("KeepFallito");

    const QStringList statement = {
        "di non trovarsi in stato di liquidazione o di fallimento e di non aver presentato domanda",
        "di concordato."};

    sheet::twoLineHeader(t, 660, 1110, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1740, .residence = 2280, .address = 2820});
    sheet::sanctions(t, 3420);
    sheet::declares(t, 3900);
    t.label(QStringLiteral("Label14"), statement.join(QLatin1Char(' ')), 240, 4380, 7560, 420).wrap = true;
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    const Title title{{9, "Dichiarazione sostitutiva della certificazione di non trovarsi in stato"},
                      {3, "di liquidazione o di fallimento e di non aver presentato domanda di concordato"}};
    const Step said = Block(QStringLiteral("Statement"), {Line(statement[0]), Line(statement[1]), Gap(1)});
    t.filled = {
        PageSetup(14, Bold),
        page::filledOpening(title),
        DichiaraLine(),
        said,
        page::filledClose(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold),
        page::blankOpening(title, 3),
        BlankIntro(),
        DichiaraLine(),
        said,
        page::blankClose(3, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
