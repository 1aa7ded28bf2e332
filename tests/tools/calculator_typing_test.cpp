// The day and month boxes of the tax-code calculator keep exactly what is
// typed: no listed entry is completed into them.
#include "toolstest.h"

#include "tools/calculator.h"
#include "toolkit/windownames.h"

#include <QComboBox>

using namespace zp;

class CalculatorTypingTest : public ZpTest
{
};

TEST_F(CalculatorTypingTest, DayAndMonthKeepWhatIsTypedAndTheCodeFollowsIt)
{
    auto *w = static_cast<TaxCodeCalculator *>(WindowRegistry::show(windowname::kTaxCodeCalculator));
    ASSERT_TRUE(w);
    QApplication::setActiveWindow(w);
    settle();
    w->txtCognome->setText("Rossi");
    w->txtNome->setText("Mario");
    w->txtSesso->setCurrentIndex(0);
    w->txtComune->setText("Roma");
    w->txtProv->setEditText("RM");
    w->txtAnno->setText("1980");
    for (QComboBox *box : {w->txtGiorno, w->txtMese}) {
        box->setFocus();   // empties the placeholder
        settle();
        QTest::keyClicks(QApplication::focusWidget(), "1");
        EXPECT_EQ(box->currentText(), "1") << box->objectName().toStdString();
        EXPECT_EQ(box->lineEdit()->selectedText(), "");
    }
    w->txtGiorno->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(w->txtGiorno->currentText(), "5");
    QTest::mouseClick(w->cmdCalcola, Qt::LeftButton);
    EXPECT_EQ(w->lblCodice->text(), "RSSMRA80A05H501H");
}
