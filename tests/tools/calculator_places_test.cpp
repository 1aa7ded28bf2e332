// Places of birth typed as people type them today, through the calculator's
// boxes with the keyboard and the mouse: today's provinces, official names
// the table spells otherwise, codes that changed over time, states by the
// names the register gives them today.
#include "support/qtprint.h"
#include "support/windows.h"
#include "toolkit/picturebutton.h"
#include "toolkit/windownames.h"
#include "tools/calculator.h"
#include "toolstest.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace zp;

namespace {

class CalculatorPlacesTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        w = showWindow<TaxCodeCalculator>(windowname::taxCodeCalculator());
        QApplication::setActiveWindow(w);
        settle();
    }

    // Clears the card with its picture button, then types every box in the
    // order Enter walks them, and presses Calcola.
    void calculate(const char *town, const char *province, const char *year)
    {
        QTest::mouseClick(child<PictureButton>(w, "imgNuovo"), Qt::LeftButton);
        settle();
        const char *typed[] = {"Rossi", "Mario", "M", town, province, "15", "06", year};
        for (const char *text : typed) {
            QWidget *box = QApplication::focusWidget();
            typeText(box, QString::fromUtf8(text));
            pressEnter(box);
            settle();
        }
        QTest::mouseClick(child<QPushButton>(w, "cmdCalcola"), Qt::LeftButton);
        settle();
    }

    TaxCodeCalculator *w = nullptr;
};

QString sentence(const char *postal, const char *prefix)
{
    return QStringLiteral("Il CAP del Comune di nascita è %1 e il suo prefisso telefonico è %2.")
        .arg(QLatin1StringView(postal), QLatin1StringView(prefix));
}

} // namespace

TEST_F(CalculatorPlacesTest, TodaysNamesAndProvincesFindTheCodeInForceOnTheBirthDate)
{
    const struct {
        const char *town, *province, *year, *code;
        QString sentence;
    } cases[] = {
        // A province made since the table: Monza is under MB now.
        {"Monza", "MB", "1980", "RSSMRA80H15F704J", sentence("20052", "039")},
        {"Monza", "MI", "1980", "RSSMRA80H15F704J", sentence("20052", "039")},
        {"Pesaro", "PU", "1980", "RSSMRA80H15G479V", sentence("61100", "0721")},
        {"Forlì", "FC", "1980", "RSSMRA80H15D704H", sentence("47100", "0543")},
        // The official name beside the table's misspelt key, which still answers.
        {"Gavoi", "NU", "1980", "RSSMRA80H15D947X", sentence("08020", "0784")},
        {"Gavol", "NU", "1980", "RSSMRA80H15D947X", sentence("08020", "0784")},
        {"Codrongianos", "SS", "1980", "RSSMRA80H15C818T", sentence("07040", "079")},
        // The name in the second language.
        {"Brixen", "BZ", "1980", "RSSMRA80H15B160M", sentence("39042", "0472")},
        // Ronzo-Chienis has had M303 since 1971, never Ronzo's H551.
        {"Ronzo-Chienis", "TN", "1980", "RSSMRA80H15M303E", sentence("38060", "0464")},
        // One name, two codes: the one in force on the birth date.
        {"Bellagio", "CO", "2010", "RSSMRA10H15A744P", sentence("22021", "031")},
        {"Bellagio", "CO", "2020", "RSSMRA20H15M335Z", sentence("22021", "031")},
        // A year of two digits leaves the century open: the table's code.
        {"Bellagio", "CO", "20", "RSSMRA20H15A744U", sentence("22021", "031")},
        {"Longarone", "BL", "1980", "RSSMRA80H15E672J", sentence("32013", "0437")},
        {"Longarone", "BL", "2020", "RSSMRA20H15M342S", sentence("32013", "0437")},
        // Municipalities made since the table: the code; the postal code and
        // prefix where the table has them for the same municipality.
        {"Montoro", "AV", "2020", "RSSMRA20H15M330N", QString()},
        {"Fonte Nuova", "RM", "2010", "RSSMRA10H15M309Z", QString()},
        {"Lonato del Garda", "BS", "2010", "RSSMRA10H15M312K", sentence("25017", "030")},
        // A new name that begins an older one finds itself, not the older.
        {"Rio", "LI", "2020", "RSSMRA20H15M391S", QString()},
        // States by today's names.
        {"Stati Uniti d'America", "EE", "1980", "RSSMRA80H15Z404V", QString()},
        {"Regno Unito", "EE", "1980", "RSSMRA80H15Z114N", QString()},
        {"Federazione Russa", "EE", "1995", "RSSMRA95H15Z154Y", QString()},
        {"Sri Lanka", "EE", "1990", "RSSMRA90H15Z209F", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 (%2) %3").arg(QString::fromUtf8(c.town), c.province, c.year).toStdString());
        calculate(c.town, c.province, c.year);
        EXPECT_EQ(child<QComboBox>(w, "txtProv")->currentText(), c.province);
        EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), c.code);
        EXPECT_EQ(child<QLabel>(w, "lblRisulta")->text(), c.sentence);
    }
    EXPECT_TRUE(fake.messages.isEmpty());
}
