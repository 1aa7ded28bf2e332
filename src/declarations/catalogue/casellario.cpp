// Declaration in lieu of an affidavit of the position in the criminal
// record: nothing registered in the declarant's name at the Procura della
// Repubblica of a seat the user types (txtCodFisc holds the seat here).
// Its pages close with the art. 38 footnote that "DICHIARA²" points to.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

namespace {

// One constant serves the sheet's box, the field lists and the filled page, so that the three
// cannot come to name different controls.
const QString kSeat = QStringLiteral("txtCodFisc");

} // namespace

// The sheet cites the law in its one-line form, while both printed pages are given Law::Art47 and
// so carry the two-line reference. A change of the article has to be made in both places.
DeclarationType criminalRecordDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::criminalRecord.window();
    t.listText = declarationname::criminalRecord.listText();
    t.wording = Wording::affidavit();
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di posizione nel casellario giudiziale");
    t.section = QStringLiteral("Casellario Giudiziale");
    t.callerCode = QStringLiteral("KeepGiudizio");
    t.importWrites = declarantImport();

    // The statement is cut where the seat is typed: the box follows the first piece, and the other
    // two go on below it. The same strings serve the labels and both pages.
    const QString first = QStringLiteral("che nel casellario giudiziale presso la Procura della Repubblica di");
    const QString second =
        QStringLiteral("al proprio nominativo non risultano iscritte condanne penali o altri provvedimenti che");
    const QString third = QStringLiteral("comportino l'incapacità di contrattare con la pubblica amministrazione.");

    sheet::twoLineHeader(t, 660, 930, true, lawLine(Law::Art47OneLine));
    sheet::declarantRows(t, {.name = 1080, .birth = 1620, .residence = 2160, .address = 2700});
    sheet::sanctions(t, 3300);
    sheet::declares(t, 3780);
    t.label(QStringLiteral("Label42"), first, 240, 4200);
    t.field(kSeat, 5460, 4140, 2235, 285);
    t.label(QStringLiteral("Label43"), second, 240, 4620);
    t.label(QStringLiteral("Label45"), third, 240, 4920);
    sheet::placeDateRow(t);
    sheet::nameRowLabels(t, true);

    // The seat is this sheet's own box beside the usual declarant rows, so it has to be handed to
    // the lists by name.
    sheet::usualLists(t, {kSeat});
    sheet::sexOptions(t);

    const Title title =
        Title::centred({"Dichiarazione sostitutiva della certificazione di posizione", "nel casellario giudiziale"});
    // The three pieces and the seat are joined into one running paragraph. The spaces between them
    // are given explicitly, as the strings hold none at their ends.
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art47),
        page::declaresNoted(),
        page::statementThenClose(cat(first, " ", ctl(kSeat), " ", second, " ", third), true, 2, 1, 1),
        Art38Footnote(),
        EndDoc(),
    };

    // declaresNoted is passed in for the DICHIARA line, so that the blank page also bears the mark
    // to which Art38Footnote at its end refers. Here the three pieces keep the sheet's line
    // breaks, with dots for the seat.
    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        page::blankDeclarant(page::blankOpening(title, 2, Law::Art47), page::declaresNoted()),
        Line(first + "  " + dots(39)),
        Gap(1),
        Line(second),
        Gap(1),
        Line(third),
        Gap(1),
        page::blankClose(2, 2, 1),
        Art38Footnote(),
        EndDoc(),
    };
    return t;
}

} // namespace zp
