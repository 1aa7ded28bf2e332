// The receiving office's attestation of the declarant's identity, printed
// on the back of a declaration and filled in by the official. Several
// standard boxes hold other things here: the office's heading (txtVia), the
// official's name (txtNum) and title (txtCitta), the identity document
// (txtLuogoNasc) and the reason for a stamp-duty exemption (txtDataNasc).
// The three office boxes come back from the settings at every opening.
#include "declarations/catalogue/catalogue.h"
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

#include <tuple>

namespace zp {
namespace {

// Serves both as the declaration's section and as the settings section of the office boxes, so a
// new text here would also look for their stored values under a new name.
const QString kSection = QStringLiteral("Ufficio Ricevente");
// Shown in two messages, the one for an incomplete form and the one that asks for confirmation.
const QString kOnTheBack =
    QStringLiteral("ATTENZIONE: la presente attestazione deve essere stampata sul retro dell'autocertificazione.");
// Printed by both pages through officeHeading. The sheet's label spells the sentence out again
// with a closing comma, so a change of wording has to be made in both places.
const char *const kAttest = "Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000, attesto che il dichiarante";
const char *const kSigned = "ha reso e sottoscritto in mia presenza la presente dichiarazione.";
// Kept as plain characters: the filled page prints it as it stands, while the blank model turns it
// into a QString first so that the note mark can be joined to it.
const char *const kStamp = "(Marca da bollo vigente annullata con timbro dell'ufficio)";

// A line centred in 12 pt bold underlined, between the page's 14 pt lines.
Step centredValue(const Content &value)
{
    // The steps change the printer's state, so the block has to put it back: underline off, page
    // scale, then 14 pt not bold. The lines that follow a centred value set no font themselves and
    // rely on this.
    return Block(QStringLiteral("CentredValue"),
                 {ScalePlain(), Font(12, Bold | Underline), Gap(1), Centre(value), Font(NotUnderline), ScalePage(),
                  Font(14, NotBold), Gap(1)});
}

// Under the office's heading: the dashed line where it goes, its caption
// and the attestation's first sentence.
Step officeHeading()
{
    // The last font step matters beyond this block, because it takes the caption's 10 pt back to
    // 14 pt for the attestation and for what is printed next.
    return Block(QStringLiteral("OfficeHeading"),
                 {Font(10, NotBold), Line(page::spacedMarks(82, u'-')), Line("(intestazione dell'ufficio)"), Gap(2),
                  Font(14), Line(kAttest), Gap(1)});
}

// The official's block at tab column 70. The filled page writes the title
// and the name over their rules; the blank model leaves them to the pen.
Step officialBlock(Form form)
{
    const QString rule = underscores(43);
    // The block sets its own font size, so it does not depend on the stamp-duty lines before it,
    // which may not have been printed.
    std::vector<Step> rows{Font(10), Tab(70, "IL FUNZIONARIO"), Gap(2)};
    // The title comes before the name, and the boxes are the reused ones: txtCitta gives the title
    // and txtNum the name.
    for (const auto &[box, caption] : {std::pair{"txtCitta", "(qualifica)"}, std::pair{"txtNum", "(cognome e nome)"}}) {
        // The value goes in ahead of its rule, so it prints above it. The filled form comes to 3 +
        // 2 x 4 + 2 = 13 steps, the blank one to 3 + 2 x 3 + 2 = 11.
        if (form == Form::Filled)
            rows.push_back(Tab(70, trim(box)));
        rows.insert(rows.end(), {Tab(70, rule), Tab(70, caption), Gap(2)});
    }
    // No gap follows the signature caption; a page that prints more below it, as the blank model
    // does with its footnote, adds its own.
    rows.insert(rows.end(), {Tab(70, rule), Tab(70, "(firma per esteso)")});
    return Block(QStringLiteral("Official"), rows);
}

// Reads t.title for the heading, so the caller must have set it. The box names given here are the
// ones the key, clear and required lists and the printed pages refer to.
void buildSheet(DeclarationType &t)
{
    LabelSpec &title = t.label(QStringLiteral("lblTitolo"), t.title, 240, 240);
    title.style = LabelStyle::Title;
    // This sheet has its own pair of options instead of the shared sexOptions, because the
    // captions they write differ: "Sig." or "Sig.ra", and "identificato" or "identificata".
    OptionGroupSpec &who = t.optionGroups.emplace_back();
    who.container = QStringLiteral("Picture3");
    who.place = QRect(6840, 180, 1080, 375);
    // The captions are tied to the labels by name, so lblIo and lblNasc must exist on the sheet.
    // Option places count from the container's corner, which puts the two side by side at x 60 and
    // 600.
    who.options = {{QStringLiteral("FM"),
                    QStringLiteral("M"),
                    QPoint(60, 60),
                    {{QStringLiteral("lblIo"), QStringLiteral("Sig.")},
                     {QStringLiteral("lblNasc"), QStringLiteral("identificato a mezzo di")}}},
                   {QStringLiteral("FF"),
                    QStringLiteral("F"),
                    QPoint(600, 60),
                    {{QStringLiteral("lblIo"), QStringLiteral("Sig.ra")},
                     {QStringLiteral("lblNasc"), QStringLiteral("identificata a mezzo di")}}}};

    t.text(QStringLiteral("INTESTAZIONE UFFICIO :"), 240, 735);
    FieldSpec &office = t.field(QStringLiteral("txtVia"), 2565, 675, 5235, 315);
    office.guide = false;
    t.rule(120, 1140, 7935, 1140);

    t.label(QStringLiteral("lblIndi"),
            QStringLiteral("Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000, attesto che il dichiarante,"), 240,
            1320);
    // Starts with the wording for both sexes; the options above replace it, and the filled page
    // prints whatever the label then shows.
    t.label(QStringLiteral("lblIo"), QStringLiteral("Sig./Sig.ra"), 240, 1800);
    t.field(QStringLiteral("txtCognome"), 1350, 1740, 2775, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), 4470, 1740, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7440, 1800);
    t.label(QStringLiteral("lblNasc"), QStringLiteral("identificato/a a mezzo di"), 240, 2460);
    // An import from the archive writes a whole phrase here, such as "carta di identità n. AB123
    // rilasciata dal Comune di Roma in data 01/02/2010", built from fixed texts and three archive
    // fields.
    t.field(QStringLiteral("txtLuogoNasc"), 2520, 2400, 5040, 300,
            QStringLiteral("(tipo documento, numero, data e luogo di rilascio)"));
    t.label(QStringLiteral("lblRisiedi"),
            QStringLiteral("ha reso e sottoscritto in mia presenza la presente dichiarazione."), 240, 3060);

