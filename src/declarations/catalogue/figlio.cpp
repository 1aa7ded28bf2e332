// Declaration in lieu of the birth certificate of the declarant's child.
// The child is a second person on the sheet, with its own sex options that
// rewrite the wording about the child and choose the consent lines.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/sheetparts.h"
#include "declarations/engine/blocks.h"

namespace zp {

DeclarationType childBirthDeclaration()
{
    DeclarationType t;
    t.windowName = QStringLiteral("frmFiglio");
    t.listText = QStringLiteral(" - Nascita del figlio");
    t.title = QStringLiteral("Dichiarazione sostitutiva della certificazione di nascita del figlio");
    t.section = QStringLiteral("Nascita del Figlio");
    t.callerCode = QStringLiteral("KeepFiglio");

    t.header(600, 120, kLawArt46Sheet, 480, 1020);

    t.label(QStringLiteral("lblIo"), QStringLiteral("Il/La sottoscritto/a"), 240, 1200);
    t.field(QStringLiteral("txtCognome"), 1920, 1140, 2535, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4800, 1140, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, 1200);

    t.label(QStringLiteral("lblNasc"), QStringLiteral("nato/a a"), 240, 1740);
    t.field(QStringLiteral("txtLuogoNasc"), 1200, 1680, 3255, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), 4680, 1740);
    t.field(QStringLiteral("txtDataNasc"), 5040, 1680, 1695, 285, QStringLiteral("(data di nascita)"));
    t.text(QStringLiteral(","), 6780, 1740);

    t.label(QStringLiteral("lblRisiedi"), QStringLiteral("e residente a"), 240, 2280);
    t.field(QStringLiteral("txtCitta"), 1440, 2220, 3135, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), 4680, 2280);
    t.provinceField(4920, 2220, 615, 285);
    t.text(QStringLiteral(")  ,"), 5580, 2280);
    t.text(QStringLiteral("CAP"), 5940, 2280);
    t.field(QStringLiteral("txtCAP"), 6420, 2220, 975, 285);
    t.text(QStringLiteral(","), 7440, 2280);

    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), 240, 2820);
    t.field(QStringLiteral("txtVia"), 2160, 2760, 3255, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), 5640, 2820);
    t.field(QStringLiteral("txtNum"), 5880, 2760, 615, 300);
    t.text(QStringLiteral(","), 6540, 2820);

    sheet::sanctions(t, 3360);

    // The child's option pair at the left margin, an arrow between them
    // pointing at the child's rows.
    OptionGroupSpec child;
    child.container = QStringLiteral("Picture3");
    child.place = QRect(240, 3780, 1560, 495);
    child.focusAfter = QStringLiteral("txtCodFisc");
    OptionSpec fm;
    fm.name = QStringLiteral("FM");
    fm.caption = QStringLiteral("M");
    fm.place = QPoint(60, 120);
    fm.captions = {{QStringLiteral("Label14"), QStringLiteral("che il figlio di nome")},
                   {QStringLiteral("lblNato"), QStringLiteral("è nato a")}};
    OptionSpec ff;
    ff.name = QStringLiteral("FF");
    ff.caption = QStringLiteral("F");
    ff.place = QPoint(1080, 120);
    ff.captions = {{QStringLiteral("Label14"), QStringLiteral("che la figlia di nome")},
                   {QStringLiteral("lblNato"), QStringLiteral("è nata a")}};
    child.options = {fm, ff};
    t.pictures.append({QStringLiteral("Image1"), kFirstPage, QRect(540, 0, 480, 480), QStringLiteral("Picture3")});
    sheet::declares(t, 3840);

    t.label(QStringLiteral("Label14"), QStringLiteral("che il/la figlio/a di nome"), 240, 4440);
    t.field(QStringLiteral("txtCodFisc"), 2400, 4380, 5295, 285);

    t.label(QStringLiteral("lblNato"), QStringLiteral("è nato/a a"), 240, 4920);
    t.field(QStringLiteral("txtNato"), 1200, 4860, 3735, 285);
    t.label(QStringLiteral("Label39"), QStringLiteral("il"), 5100, 4920);
    t.field(QStringLiteral("txtData"), 5400, 4860, 2055, 285).guideEnd = QStringLiteral(".");

    t.field(QStringLiteral("txtQua"), 240, 5400, 2295, 285, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2760, 5400, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4140, 5460);
    t.signature(5760);

    const QStringList chain = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv",
                               "txtCAP", "txtVia", "txtNum", "txtCodFisc", "txtNato", "txtData", "txtQua", "txtOggi"};
    QList<FieldSpec> ordered;
    for (const QString &name : chain)
        ordered.append(*t.findField(name));
    t.fields = ordered;

    t.sexOptions(sheet::declarant(true, QStringLiteral("nato a"), QStringLiteral("nata a")),
                 sheet::declarant(false, QStringLiteral("nato a"), QStringLiteral("nata a")));
    t.optionGroups.append(child);
    t.enterChain(chain);
    t.clearOrder = {"txtCognome", "txtNome", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua", "txtOggi", "txtCodFisc", "txtNato", "txtData"};
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP",
                  "txtVia", "txtNum", "txtQua", "txtOggi", "txtCodFisc", "txtNato", "txtData"};

    const Condition son = ticked(QStringLiteral("FM"));
    const Condition daughter = ticked(QStringLiteral("FF"));
    const Condition neither = !son && !daughter;
    const QString limited = QStringLiteral("limitatamente a quanto previsto dal D.Lgs. 196/2003.");
    t.filled = {
        PageSetup(16, Bold),
        Gap(2),
        Tab(6, t.title),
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
        ScalePlain(),
        Font(14),
        Wrap(cat(ctl("Label14"), " ", ctl("txtCodFisc"), " ", ctl("lblNato"), " ", ctl("txtNato"), " il ",
                 ctl("txtData"), ".")),
        ScalePage(),
        Gap(1),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli del figlio")).when(son),
        Line(limited).when(son),
        Gap(2).when(son),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli della figlia")).when(daughter),
        Line(limited).when(daughter),
        Gap(2).when(daughter),
        Line(cat(ctl("lblIo"), " autorizza il trattamento dei propri dati personali e di quelli del/la")).when(neither),
        Line("figlio/a " + limited).when(neither),
        Gap(2).when(neither),
        PlaceDateLine(Form::Filled),
        Gap(2),
        Font(10),
        SignatureBlock(),
        Gap(6),
        StampDutyLine(),
        PenaltyFootnotes(),
        EndDoc(),
    };

    t.blank = {
        PageSetup(16, Bold),
        Gap(1),
        Tab(6, t.title),
        TabHeader(Law::Art46),
        Gap(3),
        Font(14),
        BlankIntro(),
        Font(18),
        Tab(30, "DICHIARA"),
        Gap(1),
        Font(14),
        Line("che il/la figlio/a di nome " + dots(106)),
        Gap(1),
        Line("è nato/a a " + dots(96) + " il " + dots(7) + "/" + dots(7) + "/" + dots(12) + " ."),
        Gap(1),
        Line("Il/La sottoscritto/a autorizza il trattamento dei propri dati personali e di quelli del/la"),
        Gap(1),
        Line("figlio/a " + limited),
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
