// The blocks the declaration pages share, and the shared sentences they
// and the sheets are made of.
#include "declarations/catalogue/blocks.h"
#include "declarations/catalogue/sentences.h"
#include "declarations/engine/script.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "support/qtprint.h"
#include "support/scriptrun.h"
#include "support/testenv.h"

#include <gtest/gtest.h>

using namespace zp;

namespace {

using BlocksTest = ScriptRunTest;

// The line ends on "di", and kLawB goes on with "documentazione". The cases compare printed lines,
// so moving a word from one to the other fails them even when the joined sentence reads the same.
const QString kArt46a = "(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
                        "regolamentari in materia di";
// Shared by the art. 46 and art. 47 headers. The header for art. 19 and art. 47 breaks one word
// earlier, before "di", so its second line is spelled out in its case instead.
const QString kLawB = "documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)";

} // namespace

// The fixture's run() prints a script and gives back its lines of text; rec.last() then holds the
// same document with the position and font of each text.
TEST_F(BlocksTest, HeadersCarryTheLawLines)
{
    struct Case {
        Law law;
        QStringList lines;
    };
    // The law lines alone, without the rule of 96 underscores that follows them in both kinds of
    // header and is added where they are compared.
    const Case cases[] = {
        {Law::Art46, {kArt46a, kLawB}},
        {Law::Art47,
         {"(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e regolamentari in "
          "materia di",
          kLawB}},
        {Law::Art19And47,
         {"(art. 19 e art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e "
          "regolamentari in materia",
          "di documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)"}},
        {Law::Art47OneLine, {"(art. 47, d.p.r. 445 del 28 dicembre 2000)"}},
        {Law::Artt45And47OneLine, {"(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)"}},
    };
    for (const Case &c : cases) {
        // The 16 pt bold set first must not reach the law lines: the header brings its own font,
        // as the check of t[0].font shows below.
        EXPECT_EQ(run({Font(16, Bold), TabHeader(c.law)}), c.lines + QStringList{rep('_', 96)});
        EXPECT_EQ(run({ScalePlain(), Font(16, Bold), CentredHeader(c.law)}), c.lines + QStringList{rep('_', 96)});
    }

    // TabHeader: 10 pt plain, columns 5 and 22, the rule from x = 0.
    run({Font(16, Bold), TabHeader(Law::Art46)});
    const auto &t = rec.last().pages.at(0).texts;
    // Columns count from 1 and x = 0 lies at 600. A character here is 10 units wide for each point
    // of its size, so column 5 at 10 pt is 600 + 4 * 100 = 1000, and column 22 is 2700.
    EXPECT_EQ(t[0].pos.x(), 600 + 4 * 100);
    EXPECT_EQ(t[1].pos.x(), 600 + 21 * 100);
    EXPECT_EQ(t[2].pos.x(), 600);
    EXPECT_EQ(t[0].font, (PrintFont{"Times New Roman", 10}));

    // CentredHeader: every line centred on the printable width.
    run({ScalePlain(), CentredHeader(Law::Art47OneLine)});
    const auto &c = rec.last().pages.at(0).texts;
    // The law line has 42 characters, 4200 units at 10 pt, and so begins at 3400; the rule of 96
    // takes 9600 and begins at 700. A change to the wording of the line moves its x.
    EXPECT_EQ(c[0].pos.x(), (11000 - 42 * 100) / 2);
    EXPECT_EQ(c[1].pos.x(), (11000 - 96 * 100) / 2);
}

