// Declaration in lieu of the certificate of student status: the statement
// box opens with a guide sentence to overwrite and is never imported; the
// blank model repeats the guide in a footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"

namespace zp {

DeclarationType studentStatusDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmStudente");
    t.listText = QStringLiteral(" - Stato di studente");
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di studente");
    t.section = QStringLiteral("Stato di Studente");
    t.callerCode = QStringLiteral("KeepStudente");
    t.importWrites = declarantImport();

    education::statementSheet(
        t,
        {.top = {.declaresY = 4200},
         .box = {240, 4620, 7515, 705},
         .text = QStringLiteral("di essere studente/ssa (indicare l'anno scolastico o accademico, l'anno di \n"
                                "iscrizione e la scuola, istituto o facoltà).\n")});
    t.label(QStringLiteral("lblTieni"), QString(), 7290, 5445);

    const Title title = Title::centred({t.title});
    t.filled = education::filledPage(title, {Wrap(ctl("txtCodFisc"), true)}, {page::filledClose(2, 2, 1)}, 1);
    t.blank = education::blankPage(
        title, {Line("di essere studente/ssa² " + dots(106)), Line(dots(141) + " .")},
        {page::blankClose(2, 2),
         Line("² Indicare l'anno scolastico o accademico, l'anno di iscrizione e la scuola, istituto o facoltà.")});
    return t;
}

} // namespace zp
