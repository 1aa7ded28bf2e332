// What the declarations of enrolment in registers, of membership of a
// professional order or of associations, of a VAT number and of a tax code
// have of their own.
#include "declfixture.h"
#include "platform/profilefile.h"
#include "toolkit/twips.h"

#include <QCheckBox>

#include <tuple>

namespace zp {
namespace {

const QString kAlbo = QStringLiteral("frmAlbo");
const QString kOrdine = QStringLiteral("frmOrdine");
const QString kAssocia = QStringLiteral("frmAssocia");
const QString kIva = QStringLiteral("frmIva");
const QString kFiscale = QStringLiteral("frmFiscale");

// The fixture's constructor runs anew for each test, so every test starts with the same declarant.
// CommerciTest derives from it and gets the same person.
class RegistersTest : public DeclarationTest
{
protected:
    RegistersTest()
    {
        // The surname goes in as "neri" while the printed pages are searched for "NERI", so the
        // expectations below also cover the change to capitals. The first name is expected back as
        // typed, and so are place and date where a page is checked for them.
        filledPerson =
            declarantTexts({"neri", "Paolo", "Asti", "05/06/1970", "Alba", "CN", "12051", "via Roma", "8", "Alba"});
    }
};

// The labels each sheet names and places itself: the guides written out
// with their own count of dashes, the comma after the date of birth, and
// the wording labels the shared rows would otherwise size to their text.
TEST_F(RegistersTest, EachSheetNamesAndPlacesItsOwnLabels)
{
    // Twenty-two dashes with a blank between each two make 43 characters. The VAT number and tax
    // code sheets share this guide; the other guides differ in count and are built in place.
    const QString dashes22 = QStringList(22, QStringLiteral("-")).join(' ');
    // An empty text or a null place tells the loop to leave that half of the check out. A case can
    // therefore not be used to state that a label is blank; Label35 of frmOrdine, for instance, is
    // checked for its place alone.
    struct Case {
        QString window, label, text;
        // Holds twips, not pixels: x, y, width and height as the sheet gives them. The rectangle
        // only carries the four numbers to twRect(), which does the conversion, so it must not be
        // compared with a geometry directly.
        QRect place;
    };
    const QList<Case> cases = {
        {kAlbo, "Label24", QStringList(29, QStringLiteral("-")).join(' '), {1140, 2040, 3435, 195}},
        {kAlbo, "Label30", QStringList(14, QStringLiteral("-")).join(' '), {5040, 2040, 1635, 195}},
        {kAlbo, "Label18", ",", {6720, 2040, 135, 255}},
        {kAlbo, "lblNasc", "nato/a a", {240, 1920, 750, 195}},
        {kAlbo, "lblRisiedi", "e residente a", {240, 2520, 1125, 195}},
        // The sanctions sentence, whole on two lines across the sheet.
        {kAlbo,
         "Label21",
         "a conoscenza delle sanzioni previste dall'art. 76 del d.p.r. 445 del 28 dicembre 2000 nel caso di "
         "dichiarazioni mendaci e di formazione o uso di atti falsi",
         {240, 3660, 7560, 420}},
        {kOrdine, "lblIndi", "al seguente indirizzo:", {240, 3060, 1815, 195}},
        {kOrdine, "Label13", "DICHIARA", {3405, 4140, 1245, 285}},
        {kOrdine, "Label35", {}, {45, 600, 7005, 450}},
        {kOrdine, "Label18", ",", {}},
        {kAssocia, "Label18", ",", {}},
        {kIva, "Label34", dashes22, {4980, 5100, 2595, 195}},
        {kIva, "Label31", "- - - - - - - - - -  -", {2760, 5640, 1335, 195}},
        {kIva, "Label18", ",", {6720, 2040, 135, 255}},
        {kIva, "lblNasc", "nato/a a", {240, 1980, 750, 195}},
        {kFiscale, "Label34", dashes22, {4980, 5100, 2595, 195}},
        {kFiscale, "lblRisiedi", "e residente a", {240, 2640, 1125, 195}},
        {"frmCommerci", "Label18", ",", {}},
        {"frmCommerci", "Label36", QStringList(19, QStringLiteral("-")).join(' ') + " ,", {}},
        {"frmCommerci", "Label31", QStringList(12, QStringLiteral("-")).join(' '), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.window + " " + c.label).toStdString());
        DeclarationWindow *w = open(c.window);
        // The cast fails both for a missing control and for one that is no QLabel, and the
        // assertion then ends the whole test, so the cases further down the table are not reached.
        auto *label = qobject_cast<QLabel *>(w->control(c.label));
        ASSERT_TRUE(label);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(label->text(), c.text);
        }
        // A default QRect has no width and no height and so is null, which is what the {} in the
        // table relies on. The commas of frmOrdine and frmAssocia are checked for their text alone
        // in this way.
        if (!c.place.isNull()) {
            EXPECT_EQ(label->geometry(), twRect(c.place.x(), c.place.y(), c.place.width(), c.place.height()));
        }
        closeWindow(w);
    }
}

// The sheets' labels and boxes in fonts of their own, where the sheet has
// them: the order's law line and wording, and the second page of the
// Chamber of Commerce sheet. "MS Sans Serif" is left to the font set-up.
TEST_F(RegistersTest, SheetsShowTheirOwnFonts)
{
    const QString sans = QStringLiteral("MS Sans Serif");
    // One case is a group of controls that share a font, and the window is opened once for each
    // group. frmOrdine and frmCommerci thus open twice, because each has two groups.
    struct Case {
        QString window;
        QStringList controls;
        QString family;
        double pt;
        bool bold;
    };
    const QList<Case> cases = {
        {kOrdine, {"Label35"}, "Times New Roman", 9.75, false},
        {kOrdine, {"lblIo", "lblNasc", "lblRisiedi", "lblIndi", "Label21", "Label14"}, sans, 8.25, true},
        {"frmCommerci", {"txtSoci", "txtDirect"}, sans, 8.25, false},
        {"frmCommerci",
         {"Label47", "Label48", "Label49", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55", "Label56",
          "Label38"},
         sans,
         8.25,
         true},
    };
    for (const Case &c : cases) {
        DeclarationWindow *w = open(c.window);
        for (const QString &name : c.controls) {
            SCOPED_TRACE((c.window + " " + name).toStdString());
            QWidget *control = w->control(name);
            ASSERT_TRUE(control);
            const QFont f = control->font();
            EXPECT_EQ(f.family(), c.family);
            // QFont::pixelSize() gives -1 for a font that was set in points, so this holds only
            // when the control's font was set in pixels. A change to setPointSizeF() would fail
            // here even if the text looked the same on screen.
            EXPECT_EQ(f.pixelSize(), ptToPx(c.pt));
            EXPECT_EQ(f.bold(), c.bold);
        }
        closeWindow(w);
    }
}

