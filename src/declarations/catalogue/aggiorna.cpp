// Declaration in lieu of the certificate of specialisation, licence,
// training or refresher titles: one free statement, typed or imported from
// the archived qualifications; the blank model explains it in a footnote.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType specialisationDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmAggiorna");
    t.listText = QStringLiteral(" - Titolo di specializzazione, abilitazione, formazione, aggiornamento ecc.");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso del titolo di "
                             "specializzazione, abilitazione, formazione, aggiornamento ecc.");
    t.section = QStringLiteral("Titoli di Specializzazione");
    t.callerCode = QStringLiteral("KeepAggiorna");

    sheet::centredTwoLineHeader(t, 600, 1080, 6900, 90);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .birthAt = {.il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140, 3405);

    t.label(QStringLiteral("Label14"), QStringLiteral("di essere in possesso del seguente titolo:"), 240, 4440);
    t.field(QStringLiteral("txtCodFisc"), 240, 4680, 7515, 645).kind = FieldKind::MultiLine;

    sheet::placeDateRow(t);

    sheet::statementLists(t);
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("Label21"), QStringLiteral("txtCodFisc")};

    const Title title = Title::centred(
        {QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso del titolo"),
         QStringLiteral("di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica")});
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail)),
        DichiaraLine(),
        Line("di essere in possesso del seguente titolo:"),
        Gap(1),
        Wrap(ctl("txtCodFisc"), true),
        Gap(1),
        page::filledClose(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line("di essere in possesso del seguente titolo²:"),
        Gap(1),
        Line(dots(143)),
        Gap(1),
        Line(dots(141) + " ."),
        Gap(1),
        page::blankClose(3, 1),
        Line("² Indicare il titolo di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
