// Declaration in lieu of the death certificate of the spouse, an ascendant
// or a descendant. The deceased is a second person on the sheet: its sex
// options rewrite the wording about it, narrow the relation list to the
// words of that sex and turn the relation already chosen into the same
// relation of that sex.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp {

namespace {

// Names the relation combo for the field and for both option tables. The tab, cleared and required
// lists and the filled page spell "cboParente" out as a literal, so a rename has to be made there
// too.
const QString kRelation = QStringLiteral("cboParente");

// The relations in pairs of the same degree: masculine, feminine.
constexpr std::pair<const char *, const char *> kRelationPairs[] = {
    {"marito", "moglie"}, {"figlio", "figlia"}, {"padre", "madre"}, {"nonno", "nonna"}, {"nipote", "nipote"},
};

// Takes one side of each pair, so the list has five entries in pair order: true gives marito,
// figlio, padre, nonno, nipote.
QStringList relations(bool masculine)
{
    QStringList l;
    for (const auto &[m, f] : kRelationPairs)
        l << QString::fromLatin1(masculine ? m : f);
    return l;
}

// Every one of the nine words to its relation of the chosen sex.
WordTable toSex(bool masculine)
{
    // Words already of the chosen sex get a row to themselves, so a lookup finds any of the nine:
    // with masculine true, "marito" stays "marito" and "moglie" becomes "marito".
    WordTable t;
    for (const auto &[masc, fem] : kRelationPairs) {
        const QString m = QString::fromLatin1(masc), f = QString::fromLatin1(fem);
        const QString to = masculine ? m : f;
        t << qMakePair(m, to);
        // "nipote" is the same word in both columns; without this test it would be entered twice.
        // Four pairs give two rows each and this one gives a single row, nine in all.
        if (f != m)
            t << qMakePair(f, to);
    }
    return t;
}

} // namespace

