// What the declarations of education title, student status, examinations,
// professional qualification, specialisation titles and military service
// have of their own.
#include "declfixture.h"
#include "platform/profilefile.h"
#include "toolkit/captions.h"
#include "toolkit/twips.h"

#include <QApplication>
#include <QPointer>

namespace zp {
namespace {

// Drives the six declaration windows by control name and compares their layout, focus moves,
// message boxes and printed pages with expected values written out in tables. A test opens a
// window, usually with the declarant from kPerson filled in, runs the print command or a print
// helper, and then looks at what the fixture's message and printer fakes recorded. Those fakes are
// shared within a test, so message titles and document counts are read relative to the command
// just run. The print helper must run before a printed run is looked up, and the pointers found
// belong to that page. The statement control is called txtCodFisc in all six windows, although it
// is a list in frmLeva and a text box in the others.
const QString kConfirm = QStringLiteral("Zelvano Pro - Stampa Autocertificazione");
const QString kMissing = QStringLiteral("Zelvano Pro - Dati insufficienti");
const QString kPrintError = QStringLiteral("Zelvano Pro - Errore nella periferica di stampa");
// This is the form printed while neither sex option is chosen. Tests that choose optFemmina or use
// frmLeva spell out their own wording. The string stops at the comma because the printed line
// breaks there.
const QString kConsent =
    QStringLiteral("Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,");
const QString kLaw1 = QStringLiteral("(art. 46, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni "
                                     "legislative e regolamentari in materia di");
const QString kLaw2 = QStringLiteral("documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)");
// The two leading blanks and the closing quotation mark are part of the printed line. It is
// compared as the last line of the blank models that carry no footnote of their own.
const QString kPenaltyEnd = QStringLiteral("  temporanea dai pubblici uffici o dalla professione e arte\".");

// The five types whose statement is a multi-line box.
const QStringList kStatementTypes = {"frmStudio", "frmStudente", "frmEsami", "frmAbilita", "frmAggiorna"};

// The declarant and the place of writing; the date is today's.
const QList<QPair<QString, QString>> kPerson = {
    {"txtCognome", "rossi"}, {"txtNome", "Mario"}, {"txtLuogoNasc", "Bari"}, {"txtDataNasc", "01/02/1970"},
    {"txtCitta", "Roma"},    {"txtProv", "RM"},    {"txtCAP", "00100"},      {"txtVia", "via Po"},
    {"txtNum", "5"},         {"txtQua", "Roma"}};

// Hands its declarant to the fixture before a test body runs, and adds the one helper for reading
// a print command's message box.
class EducationTest : public DeclarationTest
{
protected:
    // The surname is stored in small letters, so the ROSSI expected on the pages shows that the
    // capitals come from printing and not from the input. kPerson leaves out txtOggi, which a test
    // has to set itself after clearing a sheet.
    EducationTest() { filledPerson = kPerson; }

