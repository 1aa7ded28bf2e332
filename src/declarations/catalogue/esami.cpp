// Declaration in lieu of the certificate of examinations passed: a free
// list typed or imported into the statement box; the blank model offers
// five numbered examination lines. Its header stands at tab columns.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType examinationsDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmEsami");
    t.listText = QStringLiteral(" - Esami sostenuti");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione degli esami sostenuti");
    t.section = QStringLiteral("Esami Sostenuti");
    t.callerCode = QStringLiteral("KeepEsami");

    t.header(510, 135, kLawArt46Sheet, 480, 1080, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000, .drop = 120,
                             .birthAt = {.il = 4800},
                             .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480,
                                             .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140, 3405);

    t.label(QStringLiteral("Label14"), QStringLiteral("di aver sostenuto i seguenti esami:"), 240, 4440);
    FieldSpec &statement = t.field(QStringLiteral("txtCodFisc"), 240, 4680, 7515, 645);
    statement.kind = FieldKind::MultiLine;
    statement.text = QStringLiteral("1. Esame: ..... data: ..... presso ..... ;\n"
                                    "2. Esame: ..... data: ..... presso ..... ;\n");

    sheet::placeDateRow(t);

    sheet::statementLists(t);
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("Label21"), QStringLiteral("txtCodFisc")};

    const Title title{{4, t.title}};
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(title, cat(DeclarantParagraph(), kWrapTail), Law::Art46, 2),
        DichiaraLine(),
        Line(ctl("Label14")),
        Gap(1),
        Wrap(ctl("txtCodFisc"), true),
        Gap(1),
        page::filledClose(2),
        EndDoc(),
    };

    const QString exam = "Esame: " + dots(50) + "   data: " + dots(21) + "  presso " + dots(32);
    t.blank = {
        PageSetup(16, Bold),
        page::blankOpening(title, 2),
        BlankIntro(),
        DichiaraLine(),
        Line("di aver sostenuto i seguenti esami:"),
        Gap(1),
        Line({"1.", tab(5, exam + " ;")}),
        Gap(1),
        Line({"2.", tab(5, exam + " ;")}),
        Gap(1),
        Line({"3.", tab(5, exam + " ;")}),
        Gap(1),
        Line({"4.", tab(5, exam + " ;")}),
        Gap(1),
        Line({"5.", tab(5, exam + " .")}),
        Gap(1),
        page::blankClose(2, 1, 1),
        EndDoc(),
    };
    return t;
}

} // namespace zp
