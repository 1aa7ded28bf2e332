// Declaration in lieu of the family-status certificate: the family living
// with the declarant, listed one member per line in a multi-line box that
// opens with an example and prints line by line.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

DeclarationType familyStatusDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmFamiglia");
    t.listText = QStringLiteral(" - Stato di famiglia");
    t.title = QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di famiglia");
    t.section = QStringLiteral("Stato di Famiglia");
    t.callerCode = QStringLiteral("KeepFamiglia");

    t.header(0, 120, kLawArt46Sheet, 495, 1020, true);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1260);
    t.field(QStringLiteral("txtCognome"), 1920, 1200, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1200, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1260);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1860);
    t.field(QStringLiteral("txtLuogoNasc"), 1140, 1800, 3435, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 4740, 1860);
    t.field(QStringLiteral("txtDataNasc"), 5040, 1800, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral(","), 6780, 1860);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("e residente a"), 240, 2460);
    t.field(QStringLiteral("txtCitta"), 1440, 2400, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 4680, 2460);
    t.provinceField(4920, 2400, 675, 285);
    t.text(QStringLiteral(")  ,"), 5640, 2460);
    t.text(QStringLiteral("CAP"), 5980, 2460);
    t.field(QStringLiteral("txtCAP"), 6480, 2400, 975, 285);
    t.text(QStringLiteral(","), 7500, 2460);

    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 3060);
    t.field(QStringLiteral("txtVia"), 2160, 3000, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 5580, 3060);
    t.field(QStringLiteral("txtNum"), 5880, 3000, 615, 300);
    t.text(QStringLiteral(","), 6540, 3060);

    sheet::sanctions(t, 3600);
    sheet::declares(t, 4080);

    t.label(QStringLiteral("Label14"), QStringLiteral("che la famiglia convivente è così composta:"), 240, 4440);
    FieldSpec &family = t.field(QStringLiteral("txtCodFisc"), 240, 4680, 7515, 645);
    family.kind = FieldKind::MultiLine;
    family.bordered = true;
    family.text = QStringLiteral("1. Il dichiarante;\n"
                                 "2. (cognome e nome), (luogo e data di nascita), (rapporto di parentela);\n"
                                 "3. (come sopra); ecc.");

    t.field(QStringLiteral("txtQua"), 240, 5400, 2295, 285, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2760, 5400, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4140, 5460);
    t.signature(5760);

    const QStringList tabOrder = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
                                  "txtCAP", "txtVia", "txtNum", "txtCodFisc", "txtQua", "txtOggi"};
    QList<FieldSpec> ordered;
    for (const QString &name : tabOrder)
        ordered.append(*t.findField(name));
    t.fields = ordered;

    t.sexOptions(sheet::declarant(true, QStringLiteral("nato a"), QStringLiteral("nata a")),
                 sheet::declarant(false, QStringLiteral("nato a"), QStringLiteral("nata a")));
    // Enter in the family box starts a new line: the chain stops there and
    // Tab leads on to the place of writing.
    t.enterChain({"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtCodFisc"}, false);
    t.enterChain({"txtQua", "txtOggi", "txtCognome"}, false);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi", "txtCodFisc"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtQua", "txtOggi", "txtCodFisc"};

    t.filled = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        Gap(1),
        Centre(t.title),
        CentredHeader(Law::Art46),
        ScalePlain(),
        Font(14),
        Gap(2),
        Wrap(DeclarantParagraph()),
        ScalePage(),
        Gap(2),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line(ctl("Label14")),
        Gap(1),
        ScalePlain(),
        Font(14),
        // Each line of the box prints as a piece of its own.
        Wrap(ctl("txtCodFisc")),
        ScalePage(),
        Gap(1),
        ConsentBlock(Form::Filled),
        Gap(2),
        PlaceDateLine(Form::Filled),
        Gap(2),
        Font(10),
        SignatureBlock(),
        Gap(3),
        StampDutyLine(),
        PenaltyFootnotes(),
        EndDoc(),
    };

    const QString numbered = dots(141);
    t.blank = {
        PageSetup(16, Bold | NotStrikethru, Scale::Plain),
        Gap(1),
        Centre(t.title),
        CentredHeader(Law::Art46),
        ScalePage(),
        Font(14),
        Gap(1),
        BlankIntro(),
        Font(18),
        Tab(30, "DICHIARA"),
        Font(14),
        Gap(1),
        Line("che la famiglia convivente è così composta²:"),
        Gap(1),
        Line("1. Il dichiarante;"),
        Line("2. " + numbered),
        Line(dots(145)),
        Line("3. " + numbered),
        Line(dots(145)),
        Line("4. " + numbered),
        Line(dots(145)),
        Line("5. " + numbered),
        Gap(1),
        ConsentBlock(Form::Blank),
        Gap(1),
        Font(10),
        PlaceDateLine(Form::Blank),
        Gap(2),
        SignatureBlock(),
        Gap(1),
        StampDutyLine(),
        PenaltyFootnotes(),
        Line("² Indicare per ogni membro del nucleo familiare cognome, nome, luogo e data di nascita, parentela "
             "con il dichiarante."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
