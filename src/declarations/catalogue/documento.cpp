// Declaration that the data of an expired identity document have not
// changed: a box printed at the foot of the document's photocopy, placed
// in centimetres from the printable area. Its attachment path is the one
// the anti-mafia declaration keeps too.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {
namespace {

const QString kOnPhotocopy = QStringLiteral(
    "ATTENZIONE: la presente dichiarazione deve essere stampata in calce alla fotocopia del documento di identità "
    "scaduto.");

// The box's page, filled or blank: only the declarant's lines differ.
PageScript boxPage(const Content &declarant, const Content &residence, const Content &consent)
{
    // The box's left edge and bottom follow the printable area: a narrower
    // one moves the left edge right, a taller one the bottom down. The top
    // and right edges and every line's height stay fixed.
    const Coord left = (21 - scaleWidthTerm()) / 2 + 1;
    const Coord bottom = (28 - scaleHeightTerm()) / 2 + 26.5;
    // Centred on 19.8 cm from the printable area's left edge, not the box's.
    const Coord centre = (19.8 - textWidthTerm()) / 2;
    const Coord body = left + 0.3;
    return {
        PageSetup(10, Bold, Scale::Centimetres),
        Line("").noEnd(),
        Rect(left, bottom, 19, 18),
        FontName(QStringLiteral("Arial")),
        Font(10, Bold | NotItalic | NotUnderline | NotStrikethru),
        TextColor(Qt::black),
        Place(centre, 18.3, "Dichiarazione sostitutiva della certificazione di validità"),
        Place(centre, 18.8, "delle informazioni contenute in documento di identità scaduto"),
        Font(NotBold),
        Place(centre, 19.3, "(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)"),
        Place(body, 20.2, declarant),
        Place(body, 20.7, residence),
        Place(body, 21.2,
              "a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 in caso di "
              "dichiarazioni"),
        Place(body, 21.7,
              "mendaci e di formazione o uso di atti falsi, dichiara che le informazioni contenute nel documento di "
              "identità"),
        Place(body, 22.2, "riprodotto nella presente fotocopia non hanno subìto variazioni dalla data del rilascio."),
        Place(body, 22.7, consent),
        Place(body, 23.2,
              "consenso al trattamento dei dati personali esclusivamente per le finalità e nell'ambito dello"),
        Place(body, 23.7, "svolgimento delle operazioni per le quali la presente dichiarazione viene resa."),
        Place(left + 8, 24.6, "Firma:  " + underscores(33)),
        StampDutyPlace(body, 25.6),
        EndDoc(),
    };
}

} // namespace

DeclarationType expiredDocumentDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmDocument");
    t.listText = QStringLiteral(" - Validità delle informazioni contenute in documento di identità scaduto");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di validità delle informazioni "
                             "contenute in documento di identità scaduto");
    t.section = QStringLiteral("Certificazione Antimafia");
    t.callerCode = QStringLiteral("KeepDocument");
    t.wording.insufficient.append(kOnPhotocopy);
    t.wording.confirm.append(kOnPhotocopy);

    sheet::twoLineHeader(t, 660, 1080, false, QStringLiteral("(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)"));
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1860,
         .residence = 2520,
         .address = 3240,
         .birthAt = {.place = 1320, .placeWidth = 3255},
         .residenceAt = {
             .province = 4920, .provinceWidth = 675, .close = 5640, .capText = 6060, .cap = 6540, .end = 7560}});
    sheet::sanctions(t, 3840);
    sheet::declares(t, 4380);
    LabelSpec &statement = t.label(QStringLiteral("Label14"),
                                   QStringLiteral("che le informazioni contenute nel documento di identità riprodotto "
                                                  "nella presente fotocopia non hanno subìto variazioni dalla data "
                                                  "del rilascio."),
                                   240, 4800, 7560, 420);
    statement.wrap = true;
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    t.filled = boxPage(cat(ctl("lblIo"), " ", trim("txtCognome"), " ", trim("txtNome"), ", ", ctl("lblNasc"), " ",
                           trim("txtLuogoNasc"), " il ", trim("txtDataNasc")),
                       cat("e residente a ", trim("txtCitta"), " (", trim("txtProv"), "), CAP ", trim("txtCAP"),
                           ", in ", trim("txtVia"), " n. ", trim("txtNum")),
                       cat(ctl("lblIo"),
                           ", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003, "
                           "presta il suo"));
    using page::spacedMarks;
    const QString u3 = spacedMarks(3), u4 = spacedMarks(4);
    t.blank = boxPage(QStringLiteral("Il/La sottoscritto/a ") + spacedMarks(14) + "  nato/a a " + spacedMarks(10)
                          + "  ( _ _ _ )  il  " + u3 + " / " + u3 + " / " + u4,
                      QStringLiteral("e residente a  ") + spacedMarks(12) + " ( _ _ _ ),  CAP " + spacedMarks(6)
                          + "   in  " + spacedMarks(15) + "  n. " + u4 + " ",
                      QStringLiteral("Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del "
                                     "D.Lgs. 196/2003, presta il suo"));
    return t;
}

} // namespace zp