// The place-and-date row ends the date with a full stop, except on the
// second page of the Chamber of Commerce sheet.
TEST_F(RegistersTest, OnlyTheChamberOfCommerceSheetLeavesOutTheFullStopAfterTheDate)
{
    // The page is named beside the window because the Chamber of Commerce sheet has its
    // place-and-date row on picDue, while the other two have it on the first page.
    const QList<std::tuple<QString, QString, bool>> cases = {
        {"frmCommerci", "picDue", false}, {kIva, firstPage(), true}, {kAlbo, firstPage(), true}};
    for (const auto &[window, page, fullStop] : cases) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = open(window);
        QWidget *sheet = w->control(page);
        ASSERT_TRUE(sheet);
        QWidget *date = w->control(QStringLiteral("txtOggi"));
        // Positions are relative to the parent, so the date box and the labels can be compared
        // only when they share one. For the same reason the search below takes direct children of
        // the sheet and no deeper ones.
        ASSERT_EQ(date->parentWidget(), sheet);
        // The stop is found by its text and by lying lower and further right than the date box's
        // top left corner, not by a control name. The flag gathers over all the labels, so one
        // match is enough, and for frmCommerci not a single one may match.
        bool found = false;
        for (const QLabel *l : sheet->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            found = found || (l->text() == QLatin1String(".") && l->y() > date->y() && l->x() > date->x());
        EXPECT_EQ(found, fullStop);
        closeWindow(w);
    }
}

// The section name goes to both the opening and the closing helper, so the two ends are held to
// one section. The five names all differ; a type that took over another's section would no longer
// agree with its own row.
TEST_F(RegistersTest, EachTypeKeepsItsAttachmentInItsOwnSection)
{
    const QList<QPair<QString, QString>> cases = {
        {kAlbo, "Iscrizione in Albi"},
        {kOrdine, "Ordini Professionali"},
        {kAssocia, "Iscrizione presso Associazioni"},
        {kIva, "Possesso Partita IVA"},
        {kFiscale, "Possesso Codice Fiscale"},
    };
    for (const auto &[window, section] : cases) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openWithStoredBoxes(window, section);
        ASSERT_TRUE(w);
        closeStoringBoxes(w, section);
    }
}

// The options rewrite the statement's lead line only where the sheet has
// one that speaks of the declarant; the filled page prints the line as it
// stands, the blank page always the neutral one.
TEST_F(RegistersTest, SexOptionsRewriteTheLeadLineOfRegistersAndAssociations)
{
    // The two tails begin with a blank because they are joined to "iscritto/a", "iscritto" or
    // "iscritta" in the table. The order's line is whole as it stands and has no word that changes
    // with the sex.
    const QString albo = QStringLiteral(" nei seguenti albi o elenchi tenuti dalla pubblica amministrazione:");
    const QString associa = QStringLiteral(" presso le seguenti associazioni o formazioni sociali:");
    const QString ordine = QStringLiteral("di appartenere al seguente ordine professionale:");
    // A null option means that neither sex is chosen. lead is what the screen and the filled page
    // must show, neutral what the blank page must show; they differ only for the register and
    // association sheets once an option is clicked.
    struct Case {
        QString window;
        const char *option;
        QString lead, neutral;
    };
    const QList<Case> cases = {
        {kAlbo, nullptr, "di essere iscritto/a" + albo, "di essere iscritto/a" + albo},
        {kAlbo, "optMaschio", "di essere iscritto" + albo, "di essere iscritto/a" + albo},
        {kAlbo, "optFemmina", "di essere iscritta" + albo, "di essere iscritto/a" + albo},
        {kAssocia, nullptr, "di essere iscritto/a" + associa, "di essere iscritto/a" + associa},
        {kAssocia, "optMaschio", "di essere iscritto" + associa, "di essere iscritto/a" + associa},
        {kAssocia, "optFemmina", "di essere iscritta" + associa, "di essere iscritto/a" + associa},
        {kOrdine, "optFemmina", ordine, ordine},
        {kIva, "optFemmina", "che il numero della propria partita IVA è il seguente:",
         "che il numero della propria partita IVA è il seguente:"},
        {kFiscale, "optMaschio", "che il numero del proprio codice fiscale è il seguente:",
         "che il numero del proprio codice fiscale è il seguente:"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString() + " " + (c.option ? c.option : "none"));
        DeclarationWindow *w = openFilled(c.window);
        // Gives the type's own box the same one-letter text on all five sheets, in place of the
        // long default that the statement boxes open with. The checks below look at the lead line
        // and not at this text.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("X"));
        // The option is compared as a QByteArray so that the characters count and not the
        // pointers. Without an option the value is "o" too, but it is not used then: the label
        // check is skipped and the opening words below test for the missing option first.
        const QString female = c.option && QByteArray(c.option) == "optFemmina" ? "a" : "o";
        if (c.option) {
            // Focus is moved away to txtVia first. Otherwise it might already be in txtCognome,
            // and the check after the click would pass without the option having moved it.
            w->control(QStringLiteral("txtVia"))->setFocus();
            click(w, QString::fromLatin1(c.option));
            EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
            EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nat") + female + QStringLiteral(" a"));
        }
        EXPECT_EQ(w->text(QStringLiteral("Label14")), c.lead);

        const QStringList filled = printLines(w, true);
        // indexOf() on the list compares whole lines and gives -1 when none is equal. Asking for
        // more than 0 therefore catches a missing heading as well as one with nothing printed
        // above it.
        const qsizetype declares = filled.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        EXPECT_EQ(filled.value(declares + 1), c.lead);
        const QString io = !c.option ? QStringLiteral("Il/La sottoscritto/a")
            : female == "a"          ? QStringLiteral("La sottoscritta")
                                     : QStringLiteral("Il sottoscritto");
        // The lines are joined with a blank because the declarant's sentence wraps and the name
        // may fall across two lines. The consent's first line is looked up in the list instead, so
        // it has to be equal to one whole printed line.
        EXPECT_TRUE(filled.join(' ').contains(io + QStringLiteral(" NERI Paolo, ")));
        EXPECT_TRUE(filled.contains(
            io + QStringLiteral(", a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,")));

        // Printed from the same window, with the chosen option still in force. After optFemmina
        // the filled page says "iscritta", and the blank one must still say "iscritto/a".
        const QStringList blank = printLines(w, false);
        const qsizetype blankDeclares = blank.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(blankDeclares, 0);
        EXPECT_EQ(blank.value(blankDeclares + 1), c.neutral);
        closeWindow(w);
    }
}

