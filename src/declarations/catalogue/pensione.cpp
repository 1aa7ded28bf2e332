// Declaration in lieu of the certificate of pensioner status and pension
// category. The sex options also rewrite the statement's opening words,
// which the filled page prints at the head of the category's paragraph.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// The category is typed into one multi-line box under a lead sentence, and the filled page joins
// the two into a single wrapped paragraph. The blank model has fixed wording for both genders,
// since it does not read the sheet.
DeclarationType pensionerDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::pensioner.window();
    t.listText = declarationname::pensioner.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva di certificazione dello stato di pensionato e della categoria di pensione");
    t.section = QStringLiteral("Stato di Pensionato");
    t.callerCode = QStringLiteral("KeepPensione");
    // Adds one write to the declarant's import: the archive's pension category goes into
    // txtCodFisc, the box whose text is printed as the statement.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::PensionCategory)});

    sheet::twoLineHeader(t, 660, 1110, true);
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1800,
         .residence = 2400,
         .address = 3000,
         .residenceAt = {
             .province = 4995, .provinceWidth = 555, .close = 5640, .capText = 5980, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);
    // Enter in the category box starts a new line; Tab leads on to the place.
    sheet::statementRows(
        t,
        {.box = QRect(225, 4770, 7530, 555),
         .text = QStringLiteral("(indicare la categoria di pensione)\n"),
         .lead = QStringLiteral("di essere pensionato/a e di beneficiare della seguente categoria di pensione:"),
         .leadPlace = QRect(240, 4500, 0, 0),
         .leadMasculine = QStringLiteral("di essere pensionato e di beneficiare della seguente categoria di pensione:"),
         .leadFeminine =
             QStringLiteral("di essere pensionata e di beneficiare della seguente categoria di pensione:")});

    // A centred title selects the centred branches of the openings, which count on a page set up
    // in Scale::Plain. The title's form and the scale in both PageSetup steps therefore have to
    // change together.
    const Title title = Title::centred(
        {"Dichiarazione sostitutiva di certificazione dello stato di pensionato", "e della categoria di pensione"});

    // filledOpening ends in the page scale and declaresBare goes back to the plain one, which the
    // wrapped statement needs. The final 2 and 1 are the empty lines below the signature and below
    // the place.
    t.filled = {
        PageSetup(14, Bold | NotStrikethru, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail())),
        page::declaresBare(),
        page::statementThenClose(cat(ctl("Label14"), " ", ctl("txtCodFisc")), true, 2, 1),
        EndDoc(),
    };

    // The two dotted lines are written out because page::dottedStatement(2, 1) would end the
    // second in " .". The ² in the statement refers to the Footnote, which follows the penalty
    // footnotes printed by blankClose.
    t.blank = {
        PageSetup(14, Bold | NotStrikethru, Scale::Plain),
        page::blankDeclarant(page::blankOpening(title, 1)),
        Line("di essere pensionato/a e di beneficiare della seguente categoria di pensione² :"),
        Gap(1),
        Line(dots(143)),
        Gap(1),
        Line(dots(143)),
        Gap(1),
        page::blankClose(2, 2, 1),
        Footnote("² Indicare la categoria di pensione."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
