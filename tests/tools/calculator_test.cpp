/*
 * Drives the tax code calculator's window as a person would, through boxes, buttons and pictures
 * found by object name, and reads the answer from its labels, its focus, the recorded messages and
 * what reached the printer. Window tests share a fixture that opens the window. Many of them fill
 * in one known person, change something, press Calcola and compare the code label with a code or
 * with the empty row of stars. The two PDF tests at the end open no window: they print a card
 * straight to a file and read its words back, one through the pdftotext program, which must be
 * installed.
 */
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"
#include "import/findcity.h"
#include "platform/printer.h"
#include "platform/printer_recording.h"
#include "platform/widgets/qtprintsink.h"
#include "support/importdialog.h"
#include "support/pdftext.h"
#include "support/people.h"
#include "support/sinks.h"
#include "support/windows.h"
#include "toolkit/picturebutton.h"
#include "toolkit/provinces.h"
#include "toolkit/windownames.h"
#include "tools/calculator.h"
#include "toolstest.h"

#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>

using namespace zp;

namespace {

// What the code label holds while there is no code, spaces included. Tests compare the whole
// string, so even a code worked out in part would not pass for it.
const QString kPlaceholder = QStringLiteral("* * * * * * * * * * * * * * * *");

// GoogleTest builds a new fixture for each test, so no box, message or code set by one test is
// meant to reach the next.
class CalculatorTest : public ZpTest
{
protected:
    // The base set-up comes first, so that the window is born into the state it prepares. The
    // window is not made active here: tests that depend on activation ask for it themselves.
    void SetUp() override
    {
        ZpTest::SetUp();
        w = showWindow<TaxCodeCalculator>(windowname::taxCodeCalculator());
    }

    // Writes straight into the boxes, with no key events, so what a box does with keys plays no
    // part. Index 0 of the sex list has to be "M": the expected code has day 01, where a woman's
    // would have 41.
    void fillRossi()
    {
        child<QLineEdit>(w, "txtCognome")->setText("Rossi");
        child<QLineEdit>(w, "txtNome")->setText("Mario");
        child<QComboBox>(w, "txtSesso")->setCurrentIndex(0);
        child<QLineEdit>(w, "txtComune")->setText("Roma");
        child<QComboBox>(w, "txtProv")->setEditText("RM");
        child<QComboBox>(w, "txtGiorno")->setEditText("01");
        child<QComboBox>(w, "txtMese")->setEditText("01");
        child<QLineEdit>(w, "txtAnno")->setText("1980");
    }

    // The known starting point: RSS and MRA from the names, 80 A 01 for 1 January 1980, H501 for
    // Rome, U as the check letter. An ASSERT that fails here leaves this helper only; the calling
    // test is marked as failed but goes on.
    void calculateRossi()
    {
        fillRossi();
        QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
        ASSERT_EQ(child<QLabel>(w, "lblCodice")->text(), "RSSMRA80A01H501U");
        ASSERT_FALSE(child<QLabel>(w, "lblRisulta")->text().isEmpty());
    }

    // The window SetUp opened. The fixture never deletes it, and a test that closes it must not
    // use this pointer afterwards.
    TaxCodeCalculator *w = nullptr;
};

} // namespace

// "GG", "MM" and "ANNO" are real text in the boxes, read back like anything typed, and not Qt's
// placeholder text. That is why focus has to take them away.
TEST_F(CalculatorTest, OpensWithPlaceholders)
{
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "GG");
    EXPECT_EQ(child<QComboBox>(w, "txtMese")->currentText(), "MM");
    EXPECT_EQ(child<QLineEdit>(w, "txtAnno")->text(), "ANNO");
    EXPECT_EQ(child<QComboBox>(w, "txtSesso")->currentText(), "");
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder);
    // Pins both the length and the order of the list: an entry added or moved changes these two
    // numbers. "EE" is the entry that births abroad are filed under.
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->count(), 110);
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->itemText(30), "EE");
    // The window was opened directly here. This flag decides whether closing brings the launcher
    // back, as the closing test shows.
    EXPECT_FALSE(w->openedFromLauncher());
    child<QComboBox>(w, "txtGiorno")->setFocus();
    settle();
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "");
    child<QComboBox>(w, "txtMese")->setFocus(); // leaving it empty does not bring "GG" back
    settle();
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "");
    EXPECT_EQ(child<QComboBox>(w, "txtMese")->currentText(), "");
}

