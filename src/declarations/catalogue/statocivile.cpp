// Declaration in lieu of the civil-status certificate. The civil status is
// an editable combo whose ready-made wordings follow the sex options; the
// typed text is never touched by them.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

namespace {

QStringList statusList(const QString &o, const QString &a)
{
    // o / a: the masculine and feminine endings ("o/a" at load).
    return {o == QLatin1String("o") ? QStringLiteral("celibe.")
            : o == QLatin1String("a") ? QStringLiteral("nubile.") : QStringLiteral("celibe/nubile."),
            QStringLiteral("coniugat%1 con (cognome e nome) dal (data del matrimonio).").arg(a),
            QStringLiteral("separat%1 da (cognome e nome) dal (data della separazione).").arg(a),
            QStringLiteral("divorziat%1 da (cognome e nome) dal (data del divorzio).").arg(a),
            QStringLiteral("vedov%1 di (cognome e nome) dal (data della morte del coniuge).").arg(a)};
}

} // namespace

DeclarationType civilStatusDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmStatoCiv");
    t.listText = QStringLiteral(" - Stato di celibe, coniugato, vedovo o stato libero");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di stato civile");
    t.section = QStringLiteral("Stato Civile");
    t.callerCode = QStringLiteral("KeepStatoCiv");

    t.header(0, 180, kLawArt46Sheet, 540, 1080, true);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1260);
    t.field(QStringLiteral("txtCognome"), 1920, 1200, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1200, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1260);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1920);
    t.field(QStringLiteral("txtLuogoNasc"), 1320, 1860, 3255, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 4740, 1920);
    t.field(QStringLiteral("txtDataNasc"), 5040, 1860, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral(","), 6780, 1920);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("e residente a"), 240, 2580);
    t.field(QStringLiteral("txtCitta"), 1440, 2520, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 4680, 2580);
    t.provinceField(4920, 2520, 615, 285);
    t.text(QStringLiteral(")  ,"), 5580, 2580);
    t.text(QStringLiteral("CAP"), 5940, 2580);
    t.field(QStringLiteral("txtCAP"), 6420, 2520, 975, 285);
    t.text(QStringLiteral(","), 7440, 2580);

    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 3300);
    t.field(QStringLiteral("txtVia"), 2160, 3240, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 5580, 3300);
    t.field(QStringLiteral("txtNum"), 5880, 3240, 615, 300);
    t.text(QStringLiteral(","), 6540, 3300);

    sheet::sanctions(t, 3900);
    sheet::declares(t, 4380);

    t.label(QStringLiteral("Label14"), QStringLiteral("di essere"), 240, 4920);
    FieldSpec &status = t.field(QStringLiteral("txtCodFisc"), 1200, 4860, 6495, 330);
    status.kind = FieldKind::Combo;
    status.items = statusList(QStringLiteral("o/a"), QStringLiteral("o/a"));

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

    OptionGroupSpec &sex = t.sexOptions(sheet::declarant(true, QStringLiteral("nato a"), QStringLiteral("nata a")),
                                        sheet::declarant(false, QStringLiteral("nato a"), QStringLiteral("nata a")));
    sex.options[0].lists = {{QStringLiteral("txtCodFisc"), statusList(QStringLiteral("o"), QStringLiteral("o"))}};
    sex.options[1].lists = {{QStringLiteral("txtCodFisc"), statusList(QStringLiteral("a"), QStringLiteral("a"))}};
    t.enterChain(chain);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi", "txtCodFisc"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtQua", "txtOggi", "txtCodFisc"};

    t.filled = {
        PageSetup(16, Bold, Scale::Plain),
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
        Font(14),
        ScalePlain(),
        Gap(2),
        Wrap(cat("di essere ", ctl("txtCodFisc"))),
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
        BlankIntro(),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line("di essere² " + dots(115) + " ."),
        Gap(1),
        ConsentBlock(Form::Blank),
        Gap(2),
        Font(10),
        PlaceDateLine(Form::Blank),
        Gap(3),
        SignatureBlock(),
        Gap(3),
        StampDutyLine(),
        PenaltyFootnotes(),
        Line("² Indicare: celibe, nubile, coniugato/a con (cognome e nome) dal (data di matrimonio), vedovo/a di "
             "(cognome e nome) dal (data"),
        Line("  della morte del coniuge), separato/a da (cognome e nome) dal (data della separazione), divorziato/a "
             "da (cognome e nome)"),
        Line("  dal (data del divorzio)."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
