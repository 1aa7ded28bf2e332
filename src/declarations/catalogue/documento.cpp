// Declaration that the data of an expired identity document have not
// changed: a box printed at the foot of the document's photocopy, placed
// in centimetres from the printable area. Its attachment path is the one
// the anti-mafia declaration keeps too.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"
#include "toolkit/fonts.h"

namespace zp {
namespace {

const QString kOnPhotocopy = QStringLiteral(
    "ATTENZIONE: la presente dichiarazione deve essere stampata in calce alla fotocopia del documento di identità "
    "scaduto.");

// What the declarant states, on the sheet and in the printed box.
const QString kUnchanged = QStringLiteral("che le informazioni contenute nel documento di identità riprodotto nella "
                                          "presente fotocopia non hanno subìto variazioni dalla data del rilascio.");

// The box's page, filled or blank: only the declarant's lines differ, and
// who gives the consent.
PageScript boxPage(const Content &declarant, const Content &residence, const Content &consenting)
{
    const QStringList statement = brokenBefore(
        sanctionsKnown() + " in caso di " + falseStatements() + ", dichiara " + kUnchanged, {"mendaci", "riprodotto"});
    const QStringList consent = brokenBefore(consentSentence(), {"consenso al", "svolgimento"});
    // The box's left edge and bottom follow the printable area: a narrower
    // one moves the left edge right, a taller one the bottom down. The top
    // edge and every line's height stay fixed.
    const Coord left = (21 - scaleWidthTerm()) / 2 + 1;
    const Coord bottom = (28 - scaleHeightTerm()) / 2 + 26.5;
    // Centred on 19.8 cm from the printable area's left edge, not the box's.
    const Coord centre = (19.8 - textWidthTerm()) / 2;
    const Coord body = left + 0.3;
    // The box's right side stands 19 cm from the printable area's left
    // edge, or at its right edge where the area is narrower.
    const Coord right = atMostRightEdge(19);
    // The box prints whole on the photocopy's sheet and holds all it says:
    // lines go on inside the frame, and a box they make too tall for the
    // sheet's foot rises.
    const Coord inside = right - 0.3;
    return {
        PageSetup(10, Bold, Scale::Centimetres),
        Line("").noEnd(),
        FontName(faceName(Face::Arial)),
        Font(10, Bold | NotItalic | NotUnderline | NotStrikethru),
        TextColor(Qt::black),
        Block(QStringLiteral("Box"),
              {
                  Place(centre, 18.3, "Dichiarazione sostitutiva della certificazione di validità"),
                  Place(centre, 18.8, "delle informazioni contenute in documento di identità scaduto"),
                  Font(NotBold),
                  Place(centre, 19.3, lawLine(Law::Artt45And47OneLine)),
                  Place(body, 20.2, declarant),
                  Place(body, 20.7, residence),
                  Place(body, 21.2, statement.at(0)),
                  Place(body, 21.7, statement.at(1)),
                  Place(body, 22.2, statement.at(2)),
                  Place(body, 22.7, cat(consenting, ", " + consent.at(0))),
                  Place(body, 23.2, consent.at(1)),
                  Place(body, 23.7, consent.at(2)),
                  Place(left + 8, 24.6, "Firma:  " + underscores(33)),
                  StampDutyPlace(body, 25.6),
                  // Drawn last, so that it holds whatever the lines took.
                  Rect(left, bottom, right, 18),
              })
            .raisedToFit()
            .within(inside),
        EndDoc(),
    };
}

} // namespace

DeclarationType expiredDocumentDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::expiredDocument.window();
    t.listText = declarationname::expiredDocument.listText();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di validità delle informazioni "
                             "contenute in documento di identità scaduto");
    t.section = QStringLiteral("Certificazione Antimafia");
    t.callerCode = QStringLiteral("KeepDocument");
    t.importWrites = declarantImport();
    t.wording.insufficient.append(kOnPhotocopy);
    t.wording.confirm.append(kOnPhotocopy);

    sheet::twoLineHeader(t, 660, 1080, false, lawLine(Law::Artt45And47OneLine));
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
    LabelSpec &statement = t.label(QStringLiteral("Label14"), kUnchanged, 240, 4800, 7560, 420);
    statement.wrap = true;
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    t.filled = boxPage(cat(ctl("lblIo"), " ", trim("txtCognome"), " ", trim("txtNome"), ", ", ctl("lblNasc"), " ",
                           trim("txtLuogoNasc"), " il ", trim("txtDataNasc")),
                       cat("e residente a ", trim("txtCitta"), " (", trim("txtProv"), "), CAP ", trim("txtCAP"),
                           ", in ", trim("txtVia"), " n. ", trim("txtNum")),
                       ctl("lblIo"));
    using page::spacedMarks;
    const QString u3 = spacedMarks(3), u4 = spacedMarks(4);
    t.blank = boxPage(undersigned() + " " + spacedMarks(14) + "  nato/a a " + spacedMarks(10) + "  ( _ _ _ )  il  " + u3
                          + " / " + u3 + " / " + u4,
                      QStringLiteral("e residente a  ") + spacedMarks(12) + " ( _ _ _ ),  CAP " + spacedMarks(6)
                          + "   in  " + spacedMarks(15) + "  n. " + u4 + " ",
                      undersigned());
    return t;
}

} // namespace zp
