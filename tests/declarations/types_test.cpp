// What each declaration type of the first group has of its own.
#include "declfixture.h"

#include <QCheckBox>

namespace zp {
namespace {

// Checks what five declaration windows do on screen and on paper. Each test opens a window,
// chooses options or types into it, then compares labels, focus, message boxes and the lines kept
// by the recording printer. Messages and printed documents pile up within a test, so later steps
// clear the messages or compare document counts before and after.
class TypesTest : public DeclarationTest
{
protected:
    TypesTest()
    {
        // Set in the constructor so that the values are in place before a test body calls
        // openFilled(). The birthplace (Torino) differs from the town of residence (Roma), so a
        // sheet that swaps the two fails the text comparisons.
        filledPerson = declarantTexts(
            {"Bianchi", "Anna", "Torino", "03/04/1980", "Roma", "RM", "00100", "via Appia", "12", "Roma"});
    }
};

// The window holds two option pairs, one for the child and one for the declarant. Each pair
// rewrites its own labels, keeps its own tick and sends the focus to its own box, so the test
// works one pair and checks that the other pair's labels stand still.
TEST_F(TypesTest, ChildOptionsAndDeclarantOptionsAreIndependent)
{
    DeclarationWindow *w = open(QStringLiteral("frmFiglio"));
    EXPECT_EQ(w->text(QStringLiteral("Label14")), QStringLiteral("che il/la figlio/a di nome"));
    EXPECT_EQ(w->text(QStringLiteral("lblNato")), QStringLiteral("è nato/a a"));
    // The focus starts on a box that neither option leads to, so the later focus check can pass
    // only if the click moved it.
    w->control(QStringLiteral("txtVia"))->setFocus();
    click(w, QStringLiteral("FF"));
    EXPECT_EQ(w->text(QStringLiteral("Label14")), QStringLiteral("che la figlia di nome"));
    EXPECT_EQ(w->text(QStringLiteral("lblNato")), QStringLiteral("è nata a"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il/La sottoscritto/a"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nato/a a"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));

    // With both options ticked at once, the pairs must be exclusive within themselves but not with
    // each other. In a single group this click would untick FF.
    click(w, QStringLiteral("optMaschio"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("Il sottoscritto"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nato a"));
    EXPECT_EQ(w->text(QStringLiteral("Label14")), QStringLiteral("che la figlia di nome"));
    EXPECT_TRUE(w->ticked(QStringLiteral("FF")));
    EXPECT_TRUE(w->ticked(QStringLiteral("optMaschio")));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    // Vuota leaves both pairs and their wording.
    w->clear();
    EXPECT_TRUE(w->ticked(QStringLiteral("FF")));
    EXPECT_EQ(w->text(QStringLiteral("Label14")), QStringLiteral("che la figlia di nome"));
    EXPECT_TRUE(w->text(QStringLiteral("txtData")).isEmpty());
}

// The consent sentence is split over two printed lines, and the split moves with the wording. With
// neither option the first line ends in "del/la" and "figlio/a" opens the second; once an option
// is chosen the noun fits on the first line and the second starts at "limitatamente".
TEST_F(TypesTest, ChildConsentLinesFollowTheChildOptions)
{
    const QString head =
        QStringLiteral("Il/La sottoscritto/a autorizza il trattamento dei propri dati personali e di quelli ");
    const QString limited = QStringLiteral("limitatamente a quanto previsto dal D.Lgs. 196/2003.");
    struct Case {
        const char *option;
        QString first, second;
    };
    // A null option stands for a window where neither child option was chosen. The later code
    // tests for null before it builds a string or compares the name.
    const QList<Case> cases = {
        {nullptr, head + QStringLiteral("del/la"), QStringLiteral("figlio/a ") + limited},
        {"FM", head + QStringLiteral("del figlio"), limited},
        {"FF", head + QStringLiteral("della figlia"), limited},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option ? c.option : "neither");
        // A window is opened and closed for every case, so a choice made in one round does not
        // colour the next, and the neutral wording is really that of an untouched pair.
        DeclarationWindow *w = openFilled(QStringLiteral("frmFiglio"));
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("Luca"));
        w->setText(QStringLiteral("txtNato"), QStringLiteral("Milano"));
        w->setText(QStringLiteral("txtData"), QStringLiteral("05/06/2010"));
        if (c.option)
            w->chooseOption(QString::fromLatin1(c.option));
        const QStringList lines = printFilled(w);
        const int at = lines.indexOf(c.first);
        ASSERT_GE(at, 0) << lines.join('\n').toStdString();
        EXPECT_EQ(lines.value(at + 1), c.second);
        // Exactly one line may open the consent, so the child's wording has to replace the
        // ordinary sentence and not be printed beside it.
        EXPECT_EQ(lines.filter(QStringLiteral("autorizza il trattamento")).size(), 1);
        // The child's paragraph, with the wording the pair chose.
        const QString child = c.option == nullptr ? QStringLiteral("che il/la figlio/a di nome Luca è nato/a a Milano")
            : QByteArray(c.option) == "FM"        ? QStringLiteral("che il figlio di nome Luca è nato a Milano")
                                                  : QStringLiteral("che la figlia di nome Luca è nata a Milano");
        // The lines are joined with blanks before the search because the paragraph may wrap
        // anywhere.
        EXPECT_TRUE(lines.join(' ').contains(child + QStringLiteral(" il 05/06/2010.")));
        closeWindow(w);
    }
}

// The footnote mark belongs to the paper alone: the label on screen ends in "comune di", while
// both the filled sheet and the blank model print "comune di²".
TEST_F(TypesTest, CitizenshipRewritesThreeLabelsAndCarriesItsFootnote)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmCitizen"));
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("Torino"));
    w->chooseOption(QStringLiteral("optFemmina"));
    EXPECT_EQ(w->text(QStringLiteral("Label14")),
              QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di"));
    const QStringList filled = printFilled(w);
    EXPECT_TRUE(filled.join(' ').contains(
        QStringLiteral("di essere cittadina italiana secondo le risultanze del comune di² Torino.")));
    EXPECT_TRUE(filled.join(' ').contains(
        QStringLiteral("La sottoscritta BIANCHI Anna, nata a Torino il 03/04/1980, e residente a Roma (RM)")));
    const QString note = QStringLiteral("² Per i residenti all'estero, se nati in Italia, indicare il comune di "
                                        "nascita; se nati all'estero, precisare a quale titolo siano cittadini");
    // The note wraps onto the last two lines of the page, so its start is looked for at size() - 2
    // and its end in last(). value() returns an empty string for an index out of range, so a short
    // page fails here without crashing.
    EXPECT_EQ(filled.value(filled.size() - 2), note);
    EXPECT_TRUE(filled.last().endsWith(QStringLiteral("italiani.")));

    const QStringList blank = printBlank(w);
    EXPECT_TRUE(
        blank.contains(QStringLiteral("di essere cittadino/a italiano/a secondo le risultanze del comune di²")));
    // contains() on a list compares whole lines, so the dotted line must have exactly 145 dots and
    // nothing else on it.
    EXPECT_TRUE(blank.contains(QString(145, QLatin1Char('.'))));
    EXPECT_EQ(blank.value(blank.size() - 2), note);
}

TEST_F(TypesTest, ResidencePrintsTwoWrappedParagraphsUnderACentredHeader)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmResidenz"));
    w->chooseOption(QStringLiteral("optMaschio"));
    const QStringList lines = printFilled(w);
    const QString title = QStringLiteral("Dichiarazione sostitutiva della certificazione di residenza");
    const PrintedText *t = printedRun(title);
    ASSERT_TRUE(t);
    // Centred on the printable width (the recording device: 10 twips per
    // character per point, 11000 twips wide).
    EXPECT_DOUBLE_EQ(t->pos.x(), centred(title, 16));