// The statement box: its text at opening passes the test and prints as the
// statement, blanks alone are missing, a lone line break is not, and Vuota
// empties it for good.
TEST_F(RegistersTest, TheStatementBoxPrintsItsDefaultAndCountsOnlyBlanksAsEmpty)
{
    struct Case {
        QString window, defaultStatement;
    };
    const QList<Case> cases = {
        {kAlbo, "(denominazione albo) dal (data di iscrizione)."},
        {kOrdine, "(denominazione ordine professionale)"},
        {kAssocia, "(denominazione dell'associazione o formazione sociale) dal (data di iscrizione)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
        ASSERT_TRUE(box);

        // The answer has to be in place before the command runs, since the question is asked
        // within the call. Its title then shows which way the command went: this one means that
        // the default text counted as filled in, "Dati insufficienti" that it did not.
        fake.answers = {MsgAnswer::Ok};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
        QStringList lines = printer.last().lines();
        qsizetype declares = lines.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        // The statement wrapped (a closing line break adds no line), then the consent.
        const qsizetype consent = lines.indexOf(QStringLiteral(
            "Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));
        // The lead line stands right after DICHIARA and the statement starts one further on. With
        // DICHIARA at 10, say, the lead is 11 and the statement begins at 12, so a consent at 12
        // would mean that no statement was printed.
        ASSERT_GT(consent, declares + 2);
        // Takes just the lines between the lead and the consent. Joining them with a blank undoes
        // the wrapping, so the check does not depend on where the longer default of the
        // association sheet breaks.
        EXPECT_EQ(lines.mid(declares + 2, consent - declares - 2).join(' ').toStdString(),
                  c.defaultStatement.toStdString());

        // Several typed lines print as several lines, runs of blanks as one.
        box->setPlainText(QStringLiteral("Albo A  dal 2001\nAlbo B dal 2002"));
        lines = printLines(w, true);
        declares = lines.indexOf(QStringLiteral("DICHIARA"));
        // The bar marks where one printed line ends, which a blank would hide: "Albo A dal 2001
        // Albo B dal 2002" on a single line must not pass. The first typed line has two blanks
        // before "dal" and must come out with one.
        EXPECT_EQ(lines.mid(declares + 2, 2).join('|').toStdString(), "Albo A dal 2001|Albo B dal 2002");

        // The count is taken after the two successful prints. Both commands that follow are
        // cancelled, so it has to be the same at the end, whichever of the two boxes came up.
        const int documents = printer.documents.size();
        box->setPlainText(QStringLiteral("   "));
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
        // Differs from the case above in the title alone: the line break gets as far as the print
        // question, whereas three blanks are stopped before it. Trimming all white space in the
        // emptiness test would make this case fail.
        box->setPlainText(QStringLiteral("\n"));
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
        EXPECT_EQ(printer.documents.size(), documents);

        w->clear();
        EXPECT_EQ(box->toPlainText(), QString());
        closeWindow(w);
    }
}

TEST_F(RegistersTest, AStatementOfMoreThanAHundredLinesEndsInThePrinterErrorBox)
{
    DeclarationWindow *w = openFilled(kAlbo);
    QStringList many;
    // i runs from 0 to 100, which gives 101 lines, one more than the hundred in the test's name.
    // They are short, so it is their number and not their width that matters; a statement of
    // exactly a hundred lines is not tried here.
    for (int i = 0; i < 101; ++i)
        many << QStringLiteral("albo %1").arg(i);
    w->setText(QStringLiteral("txtCodFisc"), many.join('\n'));
    fake.answers = {MsgAnswer::Ok};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
    // The refusal must come before anything reaches the printer, so no part of the statement may
    // be left as a document. The box keeps all 101 lines, so what was typed is not lost and can be
    // shortened.
    EXPECT_TRUE(printer.documents.isEmpty());
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), many.join('\n'));
}

// The first box of a chain is given the focus and each Return must then lead to the next name. On
// the sheets with a statement box the chain has to stop at txtCodFisc, where Return writes a line,
// and a second one starts at txtQua. The number sheets run through in one chain, and both kinds
// end back at txtCognome.
TEST_F(RegistersTest, EnterWalksEachSheetInItsOrder)
{
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum",      "txtCodFisc"};
    const QStringList writing = {"txtQua", "txtOggi", "txtCognome"};
    struct Case {
        QString window;
        QList<QStringList> chains;
        bool statementBox;
    };
    const QList<Case> cases = {
        {kAlbo, {declarant, writing}, true},      {kOrdine, {declarant, writing}, true},
        {kAssocia, {declarant, writing}, true},   {kIva, {declarant + writing}, false},
        {kFiscale, {declarant + writing}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = open(c.window);
        for (const QStringList &chain : c.chains) {
            w->control(chain.first())->setFocus();
            for (int i = 1; i < chain.size(); ++i) {
                // The key goes to whichever box really has the focus, not to the one expected.
                // After a wrong step the later expectations of the chain may therefore fail as
                // well, and the first message is the one to read.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                EXPECT_EQ(focusName(w), chain[i]) << "after " << chain[i - 1].toStdString();
            }
        }
        // Tab visits the same boxes, the place and date after the own one.
        w->control(QStringLiteral("txtNum"))->setFocus();
        // The first Tab should land in txtCodFisc and the second leave it. A QPlainTextEdit
        // normally takes Tab as text, so on the statement sheets this passes only if the box hands
        // the key on to the focus chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(w), QStringLiteral("txtQua"));
        if (c.statementBox) {
            // Enter in the statement adds a line and stays.
            auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
            box->setFocus();
            box->setPlainText(QStringLiteral("a"));
            // setPlainText() leaves the cursor at the start of the text. Without this step Return
            // would put the break in front and give "\na" instead of "a\n".
            box->moveCursor(QTextCursor::End);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
            EXPECT_EQ(box->toPlainText(), QStringLiteral("a\n"));
        }
        closeWindow(w);
    }
}

// The VAT number and the tax code print exactly as typed, at column 25 in
// 18 pt regular, on a line of their own; the blank model leaves twenty
// spaced underscores at column 18.
TEST_F(RegistersTest, TheNumberPrintsAsTypedOnALineOfItsOwn)
{
    for (const QString &window : {kIva, kFiscale}) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openFilled(window);
        // Blanks at both ends, blanks inside and small letters are all there so that trimming,
        // joining or capitalising would show. The statement boxes treat runs of blanks
        // differently: there two print as one.
        const QString typed = QStringLiteral("  it 0123 abc  ");
        w->setText(QStringLiteral("txtCodFisc"), typed);
        printLines(w, true);
        // The runs belong to the latest print, so they are fetched again after each printLines().
        // An index found in one print must not be used on the runs of the other, which is why t is
        // replaced further down.
        QList<PrintedText> t = printedRuns();
        // These words open the lead line of both types, "della propria partita IVA" as well as
        // "del proprio codice fiscale", so one search serves both windows. The number has to be
        // the very next run.
        const qsizetype lead = findRun(QStringLiteral("che il numero del"), 0, true);
        ASSERT_GE(lead, 0);
        const PrintedText &number = t[lead + 1];
        EXPECT_EQ(number.text, typed);
        EXPECT_EQ(number.pos.x(), column(25, 18));
        EXPECT_EQ(number.font.size, 18);
        EXPECT_FALSE(number.font.bold);
        // Positions one line apart differ by one line height, so two heights mean one empty line
        // between lead and number. It is measured in the lead's 14 pt; the gap under the number is
        // measured in the number's own 18 pt.
        EXPECT_EQ(number.pos.y() - t[lead].pos.y(), 2 * lineHeight(14));
        // One empty line at 18 pt, then the consent at 14 pt.
        EXPECT_EQ(t[lead + 2].pos.y() - number.pos.y(), 2 * lineHeight(18));
        EXPECT_EQ(t[lead + 2].font.size, 14);

        printLines(w, false);
        t = printedRuns();
        const qsizetype gap = findRun(QStringLiteral("_ _ _"), 0, true);
        ASSERT_GE(gap, 0);
        // Twenty underscores with nineteen blanks between them, 39 characters in all, must be one
        // single run. Printing them piece by piece would look alike on paper but fail here.
        EXPECT_EQ(t[gap].text, QStringList(20, QStringLiteral("_")).join(' '));
        EXPECT_EQ(t[gap].pos.x(), column(18, 18));
        // The number is still in its box when the blank model is printed, so this shows that the
        // model takes nothing from the window.
        EXPECT_FALSE(printer.last().lines().join(' ').contains(QStringLiteral("abc")));
        closeWindow(w);
    }
}

// The empty lines that tell the pages apart: under the header's rule, above
// and below the signature. Counted in empty lines of the row's font.
TEST_F(RegistersTest, EachPageKeepsItsOwnSpacing)
{
    // Each count is of empty lines, so the distance between the two rows is one line height more.
    // The 3 after the rule of frmAlbo, for example, is checked as 4 * lineHeight(10).
    struct Case {
        QString window;
        int filledAfterRule; // tab-column headers only; -1: centred header
        int filledBelowSignature;
        int blankAboveSignature, blankBelowSignature;
    };
    const QList<Case> cases = {
        {kAlbo, 3, 3, 3, 1}, {kOrdine, 2, 2, 2, 2},   {kAssocia, 3, 3, 4, 1},
        {kIva, -1, 2, 4, 2}, {kFiscale, -1, 2, 3, 3},
    };
    const QString rule96(96, QLatin1Char('_'));
    const QString signature(43, QLatin1Char('_'));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        // A one-letter entry keeps the part above the signature short on all five sheets. The
        // distances checked here lie between neighbouring runs and are meaningful only while both
        // are on the same page.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("X"));
        for (bool filledPage : {true, false}) {
            SCOPED_TRACE(filledPage ? "filled" : "blank");
            printLines(w, filledPage);
            const QList<PrintedText> t = printedRuns();
            const qsizetype rule = findRun(rule96);
            ASSERT_GE(rule, 0);
            if (filledPage && c.filledAfterRule >= 0) {
                EXPECT_EQ(t[rule + 1].pos.y() - t[rule].pos.y(), (c.filledAfterRule + 1) * lineHeight(10));
            }
            // Stands outside the test for the filled page on purpose: the centred header of the
            // VAT and tax code sheets has its two one-blank lines on both pages. For the other
            // three types the distance after the rule is checked on the filled page alone.
            if (c.filledAfterRule < 0) {
                // Two lines holding one blank each at 14 pt under the centred rule.
                EXPECT_EQ(t[rule + 1].text, QStringLiteral(" "));
                EXPECT_EQ(t[rule + 2].text, QStringLiteral(" "));
                EXPECT_EQ(t[rule + 1].font.size, 14);
            }
            const qsizetype sign = findRun(signature);
            ASSERT_GE(sign, 0);
            // sign - 1 is the last run printed above the signature line. With 4 empty lines, as
            // for frmAssocia, the two must lie 5 * lineHeight(10) apart. On the filled page this
            // gap is not checked.
            if (!filledPage) {
                EXPECT_EQ(t[sign].pos.y() - t[sign - 1].pos.y(), (c.blankAboveSignature + 1) * lineHeight(10));
            }
            EXPECT_EQ(t[sign + 1].text, QStringLiteral("(firma per esteso e leggibile)"));
            const int below = filledPage ? c.filledBelowSignature : c.blankBelowSignature;
            // The distance runs from the caption under the signature to the exemption line, which
            // must be the next run. Another row put between them would upset both this check and
            // the one on the text.
            EXPECT_EQ(t[sign + 2].pos.y() - t[sign + 1].pos.y(), (below + 1) * lineHeight(10));
            EXPECT_TRUE(t[sign + 2].text.startsWith(QStringLiteral("Esente da imposta di bollo")));
            // Checks the very last run, so it proves that the footnotes are printed to their end
            // and also that nothing comes after them.
            EXPECT_TRUE(t.last().text.startsWith(QStringLiteral("  temporanea dai pubblici uffici")));
        }
        closeWindow(w);
    }
}

