// Declaration in lieu of the birth certificate of the declarant's child.
// The child is a second person on the sheet, with its own sex options that
// rewrite the wording about the child and choose the consent lines.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// The child's wording lives in two labels, `Label14` and `lblNato`. They open with both genders,
// the child's options rewrite them, and the filled page prints them as they then stand. The label
// names in the options, on the sheet and in the script must therefore stay the same.
DeclarationType childBirthDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::childBirth.window();
    t.listText = declarationname::childBirth.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita del figlio");
    t.section = QStringLiteral("Nascita del Figlio");
    t.callerCode = QStringLiteral("KeepFiglio");
    t.importWrites = declarantImport();

    t.header(600, 120, lawArt46Sheet(), 480, 1020);

    // Rows 540 apart bring the address to 2760 and the sanctions to 3360, so the child's option
    // box can start at 3780.
    sheet::declarantRows(t,
                         {.name = 1140,
                          .birth = 1680,
                          .residence = 2220,
                          .address = 2760,
                          .birthAt = {.place = 1200, .placeWidth = 3255, .il = 4680},
                          .addressAt = {.n = 5640}});
    sheet::sanctions(t, 3360);

    // The child's option pair at the left margin, an arrow between them
    // pointing at the child's rows.
    OptionGroupSpec child;
    child.container = QStringLiteral("Picture3");
    child.place = QRect(240, 3780, 1560, 495);
    child.focusAfter = QStringLiteral("txtCodFisc");
    // Each option carries the captions it sets. With FF ticked, a child Anna born in Roma prints
    // as "che la figlia di nome Anna è nata a Roma il ...".
    child.options = {{QStringLiteral("FM"),
                      QStringLiteral("M"),
                      QPoint(60, 120),
                      {{QStringLiteral("Label14"), QStringLiteral("che il figlio di nome")},
                       {QStringLiteral("lblNato"), QStringLiteral("è nato a")}}},
                     {QStringLiteral("FF"),
                      QStringLiteral("F"),
                      QPoint(1080, 120),
                      {{QStringLiteral("Label14"), QStringLiteral("che la figlia di nome")},
                       {QStringLiteral("lblNato"), QStringLiteral("è nata a")}}}};
    // Placed inside `Picture3`: the arrow spans x 540 to 1020, between the options at 60 and 1080.
    t.pictures.append({QStringLiteral("Image1"), firstPage(), QRect(540, 0, 480, 480), QStringLiteral("Picture3")});
    // At 3840 "DICHIARA" shares the height of the option box, which runs from 3780 to 4275.
    sheet::declares(t, 3840);

    // This caption, like `lblNato` below, is what prints when neither option is ticked.
    t.label(QStringLiteral("Label14"), QStringLiteral("che il/la figlio/a di nome"), 240, 4440);
    t.field(QStringLiteral("txtCodFisc"), 2400, 4380, 5295, 285);

    t.label(QStringLiteral("lblNato"), QStringLiteral("è nato/a a"), 240, 4920);
    t.field(QStringLiteral("txtNato"), 1200, 4860, 3735, 285);
    t.label(QStringLiteral("Label39"), QStringLiteral("il"), 5100, 4920);
    t.field(QStringLiteral("txtData"), 5400, 4860, 2055, 285).guideEnd = QStringLiteral(".");

    sheet::placeDateRow(t);

    sheet::usualLists(t, {"txtCodFisc", "txtNato", "txtData"});
    sheet::sexOptions(t);
    // The group is copied in, so a change to `child` after this line would not reach `t`.
    t.optionGroups.append(child);

    const Condition son = ticked(QStringLiteral("FM"));
    const Condition daughter = ticked(QStringLiteral("FF"));
    // Covers the sheet on which no choice was made, so that a consent is printed there too. The
    // son's and daughter's conditions do not exclude each other here; that rests on the options
    // being a pair of which one is ticked.
    const Condition neither = !son && !daughter;
    const QString limited = QStringLiteral("limitatamente a quanto previsto dal D.Lgs. 196/2003.");
    // The child's sentence wraps in the plain scale at 14 pt, and `ScalePage` must come back
    // before the lines that follow. Each of the three consents takes two lines and a gap of two,
    // all under the same condition, so the sign-off starts at the same height whichever is
    // printed. A line added to one variant needs its own `when` and a match in the others.
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(t.title, 6),
        DichiaraLine(),
        ScalePlain(),
        Font(14),
        Wrap(cat(ctl("Label14"), " ", ctl("txtCodFisc"), " ", ctl("lblNato"), " ", ctl("txtNato"), " il ",
                 ctl("txtData"), ".")),
        ScalePage(),
        Gap(1),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli del figlio")).when(son),
        Line(limited).when(son),
        Gap(2).when(son),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli della figlia"))
            .when(daughter),
        Line(limited).when(daughter),
        Gap(2).when(daughter),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli del/la")).when(neither),
        Line("figlio/a " + limited).when(neither),
        Gap(2).when(neither),
        page::filledSignOff(6),
        EndDoc(),
    };

    // Reads no control and no option: both genders are written out and dots stand for the data, so
    // the blank model is the same whatever the sheet holds. A change to the wording of the child's
    // labels must be repeated here by hand, while `limited` is shared with the filled page.
    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(t.title, 6, 3)),
        Line("che il/la figlio/a di nome " + dots(106)),
        Gap(1),
        Line("è nato/a a " + dots(96) + " il " + dots(7) + "/" + dots(7) + "/" + dots(12) + " ."),
        Gap(1),
        Line("Il/La sottoscritto/a autorizza il trattamento dei propri dati personali e di quelli del/la"),
        Gap(1),
        Line("figlio/a " + limited),
        Gap(2),
        page::blankSignOff(4, 5),
        EndDoc(),
    };
    return t;
}

} // namespace zp