    // The page is cut at "DICHIARA" to prove on which side each fact falls. Residence is the thing
    // declared here, so it must appear after the word and not in the declarant's introduction,
    // where the citizenship sheet prints it.
    const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(declares, 0);
    const QString before = lines.mid(0, declares).join(' ');
    const QString after = lines.mid(declares + 1).join(' ');
    EXPECT_TRUE(before.contains(
        QStringLiteral("Il sottoscritto BIANCHI Anna, nato a Torino il 03/04/1980, a conoscenza delle sanzioni")));
    EXPECT_FALSE(before.contains(QStringLiteral("residente")));
    EXPECT_TRUE(after.startsWith(QStringLiteral(
        "di essere residente nel comune di Roma (RM), CAP 00100, al seguente indirizzo: via Appia n. 12.")));
    // Wrapped lines start 600 twips inside the printable area.
    const PrintedText *first = nullptr;
    for (const PrintedText &p : printer.last().pages.first().texts)
        if (p.text.startsWith(QStringLiteral("di essere residente")))
            first = &p;
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->pos.x(), 600);

    const QStringList blank = printBlank(w);
    // The whole last line is compared: 56 dots for the street, 10 for the number, and a blank
    // before the full stop.
    EXPECT_TRUE(blank.contains(QStringLiteral("al seguente indirizzo: ") + QString(56, QLatin1Char('.'))
                               + QStringLiteral(", n. ") + QString(10, QLatin1Char('.')) + QStringLiteral(" .")));
}

