// Declaration in lieu of the birth certificate: where and when the
// declarant was born. The declarant's paragraph carries the residence only;
// the birth data are the declared fact.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// Differs from the usual layout in the place of the birth row: the sheet, the filled page and the
// blank model each put it under "DICHIARA", so a change to the birth data has to be made in all
// three.
DeclarationType birthDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::birth.window();
    t.listText = declarationname::birth.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita");
    t.section = QStringLiteral("Nascita");
    t.callerCode = QStringLiteral("KeepNascita");
    t.importWrites = declarantImport();

    t.header(945, 120, lawArt46Sheet(), 480, 1080);
    sheet::nameRow(t, {1200, 1260});
    sheet::residenceRow(t, {1860, 1920},
                        {.caption = QStringLiteral("residente a"),
                         .city = 1380,
                         .open = 4620,
                         .province = 4860,
                         .provinceShift = -15,
                         .close = 5520,
                         .cap = 6480,
                         .end = 7500});
    sheet::addressRow(t, {2520, 2580}, {.street = 2220, .n = 5700, .number = 6120, .endX = 6780});
    sheet::sanctions(t, 3360);
    sheet::declares(t, 3900, 3405);
    // The birth data are the declared fact, under "DICHIARA".
    sheet::birthRow(t, {4380, 4440},
                    {.caption = QStringLiteral("di essere nato/a a"),
                     .place = 1980,
                     .placeWidth = 3255,
                     .il = 5460,
                     .date = 5940,
                     .dateShift = -15,
                     .end = QStringLiteral("."),
                     .endX = 7680});
    sheet::placeDateRow(t, {.placeWidth = 2310, .placeHeight = 315});

    // The tab order is the Enter chain, in the order of the sheet; it is
    // the order Vuota empties the fields in.
    const QStringList chain = sheet::clearOrder();
    // One list serves as tab order and Enter chain, and t.clearOrder below takes the same
    // function's result. A field added in sheet::clearOrder() therefore enters all three orders at
    // once.
    t.tabOrder(chain);
    // The whole phrases are passed because the filled page prints lblNasc straight after
    // "DICHIARA", where "nato a" alone would not complete the sentence.
    sheet::sexOptions(t, QStringLiteral("di essere nato a"), QStringLiteral("di essere nata a"));
    t.enterChain(chain);
    t.clearOrder = sheet::clearOrder();
    t.required = sheet::requiredFields();

    // Takes the place of the DeclarantParagraph() that filledOpening uses by default.
    // declarantName() already ends in ", ", so "residente a" follows without a separator of its
    // own, and awareOfSanctions() has to come last, after the house number.
    const Content declarantParagraph =
        cat(page::declarantName(), "residente a ", ctl("txtCitta"), " (", ctl("txtProv"), "), CAP ", ctl("txtCAP"),
            ", in ", ctl("txtVia"), " n. ", ctl("txtNum"), page::awareOfSanctions());

    // The title goes in as a string with tab column 10, which selects the overload for a one-line
    // title and leaves the law at its default, article 46.
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(t.title, 10, declarantParagraph),
        DichiaraLine(),
        Line(cat(ctl("lblNasc"), " ", ctl("txtLuogoNasc"), " il ", ctl("txtDataNasc"), ".")),
        Gap(1),
        page::filledClose(4),
        EndDoc(),
    };

    // One break phrase is expected to give two parts, read below as at(0) and at(1).
    // QStringList::at needs a valid index, so the phrase has to follow any change in the wording
    // of the sentence.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"di dichiarazioni"});
    // The declarant's lines are written out instead of using page::blankDeclarant, since the
    // dotted birth place and date belong under "DICHIARA" here. The note mark closes the second
    // half of the sanctions sentence, before its comma.
    t.blank = {
        PageSetup(16, Bold),
        page::blankOpening(t.title, 10, 2),
        Line(undersigned() + "   " + dots(45) + "   " + dots(45) + ",  residente a"),
        Gap(1),
        Line("(città) " + dots(87) + ",  prov. " + dots(10) + ",  CAP " + dots(15) + ","),
        Gap(1),
        Line("in via/piazza   " + dots(91) + "   n.  " + dots(15) + ","),
        Gap(1),
        Line(sanctions.at(0)),
        Line(sanctions.at(1) + sanctionsNoteMark() + ","),
        Gap(1),
        DichiaraLine(),
        Line("di essere nato/a a " + dots(53) + ", prov. " + dots(10) + ",  il  " + dots(6) + "/" + dots(6) + "/"
             + dots(12) + " ."),
        Gap(1),
        page::blankClose(4, 5),
        EndDoc(),
    };
    return t;
}

} // namespace zp
