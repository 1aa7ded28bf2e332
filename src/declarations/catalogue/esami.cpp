// Declaration in lieu of the certificate of examinations passed: a free
// list typed or imported into the statement box; the blank model offers
// five numbered examination lines. Its header stands at tab columns.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/educationparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType examinationsDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::examinations.window();
    t.listText = declarationname::examinations.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione degli esami sostenuti");
    t.section = QStringLiteral("Esami Sostenuti");
    t.callerCode = QStringLiteral("KeepEsami");
    t.importWrites = declarantImport({importField(QStringLiteral("txtCodFisc"), ArchiveField::ExamsPassed)});

    const QString lead = QStringLiteral("di aver sostenuto i seguenti esami:");
    education::statementSheet(t,
                              {.lead = lead,
                               .text = QStringLiteral("1. Esame: ..... data: ..... presso ..... ;\n"
                                                      "2. Esame: ..... data: ..... presso ..... ;\n"),
                               .movesOverBox = true});
    sheet::nameRowLabels(t);

    const Title title{{4, t.title}};
    t.filled =
        education::filledPage(title, {Line(ctl("Label14")), Wrap(ctl("txtCodFisc"), true)}, {page::filledClose(2)}, 2);

    // The number at the margin, the examination from column 5.
    const QString exam = "Esame: " + dots(50) + "   data: " + dots(21) + "  presso " + dots(32);
    t.blank = education::blankPage(title,
                                   {Line(lead), Line({"1.", tab(5, exam + " ;")}), Line({"2.", tab(5, exam + " ;")}),
                                    Line({"3.", tab(5, exam + " ;")}), Line({"4.", tab(5, exam + " ;")}),
                                    Line({"5.", tab(5, exam + " .")})},
                                   {page::blankClose(2, 1, 1)});
    return t;
}

} // namespace zp
