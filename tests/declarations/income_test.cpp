// What the declarations of income, pensioner status, unemployment, housewife
// status, contribution obligations and medicine purchase have of their own.
#include "declfixture.h"
#include "platform/profilefile.h"
#include "platform/widgets/qtprintsink.h"
#include "support/pdftext.h"
#include "support/sinks.h"
#include "toolkit/captions.h"

#include <QCheckBox>
#include <QPointer>

namespace zp {
namespace {

// The filled pages close the declarant's paragraph and the typed statement with this character. It
// has to be matched exactly, since an ordinary space in its place would not compare equal.
const QString kNbsp = QStringLiteral("\u00A0");
// The last line of filled pages whose statement has no footnote. Where there is one, the
// footnote's text is expected last instead.
const QString kLastPenaltyLine = QStringLiteral("  temporanea dai pubblici uffici o dalla professione e arte\".");
// The wording that follows the declarant in the consent paragraph. declared() takes the first line
// containing it as the end of the statement, so a change in this text would make the statement
// seem to run to the end of the page.
const QString kConsent = QStringLiteral(", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,");

// The declarant, the place and the date.
const QList<QPair<QString, QString>> kDeclarant = {
    {"txtCognome", "verdi"}, {"txtNome", "Luisa"}, {"txtLuogoNasc", "Pavia"}, {"txtDataNasc", "07/08/1950"},
    {"txtCitta", "Lodi"},    {"txtProv", "LO"},    {"txtCAP", "26900"},       {"txtVia", "corso Roma"},
    {"txtNum", "3"},         {"txtQua", "Lodi"},   {"txtOggi", "12/12/2026"}};

class IncomeTest : public DeclarationTest
{
protected:
    // Replaces the fixture's person with the one above, whose surname is typed in lower case and
    // expected as "VERDI" in print. Tests that expect the place and date look for "Lodi,
    // 12/12/2026.", built from txtQua and txtOggi.
    IncomeTest() { filledPerson = kDeclarant; }
};

// The lines from "DICHIARA" (that line left out) to the consent lines.
const QRegularExpression kDeclares(QStringLiteral("DICHIARA²?"));

QStringList declared(const QStringList &lines)
{
    const int from = lines.indexOf(kDeclares);
    int to = from + 1;
    while (to < lines.size() && !lines[to].contains(kConsent))
        ++to;
    return from < 0 ? QStringList() : lines.mid(from + 1, to - from - 1);
}

// Gives the heading as printed, with or without its footnote mark. When no line matches, the index
// is -1 and value() turns that into an empty string, which then fails the comparison instead of
// reading out of range.
QString declaresLine(const QStringList &lines)
{
    return lines.value(lines.indexOf(kDeclares));
}

TEST_F(IncomeTest, EachTypeOpensWithItsStatementAndKeepsItsAttachmentInItsSection)
{
    // An absent statement means that the sheet has no txtCodFisc at all, while an empty one means
    // that the box is there and starts empty, as for the medicines. The two must stay apart, since
    // the test checks the box's existence in one case and its text in the other.
    struct Case {
        QString window, section;
        std::optional<QString> statement;
        bool sexOptions;
    };
    const QList<Case> cases = {
        {"frmReddito", "Situazione Reddituale", "(indicare l'importo annuale e l'anno di riferimento).\n", true},
        {"frmPensione", "Stato di Pensionato", "(indicare la categoria di pensione)\n", true},
        {"frmDisoccup", "Stato di Disoccupazione", "di essere in stato di disoccupazione dal ...\n", true},
        {"frmCasaling", "Stato di Casalinga", std::nullopt, false},
        {"frmAssolvo", "Obblighi Contributivi",
         "di aver assolto...(dichiarare l'assolvimento di specifici obblighi contributivi con l'indicazione "
         "dell'ammontare corrisposto).",
         true},
        {"frmMedicine", "Acquisto Medicinali", "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        // The window is opened and closed through a pair of helpers that are given the same
        // section, so a type that used another type's section would not match what the pair
        // expects.
        DeclarationWindow *w = openWithStoredBoxes(c.window, c.section);
        ASSERT_TRUE(w);
        if (c.statement) {
            EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), *c.statement);
        } else
            EXPECT_FALSE(w->control(QStringLiteral("txtCodFisc")));
        // Comparing with the expected flag checks both directions: the options must be present on
        // five sheets and absent from the housewife's, whose wording is fixed. The frame and one
        // button are looked up separately, so a frame without its button fails.
        EXPECT_EQ(w->control(QStringLiteral("frmSesso")) != nullptr, c.sexOptions);
        EXPECT_EQ(w->control(QStringLiteral("optFemmina")) != nullptr, c.sexOptions);
        closeStoringBoxes(w, c.section);
    }
}

TEST_F(IncomeTest, TheStatementCountsAsFilledUntilVuotaOrBlanksEmptyIt)
{
    const QString confirm = QStringLiteral("Zelvano Pro - Stampa Autocertificazione");
    const QString missing = QStringLiteral("Zelvano Pro - Dati insufficienti");
    // The four sheets with a free statement. The housewife's has no such box, and the medicine
    // sheet has its own test because it requires a total as well.
    for (const char *window : {"frmReddito", "frmPensione", "frmDisoccup", "frmAssolvo"}) {
        SCOPED_TRACE(window);
        // The list in the loop below is built once, before the first setText, so its first entry
        // still holds the design text although later rounds overwrite the box.
        DeclarationWindow *w = openFilled(QString::fromLatin1(window));
        // The design text is a statement like any other; so is a line break.
        for (const auto &[statement, title] :
             QList<QPair<QString, QString>>{{w->text(QStringLiteral("txtCodFisc")), confirm},
                                            {QStringLiteral("\n\n"), confirm},
                                            {QStringLiteral("   "), missing}}) {
            w->setText(QStringLiteral("txtCodFisc"), statement);
            // The title of the message tells which way the command went: a request to confirm when
            // the sheet counts as complete, a complaint when it does not. Cancelling ends either
            // one without printing.
            fake.answers = {MsgAnswer::Cancel};
            w->printCommand();
            EXPECT_EQ(fake.lastTitle(), title) << statement.toStdString();
        }
        // The last round left only spaces in the box, so a visible text is put in first to give
        // clear() something to remove.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("x"));
        w->clear();
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QString());
        // clear() is followed by a refill of the declarant, which leaves the statement as the one
        // thing missing. Otherwise an empty surname could bring up the same message and prove
        // nothing about the statement.
        setTexts(w, kDeclarant);
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), missing);
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        // Covers the cancelled confirmations as well as the refusals: neither may have reached the
        // printer.
        EXPECT_EQ(printer.documents.size(), 0);
        closeWindow(w);
    }
}