    t.field(QStringLiteral("txtQua"), 225, 3690, 2205, 285, QStringLiteral("(luogo)")).guideEnd = QStringLiteral(",");
    t.field(QStringLiteral("txtOggi"), 2715, 3690, 1335, 300, QStringLiteral("(data)"));
    t.text(QStringLiteral("."), 4095, 3750);
    // Shares its x of 5130 and width of 2670 with the two boxes below, so the centred caption
    // stands over their middle.
    LabelSpec &official = t.label(QStringLiteral("Label14"), QStringLiteral("IL FUNZIONARIO"), 5130, 3750, 2670, 195);
    official.align = Qt::AlignHCenter | Qt::AlignTop;
    for (const auto &[name, y, hint] :
         {std::tuple{"txtCitta", 4050, "(qualifica)"}, std::tuple{"txtNum", 4905, "(cognome e nome)"}}) {
        t.field(QString::fromLatin1(name), 5130, y, 2670, 285, QString::fromLatin1(hint)).guide = false;
    }
    t.signature(5820);

    OptionGroupSpec &stamp = t.optionGroups.emplace_back();
    stamp.container = QStringLiteral("fraBollo");
    stamp.title = QStringLiteral("Selezionare un'opzione :");
    stamp.place = QRect(180, 4545, 4740, 1260);
    // The group as a whole sends the focus nowhere; the exemption option alone gets a target
    // further down.
    stamp.focusAfter.clear();
    // The empty lists mean that neither option rewrites a label; the choice shows on the filled
    // page through the ticked conditions.
    stamp.options = {{QStringLiteral("optBollo"),
                      QStringLiteral(" Dichiarazione soggetta a imposta di bollo."),
                      QPoint(120, 330),
                      {}},
                     {QStringLiteral("optEsente"), QStringLiteral(" Esente da bollo in quanto"), QPoint(120, 780), {}}};
    // Choosing the exemption leads straight to the box for its reason, which the printed line
    // needs.
    stamp.options[1].focusAfter = QStringLiteral("txtDataNasc");
    FieldSpec &reason = t.field(QStringLiteral("txtDataNasc"), 2655, 765, 1965, 285);
    // Inside the frame the box's coordinates count from the frame's corner: it ends at 2655 + 1965
    // = 4620, within the width of 4740, on the row of the exemption option.
    reason.container = stamp.container;
    reason.guide = false;
}

} // namespace

