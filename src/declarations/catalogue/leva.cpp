// Declaration in lieu of the certificate of the position as to military
// service. Worded for a man only, so the sheet has no sex options; the
// position is an editable list of the usual seven that takes any text.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType militaryServiceDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmLeva");
    t.listText = QStringLiteral(" - Posizione agli effetti degli obblighi militari");
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di posizione agli effetti degli obblighi militari");
    t.section = QStringLiteral("Obblighi di Leva");
    t.callerCode = QStringLiteral("KeepLeva");

    sheet::centredTwoLineHeader(t, 600, 1080, 6900, 90);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .nameAt = {.caption = QStringLiteral("Il sottoscritto")},
                             .birthAt = {.caption = QStringLiteral("nato a"), .il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4200, 3405);

    const QString lead = QStringLiteral("di trovarsi, agli effetti degli obblighi militari, nella seguente posizione:");
    t.label(QStringLiteral("Label14"), lead, 240, 4620);
    FieldSpec &position = t.field(QStringLiteral("txtCodFisc"), 240, 4860, 7455, 405);
    position.kind = FieldKind::Combo;
    position.items = {"obblighi di leva assolti senza demerito.",
                      "obblighi di leva rinviati per motivi di studio.",
                      "esentato dagli obblighi di leva.",
                      "dispensato dagli obblighi di leva.",
                      "riformato dagli obblighi di leva.",
                      "arruolato in attesa di chiamata.",
                      "congedato per fine ferma."};

    sheet::placeDateRow(t);

    const QStringList own = {"txtCodFisc"};
    t.tabOrder(sheet::usualOrder(own));
    // Enter leads from the position back to the given name, and leaves the
    // focus where it is in the place and the date of writing.
    t.enterChain(sheet::declarantFields() + own, false);
    t.enterNext += {{"txtCodFisc", "txtNome"}, {"txtQua", "txtQua"}, {"txtOggi", "txtOggi"}};
    t.clearOrder = sheet::clearOrder(own);
    t.required = sheet::requiredFields(own);

    const Title title = Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione"),
                                        QStringLiteral("agli effetti degli obblighi militari")});
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail)),
        DichiaraLine(),
        Line(lead),
        Gap(1),
        // The position as it stands, on one line.
        Line(ctl("txtCodFisc")),
        Gap(1),
        page::filledClose(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro("Il sottoscritto   " + dots(33) + "   " + dots(33) + ", nato a   " + dots(37)),
        DichiaraLine(),
        Line(lead),
        Gap(1),
        Line(dots(141) + " ."),
        Gap(1),
        ConsentBlock(Content("Il sottoscritto")),
        Gap(1),
        page::blankSignOff(2, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
