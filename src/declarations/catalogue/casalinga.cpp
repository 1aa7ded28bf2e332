// Declaration in lieu of the certificate of housewife status. The wording
// is feminine only: the sheet has no sex options and both pages write
// "La sottoscritta" and "nata a" themselves; the statement is fixed.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// Builds the sheet first and then the two page scripts. The opening words and the statement are
// held in two strings used by the sheet and both pages alike, so a change of wording is made once
// and shows everywhere.
DeclarationType housewifeDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::housewife.window();
    t.listText = declarationname::housewife.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di casalinga");
    t.section = QStringLiteral("Stato di Casalinga");
    t.callerCode = QStringLiteral("KeepCasaling");
    t.importWrites = declarantImport();

    const QString io = QStringLiteral("La sottoscritta");
    const QString statement =
        QStringLiteral("di svolgere esclusivamente l'attività di casalinga in ambito domestico a titolo gratuito.");

    // With no options' frame in the corner the title and the reference take
    // the sheet's whole width.
    t.header(0, 180,
             QStringLiteral("(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni "
                            "legislative e regolamentari in materia di documentazione amministrativa - "
                            "G.U. n. 42 del 20 feb. 2001)"),
             540, 1080, true);
    // Must run while the labels are still those that header() left. After declarantRows it would
    // also pull every row caption to x = 120 and stretch it to 7815, over the boxes.
    for (LabelSpec &l : t.labels)
        l.place = QRect(120, l.place.y(), 7815, l.place.height());
    // The feminine captions are fixed here because no sexOptions call follows to change them.
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1860,
                          .residence = 2520,
                          .address = 3240,
                          .nameAt = {.caption = io, .surname = 1620, .surnameWidth = 2775, .name = 4740},
                          .birthAt = {.caption = QStringLiteral("nata a"), .place = 1020, .placeWidth = 3555},
                          .residenceAt = {.city = 1500,
                                          .open = 4740,
                                          .province = 4980,
                                          .provinceWidth = 555,
                                          .close = 5640,
                                          .capText = 5900,
                                          .cap = 6360,
                                          .end = 7380}});
    sheet::sanctions(t, 3840);
    sheet::declares(t, 4380);
    t.label(QStringLiteral("Label14"), statement, 240, 4860);
    sheet::placeDateRow(t);
    sheet::usualLists(t);

    // One centred line taken from the window's own title; centred lines need the plain scale that
    // both PageSetup steps below put in force.
    const Title title = Title::centred({t.title});
    const QString b3 = QStringLiteral("   ");

    // DeclarantParagraph and ConsentBlock are called in the forms that take their opening words as
    // arguments. The forms without them would read lblIo and lblNasc from the sheet.
    t.filled = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(io, "nata a"), wrapTail())),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        ConsentBlock(io),
        Gap(2),
        page::filledSignOff(3),
        EndDoc(),
    };

    // The first line is written here because the shared BlankIntro() uses wording for both sexes.
    // "nata a" is shorter than "nato/a a", and the dotted runs are two dots longer each: 33, 33
    // and 37 in place of 31, 31 and 35. The remaining lines still come from the shared block.
    t.blank = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        page::blankOpening(title, 2),
        BlankIntro(io + b3 + dots(33) + b3 + dots(33) + ", nata a" + b3 + dots(37)),
        DichiaraLine(),
        Line(statement),
        Gap(1),
        ConsentBlock(io),
        Gap(2),
        page::blankSignOff(4, 3),
        EndDoc(),
    };
    return t;
}

} // namespace zp