TEST_F(IncomeTest, EachStatementPrintsUnderDichiaraWithItsFootnotes)
{
    const QString incomeLead1 =
        QStringLiteral("che la propria situazione reddituale o economica, anche ai fini della concessione dei");
    const QString incomeLead2 =
        QStringLiteral("benefici di qualsiasi tipo previsti da leggi speciali, è la seguente²:");
    const QString incomeNote = QStringLiteral("² Indicare l'importo annuale e l'anno di riferimento.");
    const QString assolvoNote = QStringLiteral("² Dichiarare l'assolvimento di specifici obblighi contributivi con "
                                               "l'indicazione dell'ammontare corrisposto.");
    const QString housewife =
        QStringLiteral("di svolgere esclusivamente l'attività di casalinga in ambito domestico a titolo gratuito.");
    // What one printed page must show: the heading with its possible footnote mark, the lines
    // between it and the consent, and the very last line, which is either a footnote or the end of
    // the penalty text.
    struct Page {
        QString declares;
        QStringList after;
        QString last;
    };
    struct Case {
        QString window;
        std::optional<QString> statement;
        Page filled, blank;
    };
    // The mark ² moves between the two models of a type. For frmAssolvo it stands on the heading
    // of the filled page but inside the sentence of the blank one; for frmDisoccup only the blank
    // heading has it, and the filled page then ends with the penalty text instead of a note.
    // Filled and blank therefore need separate expectations.
    const QList<Case> cases = {
        // The design text ends with a line break: the no-break space that
        // closes the paragraph stands alone on a line after it.
        {"frmReddito",
         std::nullopt,
         {"DICHIARA",
          {incomeLead1, incomeLead2, "(indicare l'importo annuale e l'anno di riferimento).", kNbsp},
          incomeNote},
         {"DICHIARA", {incomeLead1, incomeLead2, dots(143), dots(141) + " ."}, incomeNote}},
        {"frmPensione",
         "Pensione di vecchiaia",
         {"DICHIARA",
          {"di essere pensionato/a e di beneficiare della seguente categoria di",
           "pensione: Pensione di vecchiaia " + kNbsp},
          kLastPenaltyLine},
         {"DICHIARA",
          {"di essere pensionato/a e di beneficiare della seguente categoria di pensione² :", dots(143), dots(143)},
          "² Indicare la categoria di pensione."}},
        {"frmDisoccup",
         std::nullopt,
         {"DICHIARA", {"di essere in stato di disoccupazione dal ...", kNbsp}, kLastPenaltyLine},
         {"DICHIARA²", {dots(143), dots(141) + " ."}, "² Indicare lo stato e la data di inizio di disoccupazione."}},
        {"frmCasaling",
         std::nullopt,
         {"DICHIARA", {housewife}, kLastPenaltyLine},
         {"DICHIARA", {housewife}, kLastPenaltyLine}},
        {"frmAssolvo",
         "di aver assolto i contributi INPS per euro 1.200,00",
         {"DICHIARA²", {"di aver assolto i contributi INPS per euro 1.200,00 " + kNbsp}, assolvoNote},
         {"DICHIARA", {"di aver assolto² " + dots(118), dots(141) + " ."}, assolvoNote}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        // Without a statement the design text is printed as it stands; for frmCasaling there is no
        // box to write to.
        if (c.statement)
            w->setText(QStringLiteral("txtCodFisc"), *c.statement);
        // Braces evaluate from left to right, so the filled page is printed before the blank one,
        // and both are finished before the first comparison.
        for (const auto &[lines, page] : {std::pair{printFilled(w), c.filled}, std::pair{printBlank(w), c.blank}}) {
            EXPECT_EQ(declaresLine(lines), page.declares);
            EXPECT_EQ(declared(lines), page.after);
            EXPECT_EQ(lines.last(), page.last);
        }
        closeWindow(w);
    }
}

TEST_F(IncomeTest, PensionerOptionsRewriteTheStatementsOpeningInsideItsWrappedParagraph)
{
    struct Case {
        QString option;
        QString declarant;
        QString statementStart;
    };
    // The order matters, because one window serves all three rounds. The neutral wording can be
    // seen only before an option has been clicked, and the check after the loop relies on the
    // masculine option having come last.
    const QList<Case> cases = {
        {"", "Il/La sottoscritto/a VERDI Luisa, nato/a a Pavia", "di essere pensionato/a e di beneficiare"},
        {"optFemmina", "La sottoscritta VERDI Luisa, nata a Pavia", "di essere pensionata e di beneficiare"},
        {"optMaschio", "Il sottoscritto VERDI Luisa, nato a Pavia", "di essere pensionato e di beneficiare"},
    };
    DeclarationWindow *w = openFilled(QStringLiteral("frmPensione"));
    // A category of two lines typed in the box: each starts a line of its own.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("Pensione di vecchiaia\ncategoria VO n. 12345"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option.toStdString());
        if (!c.option.isEmpty())
            click(w, c.option);
        // Clicking an option must not keep the focus: it is expected on the surname box in each
        // round.
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        // The caption on the sheet is the same sentence the filled page prints, so one string
        // serves for both checks.
        const QString caption = c.statementStart + QStringLiteral(" della seguente categoria di pensione:");
        EXPECT_EQ(w->text(QStringLiteral("Label14")), caption);

        const QStringList lines = printFilled(w);
        EXPECT_TRUE(lines.join(' ').contains(c.declarant));
        const QStringList statement = declared(lines);
        // Fatal because the lines are read by index below. Three are expected: two from wrapping
        // the caption with the first typed line, and one for the second typed line.
        ASSERT_EQ(statement.size(), 3) << statement.join('|').toStdString();
        EXPECT_TRUE(statement[0].startsWith(c.statementStart));
        // Joining the two lines with a space undoes the wrap. The check then holds wherever the
        // break falls, which shifts as "pensionato/a" gives way to a shorter word.
        EXPECT_EQ(statement[0] + ' ' + statement[1], caption + QStringLiteral(" Pensione di vecchiaia"));
        // The typed line break survives the wrapping, and the closing no-break space follows the
        // last typed line, not the first.
        EXPECT_EQ(statement[2], QStringLiteral("categoria VO n. 12345 ") + kNbsp);

        // The blank model keeps the neutral wording.
        EXPECT_EQ(declared(printBlank(w)).value(0),
                  QStringLiteral("di essere pensionato/a e di beneficiare della seguente categoria di pensione² :"));
    }
    // Vuota keeps the wording the option wrote.
    w->clear();
    // The masculine wording left by the last round is still there, although clear() is the same
    // operation that empties the statement boxes.
    EXPECT_EQ(w->text(QStringLiteral("Label14")),
              QStringLiteral("di essere pensionato e di beneficiare della seguente categoria di pensione:"));
}

