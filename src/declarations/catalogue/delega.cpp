// Declaration of the delegation to collect a pension: the pensioner and the
// pension on the first sheet page, the delegate (with his or her own sex
// options), the place and the date on the second. Red text links switch the
// pages; Enter runs round each page on its own and never changes the page.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"
#include "toolkit/fonts.h"

namespace zp {
namespace {

using page::spacedMarks;

// A pensioner's delegation is collected over two window pages and printed on one form, filled or
// blank. This name is what ties controls, the delegate's option group, the place-and-date row and
// the links to the second page. The filled script reads boxes and labels of both pages by name,
// while the blank one puts underscores in their place. The sheet is built first, then the links
// and the pensioner's sex options, and last the lists that give the order of entry, the required
// boxes and the order of clearing. A new box has to be entered in those lists and in the scripts
// too.
const QString kSecond = QStringLiteral("picSeconda");
// The sheet's line before the pension's data, printed as it shows.
const QString kPensionHeld = QStringLiteral("essendo titolare della seguente pensione:");

// The common start of the delegate's sentence in its neutral, masculine and feminine forms. The
// trailing blank is needed because "il/la Sig./ra", "il Sig." or "la Sig.ra" is joined straight
// on. The blank model types this text again in its own lines, so a change belongs there too.
const QString kDelegation =
    QStringLiteral("di delegare a riscuotere in suo nome e vece quanto dovuto in relazione alla medesima,  esonerando "
                   "l'INPS e l'ufficio pagatore da ogni responsabilità al riguardo, ");

// A label printed from tab column 5 and its value from column 50.
constexpr TwoColumns twoColumns{5, 50};

// Both pages open alike: the title on two centred lines over the art. 47 header.
Step opening()
{
    // The two title lines repeat t.title, cut after "delega"; the window's title and this one have
    // to be changed together.
    return Block(QStringLiteral("DelegaOpening"),
                 {Gap(1),
                  TitledHeader(Title::centred({"Dichiarazione sostitutiva della certificazione di delega",
                                               "alla riscossione della pensione"}),
                               Law::Art47)});
}

void pageOne(DeclarationType &t)
{
    sheet::centredTwoLineHeader(t, 585, 1020, 6900, 60, lawArt47Sheet());

    sheet::declarantRows(t, {.name = 1140, .birth = 1680, .residence = 2220, .address = 2760});
    sheet::sanctions(t, 3300);
    sheet::declares(t, 3720);

    t.label(QStringLiteral("lblDic01"), kPensionHeld, 240, 4140);
    // One row of the table below: a box and the hint under it. Both use the same x and width, so
    // the centred hint stays in the middle of its box.
    struct Pension {
        const char *box, *hint, *hintText;
        int x, w;
    };
    // The box names do not tell what they hold: txtCodFisc takes the pension office, txtNomeMed01
    // the category and txtPrezzo01 the certificate number. The boxes end at 4500 + 285 = 4785, and
    // the hints start at 4860, leaving 75 between them.
    for (const Pension &p : {Pension{"txtCodFisc", "lblDic02", "(sede)", 240, 2415},
                             Pension{"txtNomeMed01", "lblDic03", "(categoria)", 2880, 2415},
                             Pension{"txtPrezzo01", "lblDic04", "(numero di certificato)", 5520, 2295}}) {
        t.field(QString::fromLatin1(p.box), p.x, 4500, p.w, 285);
        LabelSpec &hint = t.label(QString::fromLatin1(p.hint), QString::fromUtf8(p.hintText), p.x, 4860, p.w, 195);
        hint.style = LabelStyle::Hint;
        hint.align = Qt::AlignHCenter | Qt::AlignTop;
    }
}

void pageTwo(DeclarationType &t)
{
    sheet::PageBuilder second(t, kSecond);
    // The delegate's boxes are all one height.
    auto box = [&second](const char *name, int x, int y, int w, const QString &hint = QString()) -> FieldSpec & {
        return second.field(QString::fromLatin1(name), x, y, w, 285, hint);
    };

    // The sentence is longer than one line of 7560, hence the wrapping and the height of 420. The
    // delegate's sex options replace the whole text, and the filled page prints whatever it then
    // says.
    second.label(QStringLiteral("lblNomeMed"), kDelegation + QStringLiteral("il/la Sig./ra"), 240, 240, 7560, 420)
        .wrap = true;

    // The frame reaches down to 840 + 3240 = 4080. The lowest things in it are the tax code box,
    // ending at 3645, and the option box, ending at 3735; a further row would need a taller frame.
    second.rectangle(120, 840, 7815, 3240);
    second.label(QStringLiteral("lblTotale"), QStringLiteral("cognome:"), 360, 1080);
    box("txtNomeMed02", 1320, 1020, 2640);
    second.label(QStringLiteral("lblPrezzoMed"), QStringLiteral("nome:"), 4260, 1080);
    box("txtPrezzo02", 4860, 1020, 2760);

    // The filled page prints this label too, so "nato a" or "nata a" follows the option chosen for
    // the delegate.
    second.label(QStringLiteral("lblNato"), QStringLiteral("nato/a a"), 360, 1620);
    box("txtNomeMed03", 1320, 1560, 3135, QStringLiteral("(luogo di nascita)"));
    second.text(QStringLiteral("il"), 4680, 1620);
    box("txtPrezzo04", 4980, 1560, 1695, QStringLiteral("(data di nascita)"));

    second.label(QStringLiteral("Label14"), QStringLiteral("residente in"), 360, 2220);
    box("txtPrezzo03", 1320, 2160, 3840, QStringLiteral("(via/piazza)"));
    second.text(QStringLiteral("n."), 5340, 2220);
    box("txtNomeMed04", 5640, 2160, 975);

    box("txtNomeMed06", 360, 2760, 3135, QStringLiteral("(città)"));
    second.text(QStringLiteral("("), 3600, 2820);
    FieldSpec &province = box("txtPrezzo05", 3780, 2760, 615, QStringLiteral("(prov.)"));
    province.capitalsWhileTyping = true;
    second.text(QStringLiteral(")"), 4500, 2820);
    second.text(QStringLiteral("CAP"), 4860, 2820);
    box("txtNomeMed05", 5340, 2760, 975);

    second.label(QStringLiteral("lblCodFisc"), QStringLiteral("codice fiscale:"), 360, 3420);
    box("txtPrezzo06", 1560, 3360, 3135);

    // The delegate's sex options in a small white box beside the tax code.
    OptionGroupSpec delegate;
    // A group apart from the pensioner's, which sheet::sexOptions adds later. Its box starts at
    // 5280, clear of the tax code box that ends at 1560 + 3135 = 4695. After a choice the focus
    // goes to the delegate's surname.
    delegate.container = QStringLiteral("Picture3");
    delegate.page = kSecond;
    delegate.place = QRect(5280, 3300, 1575, 435);
    delegate.focusAfter = QStringLiteral("txtNomeMed02");
    const QString sentenceName = QStringLiteral("lblNomeMed"), born = QStringLiteral("lblNato");
    // Each option rewrites two labels at once, the sentence and the birth caption, so that they
    // agree. Choosing M gives "... il Sig." and "nato a"; choosing F gives "... la Sig.ra" and
    // "nata a".
    delegate.options = {
        {QStringLiteral("FM"),
         QStringLiteral("M"),
         QPoint(120, 90),
         {{sentenceName, kDelegation + QStringLiteral("il Sig.")}, {born, QStringLiteral("nato a")}}},
        {QStringLiteral("FF"),
         QStringLiteral("F"),
         QPoint(900, 90),
         {{sentenceName, kDelegation + QStringLiteral("la Sig.ra")}, {born, QStringLiteral("nata a")}}}};
    // The list receives a copy, so the group has to be complete by this point; later changes to
    // the local variable would not reach the sheet.
    t.optionGroups.append(delegate);

    // At 4440 the row stands below the frame, which ends at 4080.
    sheet::placeDateRow(t, {.y = 4440, .page = kSecond});
}

PageScript filledPage()
{
    // The boxes are taken in the order of the sentence, not of their numbers: the birth date is
    // txtPrezzo04, the street txtPrezzo03, the town txtNomeMed06 and the postcode txtNomeMed05.
    // The opening label already ends in the form of address, so with M chosen the text runs "il
    // Sig.", surname, name, "nato a", place, "il", date.
    const Content delegate =
        cat(ctl("lblNomeMed"), " ", trim("txtNomeMed02"), " ", trim("txtPrezzo02"), " ", ctl("lblNato"), " ",
            trim("txtNomeMed03"), " il ", trim("txtPrezzo04"), " e residente in ", trim("txtPrezzo03"), " n. ",
            trim("txtNomeMed04"), ", ", trim("txtNomeMed06"), " (", trim("txtPrezzo05"), "), CAP ",
            trim("txtNomeMed05"), ", codice fiscale: ", trim("txtPrezzo06"), ".");
    // Scale and font hold for the steps that follow until they are set again. The two wrapped
    // paragraphs are printed under ScalePlain, the ruled lines and the two-column pension data
    // under ScalePage. When a step is moved, the switches before it have to move along, or it
    // takes on its neighbour's settings.
    return {
        PageSetup(14, Bold, Scale::Plain),
        opening(),
        ScalePlain(),
        Font(14, NotBold),
        Gap(1),
        Wrap(DeclarantParagraph()),
        page::declaresCentred(),
        ScalePage(),
        Font(14),
        Gap(1),
        Line(kPensionHeld),
        Font(12),
        Line(underscores(80)),
        Gap(1),
        twoColumns("Sede:", trim("txtCodFisc")),
        Gap(1),
        twoColumns("Categoria:", trim("txtNomeMed01")),
        Gap(1),
        twoColumns("Numero di certificato:", trim("txtPrezzo01")),
        Gap(1),
        Line(underscores(80)),
        ScalePlain(),
        Font(14),
        Gap(1),
        Wrap(delegate),
        ScalePage(),
        Font(12),
        Gap(1),
        Font(14),
        ConsentBlock(Form::Filled),
        Gap(2),
        Font(10),
        page::filledSignOff(2, 0),
        EndDoc(),
    };
}

PageScript blankPage()
{
    // One length for all three pension lines, so their underscores start and end alike in the
    // second column.
    const QString blank24 = spacedMarks(24);
    // The delegate's sentence is broken by hand and keeps the neutral "il/la Sig./ra" and "nato/a
    // a", since no option has been chosen on a blank form. Only the opening and the line before
    // the pension data are shared with the filled page.
    return {
        PageSetup(14, Bold, Scale::Plain),
        opening(),
        page::blankDeclarantAt12(),
        Font(12, NotBold),
        ScalePage(),
        Gap(1),
        Line(kPensionHeld),
        Line(underscores(80)),
        Gap(1),
        twoColumns("Sede:", blank24),
        Gap(1),
        twoColumns("Categoria:", blank24),
        Gap(1),
        twoColumns("Numero di certificato:", blank24),
        Line(underscores(80)),
        Gap(1),
        Line("di delegare a riscuotere in suo nome e vece quanto dovuto in relazione alla medesima, esonerando"),
        Gap(1),
        Line("l'INPS e l'ufficio pagatore da ogni responsabilità al riguardo, il/la Sig./ra"),
        Gap(1),
        Line("cognome:  " + spacedMarks(12) + "   nome: " + spacedMarks(12) + "   nato/a a  " + spacedMarks(14)),
        Gap(1),
        Line("il " + spacedMarks(3) + " / " + spacedMarks(3) + " / " + spacedMarks(5) + "   e residente in via "
             + spacedMarks(22) + "   n. " + spacedMarks(6)),
        Gap(1),
        Line("città:  " + spacedMarks(14) + "   prov. " + spacedMarks(4) + "   CAP " + spacedMarks(6)
             + " , codice fiscale " + spacedMarks(11) + " ."),
        Font(10),
        Gap(1),
        page::blankCloseAt10(1, 1),
        EndDoc(),
    };
}

} // namespace

DeclarationType pensionDelegation()
{
    DeclarationType t;
    t.windowName = declarationname::pensionDelegation.window();
    t.listText = declarationname::pensionDelegation.listText();
    t.title =
        QStringLiteral("Dichiarazione sostitutiva della certificazione di delega alla riscossione della pensione");
    t.section = QStringLiteral("Delega Pensione");
    t.callerCode = QStringLiteral("KeepDelega");
    // Beyond the declarant's usual data, the archive supplies the three pension boxes of the first
    // page. The delegate's boxes are given no archive field here.
    t.importWrites =
        declarantImport({importField(QStringLiteral("txtCodFisc"), ArchiveField::PensionOffice),
                         importField(QStringLiteral("txtNomeMed01"), ArchiveField::PensionCategory),
                         importField(QStringLiteral("txtPrezzo01"), ArchiveField::PensionCertificateNumber)});
    t.pages << kSecond;

    pageOne(t);
    pageTwo(t);
    // Going ahead puts the focus on txtNomeMed02, the first box in the second page's list, so
    // entry starts at the top of that page.
    sheet::textLinks(t,
                     {.second = kSecond,
                      .ahead = QPoint(6780, 5760),
                      .back = QPoint(6600, 5760),
                      .aheadFocus = QStringLiteral("txtNomeMed02"),
                      .look = {faceName(Face::Arial), 9.75, true, QColor(255, 0, 0), std::nullopt}});
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("imgLogo")};