TEST_F(RegistersTest, BlankModelsOfTheStatementsLeaveDottedLines)
{
    // 141 dots, a blank and the closing full stop make 143 characters, as many as a full line, so
    // the last dotted line ends level with those above it. A change to one count needs the same
    // change in the other.
    const QString rest = QString(141, QLatin1Char('.')) + QStringLiteral(" .");
    const QString full(143, QLatin1Char('.'));
    struct Case {
        QString window;
        QStringList lines;
    };
    const QList<Case> cases = {
        {kAlbo, {full, full, rest}},
        {kOrdine, {full, rest}},
        {kAssocia, {full, rest}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        const QStringList lines = printLines(w, false);
        const qsizetype declares = lines.indexOf(QStringLiteral("DICHIARA"));
        ASSERT_GT(declares, 0);
        EXPECT_EQ(lines.value(declares - 1), QStringLiteral("di formazione o uso di atti falsi¹,"));
        // One line more than the dotted ones is taken, so the consent has to follow at once. For
        // frmAlbo that is three dotted lines and then the consent; a fourth dotted line would push
        // it out of place and fail the comparison.
        EXPECT_EQ(lines.mid(declares + 2, c.lines.size() + 1),
                  c.lines
                      + QStringList{"Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 "
                                    "del D.Lgs. 196/2003,"});
        EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("NERI")));
        closeWindow(w);
    }
}

