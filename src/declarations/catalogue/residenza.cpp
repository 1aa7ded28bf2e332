// Declaration in lieu of the certificate of residence. The residence is the
// declared fact, so the declarant's paragraph stops at the birth data; both
// pages carry the centred header.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

DeclarationType residenceDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmResidenz");
    t.listText = QStringLiteral(" - Residenza");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza");
    t.section = QStringLiteral("Residenza");
    t.callerCode = QStringLiteral("KeepResidenz");

    t.header(810, 135, kLawArt46Sheet, 480, 1080);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1320);
    t.field(QStringLiteral("txtCognome"), 1920, 1260, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1260, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1320);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1980);
    t.field(QStringLiteral("txtLuogoNasc"), 1200, 1920, 3255, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 4680, 1980);
    t.field(QStringLiteral("txtDataNasc"), 5040, 1920, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral(","), 6780, 1980);

    sheet::sanctions(t, 2760);
    sheet::declares(t, 3360, 3405);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("di essere residente nel comune di"), 240, 3840);
    t.field(QStringLiteral("txtCitta"), 3300, 3780, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 6600, 3840);
    t.provinceField(6840, 3780, 615, 285);
    t.text(QStringLiteral(")  ,"), 7500, 3840);

    t.text(QStringLiteral("CAP"), 240, 4500);
    t.field(QStringLiteral("txtCAP"), 660, 4440, 855, 315);
    t.text(QStringLiteral(","), 1560, 4500);
    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 1740, 4500);
    t.field(QStringLiteral("txtVia"), 3540, 4440, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 6840, 4500);
    t.field(QStringLiteral("txtNum"), 7140, 4440, 495, 300);
    t.text(QStringLiteral("."), 7680, 4500);

    t.field(QStringLiteral("txtQua"), 240, 5400, 2295, 315, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2760, 5400, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4140, 5460);
    t.signature(5760);

    const QStringList chain = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
                               "txtCAP", "txtVia", "txtNum", "txtQua", "txtOggi"};
    QList<FieldSpec> ordered;
    for (const QString &name : chain)
        ordered.append(*t.findField(name));
    t.fields = ordered;

    OptionGroupSpec &sex = t.sexOptions(sheet::declarant(true, QStringLiteral("nato a"), QStringLiteral("nata a")),
                                        sheet::declarant(false, QStringLiteral("nato a"), QStringLiteral("nata a")));
    sex.options[0].place = QPoint(120, 285);
    sex.options[1].place = QPoint(120, 525);
    t.enterChain(chain);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtQua", "txtOggi"};

    const Content declarantParagraph = cat(
        ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), ", ", ctl("lblNasc"), " ",
        ctl("txtLuogoNasc"), " il ", ctl("txtDataNasc"),
        ", a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso di "
        "dichiarazioni mendaci e di formazione o uso di atti falsi¹,");
    const Content residence = cat("di essere residente nel comune di ", ctl("txtCitta"), " (", ctl("txtProv"),
                                  "), CAP ", ctl("txtCAP"), ", al seguente indirizzo: ", ctl("txtVia"), " n. ",
                                  ctl("txtNum"), ".");

    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
        Gap(1),
        Centre(t.title),
        CentredHeader(Law::Art46),
        ScalePlain(),
        Font(14),
        Gap(2),
        Wrap(declarantParagraph),
        ScalePage(),
        Gap(2),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        ScalePlain(),
        Gap(2),
        Wrap(residence),
        ScalePage(),
        Gap(2),
        ConsentBlock(Form::Filled),
        Gap(2),
        PlaceDateLine(Form::Filled),
        Gap(2),
        Font(10),
        SignatureBlock(),
        Gap(7),
        StampDutyLine(),
        PenaltyFootnotes(),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold, Scale::Plain),
        Gap(1),
        Centre(t.title),
        CentredHeader(Law::Art46),
        ScalePage(),
        Font(14),
        Gap(2),
        Line("Il/La sottoscritto/a   " + dots(31) + "   " + dots(31) + ", nato/a a   " + dots(35)),
        Gap(1),
        Line("il " + dots(7) + "/" + dots(7) + "/" + dots(12)
             + ", a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28"),
        Gap(1),
        Line("dicembre 2000 nel caso di dichiarazioni mendaci e di formazione o uso di atti falsi¹,"),
        Gap(1),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line("di essere residente nel comune di " + dots(47) + "  prov. " + dots(10) + ", CAP " + dots(12) + ","),
        Gap(1),
        Line("al seguente indirizzo: " + dots(56) + ", n. " + dots(10) + " ."),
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
