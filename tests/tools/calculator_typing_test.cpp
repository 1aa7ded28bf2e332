// The day and month boxes of the tax-code calculator keep exactly what is
// typed: no listed entry is completed into them.
#include "support/provincekeys.h"
#include "toolkit/windownames.h"
#include "tools/calculator.h"
#include "toolstest.h"

#include <QComboBox>

using namespace zp;

class CalculatorTypingTest : public ZpTest
{ };

TEST_F(CalculatorTypingTest, DayAndMonthKeepWhatIsTypedAndTheCodeFollowsIt)
{
    auto *w = static_cast<TaxCodeCalculator *>(WindowRegistry::show(windowname::taxCodeCalculator()));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    child<QLineEdit>(w, "txtCognome")->setText("Rossi");
    child<QLineEdit>(w, "txtNome")->setText("Mario");
    child<QComboBox>(w, "txtSesso")->setCurrentIndex(0);
    child<QLineEdit>(w, "txtComune")->setText("Roma");
    child<QComboBox>(w, "txtProv")->setEditText("RM");
    child<QLineEdit>(w, "txtAnno")->setText("1980");
    for (QComboBox *box : {child<QComboBox>(w, "txtGiorno"), child<QComboBox>(w, "txtMese")}) {
        box->setFocus(); // empties the placeholder
        settle();
        QTest::keyClicks(QApplication::focusWidget(), "1");
        EXPECT_EQ(box->currentText(), "1") << box->objectName().toStdString();
        EXPECT_EQ(box->lineEdit()->selectedText(), "");
    }
    child<QComboBox>(w, "txtGiorno")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(child<QComboBox>(w, "txtGiorno")->currentText(), "5");
    QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), "RSSMRA80A05H501H");
}

// "R", completed "RA", then "x", refused: whatever order the presses,
// releases and turns of the events come in, the box holds "R" as it says.
TEST_F(CalculatorTypingTest, TheProvinceBoxHoldsWhatItSaysAtAnySpeedOfTheKeys)
{
    auto *w = static_cast<TaxCodeCalculator *>(WindowRegistry::show(windowname::taxCodeCalculator()));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    expectBoxHoldsWhatItSays(child<QComboBox>(w, "txtProv"), fake, 12);
}

// A sigla pasted over what the box completed is the box's sigla, whatever
// letter was typed first, former provinces' included.
TEST_F(CalculatorTypingTest, EverySiglaPastedOverTheFirstLetterIsTheBoxs)
{
    auto *w = static_cast<TaxCodeCalculator *>(WindowRegistry::show(windowname::taxCodeCalculator()));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    expectEveryPastedSiglaIsTheBoxs(child<QComboBox>(w, "txtProv"), fake, birthProvinceCodes());
}
