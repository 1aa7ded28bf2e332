// What the declarations of existence in life, of a relative's death, of
// civil-register data, of legal representation and of being a dependant
// have of their own.
#include "archive/model/archivefile.h"
#include "declfixture.h"
#include "import/findcity.h"
#include "platform/profilefile.h"
#include "support/importdialog.h"
#include "support/people.h"

#include <QCheckBox>

namespace zp {
namespace {

// Drives five declaration windows, frmVita, frmMorte, frmRegistri, frmTutore and frmCarico,
// through the shared fixture and compares their labels, focus, messages and printed lines with
// literal Italian wording. The constructor puts one declarant into filledPerson, and the expected
// sentences about VERDI Luisa depend on those values. A printing test fills a window, prints it
// and finds its place by the line "DICHIARA", reading the statement below it and the sanctions
// text above. Answers to the message boxes are queued in fake before the print command, and the
// recorded pages are then read from printer. Within a test, window state carries over from step to
// step, so the order of the steps matters.
class LifeDeathGuardianTest : public DeclarationTest
{
protected:
    LifeDeathGuardianTest()
    {
        // The surname is given in lower case because the pages are expected to print it as VERDI,
        // while the province "lo" is expected unchanged, as "(lo)". Changing any value here breaks
        // the literal sentences in the print tests.
        filledPerson =
            declarantTexts({"verdi", "Luisa", "Pavia", "07/08/1950", "Lodi", "lo", "26900", "corso Roma", "3", "Lodi"});
    }
};

// Printed lines as one readable text, for comparisons that show what differs.
std::string rows(const QStringList &lines)
{
    // Joining into one std::string makes a failed comparison show both texts whole. The separator
    // keeps line breaks visible: "a", "b" gives "a | b", which differs from a single line "a b".
    return lines.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(LifeDeathGuardianTest, EachTypeKeepsItsAttachmentInItsOwnSection)
{
    // Pairs a window's name with the archive section its attachment belongs to. A wrong pairing in
    // either direction makes the helpers look in another type's section.
    const QList<QPair<QString, QString>> cases = {
        {"frmVita", "Esistenza in Vita"},         {"frmMorte", "Decesso Parente"},
        {"frmRegistri", "Registri Stato Civile"}, {"frmTutore", "Legale Rappresentante"},
        {"frmCarico", "Vivenza a Carico"},
    };
    for (const auto &[window, section] : cases) {
        SCOPED_TRACE(window.toStdString());
        DeclarationWindow *w = openWithStoredBoxes(window, section);
        // A fatal check, since closeStoringBoxes goes on to use the window; it ends the whole
        // test, so later types are not tried.
        ASSERT_TRUE(w);
        closeStoringBoxes(w, section);
    }
}

TEST_F(LifeDeathGuardianTest, ExistencePagesFollowTheDeclarantsWording)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmVita"));
    QStringList lines = printFilled(w);
    // value(0) gives an empty string when nothing was printed, so a missing page shows up as a
    // failed comparison and not as an index out of range.
    EXPECT_EQ(lines.value(0), QStringLiteral("Dichiarazione sostitutiva della certificazione di esistenza in vita"));
    // The sentences wrap over several printed lines. Joining the lines with blanks lets the checks
    // look for whole sentences wherever the breaks fall.
    QString all = lines.join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral(
        "Il/La sottoscritto/a VERDI Luisa, nato/a a Pavia il 07/08/1950, e residente a Lodi (lo), CAP 26900, in "
        "corso Roma n. 3, a conoscenza delle sanzioni")));
    // On the filled page the sanctions text ends with kTail; the blank model, checked further
    // down, must end the same line without it.
    EXPECT_TRUE(all.contains(QStringLiteral("di formazione o uso di atti falsi¹,") + kTail));
    const int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    // indexOf gives -1 when the line is missing, and -1 + 1 would quietly read the title. Index 0
    // is refused too, as text must stand above "DICHIARA".
    ASSERT_GT(declares, 0);
    EXPECT_EQ(lines.value(declares + 1), QStringLiteral("la propria esistenza in vita."));
    EXPECT_EQ(
        lines.value(declares + 2),
        QStringLiteral("Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"));

