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
        // A year of two digits whose two readings give one code.
        {"Bellagio", "CO", "80", "RSSMRA80H15A744I", sentence("22021", "031")},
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
        {"Eswatini", "EE", "2020", "RSSMRA20H15Z349V", QString()},
        {"Macedonia del Nord", "EE", "2020", "RSSMRA20H15Z148M", QString()},
        // Periods kept apart, whole names, a renamed municipality.
        {"Guardia Piemontese Terme", "CS", "1936", "RSSMRA36H15E247C", QString()},
        {"Castello", "TN", "1928", "RSSMRA28H15C182N", QString()},
        {"Monte San Giovanni in Sabina", "RM", "1925", "RSSMRA25H15F619L", sentence("02040", "0746")},
        {"Santa Maria Maggiore e Crana", "NO", "1920", "RSSMRA20H15I250J", QString()},
        {"Abano", "PD", "1990", "RSSMRA90H15A001H", sentence("35031", "049")},
        // As people write them.
        {"S. Giovanni in Persiceto", "BO", "1980", "RSSMRA80H15G467Q", sentence("40017", "051")},
        {"S. Maria Maggiore", "VB", "1980", "RSSMRA80H15I249Q", sentence("28857", "0324")},
        {"Ricco' del Golfo di Spezia", "GE", "1920", "RSSMRA20H15H275W", sentence("19020", "0187")},
        {"Sankt Ulrich", "BZ", "1980", "RSSMRA80H15G140P", sentence("39046", "0471")},
        {"St. Ulrich in Gröden", "BZ", "1980", "RSSMRA80H15G140P", sentence("39046", "0471")},
        // The names everyone writes, without the official name's linking words.
        {"Reggio Emilia", "RE", "1980", "RSSMRA80H15H223Z", sentence("42100", "0522")},
        {"Reggio Calabria", "RC", "1980", "RSSMRA80H15H224B", sentence("89100", "0965")},
        // States of ISTAT's list of ceased states, on their days.
        {"Serbia e Montenegro", "EE", "2005", "RSSMRA05H15Z157M", QString()},
        {"Yemen del Sud", "EE", "1980", "RSSMRA80H15Z250O", QString()},
        // A name continued by whole words by the one in force that day.
        {"Pratovecchio", "AR", "1931", "RSSMRA31H15H009W", QString()},
        {"Guardia Piemontese", "CS", "1936", "RSSMRA36H15E247C", QString()},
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