    // The print command's one box, answered with `answer`.
    QString commandTitle(DeclarationWindow *w, MsgAnswer answer = MsgAnswer::Ok)
    {
        // Messages left by an earlier command would otherwise be the first in the list, and their
        // title would be returned in place of this command's.
        fake.messages.clear();
        fake.answers = {answer};
        w->printCommand();
        // With no box shown the result is a null string, which fails the comparison with a title
        // instead of calling first() on an empty list.
        return fake.messages.isEmpty() ? QString() : fake.messages.first().title;
    }
};

// The lines from "DICHIARA" up to and including the consent's first line,
// one a line, readable in a failure.
std::string declaredPart(const QStringList &lines)
{
    // The match is on the whole line, so a sentence that merely contains the word does not start
    // the part. Without such a line from is -1, and the result is an empty string whatever the
    // loop finds.
    const int from = lines.indexOf(QStringLiteral("DICHIARA"));
    int to = from + 1;
    // The search is for the words after the subject, so "Il/La sottoscritto/a", "La sottoscritta"
    // and "Il sottoscritto" all end the part.
    while (to < lines.size() && !lines[to].contains(QStringLiteral(", a conoscenza dell'informativa")))
        ++to;
    return from < 0 ? std::string() : lines.mid(from, to - from + 1).join('\n').toStdString();
}

std::string joined(const QStringList &lines)
{
    return lines.join('\n').toStdString();
}

// The list text has to lead to the window's name, and the same section name goes to both the
// opening and the closing helper, so each case needs its three strings to agree.
TEST_F(EducationTest, EachTypeOpensFromItsListTextAndKeepsItsAttachmentInItsSection)
{
    struct Case {
        QString window, list, section;
    };
    const QList<Case> cases = {
        {"frmStudio", " - Titolo di studio", "Titolo di Studio"},
        {"frmStudente", " - Stato di studente", "Stato di Studente"},
        {"frmEsami", " - Esami sostenuti", "Esami Sostenuti"},
        {"frmAbilita", " - Qualifica professionale posseduta", "Qualifica Professionale"},
        {"frmAggiorna", " - Titolo di specializzazione, abilitazione, formazione, aggiornamento ecc.",
         "Titoli di Specializzazione"},
        {"frmLeva", " - Posizione agli effetti degli obblighi militari", "Obblighi di Leva"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        EXPECT_EQ(DeclarationRegistry::windowFor(c.list), c.window);
        DeclarationWindow *w = openWithStoredBoxes(c.window, c.section);
        // An ASSERT leaves the whole test and not just this round, so the types after a window
        // that does not open are not checked. The trace set above tells which one it was.
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva di certificazione"));
        closeStoringBoxes(w, c.section);
    }
}

TEST_F(EducationTest, StudentSheetStandsAtItsDesignPlaces)
{
    // Left, top (and width, height where given) in twips on the sheet.
    struct Place {
        const char *control;
        // A width of 0 means that only the position is compared. That is how the captions are
        // entered, while the text boxes give all four numbers.
        int x, y, w = 0, h = 0;
    };
    const QList<Place> places = {
        {"lblTitolo", 510, 135},
        {"Label35", 45, 480},
        {"lblIo", 240, 1320},
        {"lblNasc", 240, 1920},
        {"lblRisiedi", 240, 2520},
        {"lblIndi", 240, 3060},
        {"Label21", 240, 3660},
        {"Label13", 3405, 4200},
        {"lblTieni", 7290, 5445},
        // The hints start at their own places, each caption sized to its text.
        {"Label2", 2730, 1560},
        {"Label3", 6000, 1560},
        {"Label16", 2100, 2160},
        {"Label15", 5175, 2160},
        {"Label5", 2790, 2760},
        {"Label6", 4980, 2760},
        {"Label12", 3210, 3360},
        {"Label37", 1050, 5760},
        {"Label19", 3165, 5760},
        {"Label20", 6060, 5820},
        {"txtCognome", 1920, 1200, 2535, 315},
        {"txtNome", 4800, 1200, 2895, 285},
        {"txtLuogoNasc", 1140, 1800, 3435, 300},
        {"txtDataNasc", 5040, 1800, 1695, 285},
        {"txtCitta", 1485, 2400, 3135, 285},
        {"txtProv", 4965, 2400, 585, 285},
        {"txtCAP", 6480, 2400, 975, 285},
        {"txtVia", 2160, 3000, 3255, 285},
        {"txtNum", 5880, 3000, 615, 300},
        {"txtQua", 240, 5400, 2295, 285},
        {"txtOggi", 2760, 5400, 1335, 300},
    };
    DeclarationWindow *w = open(QStringLiteral("frmStudente"));
    for (const Place &p : places) {
        const QWidget *c = w->control(QString::fromLatin1(p.control));
        ASSERT_TRUE(c) << p.control;
        // The table stays in twips and is converted by tw() at the comparison, for the position
        // and the size alike, so new rows must not be given in pixels.
        EXPECT_EQ(c->pos(), QPoint(tw(p.x), tw(p.y))) << p.control;
        if (p.w) {
            EXPECT_EQ(c->size(), QSize(tw(p.w), tw(p.h))) << p.control;
        }
        // Picks out the hints by their opening bracket. They have no size in the table, so their
        // width is held against the label's own size hint; labels that wrap are passed over, since
        // their width does not follow from the text.
        if (auto *l = qobject_cast<const QLabel *>(c); l && !l->wordWrap() && l->text().startsWith(QLatin1Char('('))) {
            EXPECT_EQ(l->width(), l->sizeHint().width()) << p.control;
        }
    }
    closeWindow(w);
}

TEST_F(EducationTest, EachStatementBoxHasItsOwnPlaceAndSize)
{
    // Twips on the sheet; the education title's box is three lines high,
    // the military position a one-line list.
    struct Case {
        QString window;
        // Holds twips although it is a QRect. It only carries the four numbers to twRect() and
        // must not be compared with a widget's geometry directly.
        QRect place;
    };
    const QList<Case> cases = {
        {"frmStudio", {240, 4440, 7515, 945}},   {"frmStudente", {240, 4620, 7515, 705}},
        {"frmEsami", {240, 4680, 7515, 645}},    {"frmAbilita", {240, 4680, 7515, 645}},
        {"frmAggiorna", {240, 4680, 7515, 645}}, {"frmLeva", {240, 4860, 7455, 405}},
    };
    for (const Case &c : cases) {
        DeclarationWindow *w = open(c.window);
        EXPECT_EQ(w->control(QStringLiteral("txtCodFisc"))->geometry(),
                  twRect(c.place.x(), c.place.y(), c.place.width(), c.place.height()))
            << c.window.toStdString();
        closeWindow(w);
    }
}

// Each window is printed twice, as the filled page and as the blank model, and both must have the
// same heading.
TEST_F(EducationTest, EachPageOpensWithItsTitleAndTheArt46Header)
{
    struct Case {
        QString window;
        QStringList title;
    };
    const QList<Case> cases = {
        {"frmStudio", {"Dichiarazione sostitutiva di certificazione del titolo di studio"}},
        {"frmStudente", {"Dichiarazione sostitutiva di certificazione dello stato di studente"}},
        {"frmEsami", {"Dichiarazione sostitutiva della certificazione degli esami sostenuti"}},
        {"frmAbilita", {"Dichiarazione sostitutiva della certificazione", "di qualifica professionale posseduta"}},
        {"frmAggiorna",
         {"Dichiarazione sostitutiva della certificazione di possesso del titolo",
          "di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica"}},
        {"frmLeva",
         {"Dichiarazione sostitutiva della certificazione di posizione", "agli effetti degli obblighi militari"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        for (bool filled : {true, false}) {
            const QStringList lines = printLines(w, filled);
            // The heading is the title followed by two lines of law and the rule of 96
            // underscores: four lines for a title of one line, five for a title of two.
            EXPECT_EQ(joined(lines.mid(0, c.title.size() + 3)),
                      joined(c.title + QStringList({kLaw1, kLaw2, underscores(96)})));
            // Titles of one line at 16 pt, of two at 14 pt; all bold.
            const PrintedText *title = printedRun(c.title.first());
            // The lookup gives a pointer that is null when the text was not printed, so it is
            // checked before the font is read.
            ASSERT_TRUE(title);
            EXPECT_EQ(title->font.size, c.title.size() == 1 ? 16 : 14);
            EXPECT_TRUE(title->font.bold);
            const PrintedText *law = printedRun(kLaw2);
            const PrintedText *rule = printedRun(underscores(96));
            ASSERT_TRUE(law && rule);
            if (c.window == QStringLiteral("frmEsami")) {
                // At tab columns: the title at 4 (16 pt), the law at 22 and
                // the rule from the margin (10 pt).
                EXPECT_EQ(title->pos.x(), rule->pos.x() + 3 * 160);
                // Columns count from 1 and are half the font size wide, at 20 twips a point. At 10
                // pt a column is 100 twips, so column 22 starts 21 * 100 = 2100 twips right of the
                // margin; at 16 pt column 4 starts 3 * 160 = 480 twips from it.
                EXPECT_EQ(law->pos.x(), rule->pos.x() + 21 * 100);
            } else {
                // Centred, each line on its own width.
                for (const QString &line : c.title)
                    EXPECT_NEAR(printedRun(line)->pos.x() + printedRun(line)->width / 2,
                                rule->pos.x() + rule->width / 2, 1)
                        << line.toStdString();
                // Compares the middles of the two lines, since their widths differ. The tolerance
                // of 1 leaves room for rounding when the widths are halved.
                EXPECT_NEAR(law->pos.x() + law->width / 2, rule->pos.x() + rule->width / 2, 1);
            }
        }
        closeWindow(w);
    }
}

// Covers the five types with a statement box. The military position has its own test, because it
// is a list and prints no extra blank line.
TEST_F(EducationTest, FilledPagesPrintTheStatementUnderItsLeadIn)
{
    // The statement boxes as they open; what follows "DICHIARA" up to the
    // consent. A box's line is a printed line of its own, wrapped at the
    // margin; the appended blank and no-break space make one line more
    // after a box that ends with a line break.
    struct Case {
        QString window;
        QString statement;
        QStringList declared;
    };
    // For frmStudio the first line of the box is too long for the page and breaks after
    // "conseguito", "presso ..." follows on its own line, and the final line break leaves a line
    // holding just the no-break space. An empty box, as in frmAbilita, gives the lead-in and that
    // same line.
    const QList<Case> cases = {
        {"frmStudio",
         "di essere in possesso del seguente titolo di studio: ... conseguito in data ... \npresso ...\n",
         {"di essere in possesso del seguente titolo di studio: ... conseguito", "in data ...", "presso ...",
          "\u00A0"}},
        {"frmStudente",
         "di essere studente/ssa (indicare l'anno scolastico o accademico, l'anno di \n"
         "iscrizione e la scuola, istituto o facoltà).\n",
         {"di essere studente/ssa (indicare l'anno scolastico o accademico,", "l'anno di",
          "iscrizione e la scuola, istituto o facoltà).", "\u00A0"}},
        {"frmEsami",
         "1. Esame: ..... data: ..... presso ..... ;\n2. Esame: ..... data: ..... presso ..... ;\n",
         {"di aver sostenuto i seguenti esami:", "1. Esame: ..... data: ..... presso ..... ;",
          "2. Esame: ..... data: ..... presso ..... ;", "\u00A0"}},
        {"frmAbilita", "", {"di possedere la seguente qualifica professionale:", "\u00A0"}},
        {"frmAggiorna", "", {"di essere in possesso del seguente titolo:", "\u00A0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        // Read before anything is typed, so this is the text the window opens with; the page
        // compared next is printed from it.
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), c.statement);
        EXPECT_EQ(declaredPart(printLines(w, true)),
                  joined(QStringList({"DICHIARA"}) + c.declared + QStringList({kConsent})));

        // Typed lines print as typed, blanks at their ends dropped and runs
        // of blanks made one; the surname alone is in capitals.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("  Perito   chimico\nlaurea in Fisica  "));
        // Switches the declarant's wording and the consent to the feminine, which the expected
        // texts below rely on.
        w->chooseOption(QStringLiteral("optFemmina"));
        const QStringList lines = printLines(w, true);
        // Only the end is compared, because the lead-in differs from type to type. "  Perito
        // chimico" has to come out as "Perito chimico". As this text does not end with a line
        // break, kTail stays on the line of "laurea in Fisica" and does not start a new one.
        EXPECT_TRUE(
            QString::fromStdString(declaredPart(lines))
                .endsWith(
                    QStringLiteral("\nPerito chimico\nlaurea in Fisica") + kTail
                    + QStringLiteral(
                        "\nLa sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,")))
            << declaredPart(lines);
        // The lines are joined with blanks because the declarant's sentence may break at the
        // margin at any word.
        EXPECT_TRUE(lines.join(' ').contains(QStringLiteral("La sottoscritta ROSSI Mario, nata a Bari il 01/02/1970")));
        closeWindow(w);
    }
}

TEST_F(EducationTest, StatementBoxesCountAsFilledUnlessBlankAndTakeAHundredLines)
{
    for (const QString &window : kStatementTypes) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openFilled(window);
        // True for frmStudio, frmStudente and frmEsami, which open with a sample text, and false
        // for frmAbilita and frmAggiorna, which open empty. The box expected next depends on it.
        const bool designText = !w->text(QStringLiteral("txtCodFisc")).isEmpty();
        // The design text is a statement like any other.
        EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), designText ? kConfirm : kMissing);

        // Vuota empties it for good: only the blank model is offered then.
        w->clear();
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QString());
        // Clearing also empties the declarant, so the person and the date are put back. The
        // statement is then the one thing missing, and the result can be due to nothing else.
        setTexts(w, kPerson);
        w->setText(QStringLiteral("txtOggi"), QStringLiteral("12/12/2026"));
        EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), kMissing);
        // After the command is cancelled the focus is on the surname, even though the empty box is
        // the statement.
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

