// Declaration in lieu of an affidavit of a company's registration at the
// Chamber of Commerce. The declarant and the company on the first sheet
// page, the registration data, the capital-company particulars, the
// representatives and the place and date on the second. The printed page
// runs past one sheet when it is full: it goes on over the next one.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"
#include "toolkit/fonts.h"
#include "toolkit/messagetexts.h"

namespace zp {
namespace {

// The second sheet page is known by this name in the page list, in its builder, in both page links
// and in the place and date row.
const QString kSecond = QStringLiteral("picDue");
// Ticking this box decides whether the filled page prints the capital-company rows.
const QString kSoc = QStringLiteral("chkSoc");

// Starting text of both persons boxes, txtSoci and txtDirect. It shows the pattern for one person
// per line.
const QString kPersonsTemplate = QStringLiteral("1. Cognome, nome, data e luogo di nascita, qualifica;\r\n"
                                                "2. Cognome, nome, data e luogo di nascita, qualifica; ecc.");

// Shown on the sheet only. The filled and the blank page write the same sentences as fixed lines
// with their own breaks, so a change of wording has to be made in all three places.
const QString kStatement = QStringLiteral(
    "Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in stato di "
    "liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista dalla legge "
    "fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data odierna. Dichiara, "
    "infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), f), g) dell'art. 18 del "
    "decreto legislativo 19 dicembre 1991, n. 406.");

// The first page's and the second page's own boxes, in their Enter order.
QStringList pageOneOwnBoxes()
{
    // The order counts: the Tab order, the Enter chain and the list of required fields are all
    // built from it, and the last of these skips the first entry by position.
    return {"txtCodFisc", "txtImpresa", "txtSede"};
}

QStringList pageTwoBoxes()
{
    // txtNumIsc must stay first, since the Enter chain of the place and date leads back to the
    // first entry and the link to this page sets the focus on that box. txtSoci is looked up by
    // name to end the Enter chain, so the boxes after it are left out of that chain.
    return {"txtNumIsc",   "txtDataIsc", "txtForma", "txtCodIsc", "txtSedeLeg",
            "txtDataAtto", "txtCapSoc",  "txtDura",  "txtSoci",   "txtDirect"};
}

// Adds a box of the common height, with a border in place of the writing guide. The reference lets
// the caller adjust the box further; callers finish with it before they add the next field.
FieldSpec &ownBox(sheet::PageBuilder &page, const char *name, int x, int y, int w)
{
    FieldSpec &f = page.field(QString::fromLatin1(name), x, y, w, 315);
    f.bordered = true;
    f.guide = false;
    return f;
}

// Sets out the declarant's rows and then the sentence about the company, whose boxes stand between
// the pieces of text. Labels and boxes together read as one sentence, so their order down the page
// is also the order of the words.
void pageOne(DeclarationType &t)
{
    sheet::wrappedHeader(t, QRect(240, 90, 6720, 480), 600, 1020, false, lawLine(Law::Art47OneLine));
    sheet::declarantRows(t, {.name = 1110, .birth = 1620, .residence = 2130, .address = 2640});
    sheet::nameMark(t, QStringLiteral(","), 6780, QStringLiteral("Label18"));
    sheet::sanctions(t, 3300);
    sheet::declares(t, 3780);

    sheet::PageBuilder first(t, firstPage());
    first.label(QStringLiteral("Label42"), QStringLiteral("in qualità di"), 240, 4200);
    // Here txtCodFisc holds the capacity in which the declarant signs. ownBox makes an ordinary
    // box, which is then turned into a combo with the usual capacities to choose from.
    FieldSpec &capacity = ownBox(first, "txtCodFisc", 1260, 4140, 2535);
    capacity.kind = FieldKind::Combo;
    capacity.items = {"titolare", "legale rappresentante", "procuratore", "altro (specificare)"};
    first.label(QStringLiteral("Label43"), QStringLiteral("dell'impresa"), 3915, 4200);
    ownBox(first, "txtImpresa", 4920, 4140, 2775);
    // This piece runs on through the next two labels, with the txtSede box between them: "... di
    // Commercio, Industria, Artigianato e Agricoltura di" [seat] "come segue:".
    first.label(QStringLiteral("Label44"),
                QStringLiteral("che la stessa è regolarmente iscritta nel Registro delle imprese istituito presso la "
                               "Camera"),
                240, 4680);
    first.label(QStringLiteral("Label45"), QStringLiteral("di Commercio, Industria, Artigianato e Agricoltura di"), 240,
                5100);
    ownBox(first, "txtSede", 4560, 5040, 2040);
    first.label(QStringLiteral("Label46"), QStringLiteral("come segue:"), 6720, 5100);
}

// Coordinates start afresh at the top of the second page. In the rows of single-line boxes a
// caption lies 60 units below the top of its box, as with 180 and 120 in the first row, and the
// last box of each row ends at x = 7695, for example 5640 + 2055.
void pageTwo(DeclarationType &t)
{
    sheet::PageBuilder second(t, kSecond);
    // Each caption before a box has the room up to it.
    second.label(QStringLiteral("Label47"), QStringLiteral("Numero di iscrizione:"), 240, 180, 1740);
    ownBox(second, "txtNumIsc", 2040, 120, 1815);
    second.label(QStringLiteral("Label48"), QStringLiteral("Data di iscrizione:"), 4080, 180, 1500);
    ownBox(second, "txtDataIsc", 5640, 120, 2055);

    second.label(QStringLiteral("Label49"), QStringLiteral("Forma giuridica:"), 240, 600, 1740);
    ownBox(second, "txtForma", 2040, 540, 1815);
    second.label(QStringLiteral("Label50"), QStringLiteral("Codice fiscale:"), 4080, 600, 1500);
    ownBox(second, "txtCodIsc", 5640, 540, 2055);

    second.label(QStringLiteral("Label51"), QStringLiteral("Sede legale:"), 240, 1020, 1740);
    ownBox(second, "txtSedeLeg", 2040, 960, 5655);
    second.rule(120, 1410, 7935, 1410);

    // The tick box heads the three rows down to the next rule. They stay on the sheet either way;
    // the tick is read when the filled page is printed.
    FieldSpec &soc = second.field(kSoc, 240, 1500, 7455, 315);
    soc.kind = FieldKind::Check;
    soc.text = QStringLiteral("Solo per le società di capitali (selezionare la casella se interessa):");
    soc.colour = QColor(255, 0, 0);

    second.label(QStringLiteral("Label52"), QStringLiteral("Estremi dell'atto di costituzione:"), 240, 1980, 2580);
    // The box opens with a sentence whose dots are to be replaced by date and place. The filled
    // page prints the box's text as it stands when kSoc is ticked.
    ownBox(second, "txtDataAtto", 2880, 1920, 4815).text =
        QStringLiteral("Costituita con atto in data .......... a ................... .");
    second.label(QStringLiteral("Label53"), QStringLiteral("Capitale sociale:"), 240, 2400, 1740);
    ownBox(second, "txtCapSoc", 2040, 2340, 1815);
    second.label(QStringLiteral("Label54"), QStringLiteral("Durata della società:"), 4020, 2400, 1680);
    ownBox(second, "txtDura", 5760, 2340, 1935);
    second.rule(120, 2790, 7935, 2790);

    // The caption is too long for one line, so it gets a height of 780 and wraps. It ends at 240 +
    // 3000 = 3240, short of the box at 3360.
    LabelSpec &holders = second.label(
        QStringLiteral("Label55"),
        QStringLiteral("Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci "
                       "o, nel caso di impresa individuale, nome del titolare:"),
        240, 2910, 3000, 780);
    holders.wrap = true;
    // Gives both persons boxes the same kind, small type and starting text, so that only name and
    // place differ between them. It adds to the builder of this page, which it captures by
    // reference.
    auto persons = [&second](const char *name, int x, int y, int w, int h) {
        FieldSpec &f = second.field(QString::fromLatin1(name), x, y, w, h);
        f.kind = FieldKind::MultiLine;
        f.fontFamily = faceName(Face::MsSansSerif);
        f.fontPt = 8.25;
        f.text = kPersonsTemplate;
    };
    persons("txtSoci", 3360, 2880, 2295, 840);
    second.label(QStringLiteral("Label56"), QStringLiteral("Direttori tecnici:"), 5760, 2895);
    persons("txtDirect", 5760, 3120, 2055, 600);
    second.rule(120, 3810, 7935, 3810);

    // The label ends at 3900 + 1080 = 4980, just above the place and date row at 5100; a longer
    // text would need both moved.
    second.label(QStringLiteral("Label38"), kStatement, 240, 3900, 7575, 1080).wrap = true;

    // No full stop after the date on this page.
    sheet::placeDateRow(t, {.y = 5100, .page = kSecond, .fullStop = false});
    // These calls refer to the boxes of the place and date row by name and therefore follow it.
    // The comma between place and date is part of the first guide's text.
    sheet::writtenGuide(t, QStringLiteral("txtQua"), QStringLiteral("Label36"),
                        sheet::dashes(19) + QStringLiteral(" ,"));
    sheet::writtenGuide(t, QStringLiteral("txtOggi"), QStringLiteral("Label31"), sheet::dashes(12));
    sheet::nameRowLabels(t);
    // Works on labels by name, so it comes after they have been added. A label added to this page
    // later has to be entered here as well to get the same face.
    sheet::labelFont(t,
                     {"Label47", "Label48", "Label49", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55",
                      "Label56", "Label38"},
                     faceName(Face::MsSansSerif));
}

void pageLinks(DeclarationType &t)
{
    // The way forward puts the focus on the first box of the second page, in line with the start
    // of that page's Enter chain.
    PageLinkSpec ahead{.name = QStringLiteral("imgGoUp"),
                       .onPage = firstPage(),
                       .place = QPoint(7440, 5700),
                       .tooltip = QStringLiteral(" Avanti "),
                       .showsPage = kSecond,
                       .focusAfter = QStringLiteral("txtNumIsc"),
                       .caption = {},
                       .look = {}};
    // The way back names no box to focus. It lies at the left edge of the second page, opposite
    // the place of the forward link.
    PageLinkSpec back{.name = QStringLiteral("imgTorna"),
                      .onPage = kSecond,
                      .place = QPoint(60, 5700),
                      .tooltip = QStringLiteral(" Indietro "),
                      .showsPage = firstPage(),
                      .focusAfter = {},
                      .onRelease = true,
                      .forward = false,
                      .caption = {},
                      .look = {}};
    t.pageLinks = {ahead, back};
}

// A row of the company table: its caption at column 5, the value at column 45.
constexpr TwoColumns tableRow{5, 45};

// Lines in italics, one paragraph.
Step italic(std::initializer_list<const char *> lines)
{
    // The closing step takes the italics off again, so the text after the block is upright. No
    // size is given, and the caller's stays in force.
    std::vector<Step> rows{Font(Italic)};
    for (const char *line : lines)
        rows.push_back(Line(line));
    rows.push_back(Font(NotItalic));
    return Block(QStringLiteral("Italic"), rows);
}

// Shared by both printed pages, so that the title breaks at the same place. Its centred lines need
// the plain scale that each page sets up first.
Title title()
{
    return Title::centred({QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"),
                           QStringLiteral("presso la Camera di Commercio")});
}

// Prints the sheet's data in the order of its two pages. DICHIARA leaves 14 pt in force, so the
// script goes down to 12 pt for the company's part. Boxes of free length are printed with Wrap,
// and what follows them moves down as they grow.
PageScript filledPage()
{
    // Closes each section of the page. After the two wrapped persons boxes it is set with Tab at
    // column 2 in place of a plain line.
    const QString rule = underscores(48);
    // The CapitalCompany block holds its own closing rule and gap. With kSoc unticked they drop
    // out together with the rows, and the representatives follow the registered office with no
    // doubled rule or empty space.
    return {
        PageSetup(14, Bold, Scale::Plain),
        page::filledCentredOpening(title(), DeclarantParagraph(), Law::Art47),
        page::declaresNoted(),
        Font(12),
        Wrap(cat("in qualità di ", ctl("txtCodFisc"), " dell'impresa ", ctl("txtImpresa"),
                 " che la stessa è regolarmente iscritta nel Registro delle imprese istituito presso la Camera di "
                 "Commercio, Industria, Artigianato e Agricoltura di ",
                 ctl("txtSede"), " come segue:")),
        Gap(1),
        tableRow("Numero di iscrizione:", ctl("txtNumIsc")),
        Gap(1),
        tableRow("Data di iscrizione:", ctl("txtDataIsc")),
        Gap(1),
        tableRow("Forma giuridica:", ctl("txtForma")),
        Gap(1),
        tableRow("Codice fiscale:", ctl("txtCodIsc")),
        Gap(1),
        tableRow("Sede legale:", ctl("txtSedeLeg")),
        Line(rule),
        Gap(1),
        Block(QStringLiteral("CapitalCompany"),
              {tableRow("Estremi dell'atto di costituzione:", ctl("txtDataAtto")), Gap(1),
               tableRow("Capitale sociale:", ctl("txtCapSoc")), Gap(1),
               tableRow("Durata della società:", ctl("txtDura")), Line(rule), Gap(1)})
            .when(ticked(kSoc)),
        italic({"Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci o, nel "
                "caso di",
                "impresa individuale, nome del titolare:"}),
        ScalePlain(),
        Gap(1),
        Wrap(ctl("txtSoci")),
        Tab(2, rule),
        Gap(1),
        italic({"Direttori tecnici:"}),
        ScalePlain(),
        Gap(1),
        Wrap(ctl("txtDirect")),
        Tab(2, rule),
        Gap(1),
        Line("Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in stato di"),
        Line("liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista dalla legge"),
        Line("fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data odierna."),
        Gap(1),
        Line("Dichiara, infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), f), g) "
             "dell'art. 18"),
        Line("del decreto legislativo 19 dicembre 1991, n. 406."),
        Gap(1),
        page::filledClose(2, 2, 1),
        Art38Footnote(),
        EndDoc(),
    };
}

// The form to be completed by hand. It prints the capital-company rows without a condition, under
// a heading that says for whom they are meant, because an empty form has no tick to go by. The
// shared BlankIntro is not used: the declarant's lines are written out here at 12 pt with breaks
// of their own.
PageScript blankPage()
{
    const QString rule = underscores(48);
    // One break phrase gives two pieces: the first ends the address line, the second starts the
    // next line and takes the note mark.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"del d.p.r."});
    // One length for every value of the company table, so the dotted lines start and end level.
    const QString run = dots(60);
    // A single step placed ten times below, for five representatives and five technical directors.
    // The line is long, so each group is set at 10 pt, with 12 pt restored after it.
    const Step person = Line("Cognome: .............................   Nome: .............................   Nato a: "
                             ".............................   Il ...../...../............   Qualifica "
                             "..........................   ");
    // The size is changed by hand along the script: 12 pt for the text, 10 pt for the persons and
    // 14 pt again before the closing part. A section moved elsewhere has to take its Font steps
    // along.
    return {
        PageSetup(14, Bold, Scale::Plain),
        page::blankOpening(title(), 0, Law::Art47),
        Font(12),
        Line(" "),
        Line(" "),
        Line("Il/La sottoscritto/a   ...............................   ..............................., nato/a a   "
             "......................................, prov. ..........,"),
        Gap(1),
        Line("il ......../......../............., e residente a   "
             "......................................................, prov. .........., CAP .............., in"),
        Gap(1),
        Line("via/piazza  ..........................................................   n. ............, "
             + sanctions.at(0)),
        Gap(1),
        Line(sanctions.at(1) + sanctionsNoteMark() + ","),
        Gap(1),
        page::declaresNoted(),
        Font(12),
        Line("in qualità di ........................................  dell'impresa "
             "............................................................ che la stessa è"),
        Gap(1),
        Line("regolarmente iscritta nel Registro delle imprese istituito presso la Camera di Commercio, Industria,"),
        Gap(1),
        Line("Artigianato e Agricoltura di .............................................  come segue:"),
        Gap(1),
        tableRow("Numero di iscrizione:", run),
        Gap(1),
        tableRow("Data di iscrizione:", run),
        Gap(1),
        tableRow("Forma giuridica:", run),
        Gap(1),
        tableRow("Codice fiscale:", run),
        Gap(1),
        tableRow("Sede legale:", run),
        Line(rule),
        Gap(1),
        italic({"Solo per le società di capitali:"}),
        Gap(1),
        tableRow("Estremi dell'atto di costituzione:", run),
        Gap(1),
        tableRow("Capitale sociale:", run),
        Gap(1),
        tableRow("Durata della società:", run),
        Line(rule),
        Gap(1),
        italic({"Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci o, nel "
                "caso di",
                "impresa individuale, nome del titolare:"}),
        Gap(1),
        Font(10),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(1),
        Font(12),
        Line(rule),
        Gap(1),
        italic({"Direttori tecnici:"}),
        Gap(1),
        Font(10),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(1),
        person,
        Gap(2),
        Font(12),
        Line("Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in stato di"),
        Gap(1),
        Line("liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista dalla legge"),
        Gap(1),
        Line("fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data odierna."),
        Gap(2),
        Line("Dichiara, infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), f), g) "
             "dell'art. 18"),
        Gap(1),
        Line("del decreto legislativo 19 dicembre 1991, n. 406."),
        Gap(2),
        Font(14),
        page::blankClose(3, 2, 1),
        Art38Footnote(),
        EndDoc(),
    };
}

} // namespace

// Enters the second page in the page list, fills both pages and the links between them, then sets
// the field orders that span the two pages, and last adds the printed pages.
DeclarationType chamberOfCommerceDeclaration()
{
    DeclarationType t;
    t.windowName = declarationname::chamberOfCommerce.window();
    t.listText = declarationname::chamberOfCommerce.listText();
    t.title =
        QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione presso la Camera di Commercio");
    t.section = QStringLiteral("Camera di Commercio");
    t.callerCode = QStringLiteral("KeepCommerci");
    t.importWrites = declarantImport({}, {importField(QStringLiteral("txtImpresa"), ArchiveField::Company)});
    t.wording = Wording::affidavit();
    // Changed only after affidavit() has been assigned, which would otherwise overwrite it. The
    // message speaks of both sides because the missing box may be on the page not in view.
    t.wording.insufficient[0] = QStringLiteral("Per stampare la dichiarazione sostitutiva dell'atto di notorietà è "
                                               "necessario riempire il modello in tutte le sue parti su entrambe le "
                                               "facciate.");
    t.wording.error[1] = checkPrinterSentence();
    t.pages << kSecond;

    pageOne(t);
    pageTwo(t);
    pageLinks(t);
    sheet::sexOptions(t);
    t.hoverSurfaces = {QStringLiteral("Label38")};

    // The required fields name txtCodFisc in the call to requiredFields and then add
    // ownBoxes.mid(1), so that this box is not entered twice.
    const QStringList ownBoxes = pageOneOwnBoxes(), secondPage = pageTwoBoxes();
    const QStringList pageOneChain = sheet::declarantFields() + ownBoxes;
    const QStringList writing = {"txtQua", "txtOggi"};
    // Tab runs through both pages in one order: declarant, company, second page, then place and
    // date.
    t.tabOrder(pageOneChain + secondPage + writing);
    // Enter has three separate chains where Tab has one order; this first one stays within the
    // first page.
    t.enterChain(pageOneChain);
    // txtSoci stands at index 8, so mid(0, 9) takes the boxes from txtNumIsc up to and including
    // it and leaves out txtDirect. Searching by name keeps the cut right if boxes are added before
    // it.
    t.enterChain(secondPage.mid(0, secondPage.indexOf(QStringLiteral("txtSoci")) + 1), false);
    // From the place Enter leads to the date and from there back to txtNumIsc, so it stays on the
    // second page.
    t.enterChain(writing + QStringList{secondPage.first()}, false);
    t.clearOrder = sheet::clearOrder(ownBoxes + secondPage);
    // Clearing empties boxes on both pages, so the sheet goes back to the page where filling in
    // begins.
    t.clearShowsFirstPage = true;
    // The data of both pages in two stages, one box for both: a single
    // list in the same order answers alike.
    t.required = sheet::requiredFields({QStringLiteral("txtCodFisc")}) + ownBoxes.mid(1) + secondPage;
    // Cancel leaves the user where he is, on either page.
    t.focusAfterCancel.clear();

    t.filled = filledPage();
    t.blank = blankPage();
    return t;
}

} // namespace zp