TEST_F(BlocksTest, TitlesOfSeveralLinesAtColumnsAsPlainLinesOrCentred)
{
    // What follows each title over the art. 46 header: two law lines and the rule, the same
    // whichever way the title is placed.
    const QStringList law46 = {kArt46a, kLawB, rep('_', 96)};

    // Each line at its own column, bold at the size in force, then the law lines.
    EXPECT_EQ(
        run({Font(16, Bold), TitledHeader(Title{{12, "Prima riga del titolo"}, {19, "seconda riga"}}, Law::Art46)}),
        QStringList({"Prima riga del titolo", "seconda riga"}) + law46);
    const auto &t = rec.last().pages.at(0).texts;
    // Title columns are measured in the title's own size: at 16 pt a character is 160 wide, so
    // column 12 is 600 + 11 * 160 = 2360 and column 19 is 3480. The law lines after it go back to
    // steps of 100.
    EXPECT_EQ(t[0].pos.x(), 600 + 11 * 160);
    EXPECT_EQ(t[1].pos.x(), 600 + 18 * 160);
    EXPECT_GT(t[1].pos.y(), t[0].pos.y());
    EXPECT_EQ(t[1].font, (PrintFont{"Times New Roman", 16, true}));
    EXPECT_EQ(t[2].pos.x(), 600 + 4 * 100); // the law line at column 5, 10 pt

    // A plain line goes on from where the line is, where a column would not.
    EXPECT_EQ(run({Font(14, Bold), Line("ab").noEnd(), TitledHeader(Title{"Titolo su una riga"}, Law::Art46)}),
              QStringList({"abTitolo su una riga"}) + law46);
    // "ab" and the title come back as one line but are two texts, hence index 1. Two characters at
    // 14 pt take 280, so the title begins at 880.
    EXPECT_EQ(rec.last().pages.at(0).texts[1].pos.x(), 600 + 2 * 140);
    // With nothing printed before it on the line, the same plain title begins at the left margin.
    EXPECT_EQ(run({Font(14, Bold), TitledHeader(Title{"Titolo"}, Law::Art46)}).first(), "Titolo");
    EXPECT_EQ(rec.last().pages.at(0).texts[0].pos.x(), 600);

    // Centred lines, then the centred law header.
    EXPECT_EQ(
        run({ScalePlain(), Font(14, Bold), TitledHeader(Title::centred({"Uno", "Due righe"}), Law::Art47OneLine)}),
        QStringList({"Uno", "Due righe", "(art. 47, d.p.r. 445 del 28 dicembre 2000)", rep('_', 96)}));
    const auto &c = rec.last().pages.at(0).texts;
    // Each title line is centred by its own length at 14 pt: "Uno" is 420 wide and begins at 5290,
    // "Due righe" is 1260 wide and begins at 4870. Index 3 is the rule, after two title lines and
    // one law line.
    EXPECT_EQ(c[0].pos.x(), (11000 - 3 * 140) / 2);
    EXPECT_EQ(c[1].pos.x(), (11000 - 9 * 140) / 2);
    EXPECT_EQ(c[3].pos.x(), (11000 - 96 * 100) / 2);
}

TEST_F(BlocksTest, DeclarantParagraphUpperCasesOnlyTheSurname)
{
    // The surname is given in lower case and the given name with a blank at its end, to show that
    // the first is changed and the second is printed as typed: "ROSSI anna ,".
    src.texts = {{"lblIo", "La sottoscritta"},
                 {"txtCognome", "rossi"},
                 {"txtNome", "anna "},
                 {"lblNasc", "nata a"},
                 {"txtLuogoNasc", "Forlì"},
                 {"txtDataNasc", "1/2/1970"},
                 {"txtCitta", "Città di Castello"},
                 {"txtProv", "PG"},
                 {"txtCAP", "06012"},
                 {"txtVia", "via Roma"},
                 {"txtNum", "3"}};
    EXPECT_EQ(DeclarantParagraph().evaluate(src),
              "La sottoscritta ROSSI anna , nata a Forlì il 1/2/1970, e residente a Città di Castello (PG), "
              "CAP 06012, in via Roma n. 3, a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 "
              "del 28 dicembre 2000 nel caso di dichiarazioni mendaci e di formazione o uso di atti falsi¹,");
    // Wrapped, the double blank after the given name collapses into one.
    const QStringList lines = run({Font(14), Wrap(DeclarantParagraph())});
    // Joined again with blanks, so that the test holds the beginning and the end of the paragraph
    // without fixing where its lines break.
    EXPECT_TRUE(lines.join(' ').startsWith("La sottoscritta ROSSI anna , nata a Forlì"));
    EXPECT_TRUE(lines.join(' ').endsWith("uso di atti falsi¹,"));
    for (const PrintedText &t : rec.last().pages.at(0).texts)
        EXPECT_EQ(t.pos.x(), 600); // plain scale x = 600
}

