// Declaration in lieu of the certificate of the professional qualification
// held: one free statement, typed or imported from the archived
// qualifications, printed under its lead-in.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType qualificationDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmAbilita");
    t.listText = QStringLiteral(" - Qualifica professionale posseduta");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di qualifica professionale posseduta");
    t.section = QStringLiteral("Qualifica Professionale");
    t.callerCode = QStringLiteral("KeepAbilita");

    sheet::centredTwoLineHeader(t, 600, 1080, 6900, 90);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .birthAt = {.il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140, 3405);

    t.label(QStringLiteral("Label14"), QStringLiteral("di possedere la seguente qualifica professionale:"), 240,
            4440);
    t.field(QStringLiteral("txtCodFisc"), 240, 4680, 7515, 645).kind = FieldKind::MultiLine;

    sheet::placeDateRow(t);

    sheet::statementLists(t);
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("Label21"), QStringLiteral("txtCodFisc")};

    const Title title = Title::centred(
        {QStringLiteral("Dichiarazione sostitutiva della certificazione"),
         QStringLiteral("di qualifica professionale posseduta")});
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail)),
        DichiaraLine(),
        Line(ctl("Label14")),
        Gap(1),
        Wrap(ctl("txtCodFisc"), true),
        Gap(1),
        page::filledClose(3),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line("di possedere la seguente qualifica professionale:"),
        Gap(1),
        Line(dots(143)),
        Gap(1),
        Line(dots(141) + " ."),
        Gap(1),
        page::blankClose(4, 1),
        EndDoc(),
    };
    return t;
}

} // namespace zp
