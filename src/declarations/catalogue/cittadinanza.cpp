// Declaration in lieu of the citizenship certificate: the declarant is an
// Italian citizen by the records of a named municipality.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

DeclarationType citizenshipDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmCitizen");
    t.listText = QStringLiteral(" - Cittadinanza");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di cittadinanza");
    t.section = QStringLiteral("Cittadinanza");
    t.callerCode = QStringLiteral("KeepCitizen");

    t.header(0, 180, kLawArt46Sheet, 540, 1080, true);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1320);
    t.field(QStringLiteral("txtCognome"), 1920, 1200, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1200, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1320);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1980);
    t.field(QStringLiteral("txtLuogoNasc"), 1320, 1860, 3255, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 4740, 1980);
    t.field(QStringLiteral("txtDataNasc"), 5040, 1860, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral(","), 6780, 1980);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("e residente a"), 240, 2640);
    t.field(QStringLiteral("txtCitta"), 1440, 2520, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 4680, 2640);
    t.provinceField(4920, 2520, 615, 285);
    t.text(QStringLiteral(")  ,"), 5580, 2640);
    t.text(QStringLiteral("CAP"), 5940, 2640);
    t.field(QStringLiteral("txtCAP"), 6420, 2520, 975, 285);
    t.text(QStringLiteral(","), 7440, 2640);

    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 3360);
    t.field(QStringLiteral("txtVia"), 2160, 3240, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 5580, 3360);
    t.field(QStringLiteral("txtNum"), 5880, 3240, 615, 300);
    t.text(QStringLiteral(","), 6540, 3360);

    sheet::sanctions(t, 3900);
    sheet::declares(t, 4380);

    t.label(QStringLiteral("Label14"),
            QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di"), 240, 4800);
    t.field(QStringLiteral("txtCodFisc"), 6060, 4680, 1815, 315);

    t.field(QStringLiteral("txtQua"), 240, 5400, 2295, 285, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2760, 5400, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4140, 5460);
    t.signature(5760);

    const QStringList chain = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
                               "txtCAP", "txtVia", "txtNum", "txtCodFisc", "txtQua", "txtOggi"};
    QList<FieldSpec> ordered;
    for (const QString &name : chain)
        ordered.append(*t.findField(name));
    t.fields = ordered;

    auto masculine = sheet::declarant(true, QStringLiteral("nato a"), QStringLiteral("nata a"));
    masculine.append({QStringLiteral("Label14"),
                      QStringLiteral("di essere cittadino italiano secondo le risultanze del comune di")});
    auto feminine = sheet::declarant(false, QStringLiteral("nato a"), QStringLiteral("nata a"));
    feminine.append({QStringLiteral("Label14"),
                     QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di")});
    t.sexOptions(masculine, feminine);
    t.enterChain(chain);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi", "txtCodFisc"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtQua", "txtOggi", "txtCodFisc"};

    const Step footnote = Block(QStringLiteral("footnote2"), {
        Line("² Per i residenti all'estero, se nati in Italia, indicare il comune di nascita; se nati all'estero, "
             "precisare a quale titolo siano cittadini"),
        Line("  italiani."),
    });

    t.filled = {
        PageSetup(16, Bold),
        Gap(2),
        Tab(7, t.title),
        TabHeader(Law::Art46),
        Gap(3),
        ScalePlain(),
        Font(14),
        Wrap(DeclarantParagraph()),
        ScalePage(),
        Gap(2),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line(cat(ctl("Label14"), "² ", ctl("txtCodFisc"), ".")),
        Gap(1),
        ConsentBlock(Form::Filled),
        Gap(2),
        PlaceDateLine(Form::Filled),
        Gap(2),
        Font(10),
        SignatureBlock(),
        Gap(4),
        StampDutyLine(),
        PenaltyFootnotes(),
        footnote,
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        Gap(1),
        Tab(7, t.title),
        TabHeader(Law::Art46),
        Gap(3),
        Font(14),
        BlankIntro(),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line("di essere cittadino/a italiano/a secondo le risultanze del comune di²"),
        Gap(1),
        Line(dots(145)),
        Gap(1),
        ConsentBlock(Form::Blank),
        Gap(2),
        Font(10),
        PlaceDateLine(Form::Blank),
        Gap(3),
        SignatureBlock(),
        Gap(2),
        StampDutyLine(),
        PenaltyFootnotes(),
        footnote,
        EndDoc(),
    };
    return t;
}

} // namespace zp
