// Declaration in lieu of the certificate of holding a VAT number: the
// number is one box of its own, printed as typed on a line of its own.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType vatNumberDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmIva");
    t.listText = QStringLiteral(" - Possesso e numero della partita IVA");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di possesso e numero della partita IVA");
    t.section = QStringLiteral("Possesso Partita IVA");
    t.callerCode = QStringLiteral("KeepIva");

    sheet::wrappedHeader(t, QRect(225, 90, 6645, 480), 600, 1080, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1860, .residence = 2520, .address = 3240, .drop = 120,
                             .birthAt = {.place = 1320, .placeWidth = 3255, .endX = 6720},
                             .residenceAt = {.cap = 6420}});
    sheet::sanctions(t, 3960);
    sheet::declares(t, 4500);
    const QString lead = QStringLiteral("che il numero della propria partita IVA è il seguente:");
    t.label(QStringLiteral("Label14"), lead, 240, 4980, 4440, 195);
    t.field(QStringLiteral("txtCodFisc"), 4980, 4860, 2595, 315);
    sheet::writtenGuide(t, QStringLiteral("txtCodFisc"), QStringLiteral("Label34"), sheet::dashes(22),
                        QRect(4980, 5100, 2595, 195));
    sheet::placeDateRow(t, {.placeHeight = 315});
    sheet::writtenGuide(t, QStringLiteral("txtOggi"), QStringLiteral("Label31"),
                        sheet::dashes(10) + QStringLiteral("  -"), QRect(2760, 5640, 1335, 195));
    sheet::nameMark(t, QStringLiteral(","), 6720, QStringLiteral("Label18"), QRect(6720, 2040, 135, 255));
    sheet::placeLabel(t, QStringLiteral("lblNasc"), QRect(240, 1980, 750, 195));
    sheet::placeLabel(t, QStringLiteral("lblRisiedi"), QRect(240, 2640, 1125, 195));

    sheet::usualLists(t, {QStringLiteral("txtCodFisc")});
    sheet::sexOptions(t);

    const Title title = Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione"),
                                        QStringLiteral("di possesso e numero della partita IVA")});
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledCentredOpening(title),
        DichiaraLine(),
        Line(lead), Gap(1),
        Font(18), Tab(25, ctl("txtCodFisc")), Gap(1),
        Font(14),
        page::filledClose(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankOpening(title, 0),
        Line(" "), Line(" "),
        BlankIntro(),
        DichiaraLine(),
        Line(lead), Gap(1),
        Font(18), Tab(18, QStringList(20, QStringLiteral("_")).join(QLatin1Char(' '))), Gap(1),
        Font(14),
        page::blankClose(4, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
