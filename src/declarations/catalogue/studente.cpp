// Declaration in lieu of the certificate of student status: the statement
// box opens with a guide sentence to overwrite and is never imported; the
// blank model repeats the guide in a footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType studentStatusDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmStudente");
    t.listText = QStringLiteral(" - Stato di studente");
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di studente");
    t.section = QStringLiteral("Stato di Studente");
    t.callerCode = QStringLiteral("KeepStudente");

    t.header(510, 135, kLawArt46Sheet, 480, 1080, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .birthAt = {.il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4200, 3405);

    FieldSpec &statement = t.field(QStringLiteral("txtCodFisc"), 240, 4620, 7515, 705);
    statement.kind = FieldKind::MultiLine;
    statement.text = QStringLiteral("di essere studente/ssa (indicare l'anno scolastico o accademico, l'anno di \n"
                                    "iscrizione e la scuola, istituto o facoltà).\n");

    sheet::placeDateRow(t);
    t.label(QStringLiteral("lblTieni"), QString(), 7290, 5445);

    sheet::statementLists(t);
    sheet::sexOptions(t);

    const Title title = Title::centred({t.title});
    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail), Law::Art46, 1),
        DichiaraLine(),
        Wrap(ctl("txtCodFisc"), true),
        Gap(1),
        ConsentBlock(Form::Filled),
        Gap(1),
        page::filledSignOff(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line("di essere studente/ssa² " + dots(106)),
        Gap(1),
        Line(dots(141) + " ."),
        Gap(1),
        page::blankClose(2, 2),
        Line("² Indicare l'anno scolastico o accademico, l'anno di iscrizione e la scuola, istituto o facoltà."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
