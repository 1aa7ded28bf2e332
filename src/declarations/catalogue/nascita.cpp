// Declaration in lieu of the birth certificate: where and when the
// declarant was born. The declarant's paragraph carries the residence only;
// the birth data are the declared fact.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

DeclarationType birthDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmNascita");
    t.listText = QStringLiteral(" - Nascita");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita");
    t.section = QStringLiteral("Nascita");
    t.callerCode = QStringLiteral("KeepNascita");

    t.header(945, 120, kLawArt46Sheet, 480, 1080);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1260);
    t.field(QStringLiteral("txtCognome"), 1920, 1200, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1200, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1260);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("residente a"), 240, 1920);
    t.field(QStringLiteral("txtCitta"), 1380, 1860, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 4620, 1920);
    t.provinceField(4860, 1845, 615, 285);
    t.text(QStringLiteral(")  ,"), 5520, 1920);
    t.text(QStringLiteral("CAP"), 5940, 1920);
    t.field(QStringLiteral("txtCAP"), 6480, 1860, 975, 285);
    t.text(QStringLiteral(","), 7500, 1920);

    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 2580);
    t.field(QStringLiteral("txtVia"), 2220, 2520, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 5700, 2580);
    t.field(QStringLiteral("txtNum"), 6120, 2520, 615, 300);
    t.text(QStringLiteral(","), 6780, 2580);

    sheet::sanctions(t, 3360);
    sheet::declares(t, 3900, 3405);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("di essere nato/a a"), 240, 4440);
    t.field(QStringLiteral("txtLuogoNasc"), 1980, 4380, 3255, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 5460, 4440);
    t.field(QStringLiteral("txtDataNasc"), 5940, 4365, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral("."), 7680, 4440);

    t.field(QStringLiteral("txtQua"), 240, 5400, 2310, 315, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2760, 5400, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4140, 5460);
    t.signature(5760);

    // The tab order is the Enter chain.
    QList<FieldSpec> ordered;
    const QStringList chain = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia",
                               "txtNum", "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi"};
    for (const QString &name : chain)
        ordered.append(*t.findField(name));
    t.fields = ordered;

    t.sexOptions(sheet::declarant(true, QStringLiteral("di essere nato a"), QStringLiteral("di essere nata a")),
                 sheet::declarant(false, QStringLiteral("di essere nato a"), QStringLiteral("di essere nata a")));
    t.enterChain(chain);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia",
                    "txtNum", "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
                  "txtCAP", "txtVia", "txtNum", "txtQua", "txtOggi"};

    const Content declarantParagraph = cat(
        ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), ", ", "residente a ", ctl("txtCitta"),
        " (", ctl("txtProv"), "), CAP ", ctl("txtCAP"), ", in ", ctl("txtVia"), " n. ", ctl("txtNum"),
        ", a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso di "
        "dichiarazioni mendaci e di formazione o uso di atti falsi¹,");

    t.filled = {
        PageSetup(16, Bold),
        Gap(2),
        Tab(10, t.title),
        TabHeader(Law::Art46),
        Gap(3),
        ScalePlain(),
        Font(14),
        Wrap(declarantParagraph),
        ScalePage(),
        Gap(2),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line(cat(ctl("lblNasc"), " ", ctl("txtLuogoNasc"), " il ", ctl("txtDataNasc"), ".")),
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
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        Gap(1),
        Tab(10, t.title),
        TabHeader(Law::Art46),
        Gap(2),
        Font(14),
        Line("Il/La sottoscritto/a   " + dots(45) + "   " + dots(45) + ",  residente a"),
        Gap(1),
        Line("(città) " + dots(87) + ",  prov. " + dots(10) + ",  CAP " + dots(15) + ","),
        Gap(1),
        Line("in via/piazza   " + dots(91) + "   n.  " + dots(15) + ","),
        Gap(1),
        Line("a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso"),
        Line("di dichiarazioni mendaci e di formazione o uso di atti falsi¹,"),
        Gap(1),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line("di essere nato/a a " + dots(53) + ", prov. " + dots(10) + ",  il  " + dots(6) + "/" + dots(6) + "/"
             + dots(12) + " ."),
        Gap(1),
        ConsentBlock(Form::Blank),
        Gap(2),
        Font(10),
        PlaceDateLine(Form::Blank),
        Gap(4),
        SignatureBlock(),
        Gap(5),
        StampDutyLine(),
        PenaltyFootnotes(),
        EndDoc(),
    };
    return t;
}

} // namespace zp