// Fills one DeclarationType with the sheet, its field lists and both page scripts. Control names
// are the only link between them: what ctl("...") prints on the filled page is a label or field
// placed here or by the shared sheet rows, so a control cannot be renamed in one place alone.
DeclarationType deathDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::death.window();
    t.listText = declarationname::death.listText();
    t.title = QStringLiteral(
        "Dichiarazione sostitutiva della certificazione di decesso del coniuge, dell'ascendente o discendente");
    t.section = QStringLiteral("Decesso Parente");
    t.callerCode = QStringLiteral("KeepMorte");
    t.importWrites = declarantImport();

    sheet::twoLineHeader(t, 660, 1110);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1740,
                          .residence = 2280,
                          .address = 2820,
                          .birthAt = {.place = 1320, .placeWidth = 3255},
                          .residenceAt = {.provinceWidth = 675, .close = 5640}});
    sheet::nameMark(t, QStringLiteral(","), 6780, QStringLiteral("Label18"));

    // The deceased's option pair at the left margin, on the row of "DICHIARA".
    OptionGroupSpec deceased;
    deceased.container = QStringLiteral("Picture3");
    deceased.place = QRect(240, 3300, 1560, 495);
    // Leaves this group with no control named for the focus after a choice, whatever the spec
    // starts with.
    deceased.focusAfter.clear();
    // Both options write the same three labels and the same combo, so either choice fully replaces
    // the wording of the other. With "figlio" chosen, picking F narrows the list to the feminine
    // words and the table turns the choice into "figlia".
    deceased.options = {
        {QStringLiteral("FM"),
         QStringLiteral("M"),
         QPoint(60, 120),
         {{QStringLiteral("lblChe"), QStringLiteral("che il")},
          {QStringLiteral("lblNato"), QStringLiteral("nato a")},
          {QStringLiteral("lblDataMorte"), QStringLiteral("è morto in data")}},
         {{kRelation, relations(true)}},
         {{kRelation, toSex(true)}}},
        {QStringLiteral("FF"),
         QStringLiteral("F"),
         QPoint(1080, 120),
         {{QStringLiteral("lblChe"), QStringLiteral("che la")},
          {QStringLiteral("lblNato"), QStringLiteral("nata a")},
          {QStringLiteral("lblDataMorte"), QStringLiteral("è morta in data")}},
         {{kRelation, relations(false)}},
         {{kRelation, toSex(false)}}},
    };
    t.pictures.append({QStringLiteral("Image1"), firstPage(), QRect(540, 0, 480, 480), QStringLiteral("Picture3")});
    sheet::declares(t, 3360);

    // This caption, like those of lblNato and lblDataMorte below, carries both genders and stands
    // until one of the deceased's options rewrites it.
    t.label(QStringLiteral("lblChe"), QStringLiteral("che il/la"), 240, 3960);
    FieldSpec &relation = t.field(kRelation, 1080, 3900, 1935, 315);
    relation.kind = FieldKind::Combo;
    // Starts with the words of both sexes. They must stay the words of kRelationPairs, because the
    // tables match by text: a word added only here would have no row to turn it into the other
    // sex.
    relation.items = {"marito", "moglie", "figlio", "figlia", "padre", "madre", "nonno", "nonna", "nipote"};
    t.label(QStringLiteral("Label14"), QStringLiteral("di nome"), 3180, 3960);
    // On this sheet txtCodFisc holds the deceased's name: it follows the "di nome" label and is
    // printed after " di nome ".
    t.field(QStringLiteral("txtCodFisc"), 3900, 3900, 3795, 285);

    t.label(QStringLiteral("lblNato"), QStringLiteral("nato/a a"), 240, 4440);
    t.field(QStringLiteral("txtNato"), 1080, 4380, 3855, 285);
    t.label(QStringLiteral("Label39"), QStringLiteral("il"), 5100, 4440);
    t.field(QStringLiteral("txtData"), 5400, 4380, 2055, 285);

    t.label(QStringLiteral("lblDataMorte"), QStringLiteral("è morto/a in data"), 240, 4920);
    t.field(QStringLiteral("txtDataMorte"), 1680, 4860, 1935, 285);
    t.label(QStringLiteral("Label43"), QStringLiteral("a"), 3780, 4920);
    t.field(QStringLiteral("txtLuogoMorte"), 4080, 4860, 3615, 285).guideEnd = QStringLiteral(".");

    sheet::placeDateRow(t);

    // The three lists hold the same six names in different orders: the relation comes first for
    // Tab, last when clearing and second among the required fields. A new field has to be entered
    // in each list that should know it.
    sheet::usualLists(
        t,
        {.tab = {"cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"},
         .cleared = {"txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte", "cboParente"},
         .required = {"txtCodFisc", "cboParente", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"}});
    sheet::sexOptions(t);
    // The group is copied into the type here, so changes to `deceased` have to be made above this
    // line.
    t.optionGroups.append(deceased);

    // Each title line has its own tab column; the shorter second line starts further right, at 17
    // instead of 10.
    const Title title{{10, "Dichiarazione sostitutiva della certificazione di decesso"},
                      {17, "del coniuge, dell'ascendente o discendente"}};
    // The statement prints the labels themselves, so the wording set by the deceased's options
    // reaches the page: with F and "figlia" it begins "che la figlia di nome" and goes on with
    // "nata a" and "è morta in data".
    t.filled = {
        PageSetup(16, Bold),
        page::filledOpening(title, cat(DeclarantParagraph(), wrapTail())),
        DichiaraLine(),
        Wrap(cat(ctl("lblChe"), " ", ctl("cboParente"), " di nome ", ctl("txtCodFisc"), " ", ctl("lblNato"), " ",
                 ctl("txtNato"), " il ", ctl("txtData"), " ", ctl("lblDataMorte"), " ", ctl("txtDataMorte"), " a ",
                 ctl("txtLuogoMorte"), "."),
             true),
        Gap(1),
        page::filledClose(5),
        EndDoc(),
    };

    // Day and month get 7 dots and the year 12, which makes 28 characters with the slashes. Both
    // the birth and the death line use it.
    const QString date = dots(7) + "/" + dots(7) + "/" + dots(12);
    // Nothing here reads the sheet, so the wording keeps both genders. The ² after "che il/la"
    // belongs to the Footnote at the end, which comes after blankClose because the close prints
    // the penalty footnotes first.
    t.blank = {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 3)),
        Line("che il/la² " + dots(35) + " di nome " + dots(78)),
        Gap(1),
        Line("nato/a a " + dots(71) + " Prov. " + dots(16) + " il " + date),
        Gap(1),
        Line("è morto/a a " + dots(63) + " Prov. " + dots(16) + " il " + date + " ."),
        Gap(1),
        page::blankClose(3, 2, 1),
        Footnote("² Indicare il rapporto di parentela del/la deceduto/a con il dichiarante."),
        EndDoc(),
    };
    return t;
}

} // namespace zp
