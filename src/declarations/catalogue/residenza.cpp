// Declaration in lieu of the certificate of residence. The residence is the
// declared fact, so the declarant's paragraph stops at the birth data; both
// pages carry the centred header.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// The title has to be set before the two pages are built, since both read it back from the same
// object. The field names in the page contents must match the boxes the row helpers lay out.
DeclarationType residenceDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::residence.window();
    t.listText = declarationname::residence.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza");
    t.section = QStringLiteral("Residenza");
    t.callerCode = QStringLiteral("KeepResidenz");
    t.importWrites = declarantImport();

    t.header(810, 135, lawArt46Sheet(), 480, 1080);

    sheet::nameRow(t, {1260, 1320});
    sheet::birthRow(t, {1920, 1980}, {.place = 1200, .placeWidth = 3255, .il = 4680});
    sheet::sanctions(t, 2760);
    // An x of 3405 sets the heading at that point, without the width and centring it gets when no
    // x is given.
    sheet::declares(t, 3360, 3405);
    // The residence is the declared fact: the town on a row of its own,
    // the postal code opening the address row.
    sheet::residenceRow(t, {3780, 3840},
                        {.caption = QStringLiteral("di essere residente nel comune di"),
                         .city = 3300,
                         .open = 6600,
                         .province = 6840,
                         .close = 7500,
                         .postcode = false});
    // residenceRow stops before the postal code here, so the code is laid out by hand: its box
    // ends at 660 + 855 = 1515, just short of the comma at 1560.
    t.text(QStringLiteral("CAP"), 240, 4500);
    t.field(QStringLiteral("txtCAP"), 660, 4440, 855, 315);
    t.text(QStringLiteral(","), 1560, 4500);
    sheet::addressRow(t, {4440, 4500},
                      {.label = 1740,
                       .street = 3540,
                       .n = 6840,
                       .number = 7140,
                       .numberWidth = 495,
                       .end = QStringLiteral("."),
                       .endX = 7680});
    sheet::placeDateRow(t, {.placeHeight = 315});

    sheet::usualLists(t);
    OptionGroupSpec &sex = sheet::sexOptions(t);
    // Option 0 is the masculine and option 1 the feminine, as sexOptions adds them; the shared x
    // stacks them 240 apart.
    sex.options[0].place = QPoint(120, 285);
    sex.options[1].place = QPoint(120, 525);

    // The birth wording is read from lblNasc, so it follows the sex chosen on the sheet.
    const Content declarantParagraph = cat(page::declarantName(), ctl("lblNasc"), " ", ctl("txtLuogoNasc"), " il ",
                                           ctl("txtDataNasc"), page::awareOfSanctions());
    // With Roma, RM, 00100, Via Verdi and 5 this reads "di essere residente nel comune di Roma
    // (RM), CAP 00100, al seguente indirizzo: Via Verdi n. 5."
    const Content residence =
        cat("di essere residente nel comune di ", ctl("txtCitta"), " (", ctl("txtProv"), "), CAP ", ctl("txtCAP"),
            ", al seguente indirizzo: ", ctl("txtVia"), " n. ", ctl("txtNum"), ".");

    // ScalePage undoes ScalePlain after the residence paragraph, so the change of scale does not
    // reach the closing.
    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        page::filledOpening(t.title, page::kCentred, declarantParagraph),
        DichiaraLine(),
        ScalePlain(),
        Gap(2),
        Wrap(residence),
        ScalePage(),
        Gap(2),
        page::filledClose(7),
        EndDoc(),
    };

    // The first piece ends with "del 28" and the second begins with "dicembre 2000". Reading at(1)
    // below relies on that word staying in the shared sentence, as a missing word would give a
    // single piece.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"dicembre"});
    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        page::blankOpening(t.title, page::kCentred, 2),
        Line(undersigned() + "   " + dots(31) + "   " + dots(31) + ", nato/a a   " + dots(35)),
        Gap(1),
        Line("il " + dots(7) + "/" + dots(7) + "/" + dots(12) + ", " + sanctions.at(0)),
        Gap(1),
        Line(sanctions.at(1) + sanctionsNoteMark() + ","),
        Gap(1),
        DichiaraLine(),
        Line("di essere residente nel comune di " + dots(47) + "  prov. " + dots(10) + ", CAP " + dots(12) + ","),
        Gap(1),
        Line("al seguente indirizzo: " + dots(56) + ", n. " + dots(10) + " ."),
        Gap(1),
        page::blankClose(4, 5),
        EndDoc(),
    };
    return t;
}

} // namespace zp