// Each row goes through the whole window and is compared with its full code. For Anna Bianchi,
// born 12 March 1990, the date part is 90C52: C for March, and 52 because a woman's day has 40
// added to it. A birthplace abroad gives a code that starts with Z, such as Z248.
TEST_F(CalculatorTest, ComputesTheCodeOfOneBornInItalyAndOfOneBornAbroad)
{
    const struct {
        const char *surname, *name, *sex, *town, *province, *day, *month, *year, *code;
    } cases[] = {
        {"Rossi", "Mario", "M", "Roma", "RM", "01", "01", "1980", "RSSMRA80A01H501U"},
        // Rows whose code was another municipality's, or no one's, or (for
        // Singapore) Malaysia's too.
        {"Bianchi", "Anna", "F", "Singapore", "EE", "12", "03", "1990", "BNCNNA90C52Z248K"},
        {"Rossi", "Mario", "M", "Niscemi", "CL", "01", "01", "1980", "RSSMRA80A01F899C"},
        {"Rossi", "Mario", "M", "Orio Canavese", "TO", "01", "01", "1980", "RSSMRA80A01G109B"},
        {"Rossi", "Mario", "M", "San Martino in Badia", "BZ", "01", "01", "1980", "RSSMRA80A01H988D"},
        {"Rossi", "Mario", "M", "San Michele all'Adige", "TN", "01", "01", "1980", "RSSMRA80A01I042S"},
        // A state the table lacked; Vietnam is no longer the South's Z244.
        {"Rossi", "Mario", "M", "Moldova", "EE", "01", "01", "1980", "RSSMRA80A01Z140E"},
        {"Nguyen", "Van", "M", "Vietnam", "EE", "15", "05", "1985", "NGYVNA85E15Z251R"},
        // Umlauts are vowels: Jürgen is JGN, not JRG.
        {"Müller", "Jürgen", "M", "Bolzano", "BZ", "01", "01", "1990", "MLLJGN90A01A952T"},
    };
    // One window serves all the rows and nothing is cleared between them, so every box must be
    // written each time, or it would keep the value of the row before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        child<QLineEdit>(w, "txtCognome")->setText(c.surname);
        child<QLineEdit>(w, "txtNome")->setText(c.name);
        auto *sex = child<QComboBox>(w, "txtSesso");
        // findText gives -1 for a letter the list lacks, which would leave the sex blank and make
        // the row fail.
        sex->setCurrentIndex(sex->findText(c.sex));
        child<QLineEdit>(w, "txtComune")->setText(c.town);
        child<QComboBox>(w, "txtProv")->setEditText(c.province);
        child<QComboBox>(w, "txtGiorno")->setEditText(c.day);
        child<QComboBox>(w, "txtMese")->setEditText(c.month);
        child<QLineEdit>(w, "txtAnno")->setText(c.year);
        QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
        EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), c.code);
    }
}

// The province of birth takes every sigla the register filed a place under,
// typed and pasted, the former ones too (OT for Olbia in 2010, whose tax
// code is G015); a letter refused after a completion leaves what was typed.
TEST_F(CalculatorTest, TheBirthProvinceTakesEveryFormerSigla)
{
    // The sigle are taken from birthProvinceCodes() rather than listed here, so one added there is
    // tried as well, provided that today's list does not have it.
    auto *prov = child<QComboBox>(w, "txtProv");
    const QStringList today = provinceCodes();
    int former = 0;
    for (const QString &code : birthProvinceCodes()) {
        if (today.contains(code))
            continue;
        // Counted so that the loop cannot pass by trying nothing: the check after it wants at
        // least 7, as many as the sigle named there one by one.
        ++former;
        SCOPED_TRACE(code.toStdString());
        prov->setEditText(QString());
        prov->setFocus();
        fake.messages.clear();
        // Typed in small letters and expected in capitals, so this also checks that the box
        // changes the case.
        typeText(prov, code.toLower());
        settle();
        EXPECT_EQ(prov->currentText(), code);
        // The box already holds both letters. With them selected the paste replaces them, where
        // otherwise it would be one text too long for a sigla.
        prov->lineEdit()->selectAll();
        // The tab after the letters must not count against the paste: the box has to end up with
        // the sigla alone, and no message.
        QApplication::clipboard()->setText(code.toLower() + u'\t');
        QTest::keyClick(prov, Qt::Key_V, Qt::ControlModifier);
        settle();
        EXPECT_EQ(prov->currentText(), code);
        EXPECT_TRUE(fake.messages.isEmpty()) << fake.lastText().toStdString();
    }
    for (const char *code : {"OT", "CI", "OG", "VS", "FU", "PL", "ZA"})
        EXPECT_TRUE(birthProvinceCodes().contains(QLatin1String(code)) && !today.contains(QLatin1String(code))) << code;
    EXPECT_GE(former, 7);

    // Starts from the complete Rossi card, then changes only town, year and province, so that
    // nothing but the place can stop the calculation. The province is emptied first and typed, not
    // set, to pass through the key rules.
    fillRossi();
    child<QLineEdit>(w, "txtComune")->setText("Olbia");
    child<QLineEdit>(w, "txtAnno")->setText("2010");
    prov->setEditText(QString());
    typeText(prov, "ot");
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    EXPECT_TRUE(child<QLabel>(w, "lblCodice")->text().contains("G015"))
        << child<QLabel>(w, "lblCodice")->text().toStdString();

    // "O" completes to "OR"; a "Z" no sigla goes on with is refused, and
    // the box holds the "O" typed, not a province nobody chose.
    prov->setEditText(QString());
    // Cleared here so that the count of one below belongs to the refused "Z" alone.
    fake.messages.clear();
    typeText(prov, "oz");
    settle();
    EXPECT_EQ(prov->currentText(), "O");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastText().contains("\"OZ\" non è la sigla")) << fake.lastText().toStdString();
    // ...and says it holds the "O", not the completion it had a moment before.
    EXPECT_TRUE(fake.lastText().endsWith("La casella tiene \"O\".")) << fake.lastText().toStdString();
}