TEST_F(IncomeTest, TheHousewifesPagesSpeakOfHerWhateverIsTyped)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmCasaling"));
    // The feminine captions are on the sheet from the start, without an option to choose them.
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
    // Even a caption changed under the pages does not reach them.
    w->setText(QStringLiteral("lblIo"), QStringLiteral("Il sottoscritto"));
    // Both captions are now masculine on the sheet, so a page that took its wording from them
    // would fail the checks below.
    w->setText(QStringLiteral("lblNasc"), QStringLiteral("nato a"));

    const QStringList filled = printFilled(w);
    // The paragraph is wrapped in print, so the lines are joined to let the long sentence be found
    // across its breaks.
    const QString all = filled.join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral(
        "La sottoscritta VERDI Luisa, nata a Pavia il 07/08/1950, e residente a Lodi (LO), CAP 26900, in corso Roma "
        "n. 3, a conoscenza delle sanzioni")));
    EXPECT_TRUE(filled.contains(QStringLiteral("La sottoscritta") + kConsent));
    EXPECT_TRUE(filled.contains(QStringLiteral("Lodi, 12/12/2026.")));

    const QStringList blank = printBlank(w);
    // On the blank model three spaces separate the words from the dotted gaps, and the gap for the
    // birth place is 37 dots long against 33 for each name.
    const QString b3 = QStringLiteral("   ");
    EXPECT_TRUE(
        blank.contains(QStringLiteral("La sottoscritta") + b3 + dots(33) + b3 + dots(33) + ", nata a" + b3 + dots(37)));
    EXPECT_TRUE(blank.contains(QStringLiteral("La sottoscritta") + kConsent));
    // A plain substring search over both pages. It catches the masculine forms wherever they
    // stand, including the consent paragraph, and does not stumble over "sottoscritta" or "nata".
    for (const QStringList &page : {filled, blank}) {
        EXPECT_FALSE(page.join(' ').contains(QStringLiteral("sottoscritto")));
        EXPECT_FALSE(page.join(' ').contains(QStringLiteral("nato")));
        EXPECT_EQ(page.value(0),
                  QStringLiteral("Dichiarazione sostitutiva di certificazione dello stato di casalinga"));
    }
}

// The empty lines under a printed line that starts with `start`, in its own
// font (the recording printer's lines are size x 24 twips high); -1 when
// the line is missing or is the page's last.
int emptyLinesUnder(const PrintedPage &page, const QString &start)
{
    // The first matching text decides. The bound leaves out the final text of the page, which has
    // nothing after it to measure against.
    for (qsizetype i = 0; i + 1 < page.texts.size(); ++i)
        if (page.texts[i].text.startsWith(start)) {
            const double height = page.texts[i].font.size * 24;
            double next = -1;
            // Looks through the whole page for the nearest text below instead of taking the next
            // entry, since a following entry may stand on the same line. The strict comparison
            // skips such neighbours.
            for (const PrintedText &t : page.texts)
                if (t.pos.y() > page.texts[i].pos.y() && (next < 0 || t.pos.y() < next))
                    next = t.pos.y();
            // Rounding absorbs small fractions in the positions. The line directly below is one
            // line away, so one is taken off and adjoining lines give 0.
            return next < 0 ? -1 : qRound((next - page.texts[i].pos.y()) / height) - 1;
        }
    return -1;
}