    // The neutral wording had to be checked first: from here on the same window prints the
    // feminine forms in both the opening and the consent paragraph.
    w->chooseOption(QStringLiteral("optFemmina"));
    all = printFilled(w).join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral("La sottoscritta VERDI Luisa, nata a Pavia")));
    EXPECT_TRUE(all.contains(QStringLiteral("La sottoscritta, a conoscenza dell'informativa")));

    lines = printBlank(w);
    const int blankDeclares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(blankDeclares, 0);
    // An exact comparison, unlike the search on the filled page, so a tail left on the blank
    // model's line would fail here.
    EXPECT_EQ(lines.value(blankDeclares - 1), QStringLiteral("di formazione o uso di atti falsi¹,"));
    EXPECT_EQ(lines.value(blankDeclares + 1), QStringLiteral("la propria esistenza in vita."));
}

TEST_F(LifeDeathGuardianTest, TheDeceasedsOptionsTurnTheRelationIntoTheSameOfTheirSex)
{
    // The lists left in the box after FM or FF, in this order. "nipote" stands in both because its
    // form is the same for either sex.
    const QStringList masculine = {"marito", "figlio", "padre", "nonno", "nipote"};
    const QStringList feminine = {"moglie", "figlia", "madre", "nonna", "nipote"};
    struct Case {
        const char *before, *option, *after;
    };
    // Two sets of the nine words, one for each option, cover both turning a word and leaving one
    // that already fits: "padre" with FF gives "madre", and "madre" with FF stays.
    const QList<Case> cases = {
        {"marito", "FF", "moglie"},
        {"moglie", "FF", "moglie"},
        {"figlio", "FF", "figlia"},
        {"figlia", "FF", "figlia"},
        {"padre", "FF", "madre"},
        {"madre", "FF", "madre"},
        {"nonno", "FF", "nonna"},
        {"nonna", "FF", "nonna"},
        {"nipote", "FF", "nipote"},
        {"marito", "FM", "marito"},
        {"moglie", "FM", "marito"},
        {"figlio", "FM", "figlio"},
        {"figlia", "FM", "figlio"},
        {"padre", "FM", "padre"},
        {"madre", "FM", "padre"},
        {"nonno", "FM", "nonno"},
        {"nonna", "FM", "nonno"},
        {"nipote", "FM", "nipote"},
        // Anything but the nine words, exactly, is emptied.
        {"zio", "FF", ""},
        {"Padre", "FM", ""},
        {" madre", "FF", ""},
        {"nonno ", "FM", ""},
        {"", "FF", ""},
    };
    // One window serves all the cases, so later ones start from the list and option the previous
    // case left. "figlio" with FF, for example, is typed while FF is already ticked, and clicking
    // it again must still give "figlia".
    DeclarationWindow *w = open(QStringLiteral("frmMorte"));
    auto *relation = qobject_cast<QComboBox *>(w->control(QStringLiteral("cboParente")));
    ASSERT_TRUE(relation);
    // Before either option is chosen the box offers both sexes' words, nine in all because
    // "nipote" is listed once, and its text is empty.
    EXPECT_EQ(comboItems(relation),
              QStringList({"marito", "moglie", "figlio", "figlia", "padre", "madre", "nonno", "nonna", "nipote"}));
    EXPECT_EQ(relation->currentText(), QString());
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + c.option);
        relation->lineEdit()->setFocus();
        // Without clearing, the typed word would be added to the previous result: "moglie"
        // followed by "moglie" would match none of the words. For the case with an empty word,
        // clearing alone sets up the input.
        relation->lineEdit()->clear();
        // Words are typed by key so that the box also takes text outside its current list, such as
        // "marito" while only the feminine words are offered.
        QTest::keyClicks(relation->lineEdit(), QString::fromUtf8(c.before));
        click(w, QString::fromLatin1(c.option));
        EXPECT_EQ(relation->currentText(), QString::fromUtf8(c.after));
        // Wrapping the option in a QByteArray compares the characters; comparing the bare pointer
        // with "FF" would compare addresses.
        const bool female = QByteArray(c.option) == "FF";
        // The list and the labels follow the option even when the typed relation was not
        // recognised and has been emptied.
        EXPECT_EQ(comboItems(relation), female ? feminine : masculine);
        EXPECT_EQ(w->text(QStringLiteral("lblChe")), female ? QStringLiteral("che la") : QStringLiteral("che il"));
        EXPECT_EQ(w->text(QStringLiteral("lblNato")), female ? QStringLiteral("nata a") : QStringLiteral("nato a"));
        EXPECT_EQ(w->text(QStringLiteral("lblDataMorte")),
                  female ? QStringLiteral("è morta in data") : QStringLiteral("è morto in data"));
    }
}

