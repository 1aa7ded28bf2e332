// Declaration in lieu of the anti-mafia certification. Made under art. 47
// (its pages carry that header, centred) yet worded as a certificate; the
// declared fact is fixed wording.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

DeclarationType antiMafiaDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmNoMafia");
    t.listText = QStringLiteral(" - Dichiarazione sostitutiva della certificazione antimafia");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione antimafia");
    t.section = QStringLiteral("Certificazione Antimafia");
    t.callerCode = QStringLiteral("KeepMafia");

    const QStringList statement = {
        "che nei propri confronti non è stata applicata con provvedimento definitivo nessuna misura",
        "di prevenzione e che pertanto non sussistono le cause di divieto, di decadenza o di",
        "sospensione previste dall'articolo 10 della legge n. 575 del 31 maggio 1965."};

    t.header(0, 180, kLawArt47Sheet, 540, 1080, true);
    sheet::declarantRows(t, {.name = 1200, .birth = 1740, .residence = 2280, .address = 2820});
    sheet::sanctions(t, 3420);
    sheet::declares(t, 3900);
    t.label(QStringLiteral("Label14"), statement.join(QLatin1Char(' ')), 240, 4260, 7560, 660).wrap = true;
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);

    const Title title = Title::centred({t.title});
    const Step said = Block(QStringLiteral("Statement"),
                            {Line(statement[0]), Line(statement[1]), Line(statement[2]), Gap(1)});
    // Two lines of a single blank stand between the header and the paragraph.
    const Step twoBlankLines = Block(QStringLiteral("BlankLines"), {Line(" "), Line(" ")});
    t.filled = {
        PageSetup(14, Bold, Scale::Plain),
        Gap(1),
        TitledHeader(title, Law::Art47),
        ScalePlain(),
        Font(14, Plain),
        twoBlankLines,
        Wrap(DeclarantParagraph()),
        ScalePage(),
        Gap(2),
        DichiaraLine(),
        said,
        ConsentBlock(Form::Filled),
        Gap(1),
        page::filledSignOff(2),
        EndDoc(),
    };

    t.blank = {
        PageSetup(14, Bold, Scale::Plain),
        Gap(1),
        TitledHeader(title, Law::Art47),
        ScalePage(),
        Font(14, Plain | NotItalic | NotUnderline),
        twoBlankLines,
        BlankIntro(),
        DichiaraLine(),
        said,
        page::blankClose(3, 2),
        EndDoc(),
    };
    return t;
}

} // namespace zp