// Calcola with a province left half typed says so first, with the focus
// back in the box, and works out nothing.
TEST_F(CalculatorTest, CalculateWaitsForAHalfTypedProvince)
{
    // Everything but the province is complete, so the half-typed sigla is the only thing that can
    // hold the calculation back.
    fillRossi();
    auto *prov = child<QComboBox>(w, "txtProv");
    prov->setEditText(QString());
    prov->setFocus();
    typeText(prov, "r");
    // "r" alone is completed to "RA" with the "A" selected. Delete removes that selection and
    // leaves the bare "R", which the ASSERT confirms before the test goes on.
    QTest::keyClick(prov, Qt::Key_Delete);
    ASSERT_EQ(prov->currentText(), "R");
    // Kept to compare with the label at the end: if it has not changed, Calcola worked nothing
    // out.
    const QString code = child<QLabel>(w, "lblCodice")->text();
    settle();
    // Cleared after the window has settled, so the single message counted below comes from the
    // press of Calcola.
    fake.messages.clear();
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    settle();
    ASSERT_EQ(fake.messages.size(), 1) << fake.lastText().toStdString();
    EXPECT_TRUE(fake.lastText().contains("\"R\" non è la sigla di una provincia")) << fake.lastText().toStdString();
    EXPECT_TRUE(prov->hasFocus());
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), code);
}

// The boxes judge digits and their number as they are typed, not whether the date exists: "51" is
// taken as a day without a word, and only the third digit is refused.
TEST_F(CalculatorTest, DateBoxesTakeDigitsOnly)
{
    child<QComboBox>(w, "txtGiorno")->setEditText(QString());
    typeText(child<QComboBox>(w, "txtGiorno"), "5");
    typeText(child<QComboBox>(w, "txtGiorno"), "1");
    EXPECT_TRUE(fake.messages.isEmpty());
    typeText(child<QComboBox>(w, "txtGiorno"), "7");
    settle();
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "51");
    EXPECT_EQ(fake.lastText(), QString::fromUtf8("Utilizzare non più di due cifre per indicare il giorno di nascita."));
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Dati non validi");

    // A refused key leaves the box as it was, and here that is the "MM" it opened with.
    typeText(child<QComboBox>(w, "txtMese"), "x");
    EXPECT_EQ(child<QComboBox>(w, "txtMese")->currentText(), "MM");
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici (massimo due cifre).");
    // Escape types no digit, so it brings one message like any other wrong key, and the "51"
    // stays.
    const int before = int(fake.messages.size());
    QTest::keyClick(child<QComboBox>(w, "txtGiorno"), Qt::Key_Escape);
    EXPECT_EQ(fake.messages.size(), before + 1);
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "51");

    child<QLineEdit>(w, "txtAnno")->clear();
    typeText(child<QLineEdit>(w, "txtAnno"), "a");
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici (due o quattro cifre).");
    // Counted after the message for "a", so that the five digits typed next can be shown to add
    // none.
    const int beforeYear = int(fake.messages.size());
    typeText(child<QLineEdit>(w, "txtAnno"), "19801");
    EXPECT_EQ(child<QLineEdit>(w, "txtAnno")->text(), "1980");
    EXPECT_EQ(fake.messages.size(), beforeYear); // a fifth digit is simply not taken

    // Pasted text is held to the same rule.
    child<QComboBox>(w, "txtMese")->setEditText("1");
    // One wrong character refuses the whole paste: the digit of "1a" is not picked out and added
    // to the "1" already there.
    pasteInto(child<QComboBox>(w, "txtMese")->lineEdit(), "1a");
    EXPECT_EQ(child<QComboBox>(w, "txtMese")->currentText(), "1");
    EXPECT_EQ(fake.lastText(), "Digitare solo caratteri numerici (massimo due cifre).");
}

