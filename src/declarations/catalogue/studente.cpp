// Declaration in lieu of the certificate of student status: the statement
// box opens with a guide sentence to overwrite and is never imported; the
// blank model repeats the guide in a footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType studentStatusDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::studentStatus.window();
    t.listText = declarationname::studentStatus.listText();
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
    sheet::nameRowLabels(t, true);
    // This sheet's hints start at places of their own, not centred under their boxes.
    struct Hint {
        const char *field, *name;
        int x, y;
    };
    for (const Hint &h : {Hint{"txtCognome", "Label2", 2730, 1560}, Hint{"txtNome", "Label3", 6000, 1560},
                          Hint{"txtLuogoNasc", "Label16", 2100, 2160}, Hint{"txtDataNasc", "Label15", 5175, 2160},
                          Hint{"txtCitta", "Label5", 2790, 2760}, Hint{"txtProv", "Label6", 4980, 2760},
                          Hint{"txtVia", "Label12", 3210, 3360}, Hint{"txtQua", "Label37", 1050, 5760},
                          Hint{"txtOggi", "Label19", 3165, 5760}})
        sheet::placedHint(t, QString::fromLatin1(h.field), QString::fromLatin1(h.name), QPoint(h.x, h.y));
    sheet::placeLabel(t, QStringLiteral("Label20"), QRect(6060, 5820, 0, 0));

    const Title title = Title::centred({t.title});
    t.filled = education::filledPage(title, {Wrap(ctl("txtCodFisc"), true)}, {page::filledClose(2, 2, 1)}, 1);
    t.blank = education::blankPage(
        title, {Line("di essere studente/ssa² " + dots(106)), Line(dots(141) + " .")},
        {page::blankClose(2, 2),
         Footnote("² Indicare l'anno scolastico o accademico, l'anno di iscrizione e la scuola, istituto o facoltà.")});
    return t;
}

} // namespace zp