// The options replace the five offered wordings but never the text already in the box, even when
// that text has just left the list: "celibe/nubile." stays after optFemmina has made the first
// item "nubile.".
TEST_F(TypesTest, CivilStatusListFollowsTheOptionsWhileTheTextStays)
{
    DeclarationWindow *w = open(QStringLiteral("frmStatoCiv"));
    auto *combo = qobject_cast<QComboBox *>(w->control(QStringLiteral("txtCodFisc")));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(comboItems(combo).value(0), QStringLiteral("celibe/nubile."));
    EXPECT_EQ(comboItems(combo).value(4),
              QStringLiteral("vedovo/a di (cognome e nome) dal (data della morte del coniuge)."));

    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("celibe/nubile."));
    w->chooseOption(QStringLiteral("optFemmina"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("celibe/nubile."));
    EXPECT_EQ(comboItems(combo),
              QStringList({"nubile.", "coniugata con (cognome e nome) dal (data del matrimonio).",
                           "separata da (cognome e nome) dal (data della separazione).",
                           "divorziata da (cognome e nome) dal (data del divorzio).",
                           "vedova di (cognome e nome) dal (data della morte del coniuge)."}));
    combo->setFocus();
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("coniugato con Rossi Maria dal 1990"));
    w->chooseOption(QStringLiteral("optMaschio"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("coniugato con Rossi Maria dal 1990"));
    EXPECT_EQ(comboItems(combo).value(0), QStringLiteral("celibe."));
    EXPECT_EQ(combo->count(), 5);

    // Enter moves on and adds nothing to the list.
    combo->lineEdit()->setFocus();
    // An editable QComboBox by default appends typed text to its list on Enter. The count still
    // being 5 shows that this is turned off, and the focus shows that Enter acts as in the other
    // boxes.
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(focusName(w), QStringLiteral("txtQua"));
    EXPECT_EQ(combo->count(), 5);

    // Vuota empties the text only.
    w->clear();
    EXPECT_EQ(combo->currentText(), QString());
    EXPECT_EQ(comboItems(combo).value(0), QStringLiteral("celibe."));

    // The text prints after "di essere ".
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("celibe."));
    EXPECT_TRUE(printFilled(w).contains(QStringLiteral("di essere celibe.")));
}

TEST_F(TypesTest, EnterAndTabFollowEachSheetsOrder)
{
    // Tab walks each type's boxes in order; Enter does too and leads from
    // the last back to the first, but for the family box, which takes Enter
    // as a new line.
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
    const QStringList writing = {"txtQua", "txtOggi"};
    const QList<QPair<QString, QStringList>> cases = {
        {"frmFiglio", declarant + QStringList{"txtCodFisc", "txtNato", "txtData"} + writing},
        {"frmCitizen", declarant + QStringList{"txtCodFisc"} + writing},
        {"frmResidenz", declarant + writing},
        {"frmStatoCiv", declarant + QStringList{"txtCodFisc"} + writing},
        {"frmFamiglia", declarant + QStringList{"txtCodFisc"} + writing},
    };
    for (const auto &[window, order] : cases) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = open(window);
        walkFocus(w, order, Qt::Key_Tab);
        if (window == QStringLiteral("frmFamiglia")) {
            // Enter is walked in two stretches for this window: up to and including the family
            // box, then again from txtQua round to the surname. A single walk would stick in the
            // family box, where Enter adds a line.
            walkFocus(w, order.mid(0, order.indexOf("txtCodFisc") + 1), Qt::Key_Return);
            walkFocus(w, {"txtQua", "txtOggi", "txtCognome"}, Qt::Key_Return);
        } else {
            // The first box is added again at the end to check the wrap. The residence sheet, for
            // example, has 9 + 2 boxes, so its walk makes 12 stops and finishes on txtCognome.
            walkFocus(w, order + QStringList{order.first()}, Qt::Key_Return);
        }
        closeWindow(w);
    }
}