// The completion selects the part it added, so the next key types over it: "r" gives "RA" with "A"
// selected, then "m" replaces the "A" and gives "RM". A third letter finds the box full and is
// refused with the message about two letters.
TEST_F(CalculatorTest, ProvinceRulesAndCompletion)
{
    w->activateWindow();
    child<QComboBox>(w, "txtProv")->setFocus();
    settle();
    typeText(child<QComboBox>(w, "txtProv"), "r");
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), "RA");
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->lineEdit()->selectedText(), "A");
    typeText(child<QComboBox>(w, "txtProv"), "m");
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), "RM");
    EXPECT_TRUE(fake.messages.isEmpty());
    typeText(child<QComboBox>(w, "txtProv"), "x");
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), "RM");
    EXPECT_EQ(fake.lastText(), "Inserire soltanto le due lettere indicanti la sigla della Provincia di nascita.");

    child<QComboBox>(w, "txtProv")->setEditText(QString());
    // A digit, an accented letter, a curly apostrophe and a space: none is a plain letter, so each
    // must leave the box empty and add exactly one message. Counting from `before` on every turn
    // shows that no character goes by in silence.
    for (const QString &c : {QStringLiteral("1"), QStringLiteral("à"), QStringLiteral("\u2019"), QStringLiteral(" ")}) {
        const int before = int(fake.messages.size());
        typeText(child<QComboBox>(w, "txtProv"), c);
        EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), "") << c.toStdString();
        EXPECT_EQ(fake.messages.size(), before + 1);
        EXPECT_EQ(fake.lastText(), "Indicare la sigla della provincia con due lettere dell'alfabeto.");
    }
    // Only the first letter is checked, so the test does not depend on which sigla the completion
    // picks. It also shows that the box still works after the refusals.
    typeText(child<QComboBox>(w, "txtProv"), "e");
    EXPECT_TRUE(child<QComboBox>(w, "txtProv")->currentText().startsWith("E"));
}

// Starts at the year, the last box, to test the return to the surname first, then follows Enter as
// far as the day. All the boxes are full, so a calculation would succeed: stars still in the label
// mean that Enter did not start one.
TEST_F(CalculatorTest, EnterChainRingsAndNeverComputes)
{
    fillRossi();
    child<QLineEdit>(w, "txtAnno")->setFocus();
    pressEnter(child<QLineEdit>(w, "txtAnno"));
    EXPECT_TRUE(child<QLineEdit>(w, "txtCognome")->hasFocus());
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder);
    pressEnter(child<QLineEdit>(w, "txtCognome"));
    EXPECT_TRUE(child<QLineEdit>(w, "txtNome")->hasFocus());
    pressEnter(child<QLineEdit>(w, "txtNome"));
    EXPECT_TRUE(child<QComboBox>(w, "txtSesso")->hasFocus());
    pressEnter(child<QComboBox>(w, "txtSesso"));
    EXPECT_TRUE(child<QLineEdit>(w, "txtComune")->hasFocus());
    pressEnter(child<QLineEdit>(w, "txtComune"));
    EXPECT_TRUE(child<QComboBox>(w, "txtProv")->hasFocus());
    pressEnter(child<QComboBox>(w, "txtProv"));
    EXPECT_TRUE(child<QComboBox>(w, "txtGiorno")->hasFocus());
}

// The sex list, a drop-down that takes no typing, turns yellow as the boxes
// do when Enter brings the focus, and goes back when Enter moves on.
TEST_F(CalculatorTest, TheSexListShowsTheFocusColourWhenEnterReachesIt)
{
    auto *txtNome = child<QLineEdit>(w, "txtNome");
    auto *txtSesso = child<QComboBox>(w, "txtSesso");
    auto *txtComune = child<QLineEdit>(w, "txtComune");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Takes a new picture of the list at every call and reads one pixel near the left edge at half
    // height. The colour is judged as drawn, not as set in a palette or style.
    auto face = [txtSesso] {
        const QImage shot = txtSesso->grab().toImage();
        return shot.pixelColor(6, shot.height() / 2);
    };
    // Taken before any focus is given, as the colour the list must return to.
    const QColor before = face();
    txtNome->setFocus();
    pressEnter(txtNome);
    ASSERT_TRUE(txtSesso->hasFocus());
    const QColor lit = face();
    // The face is drawn a little lighter than its colour: yellow all the same.
    EXPECT_GT(lit.red() - lit.blue(), 15) << lit.name().toStdString();
    // Yellow is red and green both well above blue. Testing the differences leaves room for the
    // exact shade.
    EXPECT_GT(lit.green() - lit.blue(), 15) << lit.name().toStdString();
    pressEnter(txtSesso);
    ASSERT_TRUE(txtComune->hasFocus());
    const QColor after = face();
    // Red and blue almost equal means that the yellow is gone. The next check is stricter and
    // wants the very colour seen at the start.
    EXPECT_LT(qAbs(after.red() - after.blue()), 6) << after.name().toStdString();
    EXPECT_EQ(after, before);
}

