/*
 * Builds the print steps and texts that declaration pages share, from the title and law reference
 * down to the footnotes. Text helpers such as lawLines and DeclarantParagraph feed the step
 * functions, which pack their lines into a Block that a page script places in its list. Filled
 * pages read the sheet's controls through ctl, while blank ones get dots and underscores to write
 * on. A font set inside a block stays in force after it, so a script has to count on 10 pt after a
 * law header and 14 pt after DichiaraLine.
 */
#include "declarations/catalogue/blocks.h"

namespace zp {

// Each enumerator yields at least one line, and callers depend on it: lawLine takes the first line
// and TabHeader reads at(0), neither with a check for an empty list. A new Law therefore needs its
// own case here.
QStringList lawLines(Law law)
{
    // Art46 and Art47 differ only in the number before this tail. It stops at "in materia di", so
    // that the second line can open with "documentazione".
    const QString tail = QStringLiteral(
        ", d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e regolamentari in materia di");
    const QString second =
        QStringLiteral("documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)");
    switch (law) {
    case Law::Art46:
        return {QStringLiteral("(art. 46") + tail, second};
    case Law::Art47:
        return {QStringLiteral("(art. 47") + tail, second};
    // The longer opening leaves no room for the last "di" on the first line, so it moves to the
    // front of the second: "... in materia" / "di documentazione amministrativa ...".
    case Law::Art19And47:
        return {QStringLiteral("(art. 19 e art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle "
                               "disposizioni legislative e regolamentari in materia"),
                QStringLiteral("di ") + second};
    case Law::Art47OneLine:
        return {QStringLiteral("(art. 47, d.p.r. 445 del 28 dicembre 2000)")};
    case Law::Artt45And47OneLine:
        return {QStringLiteral("(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)")};
    }
    return {};
}

Title Title::centred(const QStringList &lines)
{
    // Title has no default constructor; the empty braces choose the initializer_list one with an
    // empty list, and the lines are added afterwards.
    Title t{};
    for (const QString &l : lines)
        t.lines.emplace_back(l);
    t.isCentred = true;
    return t;
}

Step TitledHeader(const Title &title, Law law)
{
    // Centring is tested first and so overrides a line's column. The column is tested for being
    // present, not for its value, so column 0 still gives a Tab and not a plain line.
    std::vector<Step> rows;
    for (const TitleLine &l : title.lines) {
        if (title.isCentred)
            rows.push_back(Centre(l.text));
        else if (l.column)
            rows.push_back(Tab(*l.column, l.text));
        else
            rows.push_back(Line(l.text));
    }
    // The law header comes last because it switches to 10 pt plain; placed earlier, it would take
    // the title out of the font that the page set for it.
    rows.push_back(title.isCentred ? CentredHeader(law) : TabHeader(law));
    return Block(QStringLiteral("TitledHeader"), rows);
}

Step TabHeader(Law law)
{
    const QStringList lines = lawLines(law);
    std::vector<Step> rows{Font(10, NotBold), Tab(5, lines.at(0))};
    // A one-line law has no second entry, and at(1) would be out of range; the rule then follows
    // directly under the first line.
    if (lines.size() > 1)
        rows.push_back(Tab(22, lines.at(1)));
    rows.push_back(Line(underscores(96)));
    return Block(QStringLiteral("TabHeader"), rows);
}

Step CentredHeader(Law law)
{
    std::vector<Step> rows{Font(10, NotBold)};
    for (const QString &l : lawLines(law))
        rows.push_back(Centre(l));
    rows.push_back(Centre(underscores(96)));
    return Block(QStringLiteral("CentredHeader"), rows);
}

Content DeclarantParagraph()
{
    return DeclarantParagraph(ctl("lblIo"), ctl("lblNasc"));
}

Content DeclarantParagraph(const Content &declarant, const Content &born)
{
    // The paragraph ends on the comma of awareOfSanctions, since the sentence is completed by the
    // DICHIARA line and the statement under it.
    return cat(declarant, " ", upper("txtCognome"), " ", ctl("txtNome"), ", ", born, " ", ctl("txtLuogoNasc"), " il ",
               ctl("txtDataNasc"), ", e residente a ", ctl("txtCitta"), " (", ctl("txtProv"), "), CAP ", ctl("txtCAP"),
               ", in ", ctl("txtVia"), " n. ", ctl("txtNum"), awareOfSanctions());
}

Step DichiaraLine(const QString &text)
{
    // Gap stands before Font(14) so that the empty line still has the height of 18 pt; exchanged,
    // the two would draw the statement closer.
    return Block(QStringLiteral("DichiaraLine"), {Font(18), Tab(30, text), Gap(1), Font(14)});
}

Step BlankIntro()
{
    const QString b3 = QStringLiteral("   ");
    return BlankIntro(undersigned() + b3 + dots(31) + b3 + dots(31) + ", nato/a a" + b3 + dots(35));
}

Step BlankIntro(const QString &l1)
{
    const QString b3 = QStringLiteral("   ");
    const QString l2 = "il " + dots(7) + "/" + dots(7) + "/" + dots(12) + ", e residente a" + b3 + dots(45) + ", prov. "
        + dots(10) + ", CAP " + dots(12) + ",";
    // Two break phrases give the three pieces read below as at(0) to at(2). The phrases must be
    // kept in step with the wording of sanctionsSentence(), or the indices no longer fit.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"previste", "di formazione"});
    const QString l3 = "in via/piazza" + b3 + dots(55) + b3 + "n.  " + dots(12) + ", " + sanctions.at(0);
    return Block(QStringLiteral("BlankIntro"),
                 {Line(l1), Gap(1), Line(l2), Gap(1), Line(l3), Gap(1), Line(sanctions.at(1)), Gap(1),
                  Line(sanctions.at(2) + sanctionsNoteMark() + ","), Gap(1)});
}

Step ConsentBlock(Form form)
{
    // The filled form takes the opening words from the sheet's control, the blank one from fixed
    // text. Both branches are made Content because a conditional expression needs one common type.
    return ConsentBlock(form == Form::Filled ? Content(ctl("lblIo")) : Content(undersigned()));
}

Step ConsentBlock(const Content &declarant)
{
    const QStringList consent = brokenBefore(consentSentence(), {"presta", "nell'ambito", "viene resa."});
    return Block(
        QStringLiteral("ConsentBlock"),
        {Line(cat(declarant, ", " + consent.at(0))), Line(consent.at(1)), Line(consent.at(2)), Line(consent.at(3))});
}

Step PlaceDateLine(Form form, int placeUnderscores)
{
    // The filled line returns here, so placeUnderscores has an effect on the blank form only.
    if (form == Form::Filled)
        return Block(QStringLiteral("PlaceDateLine"), {Line(cat(ctl("txtQua"), ", ", ctl("txtOggi"), "."))});
    const QString line = "LUOGO E DATA:   " + underscores(placeUnderscores) + ", " + underscores(6) + "/"
        + underscores(6) + "/" + underscores(12) + " .";
    return Block(QStringLiteral("PlaceDateLine"), {Tab(1, line)});
}

Step SignatureBlock()
{
    return Block(QStringLiteral("SignatureBlock"),
                 {Tab(70, underscores(43)), Tab(82, "(firma per esteso e leggibile)")});
}

Step StampDutyLine()
{
    return Block(QStringLiteral("StampDutyLine"), {Line(stampDutyExemption())})
        .when(ticked(QStringLiteral("chkBollo")));
}

Step StampDutyPlace(Coord x, Coord y)
{
    return Place(x, y, stampDutyExemption()).when(ticked(QStringLiteral("chkBollo")));
}

Step Footnote(std::vector<Step> lines)
{
    // The whole list is held together as one unit, so lines that may be parted by a page break
    // have to go into separate Footnote calls.
    return Block(QStringLiteral("Footnote"), std::move(lines)).keptOnOnePage();
}

Step Footnote(const Content &line)
{
    return Footnote({Line(line)});
}

Step PenaltyFootnotes()
{
    const QString q = quoteMark();
    // Each paragraph of the article is a Footnote of its own inside a plain Block: a page may end
    // between two paragraphs but not within one. The first group holds the rule and two lines, the
    // others two, two and three, which makes the nine lines of text. Lines without the mark start
    // with two spaces to stand under the text of the first.
    return Block(
        QStringLiteral("PenaltyFootnotes"),
        {Footnote(
             {Line(underscores(27)),
              Line(sanctionsNoteMark() + " 1° comma, art. 76, d.p.r. 445/2000: " + q
                   + "Chiunque rilascia dichiarazioni mendaci, forma atti falsi o ne fa uso nei casi previsti dal"),
              Line("  presente testo unico è punito ai sensi del codice penale e delle leggi speciali in materia" + q
                   + ".")}),
         Footnote({Line("  2° comma, art. 76, d.p.r. 445/2000: " + q
                        + "L'esibizione di un atto contenente dati non più rispondenti a verità equivale ad uso di "
                          "atto"),
                   Line("  falso" + q + ".")}),
         Footnote({Line("  3° comma, art. 76, d.p.r. 445/2000: " + q
                        + "Le dichiarazioni sostitutive rese ai sensi degli articoli 46 e 47 e le dichiarazioni rese "
                          "per"),
                   Line("  conto delle persone indicate nell'articolo 4, comma 2, sono considerate come fatte a "
                        "pubblico ufficiale"
                        + q + ".")}),
         Footnote({Line("  4° comma, art. 76, d.p.r. 445/2000: " + q
                        + "Se i reati indicati nei commi 1, 2 e 3 sono commessi per ottenere la nomina ad un pubblico"),
                   Line("  ufficio o l'autorizzazione all'esercizio di una professione o arte, il giudice, nei casi "
                        "più gravi, può applicare l'interdizione"),
                   Line("  temporanea dai pubblici uffici o dalla professione e arte" + q + ".")})});
}

Step Art38Footnote()
{
    // The mark ² is written into the text here, so a page using this note must print the same mark
    // after the words it explains.
    return Footnote(
        {Line("² Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000, la dichiarazione è sottoscritta "
              "dall'interessato in presenza del dipendente"),
         Line("  addetto ovvero sottoscritta e inviata unitamente a copia fotostatica, non autenticata, di un "
              "documento di identità del"),
         Line("  sottoscrittore, all'ufficio competente via fax, tramite un incaricato, oppure a mezzo posta.")});
}

} // namespace zp