TEST_F(LifeDeathGuardianTest, DeclarantAndDeceasedOptionsAreIndependent)
{
    DeclarationWindow *w = open(QStringLiteral("frmMorte"));
    // A masculine relation is set before the declarant is made feminine, so that a mix-up of the
    // two pairs of options would show as "madre" or as an empty box.
    w->setText(QStringLiteral("cboParente"), QStringLiteral("padre"));
    w->chooseOption(QStringLiteral("optFemmina"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
    EXPECT_EQ(w->text(QStringLiteral("cboParente")), QStringLiteral("padre"));
    // Choosing the declarant's sex leaves the deceased's labels in the form for both sexes,
    // "il/la" and "nato/a", until FF or FM is chosen.
    EXPECT_EQ(w->text(QStringLiteral("lblChe")), QStringLiteral("che il/la"));
    EXPECT_EQ(w->text(QStringLiteral("lblNato")), QStringLiteral("nato/a a"));
    // After the declarant's option the focus is expected on the surname. The next step puts it on
    // another field first, to show that the deceased's option leaves it where it was.
    EXPECT_EQ(focusName(w), QStringLiteral("txtCognome"));

    w->control(QStringLiteral("txtData"))->setFocus();
    w->chooseOption(QStringLiteral("FM"));
    EXPECT_EQ(focusName(w), QStringLiteral("txtData"));
    EXPECT_EQ(w->text(QStringLiteral("lblIo")), QStringLiteral("La sottoscritta"));
    // Both ticks must hold at once, which they could not if the four options formed a single
    // exclusive group.
    EXPECT_TRUE(w->ticked(QStringLiteral("optFemmina")));
    EXPECT_TRUE(w->ticked(QStringLiteral("FM")));

    // Vuota empties the relation but keeps the narrowed list, the wording
    // and both choices.
    w->clear();
    EXPECT_EQ(w->text(QStringLiteral("cboParente")), QString());
    // Five entries are the masculine list that FM left; going back to the opening list would give
    // nine.
    EXPECT_EQ(qobject_cast<QComboBox *>(w->control(QStringLiteral("cboParente")))->count(), 5);
    EXPECT_EQ(w->text(QStringLiteral("lblDataMorte")), QStringLiteral("è morto in data"));
    EXPECT_TRUE(w->ticked(QStringLiteral("FM")) && w->ticked(QStringLiteral("optFemmina")));
}

TEST_F(LifeDeathGuardianTest, DeathPagesCarryTheDeceasedsParagraphAndTheBlankNote)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmMorte"));
    // In this window txtCodFisc holds the deceased's first name: "Carlo" is printed after "di
    // nome". The other statement windows use the same control name for their text box.
    const QList<QPair<QString, QString>> deceased = {
        {"cboParente", "padre"},   {"txtCodFisc", "Carlo"},        {"txtNato", "Lodi"},
        {"txtData", "01/01/1920"}, {"txtDataMorte", "02/02/2000"}, {"txtLuogoMorte", "Milano"}};
    for (const auto &[k, v] : deceased)
        w->setText(k, v);
    // Every field is required: an empty place of death asks for the blank model.
    w->setText(QStringLiteral("txtLuogoMorte"), QStringLiteral("  "));
    // The answer is queued before the command because the message is raised while the command
    // runs. The title tells which question was asked: missing data here, or the ordinary print
    // confirmation.
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
    // The place of death must be put back, or the filled prints below would again be short of
    // data.
    w->setText(QStringLiteral("txtLuogoMorte"), QStringLiteral("Milano"));

    const QString neither = QStringLiteral(
        "che il/la padre di nome Carlo nato/a a Lodi il 01/01/1920 è morto/a in data 02/02/2000 a Milano.");
    QStringList lines = printFilled(w);
    int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(declares, 0);
    // Exactly two lines are joined and compared for equality, so the paragraph must fill two lines
    // and end with the tail, with nothing between it and "DICHIARA".
    EXPECT_EQ(lines.mid(declares + 1, 2).join(' '), neither + kTail);
    EXPECT_TRUE(lines.value(declares - 1).endsWith(QStringLiteral("atti falsi¹,") + kTail));
    // The page ends with the close of the first note, which shows that the note on kinship is left
    // off the filled page.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("  temporanea dai pubblici uffici")));

    w->chooseOption(QStringLiteral("FF"));
    lines = printFilled(w);
    declares = lines.indexOf(QStringLiteral("DICHIARA"));
    // startsWith checks the feminine wording only; the tail was compared in full on the page
    // before.
    EXPECT_TRUE(lines.mid(declares + 1, 2)
                    .join(' ')
                    .startsWith(QStringLiteral(
                        "che la madre di nome Carlo nata a Lodi il 01/01/1920 è morta in data 02/02/2000 a Milano.")));

    lines = printBlank(w);
    EXPECT_EQ(lines.value(0), QStringLiteral("Dichiarazione sostitutiva della certificazione di decesso"));
    EXPECT_EQ(lines.value(1), QStringLiteral("del coniuge, dell'ascendente o discendente"));
    declares = lines.indexOf(QStringLiteral("DICHIARA"));
    // Although FF was chosen above, the blank model keeps "il/la" and "morto/a", since it is to be
    // completed by hand.
    EXPECT_TRUE(lines.value(declares + 1).startsWith(QStringLiteral("che il/la² ...")));
    EXPECT_TRUE(lines.value(declares + 3).startsWith(QStringLiteral("è morto/a a ...")));
    EXPECT_EQ(lines.last(),
              QStringLiteral("² Indicare il rapporto di parentela del/la deceduto/a con il dichiarante."));
}

TEST_F(LifeDeathGuardianTest, RegisterDataPrintsLineByLineAfterItsLeadIn)
{
    DeclarationWindow *w = openFilled(QStringLiteral("frmRegistri"));
    const QString leadIn =
        QStringLiteral("di essere a diretta conoscenza dei seguenti dati contenuti nei registri dello stato civile:");
    const QString consent =
        QStringLiteral("Il/La sottoscritto/a, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,");

    // The register data is required: empty or blanks ask for the blank
    // model, a lone line break counts as filled.
    for (const QString &data : {QString(), QStringLiteral("   ")}) {
        // Old messages are dropped so that lastTitle can only report a message raised in this
        // round.
        fake.messages.clear();
        w->setText(QStringLiteral("txtCodFisc"), data);
        fake.answers = {MsgAnswer::Cancel};
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
    }
    fake.messages.clear();
    // The contrast with the blanks above is the point: spaces alone count as no data, while a line
    // break alone leads to the ordinary print confirmation.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("\n"));
    fake.answers = {MsgAnswer::Cancel};
    w->printCommand();
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));

    // Each line of the box is a paragraph of its own; an empty one prints
    // as an empty line, which the recorded lines leave out.
    w->setText(QStringLiteral("txtCodFisc"),
               QStringLiteral("atto di nascita n. 12, parte I, serie A, anno 1950, comune di Pavia, ufficio dello "
                              "stato civile\n\nannotazioni: nessuna"));
    // The first entry is long enough to wrap after "comune di", so the page must tell a wrapped
    // line from a paragraph break the user typed.
    QStringList lines = printFilled(w);
    EXPECT_EQ(lines.mid(0, 2),
              QStringList({"Dichiarazione sostitutiva della certificazione di dati",
                           "contenuti nei registri dello stato civile"}));
    int declares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(declares, 0);
    // Six lines in a row, from "DICHIARA" to the consent. The first entry takes two of them, the
    // empty line is not recorded, and only the last entry carries the tail.
    EXPECT_EQ(rows(lines.mid(declares, 6)),
              rows({"DICHIARA", leadIn, "atto di nascita n. 12, parte I, serie A, anno 1950, comune di",
                    "Pavia, ufficio dello stato civile", "annotazioni: nessuna" + kTail, consent}));
    EXPECT_TRUE(lines.value(declares - 1).endsWith(QStringLiteral("atti falsi¹,") + kTail));

    // A closing line break leaves one more line holding the no-break space.
    w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("atto n. 12\n"));
    w->chooseOption(QStringLiteral("optFemmina"));
    lines = printFilled(w);
    const QString all = lines.join(' ');
    EXPECT_TRUE(all.contains(QStringLiteral("La sottoscritta VERDI Luisa, nata a Pavia il 07/08/1950")));
    declares = lines.indexOf(QStringLiteral("DICHIARA"));
    // Starting two lines after "DICHIARA" skips the lead-in. As the tail belongs to the last
    // paragraph, here an empty one, "atto n. 12" is expected without it.
    EXPECT_EQ(rows(lines.mid(declares + 2, 3)),
              rows({"atto n. 12", QStringLiteral("\u00A0"),
                    "La sottoscritta, a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,"}));

    // The blank model: the same lead-in over two dotted lines, no note.
    lines = printBlank(w);
    declares = lines.indexOf(QStringLiteral("DICHIARA"));
    ASSERT_GT(declares, 0);
    // Both dotted lines are 143 characters long: the first is all dots, the second 141 dots, a
    // blank and the closing full stop.
    EXPECT_EQ(rows(lines.mid(declares, 5)),
              rows({"DICHIARA", leadIn, QString(143, '.'), QString(141, '.') + " .", consent}));
    // The last line is again the end of the first note, so this blank model has no second one,
    // unlike that of frmMorte.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("  temporanea dai pubblici uffici")));
}