TEST_F(CalculatorTest, ValidationMessageMovesTheFocus)
{
    fillRossi();
    // "GG" is what the box holds until someone touches it, so it must count as no day at all.
    child<QComboBox>(w, "txtGiorno")->setEditText("GG");
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), QString::fromUtf8("Il giorno di nascita non è stato indicato correttamente."));
    EXPECT_TRUE(child<QComboBox>(w, "txtGiorno")->hasFocus());
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder);

    // A name typed in another alphabet: said, the cursor put in its box,
    // and no code.
    child<QComboBox>(w, "txtGiorno")->setEditText("01");
    auto *name = child<QLineEdit>(w, "txtNome");
    name->clear();
    name->setFocus();
    // Sent as an input method commits text, because a Greek name cannot go through QTest's key
    // clicks, which take Latin characters. The box accepts it, as the ASSERT shows; the refusal
    // comes only with Calcola.
    QInputMethodEvent typed;
    typed.setCommitString(QString::fromUtf8("Γιώργος"));
    QApplication::sendEvent(name, &typed);
    ASSERT_EQ(name->text(), QString::fromUtf8("Γιώργος"));
    // The focus is moved away from the name first. Otherwise finding it there at the end would not
    // prove that the message put it back.
    child<QComboBox>(w, "txtGiorno")->setFocus();
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    EXPECT_TRUE(fake.lastText().startsWith(QStringLiteral("Il NOME contiene caratteri che non sono lettere")));
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder);
}

TEST_F(CalculatorTest, AnyChangeDiscardsTheCode)
{
    // Each entry makes one change by a different road: a key, a choice from a list, the picture
    // button, or a write by control name. A choice must differ from what fillRossi set, or nothing
    // changes: the sex goes to index 1 because it stands at 0.
    const QList<std::function<void()>> changes = {
        [this] { typeText(child<QLineEdit>(w, "txtCognome"), "x"); },
        [this] { QTest::keyClick(child<QLineEdit>(w, "txtAnno"), Qt::Key_Backspace); },
        [this] { child<QComboBox>(w, "txtGiorno")->setCurrentIndex(4); },
        [this] { child<QComboBox>(w, "txtMese")->setCurrentIndex(4); },
        [this] { child<QComboBox>(w, "txtProv")->setCurrentIndex(3); },
        [this] { child<QComboBox>(w, "txtSesso")->setCurrentIndex(1); },
        [this] { QTest::mouseClick(child<PictureButton>(w, "imgNuovo"), Qt::LeftButton); },
        [this] { setControlText(w, "txtComune", "Milano"); }, // as the import writes it
    };
    // The code is worked out again on each turn, since the change before has discarded it. The
    // index printed on failure is the position in the list above.
    for (int i = 0; i < changes.size(); ++i) {
        calculateRossi();
        changes[i]();
        EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder) << i;
        EXPECT_EQ(child<QLabel>(w, "lblRisulta")->text(), "") << i;
    }
}

TEST_F(CalculatorTest, CopyWithAndWithoutACode)
{
    // A marker in the fake clipboard: still finding "before" after the refused copy shows that
    // nothing was written, not even an empty text.
    fake.clipboard = "before";
    QTest::mouseClick(child<PictureButton>(w, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Impossibile copiare negli Appunti. Nessun codice fiscale corrente.");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Operazione non applicabile");
    EXPECT_EQ(fake.clipboard, "before");
    calculateRossi();
    QTest::mouseClick(child<PictureButton>(w, "imgCopia"), Qt::LeftButton);
    EXPECT_EQ(fake.clipboard, "RSSMRA80A01H501U");
    EXPECT_EQ(fake.lastText(),
              QString::fromUtf8("Il codice fiscale corrente è stato copiato negli Appunti con successo."));
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro");
}

// After clearing, the date boxes are empty and do not go back to "GG", "MM" and "ANNO". The sex
// and the day label are the parts that stay.
TEST_F(CalculatorTest, ClearKeepsTheSex)
{
    calculateRossi();
    // Read after the calculation and compared after the clearing, so the test does not need to
    // know what the label says.
    const QString day = child<QLabel>(w, "lblGiorno")->text();
    QTest::mouseClick(child<PictureButton>(w, "imgNuovo"), Qt::LeftButton);
    for (const char *box : {"txtCognome", "txtNome", "txtComune", "txtAnno"})
        EXPECT_EQ(child<QLineEdit>(w, box)->text(), "") << box;
    for (const char *box : {"txtProv", "txtGiorno", "txtMese"})
        EXPECT_EQ(child<QComboBox>(w, box)->currentText(), "") << box;
    EXPECT_EQ(child<QComboBox>(w, "txtSesso")->currentText(), "M");
    EXPECT_EQ(child<QLabel>(w, "lblGiorno")->text(), day);
    EXPECT_TRUE(child<QLineEdit>(w, "txtCognome")->hasFocus());
}

TEST_F(CalculatorTest, ImportFillsThreeFields)
{
    // The two spaces after the surname must be gone when it reaches the box. The record has a
    // province, "TO", so that the "RM" left in the box shows the import does not take it.
    const ArchiveRecord r = record({{ArchiveField::Surname, QStringLiteral("Bianchi  ")},
                                    {ArchiveField::GivenName, QStringLiteral("Anna")},
                                    {ArchiveField::BirthPlace, QStringLiteral("Torino")},
                                    {ArchiveField::Province, QStringLiteral("TO")}});
    ASSERT_TRUE(storeInArchive({r}));
    // A code has to be on show before the import, or its disappearance at the end would prove
    // nothing.
    calculateRossi();
    QTest::mouseClick(child<PictureButton>(w, "imgImport"), Qt::LeftButton);
    settle();
    // An ASSERT that fails inside the helper ends only the helper. This wrapper ends the test too,
    // before it reads boxes that were never filled.
    ASSERT_NO_FATAL_FAILURE(chooseInImport(QStringLiteral("KeepCalcCF"), QStringLiteral("bia")));
    EXPECT_EQ(child<QLineEdit>(w, "txtCognome")->text(), "Bianchi");
    EXPECT_EQ(child<QLineEdit>(w, "txtNome")->text(), "Anna");
    EXPECT_EQ(child<QLineEdit>(w, "txtComune")->text(), "Torino");
    // The province, the date and the sex stay; the code is gone.
    EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), "RM");
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "01");
    EXPECT_EQ(child<QLineEdit>(w, "txtAnno")->text(), "1980");
    EXPECT_EQ(child<QComboBox>(w, "txtSesso")->currentText(), "M");
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), kPlaceholder);
    EXPECT_EQ(child<QLabel>(w, "lblRisulta")->text(), "");
}

