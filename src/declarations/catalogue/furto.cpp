// Declaration of having reported the theft of one's vehicle. Made under
// art. 47 but worded as a certificate. Its six theft boxes borrow names
// that other sheets use for other data (cboParente is the day of the theft
// here, a plain box). The blank model's notes ² and ³ explain its gaps.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// The sheet, the lists and the filled page meet through control names: the strings given to the
// boxes on the sheet are used again further down. Renaming a box means changing its field, the
// lists and the theft sentence alike.
DeclarationType vehicleTheftDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::vehicleTheft.window();
    t.listText = declarationname::vehicleTheft.listText();
    t.title =
        QStringLiteral("Dichiarazione sostitutiva della certificazione di aver reso denuncia di furto di veicolo");
    t.section = QStringLiteral("Furto veicolo");
    t.callerCode = QStringLiteral("KeepFurto");
    // No writes beyond the declarant's own boxes: txtCodFisc takes the vehicle on this sheet, so a
    // tax code imported into it would land in the wrong place.
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 930, true, lawLine(Law::Art47OneLine));
    sheet::declarantRows(t, {.name = 1080, .birth = 1620, .residence = 2160, .address = 2700});
    sheet::declares(t, 3300);

    // The statement over three rows of wording and boxes.
    t.label(QStringLiteral("lblChe"), QStringLiteral("di aver reso denuncia di furto avvenuto in data"), 240, 3780);
    t.field(QStringLiteral("cboParente"), 3990, 3720, 1830, 285);
    t.label(QStringLiteral("Label14"), QStringLiteral("del seguente veicolo"), 5940, 3780);
    t.label(QStringLiteral("lblNato"), QStringLiteral("di sua proprietà:"), 240, 4260);
    t.field(QStringLiteral("txtCodFisc"), 1620, 4200, 2895, 285);
    t.label(QStringLiteral("Label39"), QStringLiteral("targato"), 4620, 4260);
    // The plate. The three boxes on the next row take the authority (txtData), the town of its
    // seat (txtDataMorte) and the date of the report (txtLuogoMorte).
    t.field(QStringLiteral("txtNato"), 5280, 4200, 1515, 285);
    t.label(QStringLiteral("Label32"), QStringLiteral("presso"), 6900, 4260);
    t.field(QStringLiteral("txtData"), 240, 4680, 2295, 285, QStringLiteral("(autorità)")).hintName =
        QStringLiteral("Label45");
    t.label(QStringLiteral("lblDataMorte"), QStringLiteral("del Comune di"), 2640, 4740);
    t.field(QStringLiteral("txtDataMorte"), 3885, 4680, 1815, 285, QStringLiteral("(sede autorità)")).hintName =
        QStringLiteral("Label46");
    t.label(QStringLiteral("Label43"), QStringLiteral("in data"), 5805, 4740);
    t.field(QStringLiteral("txtLuogoMorte"), 6435, 4680, 1260, 285, QStringLiteral("(data denuncia)")).hintName =
        QStringLiteral("Label47");
    t.label(QStringLiteral("lblTieni"), QString(), 240, 5220);
    sheet::placeDateRow(t);
    sheet::nameRowLabels(t, true);

    // The same six boxes stand in each list, but in a different order: cboParente comes first in
    // the tab order, last in clearing and second among the required. A new box has to be placed in
    // each list it should obey.
    sheet::usualLists(
        t,
        {.tab = {"cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"},
         .cleared = {"txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte", "cboParente"},
         .required = {"txtCodFisc", "cboParente", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"}});
    sheet::sexOptions(t);

    const Title title =
        Title::centred({"Dichiarazione sostitutiva della certificazione", "di aver reso denuncia di furto di veicolo"});
    // With the vehicle "furgone" and the plate "AB123CD" the middle reads "di sua proprietà:
    // furgone, targato AB123CD presso". Only lblChe and lblDataMorte bring their wording from the
    // sheet; the rest is spelled out here, so a change to the other labels does not reach the
    // page.
    const Content theft =
        cat(ctl("lblChe"), " ", ctl("cboParente"), " del seguente veicolo di sua proprietà: ", ctl("txtCodFisc"),
            ", targato ", ctl("txtNato"), " presso ", ctl("txtData"), " ", ctl("lblDataMorte"), " ",
            ctl("txtDataMorte"), " in data ", ctl("txtLuogoMorte"), ".");
    // The title and the declarant's paragraph are laid out in the plain scale, so ScalePage() has
    // to stay after them.
    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        Gap(2),
        TitledHeader(title, Law::Art47OneLine),
        Gap(3),
        Font(14),
        Wrap(cat(DeclarantParagraph(), wrapTail())),
        ScalePage(),
        Gap(2),
        DichiaraLine(),
        page::statementThenClose(theft, true, 5),
        EndDoc(),
    };

    const QString day = dots(4) + " / " + dots(4) + " / " + dots(12);
    // The statement is written out again with dots in place of the boxes, so a change to the
    // sentence of the filled page must be repeated here.
    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankDeclarant(page::blankOpening(title, 2, Law::Art47OneLine)),
        Line("di aver reso denuncia di furto avvenuto in data " + day + " del seguente veicolo di sua"),
        Gap(1),
        Line(" proprietà: " + dots(126)),
        Gap(1),
        Line("targato  " + dots(33) + "  presso²  " + dots(82)),
        Gap(1),
        Line("del Comune di³  " + dots(66) + "  in data  " + day + " ."),
        Gap(1),
        page::blankClose(3, 1, 1),
        Footnote("² Indicare l'Autorità presso la quale è stata resa la denuncia."),
        Footnote("³ Indicare il luogo presso cui ha sede l'Autorità."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