        // Only blanks are trimmed: line breaks are a statement.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("   "));
        EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), kMissing);
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("\n\n"));
        EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), kConfirm);

        // A hundred lines print; a final line break makes one piece too many.
        QStringList hundred;
        for (int i = 1; i <= 100; ++i)
            hundred << QStringLiteral("%1. riga").arg(i);
        w->setText(QStringLiteral("txtCodFisc"), hundred.join('\n'));
        // The count is taken relative to this point, so documents printed earlier in the test do
        // not matter.
        const int printed = printer.documents.size();
        // The default answer Ok lets the command go on to print, unlike the cancelled commands
        // above, and exactly one document must be added.
        EXPECT_EQ(commandTitle(w), kConfirm);
        EXPECT_EQ(printer.documents.size(), printed + 1);
        w->setText(QStringLiteral("txtCodFisc"), hundred.join('\n') + QStringLiteral("\n"));
        // Called directly because the error's title is read as the last one shown, while
        // commandTitle() returns the first.
        w->printCommand();
        // The hundred lines plus a final line break split into 101 pieces. The refused print must
        // leave no document behind, so the count stays where the hundred lines put it.
        EXPECT_EQ(printer.documents.size(), printed + 1);
        EXPECT_EQ(fake.lastTitle(), kPrintError);
        closeWindow(w);
    }
}