// --- the Chamber of Commerce declaration -------------------------------------

const QString kCommerci = QStringLiteral("frmCommerci");
const QString kSecond = QStringLiteral("picDue");
// Two lines with one break between them. The Enter test below counts on this: one more Return in
// txtSoci must give two breaks in all.
const QString kTemplate = QStringLiteral("1. Cognome, nome, data e luogo di nascita, qualifica;\n"
                                         "2. Cognome, nome, data e luogo di nascita, qualifica; ecc.");
// The short rule closes each block of the company's table. It is half as wide as the 96-character
// rule under the page header, so the two can be told apart when lines are compared.
const QString kRule48(48, QLatin1Char('_'));
// The company's closing statement and the consent, alike on both pages.
const QStringList kClosingStatement = {
    "Dichiara altresì che l'impresa gode del pieno e libero esercizio dei propri diritti, non è in stato di",
    "liquidazione, fallimento o concordato preventivo, non ha in corso alcuna procedura prevista dalla legge",
    "fallimentare e tali procedure non si sono verificate nel quinquennio antecedente la data odierna.",
    "Dichiara, infine, che l'impresa non si trova  nelle situazioni di cui alle lettere c), d), e), f), g) dell'art. "
    "18",
    "del decreto legislativo 19 dicembre 1991, n. 406.",
    "Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,",
    "presta il suo consenso al trattamento dei dati personali esclusivamente per le finalità e",
    "nell'ambito dello svolgimento delle operazioni per le quali la presente dichiarazione",
    "viene resa.",
};

class CommerciTest : public RegistersTest
{
protected:
    // Both pages filled; the capital-company box as given.
    DeclarationWindow *openCompany(bool capitalCompany)
    {
        DeclarationWindow *w = openFilled(kCommerci);
        // Every box gets a value, those for capital companies too, because the print command tests
        // them even when chkSoc is off. txtSoci holds two lines and must print as two, while
        // txtDirect holds one.
        const QList<QPair<QString, QString>> values = {{"txtCodFisc", "procuratore"},
                                                       {"txtImpresa", "Alfa srl"},
                                                       {"txtSede", "Cuneo"},
                                                       {"txtNumIsc", "CN-123"},
                                                       {"txtDataIsc", "01/02/2003"},
                                                       {"txtForma", "s.r.l."},
                                                       {"txtCodIsc", "01234567890"},
                                                       {"txtSedeLeg", "Alba, via Roma 8"},
                                                       {"txtDataAtto", "atto del 2000"},
                                                       {"txtCapSoc", "10.000 euro"},
                                                       {"txtDura", "2050"},
                                                       {"txtSoci", "Neri Paolo, amministratore\nBianchi Ugo, socio"},
                                                       {"txtDirect", "Verdi Anna"}};
        setTexts(w, values);
        // Set in both cases rather than only when true, so the result does not hang on the state
        // in which the sheet opens.
        w->setTicked(QStringLiteral("chkSoc"), capitalCompany);
        return w;
    }
};

TEST_F(CommerciTest, OpensOnThePersonsPageWithItsListTemplatesAndDeed)
{
    DeclarationWindow *w = open(kCommerci);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvano Pro - Dichiarazione sostitutiva dell'atto di notorietà"));
    EXPECT_EQ(w->currentPage(), firstPage());
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    EXPECT_EQ(comboItems(w, QStringLiteral("txtCodFisc")),
              QStringList({"titolare", "legale rappresentante", "procuratore", "altro (specificare)"}));
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QString());
    EXPECT_EQ(w->text(QStringLiteral("txtSoci")), kTemplate);
    EXPECT_EQ(w->text(QStringLiteral("txtDirect")), kTemplate);
    EXPECT_EQ(w->text(QStringLiteral("txtDataAtto")),
              QStringLiteral("Costituita con atto in data .......... a ................... ."));
    EXPECT_FALSE(w->ticked(QStringLiteral("chkSoc")));

    // Forward on a click, back on the release of any button.
    click(w, QStringLiteral("imgGoUp"));
    EXPECT_EQ(w->currentPage(), kSecond);
    EXPECT_EQ(focusName(w), QStringLiteral("txtNumIsc"));
    // The right button is used to show that the way back is not tied to the left one. Press and
    // release are sent apart, and the page is looked at after the release.
    QTest::mousePress(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(w->control(QStringLiteral("imgTorna")), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(w->currentPage(), firstPage());

    // Vuota from the second page: every box empty, templates and deed
    // included, the first page back; the tick and the list stay.
    click(w, QStringLiteral("imgGoUp"));
    w->setTicked(QStringLiteral("chkSoc"), true);
    // A text that is not among the four choices of the list. After clearing, the box must be empty
    // while the list still has four entries, so the typed text was neither added to it nor took
    // the entries with it.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("socio accomandatario"));
    w->clear();
    EXPECT_EQ(w->currentPage(), firstPage());
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));
    // Goes through the type's own field list, so a box added to the declaration is covered without
    // a change here. Check boxes are left out because clearing must not touch them, as the tick on
    // chkSoc shows further down.
    for (const FieldSpec &f : w->type().fields)
        if (f.kind != FieldKind::Check) {
            EXPECT_EQ(w->text(f.name), QString()) << f.name.toStdString();
        }
    // Matches the twelve boxes of the first page and the twelve of the second, place and date
    // included, that the Enter chains and openCompany() name between them. A box added to the
    // clearing order needs this number raised.
    EXPECT_EQ(w->type().clearOrder.size(), 24);
    EXPECT_TRUE(w->ticked(QStringLiteral("chkSoc")));
    EXPECT_EQ(comboItems(w, QStringLiteral("txtCodFisc")).size(), 4);
    closeWindow(w);

    // A new window must show the template again. The emptied boxes of the one just closed must
    // therefore not be carried over to the next opening.
    w = open(kCommerci);
    EXPECT_EQ(w->text(QStringLiteral("txtSoci")), kTemplate);
    closeWindow(w);
}

