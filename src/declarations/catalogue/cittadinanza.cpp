// Declaration in lieu of the citizenship certificate: the declarant is an
// Italian citizen by the records of a named municipality.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType citizenshipDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::citizenship.window();
    t.listText = declarationname::citizenship.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di cittadinanza");
    t.section = QStringLiteral("Cittadinanza");
    t.callerCode = QStringLiteral("KeepCitizen");
    // On this sheet txtCodFisc holds the municipality, and the import fills it from the birth
    // place in the archive, in addition to the usual declarant data.
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::BirthPlace)});

    sheet::art46Opening(t, 120);

    // The text for both sexes is only the starting caption; the sex options below replace it.
    t.label(QStringLiteral("Label14"),
            QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di"), 240, 4800);
    t.field(QStringLiteral("txtCodFisc"), 6060, 4680, 1815, 315).guideName = QStringLiteral("Label34");

    sheet::placeDateRow(t);

    sheet::usualLists(t, {"txtCodFisc"});
    // Taken by reference on purpose: captions appended to a copy would be lost to the sheet.
    OptionGroupSpec &sex = sheet::sexOptions(t);
    // Each option rewrites Label14 as a whole. The filled page prints that label through ctl, so
    // the chosen gender reaches the paper without a branch in the script. Both texts must go on
    // reading well before the name of a municipality.
    sex.options[0].captions.append(
        {QStringLiteral("Label14"),
         QStringLiteral("di essere cittadino italiano secondo le risultanze del comune di")});
    sex.options[1].captions.append(
        {QStringLiteral("Label14"),
         QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di")});

    // Built once and placed in both scripts, after the closing part of each.
    const Step footnote = Footnote({
        Line("² Per i residenti all'estero, se nati in Italia, indicare il comune di nascita; se nati all'estero, "
             "precisare a quale titolo siano cittadini"),
        Line("  italiani."),
    });

    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(t.title, 7),
        DichiaraLine(),
        Line(cat(ctl("Label14"), "² ", ctl("txtCodFisc"), ".")),
        Gap(1),
        page::filledClose(4),
        footnote,
        EndDoc(),
    };

    // No sex has been chosen on an empty form, so this page writes the double wording itself in
    // place of reading Label14. The municipality gets a line of 145 dots of its own.
    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(t.title, 7, 3)),
        Line("di essere cittadino/a italiano/a secondo le risultanze del comune di²"),
        Gap(1),
        Line(dots(145)),
        Gap(1),
        page::blankClose(3, 2),
        footnote,
        EndDoc(),
    };
    return t;
}

} // namespace zp