TEST_F(EducationTest, BlankModelsPrintTheirOwnDottedLinesAndNotes)
{
    // Shared by the five numbered lines of frmEsami, which differ in their number and in their
    // ending: " ;" after the first four and " ." after the fifth.
    const QString exam = "Esame: " + dots(50) + "   data: " + dots(21) + "  presso " + dots(32);
    struct Case {
        QString window;
        QStringList declared;
        // Types with a raised 2 in the declared text end with the note it refers to; the others
        // end with the last line of the penalty text.
        QString last;
    };
    const QList<Case> cases = {
        {"frmStudio",
         {" di essere in possesso del seguente titolo di studio: " + dots(65),
          dots(30) + " conseguito in data " + dots(23) + " presso il seguente istituto: " + dots(19), dots(144)},
         kPenaltyEnd},
        {"frmStudente",
         {"di essere studente/ssa² " + dots(106), dots(141) + " ."},
         "² Indicare l'anno scolastico o accademico, l'anno di iscrizione e la scuola, istituto o facoltà."},
        // The number at the margin, the examination line from column 5.
        {"frmEsami",
         {"di aver sostenuto i seguenti esami:", "1.\t" + exam + " ;", "2.\t" + exam + " ;", "3.\t" + exam + " ;",
          "4.\t" + exam + " ;", "5.\t" + exam + " ."},
         kPenaltyEnd},
        {"frmAbilita", {"di possedere la seguente qualifica professionale:", dots(143), dots(141) + " ."}, kPenaltyEnd},
        {"frmAggiorna",
         {"di essere in possesso del seguente titolo²:", dots(143), dots(141) + " ."},
         "² Indicare il titolo di specializzazione, abilitazione, formazione, aggiornamento, qualifica tecnica."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        // A marker that occurs in none of the expected lines. If the blank model took over the
        // contents of the box, the comparison of the declared part would fail.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("vtxtCodFisc"));
        const QStringList lines = printLines(w, false);
        EXPECT_EQ(declaredPart(lines), joined(QStringList({"DICHIARA"}) + c.declared + QStringList({kConsent})));
        EXPECT_EQ(lines.last(), c.last);
        // The declarant's dotted line must come directly after the rule. If it is missing its
        // index is -1, which cannot equal the right side, as that is never below 0.
        EXPECT_EQ(lines.indexOf(QStringLiteral("Il/La sottoscritto/a   ") + dots(31) + "   " + dots(31)
                                + ", nato/a a   " + dots(35)),
                  lines.indexOf(underscores(96)) + 1);
        if (c.window == QStringLiteral("frmEsami")) {
            const PrintedText *number = printedRun(QStringLiteral("3."));
            const PrintedText *line = printedRun(exam + " ;");
            ASSERT_TRUE(number && line);
            // The number and the examination are separate printed runs, shown in the expected line
            // with a tab between them. At 14 pt a column is 140 twips, so column 5 is 4 * 140 =
            // 560 twips from the number.
            EXPECT_EQ(line->pos.x(), number->pos.x() + 4 * 140);
        }
        closeWindow(w);
    }
}

// Measures the gaps on the finished page and not the number of blank lines, so a line set in the
// wrong font size shows up even when the count is right.
TEST_F(EducationTest, EachPageSpacesItsCloseAsItsOwn)
{
    // Distances between the tops of two printed lines, in twips: a line at
    // 14 pt is 336 high, at 10 pt 240.
    const int k14 = 336, k10 = 240;
    const QString viene = QStringLiteral("viene resa.");
    // The place of writing in kPerson followed by a comma. It has to change together with kPerson,
    // or the line is not found on the filled pages.
    const QString place = QStringLiteral("Roma, ");
    const QString luogo = QStringLiteral("LUOGO E DATA:");
    const QString sign = underscores(43);
    const QString firma = QStringLiteral("(firma per esteso e leggibile)");
    const QString stamp = QStringLiteral("Esente da imposta di bollo");
    const QString rule = underscores(96);
    const QString io = QStringLiteral("Il");
    struct Case {
        const char *window;
        bool filled;
        QString from, to;
        int distance;
    };
    // A distance adds up the lines passed from one top to the next. For frmStudio, from the rule
    // to the declarant is one 10 pt line and two 14 pt lines: 240 + 2 * 336 = 912 twips. The
    // filled page and the blank model are listed apart because their closing lines differ.
    const QList<Case> cases = {
        {"frmStudio", true, rule, io, k10 + 2 * k14},  {"frmStudio", true, viene, place, 3 * k14},
        {"frmStudio", true, firma, stamp, 4 * k10},    {"frmStudio", false, viene, luogo, 3 * k14},
        {"frmStudio", false, luogo, sign, 3 * k10},    {"frmStudio", false, firma, stamp, 3 * k10},
        {"frmStudente", true, rule, io, k10 + k14},    {"frmStudente", true, viene, place, 2 * k14},
        {"frmStudente", true, firma, stamp, 3 * k10},  {"frmStudente", false, viene, luogo, 3 * k14},
        {"frmStudente", false, luogo, sign, 3 * k10},  {"frmStudente", false, firma, stamp, 3 * k10},
        {"frmEsami", true, rule, io, 3 * k10},         {"frmEsami", true, viene, place, 3 * k14},
        {"frmEsami", true, firma, stamp, 3 * k10},     {"frmEsami", false, viene, luogo, 2 * k14},
        {"frmEsami", false, luogo, sign, 3 * k10},     {"frmEsami", false, firma, stamp, 2 * k10},
        {"frmAbilita", true, rule, io, k10 + 2 * k14}, {"frmAbilita", true, viene, place, 3 * k14},
        {"frmAbilita", true, firma, stamp, 4 * k10},   {"frmAbilita", false, viene, luogo, 3 * k14},
        {"frmAbilita", false, luogo, sign, 5 * k10},   {"frmAbilita", false, firma, stamp, 2 * k10},
        {"frmAggiorna", true, viene, place, 3 * k14},  {"frmAggiorna", true, firma, stamp, 3 * k10},
        {"frmAggiorna", false, viene, luogo, 3 * k14}, {"frmAggiorna", false, luogo, sign, 4 * k10},
        {"frmAggiorna", false, firma, stamp, 2 * k10}, {"frmLeva", true, viene, place, 3 * k14},
        {"frmLeva", true, firma, stamp, 3 * k10},      {"frmLeva", false, viene, luogo, 2 * k14},
        {"frmLeva", false, luogo, sign, 3 * k10},      {"frmLeva", false, firma, stamp, 3 * k10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.filled ? " filled " : " blank ") + c.from.left(12).toStdString());
        DeclarationWindow *w = openFilled(QString::fromLatin1(c.window));
        // The returned lines are not needed. The call is there to print the page on which the two
        // runs are then looked up.
        printLines(w, c.filled);
        const PrintedText *from = printedRun(c.from, true);
        const PrintedText *to = printedRun(c.to, true);
        ASSERT_TRUE(from && to);
        // Positions grow down the page, so the second text must stand below the first for the
        // difference to be positive.
        EXPECT_EQ(to->pos.y() - from->pos.y(), c.distance);
        closeWindow(w);
    }
}