TEST_F(CalculatorTest, ClosingReturnsToTheLauncherOnlyWhenOpenedFromIt)
{
    // The window from SetUp was not opened from the launcher, so closing it must not create the
    // tools window. It is not used again: the registry is asked for one below.
    w->close();
    settle();
    EXPECT_EQ(WindowRegistry::existing(windowname::tools()), nullptr);
    QWidget *again = WindowRegistry::instance(windowname::taxCodeCalculator());
    // The mark has to be set before the window closes, because closing is when it is acted on.
    qobject_cast<ToolWindow *>(again)->markOpenedFromLauncher();
    again->show();
    again->close();
    settle();
    ASSERT_NE(WindowRegistry::existing(windowname::tools()), nullptr);
    EXPECT_TRUE(WindowRegistry::existing(windowname::tools())->isVisible());
}

// Follows the print button through its three outcomes: no code, the question cancelled, and a
// printed page. The page is then compared shape by shape and text by text.
TEST_F(CalculatorTest, PrintedCardPositions)
{
    PrintRecorder recorder;
    // Twips in a centimetre: 1440 to the inch, about 566.9 to the centimetre. The recorder works
    // in twips, the expected positions below are in centimetres.
    const double cm = 1440 / 2.54;
    recorder.area = QSizeF(20.0 * cm, 28.7 * cm);
    fake.printerFactory = recorder.factory();

    QTest::mouseClick(child<QPushButton>(w, "cmdStampa"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Nessun codice fiscale corrente.");
    EXPECT_EQ(fake.lastTitle(), "Zelvano Pro - Stampa non applicabile");
    EXPECT_TRUE(recorder.documents.isEmpty());

    calculateRossi();
    // The space after "Roma" must not show on the card, which is expected to say "Roma RM" with
    // one space.
    child<QLineEdit>(w, "txtComune")->setText("Roma ");
    child<QComboBox>(w, "txtGiorno")->setEditText("5");
    child<QComboBox>(w, "txtMese")->setEditText("3");
    // Day, month and year are printed as typed, "5/3/70", while the code has them in its own form,
    // 70C05. These edits discard the first code, so Calcola has to be pressed again before
    // printing.
    child<QLineEdit>(w, "txtAnno")->setText("70");
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton); // the card prints what is shown
    ASSERT_EQ(child<QLabel>(w, "lblCodice")->text(), "RSSMRA70C05H501J");
    // Serves one question only: the press after this one, with no answer prepared, goes through
    // and prints.
    fake.answers = {MsgAnswer::Cancel};
    QTest::mouseClick(child<QPushButton>(w, "cmdStampa"), Qt::LeftButton);
    EXPECT_EQ(fake.lastText(), "Premere OK per dare inizio alla stampa.");
    EXPECT_EQ(fake.messages.last().buttons, MsgButtons::OkCancel);
    EXPECT_TRUE(recorder.documents.isEmpty());

    QTest::mouseClick(child<QPushButton>(w, "cmdStampa"), Qt::LeftButton);
    ASSERT_EQ(recorder.documents.size(), 1);
    const PrintedPage &page = recorder.last().pages.at(0);
    // Within one twip, less than 0.002 cm: enough for rounding, too little to hide a shift in the
    // layout.
    auto near = [cm](double twips, double cms) { return std::abs(twips - cms * cm) < 1.0; };
    ASSERT_EQ(page.shapes.size(), 1);
    EXPECT_EQ(page.shapes[0].kind, PrintedShape::Rectangle);
    EXPECT_TRUE(near(page.shapes[0].from.x(), 1.5) && near(page.shapes[0].from.y(), 0.85));
    EXPECT_TRUE(near(page.shapes[0].to.x(), 19) && near(page.shapes[0].to.y(), 14));
    ASSERT_EQ(page.pictures.size(), 1);
    EXPECT_TRUE(near(page.pictures[0].rect.left(), 2.0) && near(page.pictures[0].rect.top(), 1.35));

    // One printed text: position in centimetres, size in points. The rows are matched by index, so
    // the order in which the card prints its texts is tested too.
    struct Expect {
        const char *text;
        double x, y;
        bool bold;
        double size;
    };
    // Labels start at 6.7 cm and values at 10.7. From 4.35 down the lines are 1.5 cm apart, so the
    // last, at 11.85, is five steps below the first. That last line starts at 2.0, level with the
    // emblem's left edge.
    const Expect expected[] = {
        {"RSSMRA70C05H501J", 6.7, 2.35, true, 18},
        {"Cognome :", 6.7, 4.35, true, 10},
        {"Rossi", 10.7, 4.35, false, 10},
        {"Nome :", 6.7, 5.85, true, 10},
        {"Mario", 10.7, 5.85, false, 10},
        {"Luogo di nascita :", 6.7, 7.35, true, 10},
        {"Roma RM", 10.7, 7.35, false, 10},
        {"Data di nascita :", 6.7, 8.85, true, 10},
        {"5/3/70", 10.7, 8.85, false, 10},
        {"Sesso :", 6.7, 10.35, true, 10},
        {"M", 10.7, 10.35, false, 10},
        {"Il CAP del Comune di nascita è 00100 e il suo prefisso telefonico è 06.", 2.0, 11.85, false, 10},
    };
    // Must stop the test on a mismatch: the loop runs over the printed texts and would read past
    // the end of `expected` if there were more of them.
    ASSERT_EQ(page.texts.size(), int(std::size(expected)));
    for (int i = 0; i < page.texts.size(); ++i) {
        const PrintedText &t = page.texts[i];
        const Expect &e = expected[i];
        EXPECT_EQ(t.text, QString::fromUtf8(e.text));
        EXPECT_TRUE(near(t.pos.x(), e.x) && near(t.pos.y(), e.y))
            << e.text << " at " << t.pos.x() / cm << ", " << t.pos.y() / cm;
        EXPECT_EQ(t.font.name, "Arial");
        EXPECT_EQ(t.font.bold, e.bold) << e.text;
        EXPECT_EQ(t.font.size, e.size);
    }
}

TEST_F(CalculatorTest, PrintingWithoutAPrinterSaysSo)
{
    // With a code present the print goes past the "no code" refusal and as far as asking for a
    // printer.
    calculateRossi();
    const int before = int(fake.messages.size());
    QTest::mouseClick(child<QPushButton>(w, "cmdStampa"), Qt::LeftButton); // no printer factory: no printer
    ASSERT_EQ(fake.messages.size(), before + 2);                           // the question, then the failure
    EXPECT_EQ(fake.lastTitle(), QStringLiteral("Zelvano Pro - Operazione non eseguibile"));
    EXPECT_EQ(fake.messages.last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(fake.beeps, 1);
}

namespace {

// Prints `card`, with a grey emblem, to a PDF in `dir`, on a printer whose
// borders take `border` twips more at each side; returns its path.
QString printCardPdf(const QTemporaryDir &dir, TaxCodeCard card, double border = 0)
{
    // The card is taken by value, so replacing its emblem does not touch the caller's, and callers
    // can leave that field empty.
    card.emblem = QImage(89, 97, QImage::Format_RGB32);
    card.emblem.fill(Qt::gray);
    const QString pdf = dir.filePath("tesserino.pdf");
    // Margins go left, top, right, bottom, so only the width shrinks. The printer is local and is
    // gone before the caller opens the file.
    Printer printer(std::make_unique<WideBorderSink>(openPdfPrinter(pdf), QMarginsF(border, 0, border, 0)));
    printTaxCodeCard(printer, card);
    return pdf;
}

} // namespace

TEST(TaxCodeCardPdf, ReadsBack)
{
    // The directory is removed with this object, so it has to outlive the reading of the PDF.
    QTemporaryDir dir;
    const QString pdf =
        printCardPdf(dir,
                     {"RSSMRA80A01H501U",
                      "Rossi",
                      "Mario",
                      "Roma RM",
                      "01/01/1980",
                      "M",
                      QString::fromUtf8("Il CAP del Comune di nascita è 00100 e il suo prefisso telefonico è 06."),
                      {}});
    QProcess tool;
    // The final "-" sends the text to standard output. If the program is not installed, it never
    // starts and the wait below fails.
    tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(tool.waitForFinished(30000));
    ASSERT_EQ(tool.exitCode(), 0);
    // Runs of spaces and line ends become one space, so a label and its value, printed as separate
    // texts some way apart, read as "Cognome : Rossi".
    const QString flat = QString::fromUtf8(tool.readAllStandardOutput()).simplified();
    for (const char *part : {"RSSMRA80A01H501U", "Cognome : Rossi", "Nome : Mario", "Luogo di nascita : Roma RM",
                             "Data di nascita : 01/01/1980", "Sesso : M", "prefisso telefonico è 06."})
        EXPECT_TRUE(flat.contains(QString::fromUtf8(part))) << part << "\n" << flat.toStdString();
}

// The frame ends 19 cm from the printable area's left edge, or at its right
// edge where the area is narrower (75 and 80 pt borders): every word prints
// inside it, smaller where it must, the values in the room the labels
// leave, and is cut only where even the smallest print cannot hold it.
TEST(TaxCodeCardPdf, LongValuesStayInsideTheFrame)
{
    // A surname, and whether smaller print keeps it whole or it must be cut
    // too, on the normal area and at wide borders.
    const struct {
        QString surname;
        bool whole, whole75;
    } cases[] = {
        {"ROSSI", true, true},
        {"DELL'ACQUA BIANCHI FONTANA DE'", true, true},
        {"DELL'ACQUA BIANCHI FONTANA DE' LOS RIOS Y MONTEVERDE", true, false},
        {"DELL'ACQUA BIANCHI FONTANA DE' LOS RIOS Y MONTEVERDE CASTIGLIONI DI SAN MARTINO", false, false},
    };
    // In twips, added to each side: 1300 is 65 points and 1600 is 80. At 0 the printer keeps its
    // own area.
    for (const double border : {0.0, 1300.0, 1600.0}) {
        SCOPED_TRACE(border);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.surname.toStdString());
            // A new directory for each case, as the PDF has the same name every time.
            QTemporaryDir dir;
            const QString pdf = printCardPdf(
                dir,
                {"DLLMLD80A41G467X",
                 c.surname,
                 "MARIA LUDOVICA BENEDETTA AURORA",
                 "SAN GIOVANNI IN PERSICETO BO",
                 "01/01/1980",
                 "F",
                 QString::fromUtf8("Il CAP del Comune di nascita è 40017 e il suo prefisso telefonico è 051. "
                                   "Codice calcolato secondo le regole dell'Agenzia delle Entrate."),
                 {}},
                border);
            // The other values must come out whole at every border, so only the surname may be
            // cut.
            const QString flat = pdfText(pdf).simplified();
            for (const char *whole : {"Nome : MARIA LUDOVICA BENEDETTA AURORA",
                                      "Luogo di nascita : SAN GIOVANNI IN PERSICETO BO", "Sesso : F"})
                EXPECT_TRUE(flat.contains(whole)) << flat.toStdString();
            // Both wide borders share `whole75`. The third surname is the one that tells them from
            // the normal area: whole at 0, cut at 1300 and 1600.
            if (border > 0 ? c.whole75 : c.whole) {
                EXPECT_TRUE(flat.contains("Cognome : " + c.surname)) << flat.toStdString();
            } else {
                // A cut surname keeps its beginning and ends in an ellipsis, so a reader of the
                // card can see that something is missing.
                EXPECT_TRUE(flat.contains(QRegularExpression(u"Cognome : DELL'ACQUA BIANCHI[^…]*…"_qs)))
                    << flat.toStdString();
            }
            // The printable area lies in the middle of the paper.
            const double area = openPdfPrinter(dir.filePath("a.pdf"))->printableArea().width() / 20 - border / 10;
            // All in points. Twips divided by 20 are points, and the border counts twice, hence
            // border / 10. The second PDF is opened only to measure the area without the extra
            // border, under another name so as to leave the card alone. 595.28 is the width of A4,
            // and half of what the area leaves free is the left edge.
            const double left = (595.28 - area) / 2;
            // 19 cm is about 538.6 points. With 1300 twips a side the area is at most 595.28 - 130
            // = 465.28, which is less, so there the frame ends where the area does.
            const double frameRight = left + std::min(19 / 2.54 * 72, area);
            // Compares the right edge of every word in the PDF, labels and closing sentence
            // included, not just the long surname.
            for (const PdfWord &w : pdfWords(pdf))
                EXPECT_LE(w.xMax, frameRight) << w.text.toStdString();
        }
    }
}