TEST_F(CommerciTest, EnterRunsRoundEachPageOnItsOwn)
{
    // The last chain must stay last and end in txtSoci, since the check after the loop sends its
    // Return to whatever has the focus then. The second chain leads from place and date back to
    // the top of the second page, where the third begins.
    const QList<QStringList> chains = {
        {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta", "txtProv", "txtCAP", "txtVia", "txtNum",
         "txtCodFisc", "txtImpresa", "txtSede", "txtCognome"},
        {"txtQua", "txtOggi", "txtNumIsc"},
        {"txtNumIsc", "txtDataIsc", "txtForma", "txtCodIsc", "txtSedeLeg", "txtDataAtto", "txtCapSoc", "txtDura",
         "txtSoci"},
    };
    DeclarationWindow *w = open(kCommerci);
    for (const QStringList &chain : chains) {
        // The page is taken from the first box's parent, so the chains need not name it. It must
        // be shown before the focus is set, because a box on a hidden page cannot take the focus
        // at once.
        w->showPage(w->control(chain.first())->parentWidget()->objectName());
        w->control(chain.first())->setFocus();
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(focusName(w), chain[i]) << "after " << chain[i - 1].toStdString();
        }
    }
    // In the representatives' box Enter adds a line.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusName(w), QStringLiteral("txtSoci"));
    EXPECT_EQ(w->text(QStringLiteral("txtSoci")).count('\n'), 2);
    closeWindow(w);
}

// Both pages are tested, the first before the second, with the one prompt
// of this declaration; Cancel leaves the user where he is.
TEST_F(CommerciTest, ThePrintCommandTestsBothPagesAndCancelLeavesTheFocus)
{
    const QString prompt = QStringLiteral(
        "Per stampare la dichiarazione sostitutiva dell'atto di notorietà è necessario riempire il modello in tutte "
        "le sue parti su entrambe le facciate.\r\n\r\nPremere Annulla se si desidera completare l'inserimento dei "
        "dati.\r\n\r\nPremere OK per stampare un modello in bianco da compilare a penna.");
    // empty names the box that is blanked, answer is the user's reply to the prompt, and
    // blankPrints is the number of documents expected afterwards: OK prints one blank model,
    // Cancel none.
    struct Case {
        const char *empty;
        MsgAnswer answer;
        int blankPrints;
    };
    const QList<Case> cases = {
        {"txtCodFisc", MsgAnswer::Cancel, 0},
        {"txtOggi", MsgAnswer::Ok, 1},
        {"txtImpresa", MsgAnswer::Cancel, 0},
        // Tested although the page prints it only for a capital company.
        {"txtDura", MsgAnswer::Cancel, 0},
        {"txtDirect", MsgAnswer::Ok, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.empty);
        DeclarationWindow *w = openCompany(false);
        // Two blanks and not an empty text, so each case also shows that blanks alone count as
        // missing.
        w->setText(QString::fromLatin1(c.empty), QStringLiteral("  "));
        // The second page and a box in the middle of it are chosen before the command runs. Some
        // of the blanked boxes, such as txtImpresa, are on the first page, so the checks below
        // would notice a jump to the missing box.
        click(w, QStringLiteral("imgGoUp"));
        w->control(QStringLiteral("txtForma"))->setFocus();
        // Both counts are taken just before the command, so the checks allow for exactly one
        // prompt and one beep. A separate prompt for each page would show as a second message.
        const int beeps = fake.beeps, messages = fake.messages.size();
        fake.answers = {c.answer};
        w->printCommand();
        EXPECT_EQ(fake.messages.size(), messages + 1);
        EXPECT_EQ(fake.beeps, beeps + 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        EXPECT_EQ(fake.lastText().toStdString(), prompt.toStdString());
        EXPECT_EQ(fake.messages.last().icon, MsgIcon::Information);
        EXPECT_EQ(printer.documents.size(), c.blankPrints);
        if (c.blankPrints) {
            EXPECT_FALSE(printer.last().lines().join(' ').contains(QStringLiteral("Alfa srl")));
        }
        EXPECT_EQ(w->currentPage(), kSecond);
        EXPECT_EQ(focusName(w), QStringLiteral("txtForma"));
        // The expected count of each case is its own, 0 or 1, and not a running total, so the
        // printed model has to be removed before the next case.
        printer.documents.clear();
        closeWindow(w);
    }

    DeclarationWindow *w = openCompany(false);
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Dichiarazione"));
    EXPECT_TRUE(printer.documents.isEmpty());

    // A failing printer: this declaration's own advice.
    printer.failOnPrint = true;
    fake.answers = {MsgAnswer::Ok};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));
    EXPECT_EQ(fake.lastText(),
              QStringLiteral("Impossibile stampare la dichiarazione sostitutiva dell'atto di "
                             "notorietà.\r\n\r\nAccertarsi che la stampante sia configurata "
                             "correttamente.\r\n\r\nLa stampante ha rifiutato il documento."));
    EXPECT_EQ(w->text(QStringLiteral("txtImpresa")), QStringLiteral("Alfa srl"));
}