// Tab takes the same way through all six sheets, while Enter depends on the type.
TEST_F(EducationTest, EnterAndTabFollowEachSheetsOrder)
{
    // Enter stops in a multi-line statement, which takes it as a new line;
    // the military position leads back to the given name, and its place and
    // date of writing keep the focus.
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
    const QStringList tabOrder = declarant + QStringList{"txtCodFisc", "txtQua", "txtOggi"};
    struct Case {
        QString window;
        // A new chain starts where Enter does not lead on from the last box of the one before. The
        // five statement types stop at txtCodFisc, and the second chain goes from txtQua round to
        // txtCognome.
        QList<QStringList> enterWalks;
        QStringList enterStays;
    };
    QList<Case> cases;
    for (const QString &window : kStatementTypes)
        cases.append(
            {window, {declarant + QStringList{"txtCodFisc"}, {"txtQua", "txtOggi", "txtCognome"}}, {"txtCodFisc"}});
    // From the list Enter goes back to txtNome and not to txtCognome, so one chain covers the
    // sheet and visits txtNome twice. No chain reaches the two last boxes; they are checked as
    // boxes that keep the focus.
    cases.append({"frmLeva", {declarant + QStringList{"txtCodFisc", "txtNome"}}, {"txtQua", "txtOggi"}});

    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = open(c.window);
        walkFocus(w, tabOrder, Qt::Key_Tab);
        for (const QStringList &chain : c.enterWalks)
            walkFocus(w, chain, Qt::Key_Return);
        for (const QString &box : c.enterStays) {
            w->setText(box, QStringLiteral("ab"));
            w->control(box)->setFocus();
            // Puts the cursor behind "ab" whatever setText() did with it. With the cursor at the
            // start, Enter would give "\nab" and not the expected "ab\n".
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(focusName(w), box);
            // A statement box gains a line; a one-line box is left alone.
            EXPECT_EQ(w->text(box),
                      box == QStringLiteral("txtCodFisc") ? QStringLiteral("ab\n") : QStringLiteral("ab"));
        }
        closeWindow(w);
    }
}

