// Declaration in lieu of the family-status certificate: the family living
// with the declarant, listed one member per line in a multi-line box that
// opens with an example and prints line by line.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType familyStatusDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::familyStatus.window();
    t.listText = declarationname::familyStatus.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di famiglia");
    t.section = QStringLiteral("Stato di Famiglia");
    t.callerCode = QStringLiteral("KeepFamiglia");
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtCodFisc"), ArchiveField::FamilyStatus)});

    t.header(0, 120, lawArt46Sheet(), 495, 1020, true);

    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1800,
         .residence = 2400,
         .address = 3000,
         .residenceAt = {.provinceWidth = 675, .close = 5640, .capText = 5980, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3660);
    sheet::declares(t, 4140);

    // Enter in the family box starts a new line: the chain stops there and
    // Tab leads on to the place of writing.
    sheet::statementRows(
        t,
        {.text = QStringLiteral("1. Il dichiarante;\n"
                                "2. (cognome e nome), (luogo e data di nascita), (rapporto di parentela);\n"
                                "3. (come sopra); ecc."),
         .lead = QStringLiteral("che la famiglia convivente è così composta:"),
         .leadPlace = QRect(240, 4440, 0, 0)});

    t.filled = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::filledOpening(t.title, page::kCentred),
        DichiaraLine(),
        Line(ctl("Label14")),
        Gap(1),
        ScalePlain(),
        Font(14),
        // Each line of the box prints as a piece of its own.
        Wrap(ctl("txtCodFisc")),
        ScalePage(),
        Gap(1),
        page::filledClose(3),
        EndDoc(),
    };

    const QString numbered = dots(141);
    t.blank = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::blankOpening(t.title, page::kCentred, 1),
        BlankIntro(),
        // The empty line under "DICHIARA" is at 14 pt on this model.
        Font(18),
        Tab(30, "DICHIARA"),
        Font(14),
        Gap(1),
        Line("che la famiglia convivente è così composta²:"),
        Gap(1),
        Line("1. Il dichiarante;"),
        Line("2. " + numbered),
        Line(dots(145)),
        Line("3. " + numbered),
        Line(dots(145)),
        Line("4. " + numbered),
        Line(dots(145)),
        Line("5. " + numbered),
        Gap(1),
        page::blankClose(2, 1, 1),
        Footnote("² Indicare per ogni membro del nucleo familiare cognome, nome, luogo e data di nascita, parentela "
                 "con il dichiarante."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
