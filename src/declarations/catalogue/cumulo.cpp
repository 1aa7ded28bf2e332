// Combined declaration in lieu of certificates: birth, residence, address,
// citizenship and civil and political rights on one page. The declarant's
// paragraph names the person alone; the facts follow "DICHIARA" as single
// lines, the citizenship worded by the declarant's sex.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

// Several facts are gathered into one declaration by placing their rows down a sheet at fixed
// heights and then writing two page scripts. The filled page takes nearly all its facts from the
// sheet's labels and boxes by name, so a renamed control has to be renamed in the script as well.
// The sex options rewrite some of those labels, and the print follows because it reads the label
// and not a fixed text. The blank model has no such link: it spells out neutral wording with dots
// for the data, so changes of wording must be repeated there.
DeclarationType combinedDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::combined.window();
    t.listText = declarationname::combined.listText();
    t.title = QStringLiteral("DICHIARAZIONE SOSTITUTIVA DI CERTIFICAZIONE");
    t.section = QStringLiteral("Dichiarazione Contestuale");
    t.callerCode = QStringLiteral("KeepCumulo");
    t.importWrites = declarantImport();

    t.header(600, 180, lawArt46Sheet(), 540, 1080);
    sheet::nameRow(t, {1200, 1260});
    sheet::sanctions(t, 1800);
    sheet::declares(t, 2280);
    sheet::birthRow(t, {2700, 2760},
                    {.caption = QStringLiteral("di essere nato/a a"),
                     .place = 1680,
                     .placeWidth = 2895,
                     .end = QStringLiteral(";")});
    // The row's own postcode is switched off because txtCAP is placed by hand on the next line;
    // with both there would be two places for it.
    sheet::residenceRow(t, {3300, 3360},
                        {.caption = QStringLiteral("di essere residente nel comune di"),
                         .city = 3000,
                         .open = 5880,
                         .province = 6060,
                         .provinceWidth = 570,
                         .close = 6720,
                         .postcode = false,
                         .cityWidth = 2760});
    t.text(QStringLiteral("CAP"), 240, 3960);
    t.field(QStringLiteral("txtCAP"), 600, 3900, 975, 285);
    t.text(QStringLiteral(","), 1620, 3960);
    // This row shares its heights with the CAP box and captions just above: boxes at 3900,
    // captions at 3960. Moving one means moving the other, or the line splits in two.
    sheet::addressRow(t, {3900, 3960},
                      {.label = 1800,
                       .street = 3480,
                       .n = 6180,
                       .number = 6480,
                       .end = QStringLiteral(";"),
                       .endX = 7140,
                       .streetWidth = 2595});
    // The neutral form stands until a sex is chosen. The name ties this label to the captions
    // appended below and to the filled page, which prints its text.
    t.label(QStringLiteral("lblCittadino"), QStringLiteral("di essere cittadino/a italiano/a;"), 240, 4560);
    t.label(QStringLiteral("lblPolitici"), civilRightsEnjoyed(), 240, 4860);
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    // The reference is to the group held in t, so the captions appended through it take effect
    // there. Option 0 is the masculine form and option 1 the feminine, in the order of the two
    // birth captions passed here.
    OptionGroupSpec &sex = sheet::sexOptions(t, QStringLiteral("di essere nato a"), QStringLiteral("di essere nata a"));
    sex.options[0].captions.append({QStringLiteral("lblCittadino"), QStringLiteral("di essere cittadino italiano;")});
    sex.options[1].captions.append({QStringLiteral("lblCittadino"), QStringLiteral("di essere cittadina italiana;")});

    const Title title{{6, t.title}};
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(
            title, cat(ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), awareOfSanctions(), wrapTail())),
        DichiaraLine(),
        Line(cat(ctl("lblNasc"), " ", ctl("txtLuogoNasc"), " il ", ctl("txtDataNasc"), ";")),
        Gap(1),
        Line(cat("di essere residente nel comune di ", ctl("txtCitta"), " (", ctl("txtProv"), "), CAP ", ctl("txtCAP"),
                 ",")),
        Line(cat("al seguente indirizzo: ", ctl("txtVia"), " n. ", ctl("txtNum"), ";")),
        Gap(1),
        Line(ctl("lblCittadino")),
        Gap(1),
        Line(ctl("lblPolitici")),
        Gap(1),
        page::filledClose(2),
        EndDoc(),
    };

    // Breaking before two words is meant to yield three pieces, and the script below reads at(0),
    // at(1) and at(2). Each index has to exist, so a rewording of the sentence must keep both
    // words, in this order. The first piece is kept short because it shares its line with two runs
    // of 31 dots.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"sanzioni", "dichiarazioni"});
    t.blank = {
        PageSetup(16, Bold),
        page::blankOpening(title, 2),
        Line(undersigned() + "   " + dots(31) + "   " + dots(31) + ", " + sanctions.at(0)),
        Gap(1),
        Line(sanctions.at(1)),
        Gap(1),
        Line(sanctions.at(2) + sanctionsNoteMark() + ","),
        Gap(1),
        DichiaraLine(),
        Line("di essere nato/a a " + dots(41) + "  prov. " + dots(11) + ",  in data " + dots(23) + " ;"),
        Gap(2),
        Line("di essere residente nel comune di " + dots(47) + "  prov. " + dots(10) + ", CAP " + dots(12) + " ;"),
        Gap(1),
        Line("al seguente indirizzo: " + dots(64) + ", n. " + dots(10) + " ;"),
        Gap(2),
        Line("di essere cittadino/a italiano/a;"),
        Gap(2),
        Line(civilRightsEnjoyed()),
        Gap(2),
        page::blankClose(2, 1, 1),
        EndDoc(),
    };
    return t;
}

} // namespace zp