// The filled page from the company table to its end, over two sheets: the
// capital company's rows only when its box is ticked.
TEST_F(CommerciTest, CapitalCompanyRowsPrintOnlyWhenTickedAndThePageRunsOntoASecondSheet)
{
    // The tab stands between a caption and its value, which are two runs on the same row. The
    // block ends in its own rule, and so does the one for capital companies, so leaving that one
    // out leaves no doubled rule behind.
    const QStringList head = {"Numero di iscrizione:\tCN-123",  "Data di iscrizione:\t01/02/2003",
                              "Forma giuridica:\ts.r.l.",       "Codice fiscale:\t01234567890",
                              "Sede legale:\tAlba, via Roma 8", kRule48};
    const QStringList capital = {"Estremi dell'atto di costituzione:\tatto del 2000", "Capitale sociale:\t10.000 euro",
                                 "Durata della società:\t2050", kRule48};
    const QStringList tail =
        QStringList{
            "Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci o, nel caso di",
            "impresa individuale, nome del titolare:",
            "Neri Paolo, amministratore",
            "Bianchi Ugo, socio",
            kRule48,
            "Direttori tecnici:",
            "Verdi Anna",
            kRule48,
        }
        + kClosingStatement
        + QStringList{
            "Alba, 12/12/2026.",
            QString(43, QLatin1Char('_')),
            "(firma per esteso e leggibile)",
            "Esente da imposta di bollo ai sensi dell'art. 37 del D.P.R. 28 dicembre 2000, n. 445.",
        };
    for (bool ticked : {false, true}) {
        SCOPED_TRACE(ticked ? "capital company" : "other company");
        DeclarationWindow *w = openCompany(ticked);
        const QStringList lines = printLines(w, true);
        EXPECT_EQ(printer.last().pages.size(), 2);
        EXPECT_EQ(lines.value(0), QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"));
        const qsizetype declares = lines.indexOf(QStringLiteral("DICHIARA²"));
        const qsizetype table = lines.indexOf(head.first());
        ASSERT_GT(declares, 0);
        ASSERT_GT(table, declares);
        // The sentence is compared with its lines joined, so it may wrap anywhere between the
        // heading and the table. Nothing else may stand between the two, since every line there is
        // taken in.
        EXPECT_EQ(lines.mid(declares + 1, table - declares - 1).join(' ').toStdString(),
                  "in qualità di procuratore dell'impresa Alfa srl che la stessa è regolarmente iscritta nel "
                  "Registro delle imprese istituito presso la Camera di Commercio, Industria, Artigianato e "
                  "Agricoltura di Cuneo come segue:");
        // 6 lines of the table and 21 of the tail make 27, and the 4 for a capital company bring
        // them to 31. Comparing them as one block also fixes their order and rules out lines in
        // between.
        const QStringList expected = head + (ticked ? capital : QStringList()) + tail;
        EXPECT_EQ(lines.mid(table, expected.size()).join('\n').toStdString(), expected.join('\n').toStdString());
        // The footnotes close the page: art. 76, then art. 38.
        EXPECT_EQ(lines.mid(table + expected.size()).size(), 13);
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("  sottoscrittore, all'ufficio competente via fax")));

        // Italic only where the page says so; the table's value at column 45.
        const QList<PrintedText> t = printedRuns();
        // Every run is checked and not just the three captions, so the test fails for italic that
        // is missing and equally for italic that spills over into the text that follows.
        for (const PrintedText &run : t)
            EXPECT_EQ(run.font.italic,
                      run.text.startsWith(QStringLiteral("Rappresentanti legali"))
                          || run.text.startsWith(QStringLiteral("impresa individuale"))
                          || run.text == QStringLiteral("Direttori tecnici:"))
                << run.text.toStdString();
        const qsizetype number = findRun(QStringLiteral("Numero di iscrizione:"));
        ASSERT_GE(number, 0);
        EXPECT_EQ(t[number].pos.x(), column(5, 12));
        EXPECT_EQ(t[number + 1].pos.x(), column(45, 12));
        closeWindow(w);
    }
}