TEST_F(BlocksTest, BlankIntroConsentAndPlaceDate)
{
    // The "#" stands for whatever a page prints next; its position shows how much room the intro
    // leaves after its last line.
    const QStringList intro = run({BlankIntro(), Line("#")});
    const QStringList expectIntro = {
        "Il/La sottoscritto/a   ...............................   ..............................., nato/a a   "
        "...................................",
        "il ......./......./............, e residente a   ............................................., prov. "
        ".........., CAP ............,",
        "in via/piazza   .......................................................   n.  ............, a conoscenza "
        "delle sanzioni",
        "previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso di dichiarazioni mendaci e",
        "di formazione o uso di atti falsi¹,",
        "#"};
    EXPECT_EQ(intro, expectIntro);
    // The lengths catch a dot too many or too few in the dotted runs, which is hard to see by eye
    // in a failed comparison.
    const int lengths[] = {136, 131, 119, 93, 35};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(intro[i].size(), lengths[i]);
    // Each line is followed by an empty line, the fifth included.
    const auto &t = rec.last().pages.at(0).texts;
    // A line of 10 pt is 240 high and an empty one leaves no text, so the texts lie 480 apart. The
    // "#", at i = 5, is at 2400, which is what shows the empty line after the fifth.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t[i].pos.y(), 2 * i * 240);

    // Only the filled form takes this label. The blank one prints "Il/La sottoscritto/a" although
    // the label is still set when it runs.
    src.texts["lblIo"] = "Il sottoscritto";
    const QStringList tail = {
        "presta il suo consenso al trattamento dei dati personali esclusivamente per le finalità e",
        "nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione", "viene resa."};
    EXPECT_EQ(run({ConsentBlock(Form::Filled)}),
              QStringList{"Il sottoscritto, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}
                  + tail);
    EXPECT_EQ(run({ConsentBlock(Form::Blank)}),
              QStringList{"Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}
                  + tail);

    // The blanks around the place are printed as they were typed, the one before the comma
    // included.
    src.texts["txtQua"] = " Bari ";
    src.texts["txtOggi"] = "12/12/2026";
    EXPECT_EQ(run({PlaceDateLine(Form::Filled)}), QStringList{" Bari , 12/12/2026."});
    const QString blank42 = run({PlaceDateLine(Form::Blank)}).at(0);
    EXPECT_EQ(blank42, "LUOGO E DATA:   __________________________________________, ______/______/____________ .");
    // 16 characters up to the place, 42 underscores, 2 for the comma and its blank, 26 for the
    // date and 2 for the end make 88. With 36 underscores the same sum gives 82.
    EXPECT_EQ(blank42.size(), 88);
    const QString blank36 = run({PlaceDateLine(Form::Blank, 36)}).at(0);
    EXPECT_EQ(blank36, "LUOGO E DATA:   ____________________________________, ______/______/____________ .");
    EXPECT_EQ(blank36.size(), 82);
}

TEST_F(BlocksTest, SignatureStampDutyAndFootnotes)
{
    src.ticks["chkBollo"] = true;
    const QString stamp = "Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.";
    EXPECT_EQ(run({DichiaraLine(), Line("dopo")}), (QStringList{"DICHIARA", "dopo"}));
    const auto &d = rec.last().pages.at(0).texts;
    // Column 30 at 18 pt: 600 + 29 * 180 = 5820.
    EXPECT_EQ(d[0].pos.x(), 600 + 29 * 180);
    EXPECT_EQ(d[0].font.size, 18);
    // A line is 24 units high for each point, so 2 * 18 * 24 = 864 is the word and one empty line,
    // both at 18 pt. The text after it is at 14 pt although the script sets no font.
    EXPECT_EQ(d[1].pos.y(), 2 * 18 * 24);
    EXPECT_EQ(d[1].font.size, 14);

    EXPECT_EQ(run({SignatureBlock(), StampDutyLine()}),
              (QStringList{rep('_', 43), "(firma per esteso e leggibile)", stamp}));
    const auto &t = rec.last().pages.at(0).texts;
    EXPECT_EQ(t[0].pos.x(), 600 + 69 * 100);
    EXPECT_EQ(t[1].pos.x(), 600 + 81 * 100);

    // Thirteen lines, the rule first. The groups checked page by page below are cut from this list
    // by index, so a line added or taken away here moves their bounds.
    const QStringList footnotes = {
        rep('_', 27),
        "¹ 1° comma, art. 76, d.p.r. 445/2000: \"Chiunque rilascia dichiarazioni mendaci, forma atti falsi o ne fa uso "
        "nei casi previsti dal",
        "  presente testo unico è punito ai sensi del codice penale e delle leggi speciali in materia\".",
        "  2° comma, art. 76, d.p.r. 445/2000: \"L'esibizione di un atto contenente dati non più rispondenti a verità "
        "equivale ad uso di atto",
        "  falso\".",
        "  3° comma, art. 76, d.p.r. 445/2000: \"Le dichiarazioni sostitutive rese ai sensi degli articoli 46 e 47 e "
        "le dichiarazioni rese per",
        "  conto delle persone indicate nell'articolo 4, comma 2, sono considerate come fatte a pubblico ufficiale\".",
        "  4° comma, art. 76, d.p.r. 445/2000: \"Se i reati indicati nei commi 1, 2 e 3 sono commessi per ottenere la "
        "nomina ad un pubblico",
        "  ufficio o l'autorizzazione all'esercizio di una professione o arte, il giudice, nei casi più gravi, può "
        "applicare l'interdizione",
        "  temporanea dai pubblici uffici o dalla professione e arte\".",
        "² Ai sensi dell'art. 38, d.p.r. 445 del 28 dicembre 2000, la dichiarazione è sottoscritta dall'interessato in "
        "presenza del dipendente",
        "  addetto ovvero sottoscritta e inviata unitamente a copia fotostatica, non autenticata, di un documento di "
        "identità del",
        "  sottoscrittore, all'ufficio competente via fax, tramite un incaricato, oppure a mezzo posta."};
    EXPECT_EQ(run({PenaltyFootnotes(), Art38Footnote()}), footnotes);

    // However far down the page the notes begin, each quotation (the first
    // with the rule) and the art. 38 note stand whole on one page: one line
    // is never left alone at a page's foot or head. 66 lines of 10 pt a page.
    const QList<QStringList> wholes = {footnotes.mid(0, 3), footnotes.mid(3, 2), footnotes.mid(5, 2),
                                       footnotes.mid(7, 3), footnotes.mid(10, 3)};
    // "testa" and the gap put this many lines above the notes. Up to 53 all thirteen fit, as 53 +
    // 13 = 66. At 54 only two lines are left for the three of the art. 38 note, which must go over
    // whole; at 66 the page is already full.
    for (int before = 50; before <= 66; ++before) {
        SCOPED_TRACE(before);
        run({Line("testa"), Gap(before - 1), PenaltyFootnotes(), Art38Footnote()});
        const PrintedDocument &doc = rec.last();
        // Moving a group to the next page must neither lose, repeat nor reorder a line. With the
        // order held here, comparing the pages of a group's first and last lines is enough for
        // those between them.
        EXPECT_EQ(doc.lines(), QStringList{"testa"} + footnotes);
        for (const QStringList &whole : wholes) {
            const auto onPage = [&](const QString &line) {
                for (int n = 0; n < doc.pages.size(); ++n)
                    if (doc.pages[n].lines().contains(line))
                        return n;
                // A line found nowhere would give -1 for both ends and pass as equal; the
                // comparison of all the lines above is what catches it.
                return -1;
            };
            EXPECT_EQ(onPage(whole.first()), onPage(whole.last())) << whole.first().toStdString();
        }
    }
}

TEST(Sentences, BrokenBeforeEachStartInTurn)
{
    struct Case {
        const char *text;
        QStringList starts;
        QStringList lines;
    };
    // The blank at a break belongs to neither line. In the third case the search goes on past the
    // first "sé", so the same start breaks twice. In the fourth, the "quattro" inside
    // "quattrocento" makes no break. In the fifth, "due" is in the text but comes after a start
    // not found, so it breaks nothing either.
    const Case cases[] = {
        {"uno due tre quattro", {"tre"}, {"uno due", "tre quattro"}},
        {"uno due tre quattro", {"due", "quattro"}, {"uno", "due tre", "quattro"}},
        // A start is a word start found after the last break.
        {"di sé e di sé", {"sé", "sé"}, {"di", "sé e di", "sé"}},
        {"quattrocento quattro", {"quattro"}, {"quattrocento", "quattro"}},
        // A start not found leaves the rest whole.
        {"uno due", {"tre", "due"}, {"uno due"}},
        {"uno due", {}, {"uno due"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(brokenBefore(QString::fromUtf8(c.text), c.starts), c.lines) << c.text;
}