TEST_F(IncomeTest, EachPageSpacesItsPlaceAndSignatureAsItsOwn)
{
    const QString signature = QStringLiteral("(firma per esteso e leggibile)");
    // Empty lines under: the filled place and date, the filled signature,
    // the blank "LUOGO E DATA:" line, the blank signature.
    struct Case {
        // The numbers follow the order in which the test prints: filled page first, then blank.
        // signed_ has its underscore because the plain word is a C++ keyword.
        QString window;
        int place, signed_, blankPlace, blankSigned;
    };
    // Medicines expect 0 under the place and date, meaning that the signature begins on the very
    // next line. The other sheets leave one or two empty lines there.
    const QList<Case> cases = {
        {"frmReddito", 1, 2, 2, 2},  {"frmPensione", 1, 2, 2, 2}, {"frmDisoccup", 2, 4, 3, 1},
        {"frmCasaling", 2, 3, 4, 3}, {"frmAssolvo", 2, 2, 4, 1},  {"frmMedicine", 0, 2, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
        // printFilled() is called directly, not through printCommand(), which is the one that asks
        // for missing data. The medicine sheet can thus be measured although this test enters no
        // total.
        ASSERT_TRUE(w->printFilled());
        // A copy is taken of the first page, so the blank print that follows cannot change what
        // was measured here; printer.last() refers to the newest document.
        const PrintedPage filled = printer.last().pages.value(0);
        EXPECT_EQ(emptyLinesUnder(filled, QStringLiteral("Lodi, 12/12/2026.")), c.place);
        EXPECT_EQ(emptyLinesUnder(filled, signature), c.signed_);
        ASSERT_TRUE(w->printBlank());
        const PrintedPage blank = printer.last().pages.value(0);
        EXPECT_EQ(emptyLinesUnder(blank, QStringLiteral("LUOGO E DATA:")), c.blankPlace);
        EXPECT_EQ(emptyLinesUnder(blank, signature), c.blankSigned);
        closeWindow(w);
    }
}

TEST_F(IncomeTest, EnterAndTabFollowEachSheetsOrder)
{
    // The town, province and post code come before the street and number, unlike the order in
    // which the address is printed.
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
    const QStringList writing = {"txtQua", "txtOggi"};
    const QStringList statement = declarant + QStringList{"txtCodFisc"};
    // The table is walked row by row, name then price, and ends with the total: eight rows of two
    // boxes and one more make 17 stops.
    QStringList table;
    for (int row = 1; row <= 8; ++row)
        table << QStringLiteral("txtNomeMed0%1").arg(row) << QStringLiteral("txtPrezzo0%1").arg(row);
    table << "txtPrezzoTot";

    // Tab has a single order for the sheet, but Enter may fall into several separate chains. A
    // chain that returns to its start names its first box again at the end; one without that
    // repetition simply stops at its last box.
    struct Case {
        QString window;
        QStringList tabOrder;
        QList<QStringList> enterChains;
    };
    QList<Case> cases = {
        // Medicines: a ring on each page, the first never leading to the second.
        {"frmMedicine",
         statement + table + writing,
         {statement + QStringList{"txtCognome"}, table + writing + QStringList{"txtNomeMed01"}}},
        {"frmCasaling", declarant + writing, {declarant + writing + QStringList{"txtCognome"}}},
    };
    // Enter stops at a statement box (it starts a new line there); Tab leads on.
    for (const char *window : {"frmReddito", "frmPensione", "frmDisoccup", "frmAssolvo"})
        cases.append({window, statement + writing, {statement, writing + QStringList{"txtCognome"}}});

    // The walk starts on the page of its first box.
    auto walk = [](DeclarationWindow *w, const QStringList &order, Qt::Key key) {
        // A box on a page that is not showing cannot take part in the walk. The page is found as
        // the direct parent of the first box, so a box placed inside a further container would
        // give the wrong name here.
        w->showPage(w->control(order.first())->parentWidget()->objectName());
        walkFocus(w, order, key);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = open(c.window);
        // The declared field order and the expected Tab order are the same list, so a reordering
        // of the fields shows even where the keys are not walked.
        EXPECT_EQ(w->fieldNames(), c.tabOrder);
        // The medicine order crosses from one page to the other, while walk() shows just the page
        // of the first box. Its field names are compared above and its pages are walked separately
        // with Enter.
        if (c.window != QLatin1String("frmMedicine"))
            walk(w, c.tabOrder, Qt::Key_Tab);
        for (const QStringList &chain : c.enterChains)
            walk(w, chain, Qt::Key_Return);
        // The medicine sheet uses the box of the same name for the year, and its Enter chain leads
        // on from there, so a line break is not expected in it.
        if (w->control(QStringLiteral("txtCodFisc")) && c.window != QLatin1String("frmMedicine")) {
            w->setText(QStringLiteral("txtCodFisc"), QString());
            w->control(QStringLiteral("txtCodFisc"))->setFocus();
            // The keys go to whatever has the focus, looked up anew for each one. If Enter moved
            // on, the "b" would land in another box and the text would stay "a".
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("a"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b"));
            EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
            EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QStringLiteral("a\nb"));
        }
        closeWindow(w);
    }
}

// --- medicines ------------------------------------------------------------------

const QString kMedicine = QStringLiteral("frmMedicine");
// The page objects' names: the person's page comes first, the medicine table second.
const QString kFirst = QStringLiteral("Picture1");
const QString kSecond = QStringLiteral("picSeconda");

// Row 3 gives "txtNomeMed03". The zero is part of the fixed text, so the pattern suits one-digit
// rows such as the eight on the sheet.
QString nameBox(int row)
{
    return QStringLiteral("txtNomeMed0%1").arg(row);
}
QString priceBox(int row)
{
    return QStringLiteral("txtPrezzo0%1").arg(row);
}

// Finds the first text that equals the given one exactly, not one that contains it, so a heading
// is not confused with a sentence using the same words. The pointer leads into the page passed in
// and is valid only as long as that page lives; null means that the text was not found.
const PrintedText *run(const PrintedPage &page, const QString &text)
{
    for (const PrintedText &t : page.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

TEST_F(IncomeTest, MedicineRowsPrintOnlyWhenFilledInTheirOrderWithoutGaps)
{
    // A row as typed, with its place in the table from 1 to 8. Rows a case does not mention stay
    // empty.
    struct Row {
        int row;
        QString name, price;
    };
    struct Case {
        QString label;
        QList<Row> rows;
        QStringList printed; // the lines between the heading and "TOTALE"
    };
    // Wraps twice: first at the space, leaving "Sciroppo" alone, then inside the 80 letters, of
    // which 75 fit and 5 go to the third line, where the price follows.
    const QString longName = QStringLiteral("Sciroppo ") + QString(80, QLatin1Char('x'));
    // Rows holding only spaces count as empty, and a row counts as filled with just a name or just
    // a price. Rows 3 and 7 must come out next to each other, with the outer spaces trimmed and
    // the decimal sign left as typed.
    const QList<Case> cases = {
        {"none", {{2, "  ", " "}}, {}},
        {"rows 3 and 7",
         {{3, " Aspirina ", " 5,50 "}, {7, "Tachipirina", "3.20"}},
         {"Aspirina\t5,50", "Tachipirina\t3.20"}},
        {"name or price alone", {{1, "Garze", ""}, {8, "", "2,00"}}, {"Garze", "2,00"}},
        {"every row",
         {{1, "a", "1"},
          {2, "b", "2"},
          {3, "c", "3"},
          {4, "d", "4"},
          {5, "e", "5"},
          {6, "f", "6"},
          {7, "g", "7"},
          {8, "h", "8"}},
         {"a\t1", "b\t2", "c\t3", "d\t4", "e\t5", "f\t6", "g\t7", "h\t8"}},
        // A name that would pass the right margin goes on under its column,
        // its price after its last line.
        {"long name", {{4, longName, "9,90"}}, {"Sciroppo", QString(75, QLatin1Char('x')), "xxxxx\t9,90"}},
    };
    DeclarationWindow *w = openFilled(kMedicine);
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
    // The spaces around the total are trimmed in print as well, which is why the lines below look
    // for "TOTALE\t20,60".
    w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral(" 20,60 "));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        // One window serves all cases, so the rows of the case before have to be emptied first or
        // they would print again.
        for (int row = 1; row <= 8; ++row) {
            w->setText(nameBox(row), QString());
            w->setText(priceBox(row), QString());
        }
        for (const Row &r : c.rows) {
            w->setText(nameBox(r.row), r.name);
            w->setText(priceBox(r.row), r.price);
        }
        const QStringList lines = printFilled(w);
        const int heading = lines.indexOf(QStringLiteral("Nome Medicinale\tPrezzo in Euro"));
        const int total = lines.indexOf(QStringLiteral("TOTALE\t20,60"));
        // Above 0 and not merely found, because the line before the heading is read further down.
        // Fatal, since a missing heading or total would make the slice between them meaningless.
        ASSERT_GT(heading, 0);
        ASSERT_GT(total, heading);
        EXPECT_EQ(lines.mid(heading + 1, total - heading - 1), c.printed);
        EXPECT_EQ(lines.value(heading - 1), QString(76, QLatin1Char('_')));
        EXPECT_EQ(lines.value(total + 1), QString(76, QLatin1Char('_')));

        // The heading's empty line, the rows closed up, one empty line, the total;
        // names under the name head and prices under the price head.
        const PrintedPage &page = printer.last().pages.value(0);
        // page is a reference to a temporary copy, whose life the reference extends to the end of
        // the round, so the pointers taken from it here remain valid until then.
        const PrintedText *head = run(page, QStringLiteral("Nome Medicinale"));
        const PrintedText *priceHead = run(page, QStringLiteral("Prezzo in Euro"));
        const PrintedText *totalRun = run(page, QStringLiteral("TOTALE"));
        ASSERT_TRUE(head && priceHead && totalRun);
        EXPECT_TRUE(head->font.underline && priceHead->font.underline && !totalRun->font.underline);
        const double line = head->font.size * 24;
        // Counted in lines from the heading: one empty line, the printed lines, one empty line,
        // then the total. Two rows put it 5 lines down and no rows 3. The count is of printed
        // lines, so the long name adds three although it is a single row.
        EXPECT_DOUBLE_EQ(totalRun->pos.y() - head->pos.y(), line * (3 + c.printed.size()));
        EXPECT_DOUBLE_EQ(run(page, QStringLiteral("20,60"))->pos.x(), priceHead->pos.x());
        // A price left empty has no text to look for, so it is passed over instead of searching
        // for an empty string.
        for (const Row &r : c.rows)
            if (const PrintedText *price = r.price.trimmed().isEmpty() ? nullptr : run(page, r.price.trimmed())) {
                EXPECT_DOUBLE_EQ(price->pos.x(), priceHead->pos.x());
            }
    }
}

TEST_F(IncomeTest, MedicineBlankModelRulesEightRowsUnderTheHeading)
{
    DeclarationWindow *w = openFilled(kMedicine);
    const QStringList lines = printBlank(w);
    const int heading = lines.indexOf(QStringLiteral("Nome Medicinale\tPrezzo in Euro"));
    ASSERT_GT(heading, 0);
    // The name line is twice as long as the price line, 44 underscores against 22, with a tab
    // between them that marks the start of the second column.
    const QString ruled = QString(44, QLatin1Char('_')) + '\t' + QString(22, QLatin1Char('_'));
    // Nine lines: the eight ruled rows, then the total with a price line only, without an empty
    // line in between.
    EXPECT_EQ(lines.mid(heading + 1, 9),
              QStringList(8, ruled) + QStringList{"TOTALE\t" + QString(22, QLatin1Char('_'))});
    // The sentence runs straight into the heading here, where the filled page has a ruled line.
    EXPECT_EQ(lines.value(heading - 1), QStringLiteral("a carico:"));
    // The first ruled row begins on the line under the heading, not after it.
    const PrintedPage &page = printer.last().pages.value(0);
    const PrintedText *head = run(page, QStringLiteral("Nome Medicinale"));
    ASSERT_TRUE(head);
    // Only the first ruled row is measured against the heading, so the loop stops once it has been
    // found.
    for (const PrintedText &t : page.texts)
        if (t.text == QString(44, QLatin1Char('_'))) {
            EXPECT_DOUBLE_EQ(t.pos.y() - head->pos.y(), head->font.size * 24);
            EXPECT_DOUBLE_EQ(t.pos.x(), head->pos.x());
            break;
        }
}

// At 75 pt borders the price column keeps its distance from the right
// side of the printable area: each amount prints whole on its medicine's
// row, inside the area, as on the normal area; the blank model's price
// lines print whole beside their shortened name lines.
TEST_F(IncomeTest, MedicineAmountsAndPriceLinesPrintWholeAtWideBorders)
{
    // The words are read back from a real PDF with an external tool, so without it the test is
    // skipped instead of failing.
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    // Prices that differ from one another and from the total, so a word on the page can be
    // recognised as one particular amount. The widest, "1.250,00", is the one most likely to pass
    // the right edge.
    const QStringList prices = {"5,90", "12,35", "3,10", "1.250,00", "0,99", "8,00", "7,75", "8,11"};
    DeclarationWindow *w = openFilled(kMedicine);
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
    w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral("47,20"));
    for (int row = 1; row <= 8; ++row) {
        w->setText(nameBox(row), QStringLiteral("Medicinale%1").arg(row));
        w->setText(priceBox(row), prices.at(row - 1));
    }
    const QString pdf = programFile(QStringLiteral("medicinali.pdf"));
    for (const double border : {0.0, 1300.0}) {
        SCOPED_TRACE(border);
        // A separate printer is opened just to measure the printable width. Sizes come in twips,
        // twenty to the point, hence the division to match the PDF's points.
        const double area = openPdfPrinter(programFile(QStringLiteral("a.pdf")))->printableArea().width() / 20;
        // Takes the printable area as centred on an A4 page 595.28 points wide. An area of 575.28
        // points would end at 585.28, and a border of 1300 twips would bring that in by 65 points
        // to 520.28.
        const double right = (595.28 + area) / 2 - border / 20;
        for (const bool filled : {true, false}) {
            SCOPED_TRACE(filled ? "filled" : "blank");
            // The lambda refers to pdf and border by reference, so it must not outlive this round;
            // the recording factory is put back right after the print.
            fake.printerFactory = [&] {
                return std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0));
            };
            ASSERT_TRUE(filled ? w->printFilled() : w->printBlank());
            fake.printerFactory = printer.factory();
            const QList<PdfWord> words = pdfWords(pdf);
            ASSERT_FALSE(words.isEmpty());
            // Checks the words of the whole page, not just the table. The half point allows for
            // rounding in the reported positions.
            for (const PdfWord &word : words)
                EXPECT_LE(word.xMax, right + 0.5) << word.text.toStdString();
            // Each amount, or price line, and what stands at the start of its row.
            QList<std::pair<QString, QString>> rows;
            // Builds the expected rows from top to bottom, with the total last. Blank rows carry
            // no expected start, because they open with a name line and not with a word.
            if (filled) {
                for (int row = 1; row <= 8; ++row)
                    rows.append(std::pair(prices.at(row - 1), QStringLiteral("Medicinale%1").arg(row)));
                rows.append(std::pair(QStringLiteral("47,20"), QStringLiteral("TOTALE")));
            } else {
                for (int row = 1; row <= 8; ++row)
                    rows.append(std::pair(QString(22, u'_'), QString()));
                rows.append(std::pair(QString(22, u'_'), QStringLiteral("TOTALE")));
            }
            // The last word of each row that ends with one of them.
            QList<PdfWord> found;
            // A word ends its row when no other word at the same height, within half a point,
            // starts further right. Asking for this as well as the text keeps out an equal word in
            // the middle of a sentence.
            for (const PdfWord &word : words) {
                const bool last = std::none_of(words.begin(), words.end(), [&](const PdfWord &x) {
                    return std::abs(x.yMin - word.yMin) < 0.5 && x.xMin > word.xMin;
                });
                if (last && std::any_of(rows.begin(), rows.end(), [&](const auto &r) { return r.first == word.text; }))
                    found.append(word);
            }
            // Fatal because both lists are read with one index below. It also means that each
            // amount was found whole: a price cut short or split in two would not match its text
            // and would leave the count too low.
            ASSERT_EQ(found.size(), rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const PdfWord &amount = found.at(i);
                // The amounts share one left edge, that of the first, whatever their length.
                EXPECT_NEAR(amount.xMin, found.first().xMin, 0.5) << amount.text.toStdString();
                // Takes the first word on the same line that ends before the amount begins. There
                // has to be one on blank pages too, where it is the shortened name line.
                const auto start = std::find_if(words.begin(), words.end(), [&](const PdfWord &x) {
                    return std::abs(x.yMin - amount.yMin) < 0.5 && x.xMax < amount.xMin;
                });
                ASSERT_NE(start, words.end()) << amount.text.toStdString();
                if (!rows.at(i).second.isEmpty()) {
                    EXPECT_EQ(start->text, rows.at(i).second);
                }
            }
        }
    }
}