    // Both lists follow the layout of the page, not the numbers in the names: on the second page
    // the birth date, txtPrezzo04, comes before the street, txtPrezzo03.
    const QStringList first = sheet::declarantFields() + QStringList{"txtCodFisc", "txtNomeMed01", "txtPrezzo01"};
    const QStringList second = {"txtNomeMed02", "txtPrezzo02",  "txtNomeMed03", "txtPrezzo04",
                                "txtPrezzo03",  "txtNomeMed04", "txtNomeMed06", "txtPrezzo05",
                                "txtNomeMed05", "txtPrezzo06",  "txtQua",       "txtOggi"};
    sheet::twoPageLists(t, first, second);
    // Whatever stands in either list becomes required, place and date included; an optional box
    // would have to be left out of this sum.
    t.required = first + second;
    // These thirteen names are written out by number and not derived from the two lists above:
    // three boxes of the first page and the delegate's ten. A box added to the window has to be
    // added here as well, or this list will not name it for clearing.
    t.clearOrder = sheet::clearOrder({"txtCodFisc", "txtNomeMed01", "txtNomeMed02", "txtNomeMed03", "txtNomeMed04",
                                      "txtNomeMed05", "txtNomeMed06", "txtPrezzo01", "txtPrezzo02", "txtPrezzo03",
                                      "txtPrezzo04", "txtPrezzo05", "txtPrezzo06"});

    t.filled = filledPage();
    t.blank = blankPage();
    return t;
}

} // namespace zp