// A statement box that opens with a hint: the hint is a statement of its
// own until Vuota empties the box; only the blank model marks "DICHIARA"
// and carries the note.
TEST_F(LifeDeathGuardianTest, AStatementHintCountsAsFilledUntilVuota)
{
    struct Case {
        QString window;
        QStringList title;
        QString hint;
        QString tail;               // after the statement on the filled page
        QStringList blankStatement; // the blank model from "DICHIARA" to the consent
        QString note;
    };
    const QString dotted = QString(143, '.'), closing = QString(141, '.') + " .";
    // The two windows differ in more than wording. frmTutore has a tail after the filled statement
    // and the mark on "DICHIARA"; frmCarico has no tail, and its mark follows the printed words
    // "di vivere a carico di".
    const QList<Case> cases = {
        {"frmTutore",
         {"Dichiarazione sostitutiva di certificazione della qualità di legale rappresentante",
          "di persone fisiche o giuridiche, di tutore, di curatore e simili"},
         "di essere... (indicare la qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, di "
         "curatore e simili).",
         kTail,
         {"DICHIARA²", dotted, dotted, closing},
         "² Indicare la qualità di legale rappresentante di persone fisiche o giuridiche, di tutore, di curatore e "
         "simili."},
        {"frmCarico",
         {"Dichiarazione sostitutiva della certificazione della qualità", "di vivenza a carico"},
         "di vivere a carico di (specificare le generalità e l'indirizzo della persona di cui si è a carico).",
         QString(),
         {"DICHIARA", "di vivere a carico di²", dotted, closing},
         "² Indicare le generalità e l'indirizzo della persona o delle persone di cui si è a carico."},
    };
    // The subject is left out and the text starts with a blank, so that "Il/La sottoscritto/a," or
    // "Il sottoscritto," can be put in front as each page needs.
    const QString consent = QStringLiteral(" a conoscenza dell'informativa di cui all'art. 13 del D.Lgs. 196/2003,");
    // Both pages open under the header's rule with two lines holding one blank.
    auto underRule = [](const QStringList &lines) { return rows(lines.mid(lines.indexOf(QString(96, '_')) + 1, 2)); };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = openFilled(c.window);
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), c.hint);
        fake.messages.clear();
        fake.answers = {MsgAnswer::Ok};
        w->printCommand();
        // Exactly one message is allowed: the untouched hint must lead straight to the print
        // confirmation, with no question about missing data before it.
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Stampa Autocertificazione"));
        QStringList lines = printer.last().lines();
        EXPECT_EQ(rows(lines.mid(0, 2)), rows(c.title));
        EXPECT_EQ(underRule(lines), rows({" ", " "}));
        int declares = lines.indexOf(QStringLiteral("DICHIARA"));
        int consentAt = lines.indexOf("Il/La sottoscritto/a," + consent);
        ASSERT_GT(declares, 0);
        ASSERT_GT(consentAt, declares);
        EXPECT_EQ(lines.mid(declares + 1, consentAt - declares - 1).join(' ').toStdString(),
                  (c.hint + c.tail).toStdString());
        // Neither the mark nor the second note may appear anywhere on the filled page.
        EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("²")));

        // After Vuota the box stays empty: Stampa offers the blank model.
        w->chooseOption(QStringLiteral("optMaschio"));
        // The masculine option is chosen just before the emptying, and the last print of this
        // round expects "Il sottoscritto", so the choice must outlast Vuota. The blank model in
        // between keeps "Il/La".
        w->clear();
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QString());
        fake.messages.clear();
        fake.answers = {MsgAnswer::Ok};
        // The count is taken before the command, because last() would otherwise return the earlier
        // filled page if nothing new had been printed.
        const int printed = printer.documents.size();
        w->printCommand();
        EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Dati insufficienti"));
        ASSERT_EQ(printer.documents.size(), printed + 1);
        lines = printer.last().lines();
        EXPECT_EQ(rows(lines.mid(0, 2)), rows(c.title));
        EXPECT_EQ(underRule(lines), rows({" ", " "}));
        declares = lines.indexOf(c.blankStatement.first());
        ASSERT_GT(declares, 0);
        // One line more than the statement is compared, so the consent must follow directly: for
        // frmTutore that is four lines plus one.
        EXPECT_EQ(rows(lines.mid(declares, c.blankStatement.size() + 1)),
                  rows(c.blankStatement + QStringList{"Il/La sottoscritto/a," + consent}));
        EXPECT_EQ(lines.last(), c.note);

        // The statement typed over lines prints each line from the margin.
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("di essere tutore\ndi Mario Neri"));
        lines = printFilled(w);
        declares = lines.indexOf(QStringLiteral("DICHIARA"));
        // The typed line break is kept, and the tail, empty for frmCarico, comes only after the
        // second line.
        EXPECT_EQ(rows(lines.mid(declares + 1, 3)),
                  rows({"di essere tutore", "di Mario Neri" + c.tail, "Il sottoscritto," + consent}));
        closeWindow(w);
    }
}