TEST_F(IncomeTest, MedicinePrintNeedsTheYearAndTheTotalAndCancelBringsBackThePersonsPage)
{
    DeclarationWindow *w = openFilled(kMedicine);
    for (const char *missing : {"txtCodFisc", "txtPrezzoTot"}) {
        SCOPED_TRACE(missing);
        // Both boxes are filled and then the one under test is overwritten with spaces, so exactly
        // one requirement is unmet in each round. Spaces must count as missing.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
        w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral("20,60"));
        w->setText(QString::fromLatin1(missing), QStringLiteral("  "));
        // Moves to the second page and into a row there, so that the return to the first page and
        // to the surname box can be told from having stayed put.
        click(w, QStringLiteral("lblAvanti"));
        w->control(nameBox(3))->setFocus();
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        EXPECT_EQ(w->currentPage(), kFirst);
        // Checks what the user sees as well as the page's reported name: one page showing and the
        // other hidden.
        EXPECT_TRUE(w->control(kFirst)->isVisible() && !w->control(kSecond)->isVisible());
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        EXPECT_EQ(printer.documents.size(), 0);
    }
    // The medicine rows are not required.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
    w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral("20,60"));
    // With year and total given and the rows left empty, the command asks for confirmation instead
    // of complaining, and accepting it prints.
    fake.answers = {MsgAnswer::Ok};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
    // Exactly one, which also rules out a document from the cancelled rounds. Fatal, as the next
    // line reads the last document.
    ASSERT_EQ(printer.documents.size(), 1);
    EXPECT_TRUE(printer.last().lines().contains(QStringLiteral("TOTALE\t20,60")));
}

