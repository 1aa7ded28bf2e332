// Declaration in lieu of the certificate of no criminal convictions. The
// declared fact is fixed wording: the window asks for the declarant alone.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType noConvictionsDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmPenale");
    t.listText = QStringLiteral(" - Di non aver riportato condanne penali");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di non aver riportato condanne penali");
    t.section = QStringLiteral("Condanne Penali");
    t.callerCode = QStringLiteral("KeepPenale");

    // The pages break the statement at fixed points; the sheet shows it whole.
    const QStringList statement = {
        "di non aver riportato condanne penali e di non essere destinatario di provvedimenti che",
        "riguardino l'applicazione di misure di prevenzione, di decisioni civili e di provvedimenti",
        "amministrativi iscritti nel casellario giudiziale ai sensi della vigente normativa."};

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(t, {.name = 1200, .birth = 1740, .residence = 2280, .address = 2820});
    sheet::sanctions(t, 3420);
    sheet::declares(t, 3900);
    t.label(QStringLiteral("Label14"), statement.join(QLatin1Char(' ')), 240, 4260, 7560, 660).wrap = true;
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    const Title title{{1, t.title}};
    const Step said = Block(QStringLiteral("Statement"),
                            {Line(statement[0]), Line(statement[1]), Line(statement[2]), Gap(1)});
    t.filled = {
        PageSetup(14, Bold),
        page::filledOpening(title, DeclarantParagraph(), Law::Art46, 2),
        DichiaraLine(),
        said,
        ConsentBlock(Form::Filled),
        Gap(1),
        page::filledSignOff(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        said,
        page::blankClose(3, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