TEST_F(EducationTest, MovesOverTheSanctionsAndTheStatementActAsOverTheSheet)
{
    for (const QString &window :
         {QStringLiteral("frmEsami"), QStringLiteral("frmAbilita"), QStringLiteral("frmAggiorna")}) {
        for (const bool overBox : {false, true}) {
            SCOPED_TRACE(window.toStdString() + (overBox ? " statement" : " sanctions"));
            DeclarationWindow *w = open(window);
            QWidget *target = w->control(overBox ? QStringLiteral("txtCodFisc") : QStringLiteral("Label21"));
            // A scroll area receives its mouse events on the viewport, so the moves have to be
            // sent there. The label in the other round is used as it is.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
                target = area->viewport();
            QWidget *caption = w->control(QStringLiteral("lblGuida"));
            // The caption must turn red first; only then does the black found below show that the
            // move over the target put the colour back.
            QTest::mouseMove(caption, QPoint(5, 5));
            ASSERT_EQ(textColour(caption), QColor(255, 0, 0));
            QTest::mouseMove(target, QPoint(10, 10));
            EXPECT_EQ(textColour(caption), QColor(0, 0, 0));

            // With the close icon pressed, the next move there closes the window.
            QPointer<DeclarationWindow> alive(w);
            // Only a press, with no release: the close has to come from the next move. That move
            // goes to a point other than the earlier (10, 10), so the position really changes.
            QTest::mousePress(w->control(QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(5, 5));
            QTest::mouseMove(target, QPoint(14, 14));
            EXPECT_TRUE(closed(window));
            // Closing may either delete the window or merely hide it, and both are accepted. There
            // is no closeWindow() here, since the window is already closed.
            EXPECT_TRUE(alive.isNull() || !alive->isVisible());
        }
    }
}

TEST_F(EducationTest, MilitaryPositionIsAnEditableListInAMasculineDeclaration)
{
    // The order counts as well as the wording: the list is compared as a whole, and index 6 is
    // used below for the seventh entry.
    const QStringList positions = {"obblighi di leva assolti senza demerito.",
                                   "obblighi di leva rinviati per motivi di studio.",
                                   "esentato dagli obblighi di leva.",
                                   "dispensato dagli obblighi di leva.",
                                   "riformato dagli obblighi di leva.",
                                   "arruolato in attesa di chiamata.",
                                   "congedato per fine ferma."};
    DeclarationWindow *w = openFilled(QStringLiteral("frmLeva"));
    // No sex options: the sheet speaks of a man.
    EXPECT_FALSE(w->control(QStringLiteral("frmSesso")));
    EXPECT_FALSE(w->control(QStringLiteral("optMaschio")));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il sottoscritto"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nato a"));

    auto *combo = qobject_cast<QComboBox *>(w->control(QStringLiteral("txtCodFisc")));
    ASSERT_TRUE(combo);
    EXPECT_EQ(comboItems(combo), positions);
    // The list is filled but nothing is chosen, so even with a complete declarant the command
    // finds the position missing.
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), kMissing);

    // A listed position prints as listed, on its own line.
    combo->setCurrentIndex(6);
    EXPECT_EQ(commandTitle(w), kConfirm);
    // Reads the document the command itself has just printed, so the page is checked by the same
    // way a user would get it.
    QStringList lines = printer.last().lines();
    // The position is followed directly by the consent, without the no-break space line that the
    // statement boxes leave after an empty last line.
    EXPECT_EQ(declaredPart(lines),
              joined({"DICHIARA", "di trovarsi, agli effetti degli obblighi militari, nella seguente posizione:",
                      "congedato per fine ferma.",
                      "Il sottoscritto, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}));
    EXPECT_TRUE(lines.join(' ').contains(QStringLiteral("Il sottoscritto ROSSI Mario, nato a Bari il 01/02/1970")));

    // A typed text is taken as typed, leading blanks and all; where it would
    // pass the right margin it goes on on the next line.
    const QString typed = QStringLiteral("  in servizio civile sostitutivo presso il Comune di Roma dal 1990 al 1991, "
                                         "con congedo illimitato.");
    combo->lineEdit()->setFocus();
    combo->lineEdit()->clear();
    // Typed key by key into the emptied edit field, which shows that the list accepts text not
    // among its entries.
    QTest::keyClicks(combo->lineEdit(), typed);
    EXPECT_EQ(commandTitle(w), kConfirm);
    // Joining with blanks undoes the break at the margin. The two blanks at the start of the typed
    // text are part of the search, so they must have been printed.
    EXPECT_TRUE(printer.last().lines().join(' ').contains(typed));
    // Blanks are kept in front of a text, but on their own they do not count as a position.
    combo->lineEdit()->setText(QStringLiteral("   "));
    EXPECT_EQ(commandTitle(w, MsgAnswer::Cancel), kMissing);

    // Vuota empties the text and keeps the list.
    w->setText(QStringLiteral("txtCodFisc"), positions.first());
    w->clear();
    EXPECT_EQ(combo->currentText(), QString());
    // Emptying must reach the text alone; if the entries went too, there would be nothing left to
    // choose until the window was opened again.
    EXPECT_EQ(combo->count(), 7);
    EXPECT_EQ(w->text(QStringLiteral("txtOggi")), QString());

    // The blank model is masculine too, and dots the position whatever it holds.
    w->setText(QStringLiteral("txtCodFisc"), positions.first());
    lines = printLines(w, false);
    // The masculine wording is shorter than "Il/La sottoscritto/a", and each of the three gaps has
    // two dots more than in the other types: 33, 33 and 37 against 31, 31 and 35.
    EXPECT_EQ(lines.value(lines.indexOf(underscores(96)) + 1),
              "Il sottoscritto   " + dots(33) + "   " + dots(33) + ", nato a   " + dots(37));
    EXPECT_EQ(declaredPart(lines),
              joined({"DICHIARA",
                      "di trovarsi, agli effetti degli obblighi militari, nella seguente posizione:", dots(141) + " .",
                      "Il sottoscritto, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}));
    EXPECT_EQ(lines.last(), kPenaltyEnd);
    closeWindow(w);
}

// The arrow keys step through the positions from the first: at opening,
// after Vuota, and on from a position written in by the program.
TEST_F(EducationTest, TheArrowKeysReachEveryMilitaryPosition)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmLeva"));
    auto *combo = qobject_cast<QComboBox *>(w->control(QStringLiteral("txtCodFisc")));
    ASSERT_TRUE(combo);
    const QStringList positions = comboItems(combo);
    ASSERT_EQ(positions.size(), 7);
    // Each call presses the key once and so moves the list on by one. The order of the checks
    // below is therefore part of the test, and a call added between them shifts all that follow.
    auto down = [combo] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        return combo->currentText();
    };
    // Qt makes an editable combo box the focus proxy of its edit field, so a click in the field
    // gives the focus to the combo box itself, and the keys sent to the focus widget arrive there.
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
    ASSERT_TRUE(combo->hasFocus());
    // The first press must give the first entry. If the list opened with entry 0 current behind
    // its empty text, this press would already give positions[1].
    EXPECT_EQ(down(), positions[0]);
    for (int i = 1; i < 7; ++i)
        EXPECT_EQ(down(), positions[i]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(combo->currentText(), positions[5]);

    QTest::mouseClick(w->control(QStringLiteral("lblVuota")), Qt::LeftButton);
    combo->setFocus();
    // Before the click on Vuota the list stood at positions[5]. Had only the text been emptied,
    // Down would go on to positions[6], so this checks that the current entry is given up too.
    EXPECT_EQ(down(), positions[0]);

    w->setText(QStringLiteral("txtCodFisc"), positions[2]);
    // Writing a listed text from the program has to move the current entry as well, to 2 here, or
    // Down would not arrive at 3.
    EXPECT_EQ(down(), positions[3]);
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("in servizio civile"));
    // A text that is not listed leaves no current entry, so the steps begin again at the first. If
    // the list still stood at 3, Down would give positions[4].
    EXPECT_EQ(down(), positions[0]);
    closeWindow(w);
}

} // namespace
} // namespace zp