TEST_F(IncomeTest, MedicinePagesSwitchByTheirLinksAndVuotaEmptiesBoth)
{
    // Written before the window opens, so that the attachment path is there when the sheet loads.
    // The end of the test expects it to survive Vuota.
    writeSetting(QStringLiteral("Acquisto Medicinali"), QStringLiteral("Allegato"), QStringLiteral("/doc/ricevute"));
    DeclarationWindow *w = openFilled(kMedicine);
    auto *ahead = qobject_cast<QLabel *>(w->control(QStringLiteral("lblAvanti")));
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->text(), QStringLiteral("Avanti  >>"));
    EXPECT_TRUE(ahead->font().underline());
    // Both links set their text to the right, ending on one edge.
    auto *back = qobject_cast<QLabel *>(w->control(QStringLiteral("lblIndietro")));
    ASSERT_TRUE(back);
    for (QLabel *link : {ahead, back})
        EXPECT_EQ(link->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << link->objectName().toStdString();
    // The links sit on different pages and geometry() is relative to the parent, so this compares
    // their place within each page.
    EXPECT_EQ(ahead->geometry().right(), back->geometry().right());
    // The mask drops the vertical part of the alignment, which is not being tested.
    EXPECT_EQ(edit(w, priceBox(1))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(edit(w, QStringLiteral("txtPrezzoTot"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    click(w, QStringLiteral("optFemmina"));
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
    click(w, QStringLiteral("lblAvanti"));
    EXPECT_EQ(w->currentPage(), kSecond);
    EXPECT_EQ(focusName(w), nameBox(1));
    QTest::keyClicks(w->control(nameBox(1)), QStringLiteral("Aspirina"));
    // The last row and the total are filled too, so the emptying is tried at both ends of the
    // table.
    w->setText(priceBox(8), QStringLiteral("1"));
    w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral("1"));
    click(w, QStringLiteral("lblIndietro"));
    EXPECT_EQ(w->currentPage(), kFirst);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    // Changing the page hides boxes without touching their text, on the page left behind as on the
    // one shown again.
    EXPECT_EQ(w->text(nameBox(1)), QStringLiteral("Aspirina"));
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QStringLiteral("2025"));

    // Vuota is pressed from the second page, so the return to the first page is a real change.
    click(w, QStringLiteral("lblAvanti"));
    // The box is unticked beforehand, so a Vuota that ticked it again would be caught below.
    qobject_cast<QCheckBox *>(w->control(QStringLiteral("chkBollo")))->setChecked(false);
    click(w, QStringLiteral("picVuota"));
    EXPECT_EQ(w->currentPage(), kFirst);
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    // Goes through the type's own field list and so covers both pages. The attachment is not among
    // these fields, as it is expected to keep its path.
    for (const FieldSpec &f : w->type().fields)
        EXPECT_EQ(w->text(f.name), QString()) << f.name.toStdString();
    EXPECT_FALSE(w->ticked(QStringLiteral("chkBollo")));
    EXPECT_TRUE(w->ticked(QStringLiteral("optFemmina")));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/doc/ricevute"));
}

TEST_F(IncomeTest, MedicineSecondPageAndLogoActLikeTheSheetUnderTheMouse)
{
    DeclarationWindow *w = open(kMedicine);
    // Closing may delete the window, and the plain pointer would then dangle. The guarded one
    // turns null, which the last check accepts as well as a hidden window.
    QPointer<DeclarationWindow> alive(w);
    click(w, QStringLiteral("lblAvanti"));
    QWidget *caption = w->control(QStringLiteral("lblStampa"));
    for (const QString &surface : {kSecond, QStringLiteral("imgLogo")}) {
        // Hovering over the caption turns it red, which has to be seen first; otherwise finding it
        // black afterwards would prove nothing.
        QTest::mouseMove(caption, QPoint(5, 5));
        EXPECT_EQ(textColour(caption), QColor(255, 0, 0));
        // Moving onto the second page or the logo must clear the highlight, although each is a
        // widget of its own lying over the sheet.
        QTest::mouseMove(w->control(surface), QPoint(8, 8));
        EXPECT_EQ(textColour(caption), QColor(0, 0, 0)) << surface.toStdString();
    }
    // A pressed close icon closes the window on the next move over the logo.
    QTest::mousePress(w->control(QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(w->control(QStringLiteral("imgLogo")), QPoint(12, 12));
    EXPECT_TRUE(closed(kMedicine));
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

// Under the mouse each page link shows the pointer of Trova and Avvia, all
// over its caption.
TEST_F(IncomeTest, MedicineLinksShowThePointerOfTrovaAndAvvia)
{
    DeclarationWindow *w = open(kMedicine);
    const Qt::CursorShape trova = w->control(QStringLiteral("cmdTrova"))->cursor().shape();
    // Rules out the ordinary arrow, since otherwise links without a pointer of their own would
    // agree with the buttons and pass.
    EXPECT_NE(trova, Qt::ArrowCursor);
    EXPECT_EQ(w->control(QStringLiteral("cmdAvvia"))->cursor().shape(), trova);
    for (const QString &name : {QStringLiteral("lblAvanti"), QStringLiteral("lblIndietro")}) {
        SCOPED_TRACE(name.toStdString());
        auto *link = qobject_cast<QLabel *>(w->control(name));
        ASSERT_TRUE(link);
        // Shows the page that holds the link, because childAt() passes over hidden widgets.
        w->showPage(link->parentWidget()->objectName());
        // The caption is set to the right of the link.
        const int advance = link->fontMetrics().horizontalAdvance(link->text());
        const QRect caption(link->width() - advance, 0, advance, link->height());
        for (const QPoint at :
             {caption.center(), caption.topLeft() + QPoint(2, 2), caption.bottomRight() - QPoint(2, 2)}) {
            // Asks the window which widget really lies at that point, going through global
            // coordinates since the link's own are relative to itself. A widget covering part of
            // the caption would be returned instead and would show its own pointer.
            QWidget *under = w->childAt(w->mapFromGlobal(link->mapToGlobal(at)));
            ASSERT_TRUE(under);
            EXPECT_EQ(under, link) << under->objectName().toStdString();
            EXPECT_EQ(under->cursor().shape(), trova);
        }
    }
}

TEST_F(IncomeTest, MedicineFilledPageCarriesTheDeductionSentenceUnderACentredDichiara)
{
    DeclarationWindow *w = openFilled(kMedicine);
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("2025"));
    w->setText(QStringLiteral("txtPrezzoTot"), QStringLiteral("20,60"));
    const QStringList lines = printFilled(w);
    const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    // Above 0 because the line before it is read next.
    ASSERT_GT(declares, 0);
    EXPECT_TRUE(lines.value(declares - 1).endsWith(QStringLiteral("atti falsi¹, ") + kNbsp));
    const int rule = lines.indexOf(QString(76, QLatin1Char('_')));
    EXPECT_EQ(lines.mid(declares + 1, rule - declares - 1).join(' '),
              QStringLiteral("ai fini della detrazione dall'imposta sul reddito dovuta per l'anno 2025 di aver "
                             "acquistato i seguenti medicinali senza obbligo di prescrizione medica necessari per "
                             "l'uso proprio e dei familiari fiscalmente a carico: ")
                  + kNbsp);
    const PrintedPage &page = printer.last().pages.value(0);
    const PrintedText *dichiara = run(page, QStringLiteral("DICHIARA"));
    ASSERT_TRUE(dichiara);
    // The heading is told apart by its size of 14 points, not by bold type.
    EXPECT_FALSE(dichiara->font.bold);
    EXPECT_DOUBLE_EQ(dichiara->font.size, 14);
    // The place and the date at 10 pt, the signature right under them.
    const PrintedText *placeDate = run(page, QStringLiteral("Lodi, 12/12/2026."));
    ASSERT_TRUE(placeDate);
    EXPECT_DOUBLE_EQ(placeDate->font.size, 10);
    // The signature line of 43 underscores follows at once, which agrees with the 0 empty lines
    // expected for this sheet in the spacing test.
    EXPECT_EQ(lines.value(lines.indexOf(QStringLiteral("Lodi, 12/12/2026.")) + 1), QString(43, QLatin1Char('_')));
}

} // namespace
} // namespace zp