// The import writes the declarant and the place of writing; the statement,
// the date of writing and the sex wording keep what they held.
TEST_F(LifeDeathGuardianTest, ImportKeepsTheStatementTheDateAndTheOptions)
{
    // The archive needs a person before any import; a failure here would make every window below
    // fail for the wrong reason.
    ASSERT_TRUE(storeInArchive({person(QStringLiteral("Neri"), QStringLiteral("Ada"), QStringLiteral("Cremona"))}));
    // The list holds plain literals, and each is converted to a QString as the loop takes it,
    // which is why the variable is a value and not a reference.
    for (const QString window : {"frmRegistri", "frmTutore", "frmCarico"}) {
        SCOPED_TRACE(window.toStdString());
        // Starting from a filled window makes the import's work visible: the surname and the place
        // of writing already hold other values and must be replaced.
        DeclarationWindow *w = openFilled(window);
        w->chooseOption(QStringLiteral("optFemmina"));
        w->setText(QStringLiteral("txtCodFisc"), QStringLiteral("scritto a mano\nsu due righe"));
        // A fixed date in the past cannot be mistaken for one the window might set by itself.
        w->setText(QStringLiteral("txtOggi"), QStringLiteral("01/02/2003"));
        QTest::mouseClick(w->control(QStringLiteral("picDati")), Qt::LeftButton);
        // A fatal check inside a helper only leaves the helper. This wrapper ends the test as
        // well, so the fields are not compared after an import that did not go through.
        ASSERT_NO_FATAL_FAILURE(chooseInImport(QString(), QStringLiteral("ner")));
        EXPECT_EQ(w->text(QStringLiteral("txtCognome")), QStringLiteral("Neri"));
        EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Cremona"));
        EXPECT_EQ(w->text(QStringLiteral("txtCodFisc")), QStringLiteral("scritto a mano\nsu due righe"));
        EXPECT_EQ(w->text(QStringLiteral("txtOggi")), QStringLiteral("01/02/2003"));
        EXPECT_TRUE(w->ticked(QStringLiteral("optFemmina")));
        // The tick alone would not show that the wording survived, so the label is checked too.
        EXPECT_EQ(w->text(QStringLiteral("lblNasc")), QStringLiteral("nata a"));
        closeWindow(w);
    }
}

