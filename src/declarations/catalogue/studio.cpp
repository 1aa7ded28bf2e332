// Declaration in lieu of the certificate of the education title: the title
// held, the date and the institute, in a statement box that opens with a
// sentence to complete and that the import fills from the archived title.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType educationTitleDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmStudio");
    t.listText = QStringLiteral(" - Titolo di studio");
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione del titolo di studio");
    t.section = QStringLiteral("Titolo di Studio");
    t.callerCode = QStringLiteral("KeepStudio");

    t.header(510, 135, kLawArt46Sheet, 480, 1080, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .birthAt = {.il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140, 3405);

    // About three lines high: the title, the date and the institute.
    FieldSpec &statement = t.field(QStringLiteral("txtCodFisc"), 240, 4440, 7515, 945);
    statement.kind = FieldKind::MultiLine;
    statement.text = QStringLiteral("di essere in possesso del seguente titolo di studio: ... conseguito in data ... \n"
                                    "presso ...\n");

    sheet::placeDateRow(t, {.y = 5460});

    sheet::statementLists(t);
    sheet::sexOptions(t);

    const Title title = Title::centred({t.title});
    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail)),
        DichiaraLine(),
        Wrap(ctl("txtCodFisc"), true),
        Gap(1),
        page::filledClose(3),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line(" di essere in possesso del seguente titolo di studio: " + dots(65)),
        Gap(1),
        Line(dots(30) + " conseguito in data " + dots(23) + " presso il seguente istituto: " + dots(19)),
        Gap(1),
        Line(dots(144)),
        Gap(1),
        page::blankClose(2, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