// The title and section come first, as buildSheet and the pages use the title. The lists after
// buildSheet name its boxes, so a renamed box has to be followed through them and through the page
// contents.
DeclarationType receivingOfficeAttestation()
{
    DeclarationType t;
    t.windowName = declarationname::receivingOfficeAttestation.window();
    t.listText = declarationname::receivingOfficeAttestation.listText();
    t.title = QStringLiteral("SPAZIO RISERVATO ALL'UFFICIO RICEVENTE");
    t.section = kSection;
    t.callerCode = QStringLiteral("KeepRiceve");
    // The person who receives the declaration: name, identity card, place.
    t.importWrites = {importField(QStringLiteral("txtCognome"), ArchiveField::Surname),
                      importField(QStringLiteral("txtNome"), ArchiveField::GivenName),
                      {QStringLiteral("txtLuogoNasc"),
                       {{std::nullopt, QStringLiteral("carta di identità n. ")},
                        {ArchiveField::IdCardNumber, {}},
                        {std::nullopt, QStringLiteral(" rilasciata dal Comune di ")},
                        {ArchiveField::IdCardIssuer, {}},
                        {std::nullopt, QStringLiteral(" in data ")},
                        {ArchiveField::IdCardIssueDate, {}}}},
                      importField(QStringLiteral("txtQua"), ArchiveField::Town)};
    // The sheet brings its own stamp-duty choice in fraBollo, so the usual box is turned off.
    t.stampDutyBox = false;
    // Replaces the first line of the default message and keeps any others; the reminder about the
    // back of the sheet is then added at the end.
    t.wording.insufficient[0] = QStringLiteral(
        "Per stampare l'attestazione riservata all'ufficio ricevente è necessario riempire il modello in tutte le sue "
        "parti.");
    t.wording.insufficient.append(kOnTheBack);
    // Unlike the message above, this one is replaced as a whole.
    t.wording.confirm = {
        QStringLiteral("Premere OK per dare inizio alla stampa dell'attestazione riservata all'ufficio ricevente."),
        kOnTheBack};
    t.wording.error[0] = QStringLiteral("Impossibile stampare il modello corrente.");
    t.ownSettings = {{kSection, QStringLiteral("Intestazione"), QStringLiteral("txtVia")},
                     {kSection, QStringLiteral("Cognome e Nome Funzionario"), QStringLiteral("txtNum")},
                     {kSection, QStringLiteral("Qualifica Funzionario"), QStringLiteral("txtCitta")}};
    // These are the setting keys, not the box names, and must match the keys above letter for
    // letter. The title is written before the name here, the reverse of the list above.
    t.ownSettingsWriteOrder = {QStringLiteral("Intestazione"), QStringLiteral("Qualifica Funzionario"),
                               QStringLiteral("Cognome e Nome Funzionario")};

    buildSheet(t);

    t.tabOrder(
        {"txtVia", "txtCognome", "txtNome", "txtLuogoNasc", "txtQua", "txtOggi", "txtCitta", "txtNum", "txtDataNasc"});
    // Enter goes round from the surname to the official's name and back to the surname. The office
    // heading leads into the ring but is not part of it, and the exemption reason is reached by
    // Tab or by its option, then returns to the surname.
    t.enterNext = {{"txtVia", "txtCognome"},   {"txtCognome", "txtNome"}, {"txtNome", "txtLuogoNasc"},
                   {"txtLuogoNasc", "txtQua"}, {"txtQua", "txtOggi"},     {"txtOggi", "txtCitta"},
                   {"txtCitta", "txtNum"},     {"txtNum", "txtCognome"},  {"txtDataNasc", "txtCognome"}};
    t.clearOrder = {"txtCognome",   "txtNome",     "txtCitta", "txtVia", "txtNum",
                    "txtLuogoNasc", "txtDataNasc", "txtQua",   "txtOggi"};
    t.focusAfterClear = QStringLiteral("txtVia");
    // The exemption reason is left out, since a declaration subject to stamp duty has none to
    // give.
    t.required = {"txtCognome", "txtNome", "txtLuogoNasc", "txtCitta", "txtVia", "txtNum", "txtQua", "txtOggi"};

    // The two stamp blocks hang on options of one group, so one of them prints according to the
    // choice. Each sets its own font and ends with the same gap, which keeps the official's block
    // at the same distance either way.
    t.filled = {
        PageSetup(16, Bold),
        Gap(1),
        Line(t.title),
        Gap(1),
        Line(trim("txtVia")),
        officeHeading(),
        centredValue(cat(ctl("lblIo"), " ", trim("txtCognome"), " ", trim("txtNome"))),
        Line(ctl("lblNasc")),
        centredValue(trim("txtLuogoNasc")),
        Line(kSigned),
        Gap(2),
        Font(14),
        Tab(1, cat(trim("txtQua"), ", ", trim("txtOggi"), ".")),
        Gap(2),
        Block(QStringLiteral("StampDue"), {Font(10), Tab(1, kStamp), Gap(3)}).when(ticked("optBollo")),
        Block(QStringLiteral("StampExempt"),
              {Font(10), Tab(1, cat("(Esente dall'imposta di bollo in quanto ", trim("txtDataNasc"), ")")), Gap(3)})
            .when(ticked("optEsente")),
        officialBlock(Form::Filled),
        EndDoc(),
    };

    // With no option to read, the model prints the stamp line for both cases and leaves the
    // exemption to the note that its mark points to. The 10 pt font set before the place and date
    // also holds for the stamp line.
    t.blank = {
        PageSetup(16, Bold),
        Gap(1),
        Line(t.title),
        Gap(3),
        officeHeading(),
        Line("Sig./Sig.ra " + dots(121)),
        Gap(1),
        Line("identificato/a a mezzo di " + dots(99)),
        Gap(1),
        Line(kSigned),
        Gap(3),
        Font(10),
        PlaceDateLine(Form::Blank),
        Gap(2),
        Tab(1, QString::fromUtf8(kStamp) + "¹"),
        Gap(3),
        officialBlock(Form::Blank),
        Gap(2),
        Footnote({Line(underscores(27)),
                  Line("¹ Per gli atti esenti da imposta di bollo, indicare gli estremi dell'esenzione nello spazio "
                       "sottostante e apporre il timbro dell'ufficio.")}),
        EndDoc(),
    };
    return t;
}

} // namespace zp