TEST_F(CommerciTest, TheBlankModelPrintsEveryRowOverTwoSheets)
{
    const QString dotsRun(60, QLatin1Char('.'));
    // The blanks at the end belong to the printed line. Both the comparison with the expected
    // lines and the search for the first person line use this text, so it must not be trimmed.
    const QString person = QStringLiteral(
        "Cognome: .............................   Nome: .............................   Nato a: "
        ".............................   Il ...../...../............   Qualifica ..........................   ");
    // Differs from the filled page in more than the dots: the capital company's rows are there
    // whatever chkSoc says, under a caption the filled page does not print. Five person lines
    // stand in each list, and no rule follows the directors.
    QStringList expected =
        QStringList{
            "Dichiarazione sostitutiva della certificazione di iscrizione",
            "presso la Camera di Commercio",
            "(art. 47, d.p.r. 445 del 28 dicembre 2000 - Testo Unico delle disposizioni legislative e regolamentari in "
            "materia di",
            "documentazione amministrativa - Gazzetta Ufficiale n. 42 del 20 febbraio 2001)",
            QString(96, QLatin1Char('_')),
            " ",
            " ",
            "Il/La sottoscritto/a   ...............................   ..............................., nato/a a   "
            "......................................, prov. ..........,",
            "il ......../......../............., e residente a   "
            "......................................................, "
            "prov. .........., CAP .............., in",
            "via/piazza  ..........................................................   n. ............, a conoscenza "
            "delle "
            "sanzioni previste dall'art. 76",
            "del d.p.r. 445 del 28 dicembre 2000 nel caso di dichiarazioni mendaci e di formazione o uso di atti "
            "falsi¹,",
            "DICHIARA²",
            "in qualità di ........................................  dell'impresa "
            "............................................................ che la stessa è",
            "regolarmente iscritta nel Registro delle imprese istituito presso la Camera di Commercio, Industria,",
            "Artigianato e Agricoltura di .............................................  come segue:",
            "Numero di iscrizione:\t" + dotsRun,
            "Data di iscrizione:\t" + dotsRun,
            "Forma giuridica:\t" + dotsRun,
            "Codice fiscale:\t" + dotsRun,
            "Sede legale:\t" + dotsRun,
            kRule48,
            "Solo per le società di capitali:",
            "Estremi dell'atto di costituzione:\t" + dotsRun,
            "Capitale sociale:\t" + dotsRun,
            "Durata della società:\t" + dotsRun,
            kRule48,
            "Rappresentanti legali e altri titolari o, solo per le società di persone, elenco dei soci o, nel caso di",
            "impresa individuale, nome del titolare:",
            person,
            person,
            person,
            person,
            person,
            kRule48,
            "Direttori tecnici:",
            person,
            person,
            person,
            person,
            person,
        }
        + kClosingStatement
        + QStringList{
            "LUOGO E DATA:   " + QString(42, QLatin1Char('_')) + ", ______/______/____________ .",
            QString(43, QLatin1Char('_')),
            "(firma per esteso e leggibile)",
        };
    for (bool stampDuty : {true, false}) {
        SCOPED_TRACE(stampDuty ? "stamp duty" : "no stamp duty");
        DeclarationWindow *w = openCompany(false);
        // With chkBollo ticked the exemption line must follow the signature's caption, without it
        // the footnotes come at once. The box is set in both rounds, so neither depends on how the
        // sheet opens.
        w->setTicked(QStringLiteral("chkBollo"), stampDuty);
        const QStringList lines = printLines(w, false);
        EXPECT_EQ(printer.last().pages.size(), 2);
        EXPECT_EQ(lines.mid(0, expected.size()).join('\n').toStdString(), expected.join('\n').toStdString());
        EXPECT_EQ(lines.value(expected.size()).startsWith(QStringLiteral("Esente da imposta di bollo")), stampDuty);
        // The 52 lines expected above, the exemption line if there is one, and 13 lines of
        // footnotes: 66 or 65 in all. The exact total rules out extra lines among the footnotes,
        // which are not compared one by one here.
        EXPECT_EQ(lines.size(), expected.size() + (stampDuty ? 1 : 0) + 13);
        EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("Alfa srl")));

        // The person lines at 10 pt, an empty line after each and two after the last.
        const QList<PrintedText> t = printedRuns();
        qsizetype at = findRun(person);
        ASSERT_GE(at, 0);
        EXPECT_EQ(t[at].font.size, 10);
        // Five person lines have four gaps between them, hence the limit of 4. Two line heights
        // mean one empty line after each person.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(t[at + i + 1].pos.y() - t[at + i].pos.y(), 2 * lineHeight(10));
        // The run before the closing statement is the last director's line, and three line heights
        // mean two empty lines. The distance is meaningful only with both runs on one sheet, as
        // positions start again at the top of the next; the message points to that.
        at = findRun(QStringLiteral("Dichiara altresì"), 0, true);
        EXPECT_EQ(t[at].pos.y() - t[at - 1].pos.y(), 3 * lineHeight(10)) << "page break in between?";
        closeWindow(w);
    }
}

TEST_F(CommerciTest, TheFilledPageReachesARealPdfOverTwoSheets)
{
    // pdftotext is an outside program, so a machine without it skips the test instead of failing.
    // This comes first, before a window is opened that would then have to be closed.
    if (pdftotext().isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    DeclarationWindow *w = openCompany(true);
    const QString raw = pdfText(printPdf(w, QStringLiteral("commerci.pdf")));
    // pdftotext puts a form feed after each page, the last one included. Without skipping empty
    // parts, two pages would come out as three.
    const QStringList pages = raw.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2) << raw.toStdString();
    const QString first = pages[0];
    EXPECT_EQ(pdfRow(first, QStringLiteral("Dichiarazione sostitutiva")),
              QStringLiteral("Dichiarazione sostitutiva della certificazione di iscrizione"));
    EXPECT_EQ(pdfRow(first, QStringLiteral("DICHIARA")), QStringLiteral("DICHIARA²"));
    // The table: caption and value on one row each.
    EXPECT_EQ(pdfRow(first, QStringLiteral("Numero di iscrizione:")), QStringLiteral("Numero di iscrizione: CN-123"));
    EXPECT_EQ(pdfRow(first, QStringLiteral("Sede legale:")), QStringLiteral("Sede legale: Alba, via Roma 8"));
    EXPECT_EQ(pdfRow(first, QStringLiteral("Capitale sociale:")), QStringLiteral("Capitale sociale: 10.000 euro"));
    EXPECT_TRUE(first.simplified().contains(QStringLiteral("Il/La sottoscritto/a NERI Paolo, nato/a a Asti")));
    // Nothing printed twice, nothing lost: the close and the footnotes on the second sheet.
    const QString all = raw.simplified();
    for (const char *part :
         {"in qualità di procuratore dell'impresa Alfa srl", "Durata della società: 2050", "Bianchi Ugo, socio",
          "Verdi Anna", "(firma per esteso e leggibile)", "temporanea dai pubblici uffici", "oppure a mezzo posta."})
        EXPECT_EQ(all.count(QString::fromUtf8(part)), 1) << part;
    EXPECT_TRUE(pages[1].contains(QStringLiteral("oppure a mezzo posta.")));
    EXPECT_FALSE(first.contains(QStringLiteral("oppure a mezzo posta.")));
}

// Moves over the statement boxes, the sanctions and the second page's
// statement count as moves over the sheet: a pressed close icon closes.
TEST_F(CommerciTest, MovesOverTheStatementsCloseAPressedCloseIcon)
{
    // The page is given because the target has to be showing when the mouse moves over it. The
    // cases cover a statement box, a plain label and the second page's own background.
    struct Case {
        QString window, page, control;
    };
    const QList<Case> cases = {
        {kAlbo, firstPage(), "txtCodFisc"}, {kOrdine, firstPage(), "Label21"}, {kAssocia, firstPage(), "txtCodFisc"},
        {kCommerci, kSecond, "Label38"},    {kCommerci, kSecond, "picDue"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.window + " " + c.control).toStdString());
        DeclarationWindow *w = open(c.window);
        w->showPage(c.page);
        QWidget *target = w->control(c.control);
        // A scroll area such as the statement box receives mouse events on its viewport, which
        // covers it. A move sent to the box itself would not take the way a real one takes.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(target))
            target = area->viewport();
        // Pressed and not released: the icon must still be down when the move arrives, because it
        // is the move over another control that has to set off the closing.
        QTest::mousePress(w->control(QStringLiteral("picClose01")), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(target, QPoint(10, 10));
        // Asked by window name and not through w, since the window is meant to be gone by now.
        // That is also why the loop has no closeWindow() of its own.
        EXPECT_TRUE(closed(c.window));
    }
}

} // namespace
} // namespace zp
