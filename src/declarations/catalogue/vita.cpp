// Declaration in lieu of the certificate of existence in life: the
// declarant states that he or she is alive. Nothing of its own beyond data.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// The declared sentence is fixed text, written once for the sheet and once for each page; a change
// of wording has to be made in all three places.
DeclarationType existenceDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::existence.window();
    t.listText = declarationname::existence.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita");
    t.section = QStringLiteral("Esistenza in Vita");
    t.callerCode = QStringLiteral("KeepVita");
    t.importWrites = declarantImport();

    t.header(600, 180, lawArt46Sheet(), 540, 1080);
    // Moved pieces must still clear their neighbours: the birthplace box ends at 1320 + 3255 =
    // 4575, before "il" at 4740, and the province box at 4995 + 570 = 5565, before its bracket at
    // 5640.
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1860,
         .residence = 2520,
         .address = 3240,
         .birthAt = {.place = 1320, .placeWidth = 3255},
         .residenceAt = {.province = 4995, .provinceWidth = 570, .close = 5640, .cap = 6480, .end = 7500}});
    sheet::sanctions(t, 3840);
    sheet::declares(t, 4380);
    t.label(QStringLiteral("Label14"), QStringLiteral("la propria esistenza in vita."), 240, 4860);
    sheet::placeDateRow(t);

    // With no box of its own, the sheet tests and clears just the shared ones.
    sheet::usualLists(t);
    // The returned group is left as it is, since the declared sentence reads the same for either
    // sex.
    sheet::sexOptions(t);

    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(Title{{6, t.title}}, cat(DeclarantParagraph(), wrapTail()), Law::Art46, 2),
        DichiaraLine(),
        Line("la propria esistenza in vita."),
        Gap(1),
        page::filledClose(5),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(t.title, 6, 2)),
        Line("la propria esistenza in vita."),
        Gap(1),
        page::blankClose(3, 5),
        EndDoc(),
    };
    return t;
}

} // namespace zp