TEST_F(LifeDeathGuardianTest, EnterAndTabFollowEachSheetsOrder)
{
    const QStringList declarant = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
                                   "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
    const QStringList writing = {"txtQua", "txtOggi"};
    // A statement box takes Enter as a new line: its chain stops there and
    // another starts at the place of writing.
    struct Case {
        QString window;
        QStringList tabOrder;
        QList<QStringList> enterChains;
        QString statement;
    };
    const QStringList stated = declarant + QStringList{"txtCodFisc"};
    // Enter goes from the surname to the statement and no further. The second chain starts at the
    // place of writing and returns from the date to the surname.
    const QList<QStringList> statementChains = {stated, {"txtQua", "txtOggi", "txtCognome"}};
    // The Tab order is checked up to the date of writing, while the Enter chains that end there
    // also include the step back to the surname.
    const QList<Case> cases = {
        {"frmVita", declarant + writing, {declarant + writing + QStringList{"txtCognome"}}, {}},
        {"frmMorte",
         declarant + QStringList{"cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"}
             + writing,
         {declarant + QStringList{"cboParente", "txtCodFisc", "txtNato", "txtData", "txtDataMorte", "txtLuogoMorte"}
          + writing + QStringList{"txtCognome"}},
         {}},
        {"frmRegistri", stated + writing, statementChains, "txtCodFisc"},
        {"frmTutore", stated + writing, statementChains, "txtCodFisc"},
        {"frmCarico", stated + writing, statementChains, "txtCodFisc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window.toStdString());
        DeclarationWindow *w = open(c.window);
        walkFocus(w, c.tabOrder, Qt::Key_Tab);
        for (const QStringList &chain : c.enterChains)
            walkFocus(w, chain, Qt::Key_Return);
        // An empty name marks the windows without a statement box, frmVita and frmMorte, where
        // Enter runs through the whole sheet in one chain.
        if (!c.statement.isEmpty()) {
            auto *box = qobject_cast<QPlainTextEdit *>(w->control(c.statement));
            ASSERT_TRUE(box);
            box->setFocus();
            box->setPlainText(QStringLiteral("a"));
            // setPlainText leaves the cursor at the start. Without this move, Enter and "b" would
            // go in before the "a" and give an empty line followed by "ba".
            box->moveCursor(QTextCursor::End);
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, QStringLiteral("b"));
            EXPECT_EQ(box->toPlainText(), QStringLiteral("a\nb"));
            // The new line alone is not enough: Enter must also leave the focus in the box and not
            // pass it on to the place of writing.
            EXPECT_EQ(focusName(w), c.statement);
        }
        closeWindow(w);
    }
}

} // namespace
} // namespace zp