TEST_F(TypesTest, CivilStatusKeepsTheTextAsTyped)
{
    // The list only offers wordings: what is typed is neither completed to
    // an item nor turned into one when the box is left.
    DeclarationWindow *w = open(QStringLiteral("frmStatoCiv"));
    auto *combo = qobject_cast<QComboBox *>(w->control(QStringLiteral("txtCodFisc")));
    ASSERT_TRUE(combo);
    // Each sample tempts a combo's default completion in its own way: "celib" is the start of an
    // item, "CELIBE/NUBILE." differs from one in case alone, and "vedovo" is the start of a longer
    // wording.
    for (const QString &typed : {QStringLiteral("celib"), QStringLiteral("CELIBE/NUBILE."), QStringLiteral("vedovo")}) {
        combo->lineEdit()->setFocus();
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(combo->currentText(), typed);
    }
    // Repeated after the list has been refilled, and with Enter in place of Tab, so that neither
    // the new items nor the other way out of the box alters the text.
    w->chooseOption(QStringLiteral("optMaschio"));
    combo->lineEdit()->setFocus();
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("vedovo"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), QStringLiteral("vedovo"));
}

TEST_F(TypesTest, FamilyListPrintsLineByLine)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmFamiglia"));
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")),
              QStringLiteral("1. Il dichiarante;\n2. (cognome e nome), (luogo e data di nascita), (rapporto di "
                             "parentela);\n3. (come sopra); ecc."));
    // The example counts as filled: straight to the confirmation.
    w->printCommand();
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
    const QStringList lines = printer.last().lines();
    const int at = lines.indexOf(QStringLiteral("che la famiglia convivente è così composta:"));
    ASSERT_GE(at, 0);
    // Each line of the box starts a printed line; a long one wraps.
    EXPECT_EQ(lines.mid(at + 1, 4),
              QStringList({"1. Il dichiarante;", "2. (cognome e nome), (luogo e data di nascita), (rapporto di",
                           "parentela);", "3. (come sopra); ecc."}));

    // Only line breaks: filled, and printed as empty lines.
    fake.messages.clear();
    // Line breaks count as content but blanks do not: "\n\n" reaches the confirmation, while three
    // spaces bring up the insufficient-data message.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("\n\n"));
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
    // Only blanks: empty.
    fake.messages.clear();
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("   "));
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));

    // 100 lines print; 101 end in the printer-error box and print nothing.
    QStringList hundred;
    for (int i = 1; i <= 100; ++i)
        hundred << QStringLiteral("%1. membro").arg(i);
    w->setText(QStringLiteral("txtCodFisc"), hundred.join('\n'));
    // Earlier steps have already printed, so the count is taken here. The 100-line text must raise
    // it by one, and the 101-line text must leave it there.
    const int printed = printer.documents.size();
    fake.messages.clear();
    w->printCommand();
    EXPECT_EQ(printer.documents.size(), printed + 1);
    EXPECT_EQ(fake.messages.size(), 1);
    w->setText(QStringLiteral("txtCodFisc"), hundred.join('\n') + QStringLiteral("\n101. membro"));
    fake.messages.clear();
    w->printCommand();
    EXPECT_EQ(printer.documents.size(), printed + 1);
    // The confirmation comes first and the printer error second, so the limit shows up after the
    // user has agreed to print.
    ASSERT_EQ(fake.messages.size(), 2);
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Errore nella periferica di stampa"));

    // The blank model marks the line and ends with the note.
    const QStringList blank = printBlank(w);
    EXPECT_TRUE(blank.contains(QStringLiteral("che la famiglia convivente è così composta²:")));
    EXPECT_EQ(blank.last(),
              QStringLiteral("² Indicare per ogni membro del nucleo familiare cognome, nome, luogo e data di nascita, "
                             "parentela con il dichiarante."));
}

TEST_F(TypesTest, FamilyBoxTakesEnterAsANewLineAndTabLeavesIt)
{
    DeclarationWindow *w = open(QStringLiteral("frmFamiglia"));
    w->control(QStringLiteral("txtNum"))->setFocus();
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    ASSERT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
    auto *box = qobject_cast<QPlainTextEdit *>(w->control(QStringLiteral("txtCodFisc")));
    box->setPlainText(QStringLiteral("a"));
    // setPlainText leaves the caret at the start. Without this move the keys would give "\nba"
    // instead of "a\nb".
    box->moveCursor(QTextCursor::End);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("b"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtCodFisc"));
    // QPlainTextEdit inserts a tab character by default, so the box must have been set to let Tab
    // change the focus. It is the key that leads on from here, as Enter stays inside.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(focusName(w), QStringLiteral("txtQua"));

    // Vuota empties the box; the example does not come back.
    w->clear();
    EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QString());
}

} // namespace
} // namespace zp