// A place that was no municipality on the birth date gives no code, and the
// calculator says why; so do the beginning of several names, the first
// letters of another name, and a year of two digits whose two readings give
// two codes.
TEST_F(CalculatorPlacesTest, NoCodeFromAPlaceThatWasNoMunicipalityThatDay)
{
    const struct {
        const char *town, *province, *year;
        const char *says, *focus;
    } cases[] = {
        {"Mestre", "VE", "1990",
         "Mestre (VE) non era un Comune alla data di nascita: l'archivio dei comuni dell'Anagrafe nazionale lo "
         "registra come Comune dal 19 novembre 1866 al 23 agosto 1926.",
         "txtComune"},
        {"Mestre", "VE", "90", "Mestre (VE) non era un Comune", "txtComune"},
        {"Castellavazzo", "BL", "2020", "dal 19 novembre 1866 al 21 febbraio 2014.", "txtComune"},
        {"Stia", "AR", "1931", "dal 17 marzo 1861 all'11 marzo 1929 e dal 27 settembre 1934 al 31 dicembre 2013.",
         "txtComune"},
        // A municipality of before, not another whose name begins with its letters.
        {"Mu", "BS", "1990",
         "Mu (BS) non era un Comune alla data di nascita: l'archivio dei comuni dell'Anagrafe nazionale lo "
         "registra come Comune dal 17 marzo 1861 al 12 agosto 1927.",
         "txtComune"},
        {"Muscol", "BS", "1990",
         "Muscol (BS) non è il nome di un Comune: sono solo le prime lettere di MUSCOLINE.\n\nIndicare il nome "
         "completo del Comune di nascita.",
         "txtComune"},
        // The name of a municipality made later, never the beginning of
        // those it was made of; the beginning of names none of which was a
        // municipality that day.
        {"Rio", "LI", "1980",
         "Rio (LI) non era un Comune alla data di nascita: l'archivio dei comuni dell'Anagrafe nazionale lo "
         "registra come Comune dal 1° gennaio 2018 a oggi.",
         "txtComune"},
        {"Lumezzane", "BS", "1920", "lo registra come Comune dal 7 gennaio 1928 a oggi.", "txtComune"},
        {"Tiarno di", "TN", "2020",
         "Tiarno di (TN) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale "
         "registra TIARNO DI SOPRA e TIARNO DI SOTTO, che non erano nomi di Comuni alla data di nascita.",
         "txtComune"},
        {"Madruzzo", "TN", "2002", "dal 29 luglio 1928 al 12 settembre 1953 e dal 1° gennaio 2016 a oggi.",
         "txtComune"},
        // The municipality that stood under the province typed bore the
        // name that day under another: the cursor goes to the province.
        {"Osmate", "CO", "1994",
         "Osmate (CO) alla data di nascita era un Comune di un'altra Provincia: l'archivio dei comuni dell'Anagrafe "
         "nazionale registra a quella data OSMATE (VA).",
         "txtProv"},
        {"San Martino", "TN", "1990", "San Martino (TN) alla data di nascita erano Comuni di un'altra Provincia",
         "txtProv"},
        // A name borne before a split: no code, whichever code the parts took.
        {"Val Marchirolo", "VA", "1960",
         "Val Marchirolo (VA) non era un Comune alla data di nascita: l'archivio dei comuni dell'Anagrafe nazionale "
         "lo registra come Comune dal 7 ottobre 1928 al 18 agosto 1955.",
         "txtComune"},
        {"Bellagio", "CO", "20",
         "L'anno di nascita \"20\" può indicare il 1920 o il 2020, e il codice del Comune di nascita non è lo stesso "
         "nei due casi.",
         "txtAnno"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 (%2) %3").arg(QString::fromUtf8(c.town), c.province, c.year).toStdString());
        fake.messages.clear();
        calculate(c.town, c.province, c.year);
        const QString code = child<QLabel>(w, "lblCodice")->text();
        EXPECT_EQ(code.mid(11), "####*****");
        EXPECT_EQ(child<QLabel>(w, "lblRisulta")->text(), QString());
        ASSERT_EQ(fake.messages.size(), 1);
        EXPECT_TRUE(fake.lastText().contains(QString::fromUtf8(c.says))) << fake.lastText().toStdString();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1StringView(c.focus));
    }
}

// Today's date is read at every press of Calcola, from the clock: a year of
// two digits stands for the 2000s too from the birthday on, not from the day
// the window was opened or the first press.
TEST_F(CalculatorPlacesTest, TodayIsReadAtEveryPress)
{
    fake.clock = QDateTime(QDate(2020, 6, 14), QTime(23, 59));
    calculate("Bellagio", "CO", "20");
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text(), "RSSMRA20H15A744U");
    EXPECT_TRUE(fake.messages.isEmpty());

    fake.clock = fake.clock.addSecs(120); // 15 June 2020: both readings stand, with two codes
    calculate("Bellagio", "CO", "20");
    EXPECT_EQ(child<QLabel>(w, "lblCodice")->text().mid(11), "####*****");
    ASSERT_EQ(fake.messages.size(), 1);
    EXPECT_TRUE(fake.lastText().startsWith(QStringLiteral("L'anno di nascita \"20\" può indicare il 1920 o il 2020")))
        << fake.lastText().toStdString();
}
