// Declaration in lieu of a certificate of data held in the civil-status
// registers: the declarant writes the data in a multi-line box, printed
// line by line after a fixed lead-in.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType civilRegisterDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::civilRegister.window();
    t.listText = declarationname::civilRegister.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di dati contenuti nei registri dello stato civile");
    t.section = QStringLiteral("Registri Stato Civile");
    t.callerCode = QStringLiteral("KeepRegistri");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1800,
                          .residence = 2400,
                          .address = 3000,
                          .residenceAt = {.provinceWidth = 555, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3540);
    sheet::declares(t, 4020);

    const QString leadIn =
        QStringLiteral("di essere a diretta conoscenza dei seguenti dati contenuti nei registri dello stato civile:");
    // Enter in the register data starts a new line: the chain stops there
    // and Tab leads on to the place of writing.
    sheet::statementRows(t,
                         {.box = QRect(240, 4620, 7515, 705),
                          .lead = leadIn,
                          .leadName = QStringLiteral("lblReg"),
                          .leadPlace = QRect(240, 4380, 7410, 195)});

    const Title title{{12, "Dichiarazione sostitutiva della certificazione di dati"},
                      {19, "contenuti nei registri dello stato civile"}};
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art46, 2),
        DichiaraLine(),
        Line(leadIn),
        Gap(1),
        // Each line of the box prints as a paragraph of its own.
        page::statementThenClose(ctl("txtCodFisc"), true, 2, 1),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 2)),
        Line(leadIn),
        Gap(1),
        page::dottedStatement(2, 1),
        page::blankClose(2, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
