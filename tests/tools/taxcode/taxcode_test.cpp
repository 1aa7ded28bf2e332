// The tax-code computation: validation, the parts of the code, the check
// character and the place sentence.
#include "municipalities/key/namekey.h"
#include "platform/characternames.h"
#include "support/qtprint.h"
#include "support/registersteps.h"
#include "tools/taxcode/checkcharacter.h"
#include "tools/taxcode/taxcode.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace zp;

namespace {

// Two-digit years are read up to this day.
const QDate kToday(2026, 12, 13);

TaxCodeInput person(const char *surname, const char *name, const char *sex, const char *day, const char *month,
                    const char *year, const char *place, const char *prov)
{
    return TaxCodeInput{QString::fromUtf8(surname), QString::fromUtf8(name), QString::fromUtf8(sex),
                        QString::fromUtf8(place),   QString::fromUtf8(prov), QString::fromUtf8(day),
                        QString::fromUtf8(month),   QString::fromUtf8(year)};
}

QString sentence(const char *postal, const char *prefix)
{
    return QStringLiteral("Il CAP del Comune di nascita è %1 e il suo prefisso telefonico è %2.")
        .arg(QLatin1String(postal), QLatin1String(prefix));
}

} // namespace

TEST(TaxCode, WorkedCodes)
{
    struct Case {
        TaxCodeInput in;
        const char *code;
        QString sentence;
    };
    const Case cases[] = {
        {person("Rossi", "Mario", "M", "01", "01", "1980", "Roma", "RM"), "RSSMRA80A01H501U", sentence("00100", "06")},
        {person("De Luca", "Eva", "F", "05", "06", "1975", "Milano", "MI"), "DLCVEA75H45F205C",
         sentence("20100", "02")},
        // A foreign state: a full code with its Z code, and no sentence.
        {person("Bianchi", "Anna", "F", "12", "3", "1990", "Singapore", "EE"), "BNCNNA90C52Z248K", QString()},
        // Short surname padded, vowels of the whole given name, day 31 in February,
        // an accented place folded.
        {person("Li", "Elio", "M", "31", "2", "2000", "Forlì", "FO"), "LIXLEI00B31D704U", sentence("47100", "0543")},
        // Ò folded; four consonants take the 1st, 3rd and 4th; three-digit year;
        // lower-case province.
        {person("Bò", "Gianfranco", "M", "5", "6", "198", "roma", "rm"), "BOXGFR98H05H501Y", sentence("00100", "06")},
        {person("Verdi", "Giovanni", "M", "1", "1", "1913", "Brescia", "BS"), "VRDGNN13A01B157W",
         sentence("25100", "030")},
        {person("D'Angelo", "Ugo", "F", "31", "12", "2001", "Torino", "TO"), "DNGGUO01T71L219C",
         sentence("10100", "011")},
        // Every accented letter is its plain letter: Ç a consonant, Ü a vowel.
        {person("Çelik", "Nicolò", "M", "20", "8", "1985", "Forlì", "FO"), "CLKNCL85M20D704R",
         sentence("47100", "0543")},
        {person("Müller", "Jürgen", "M", "1", "1", "1990", "Bolzano", "BZ"), "MLLJGN90A01A952T",
         sentence("39100", "0471")},
        // Pasted with no-break spaces and a low quote for the apostrophe.
        {person("De\u00A0Luca", "Eva\u00A0", "F", "05", "06", "1975", "Milano\u00A0", "MI"), "DLCVEA75H45F205C",
         sentence("20100", "02")},
        {person("D‚Angelo", "Ugo", "F", "31", "12", "2001", "Torino", "TO"), "DNGGUO01T71L219C",
         sentence("10100", "011")},
        // Letters beyond the Western code page: their plain letter by their
        // decomposition (Ș č ă ř í), or as documents write them (Ł ı).
        {person("Popescu", "Ștefan", "M", "1", "6", "1990", "Roma", "RM"), "PPSSFN90H01H501C", sentence("00100", "06")},
        {person("Kovačević", "Mario", "M", "1", "6", "1990", "Roma", "RM"), "KVCMRA90H01H501C",
         sentence("00100", "06")},
        {person("Dvořák", "Jiří", "M", "1", "6", "1990", "Roma", "RM"), "DVRJRI90H01H501P", sentence("00100", "06")},
        {person("Nowak", "Łukasz", "M", "1", "6", "1990", "Roma", "RM"), "NWKLSZ90H01H501U", sentence("00100", "06")},
        {person("Yılmaz", "Çağla", "F", "1", "6", "1990", "Roma", "RM"), "YLMCGL90H41H501N", sentence("00100", "06")},
        // Pasted: a medium mathematical space, a hyphen of its own, in
        // names and in the place alike.
        {person("De\u205FLuca", "Anna\u2010Maria", "F", "1", "6", "1990", "Riva\u205Fdel Garda", "TN"),
         "DLCNMR90H41H330B", sentence("38066", "0464")},
    };
    for (const Case &c : cases) {
        const TaxCodeResult r = computeTaxCode(c.in, kToday);
        ASSERT_TRUE(r.validated) << c.code;
        EXPECT_EQ(r.code, QString::fromUtf8(c.code));
        EXPECT_EQ(r.sentence, c.sentence) << c.code;
        EXPECT_TRUE(r.messages.isEmpty()) << c.code;
    }
}

// Every letter of U+00C0 to U+024F, every character of the General
// Punctuation block and every other space, typed inside a surname: a Latin
// letter gives the code of the name written with its plain letter (its
// decomposition's, where it has one; the Latin-1 and Latin Extended-A
// letters all have one or a reading), a blank, a dash or a format character
// (and an apostrophe) the code of the name without it, in a place too;
// anything else is said, with no code. No code holds anything but A to Z
// and digits.
TEST(TaxCode, EveryCharacterOfANameFoldsOrIsSaid)
{
    QList<char32_t> points;
    for (char32_t c = 0xC0; c <= 0x24F; ++c)
        points << c;
    for (char32_t c = 0x2000; c <= 0x206F; ++c)
        points << c;
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (QChar::category(c) == QChar::Separator_Space && (c < 0x2000 || c > 0x206F))
            points << c;
    points << 0xAD << 0x2212 << 0xFEFF << 0x2028 << 0x2029;
    const QRegularExpression plain(QStringLiteral("^[A-Z]{6}[0-9]{2}[A-Z][0-9]{2}[A-Z][0-9]{3}[A-Z]$"));
    const auto press = [](const QString &surname, const QString &place) {
        return computeTaxCode(TaxCodeInput{surname, "Mario", "M", place, "TN", "1", "6", "1990"}, kToday);
    };
    const QString without = *press("Rossi", "Riva del Garda").code;
    int folded = 0, gone = 0, said = 0;
    for (const char32_t c : points) {
        const QString ch = QString::fromUcs4(&c, 1);
        SCOPED_TRACE(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper().toStdString());
        const TaxCodeResult r =
            press("Ro" + ch + "ssi", QChar::isLetter(c) ? QStringLiteral("Riva del Garda") : "Riva" + ch + "del Garda");
        const QChar::Category category = QChar::category(c);
        const bool separator = category == QChar::Separator_Space || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph || category == QChar::Punctuation_Dash
            || category == QChar::Other_Format || c == 0x2212;
        const QString parts = ch.normalized(QString::NormalizationForm_D);
        const bool decomposes = parts.size() > 1 && parts[0] < u'\x80' && parts[0].isLetter();
        if (r.code) {
            ASSERT_TRUE(plain.match(*r.code).hasMatch()) << r.code->toStdString();
            ASSERT_TRUE(r.messages.isEmpty());
            if (decomposes) {
                EXPECT_EQ(*r.code, *press("Ro" + parts.left(1).toUpper() + "ssi", "Riva del Garda").code);
            } else if (!QChar::isLetter(c)) {
                EXPECT_EQ(*r.code, without);
            }
            (QChar::isLetter(c) ? folded : gone) += 1;
        } else {
            ASSERT_EQ(r.messages.size(), 1);
            EXPECT_EQ(r.messages[0].focus, "txtCognome");
            EXPECT_TRUE(r.messages[0].text.contains(characterName(c)));
            EXPECT_FALSE(separator || decomposes || (QChar::isLetter(c) && c < 0x180));
            ++said;
        }
        if (separator) {
            EXPECT_TRUE(r.code && *r.code == without);
        }
    }
    // Ł Đ ı Ø Æ ß Þ and the like as documents write them.
    EXPECT_EQ(surnamePart(QString::fromUtf8("ŁĐĦıØÆŒßÞŊ")), "LDH");
    EXPECT_EQ(givenNamePart(QString::fromUtf8("ıØÆŒ")), "IOA");
    EXPECT_EQ(surnamePart(QString::fromUtf8("ẞƏĸ")), "SSQ");
    EXPECT_GT(folded, 350);
    EXPECT_GT(gone, 40);
    EXPECT_GT(said, 40);
}

// Every letter outside the Latin script: one whose compatibility
// decomposition is Latin letters (the styled letters of mathematics, the
// script small l) is those letters, in a name and in a place alike; any
// other is said. The half rings of transliteration are apostrophes.
TEST(TaxCode, LettersOfAnotherScriptReadByTheirDecomposition)
{
    int read = 0, said = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        const QChar::Category category = QChar::category(c);
        if (category < QChar::Letter_Uppercase || category > QChar::Letter_Other
            || QChar::script(c) == QChar::Script_Latin)
            continue;
        const QString parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        QString want;
        bool latin = false;
        for (const char32_t p : parts.toUcs4()) {
            const QChar::Category pc = QChar::category(p);
            if (pc < QChar::Letter_Uppercase || pc > QChar::Letter_Other)
                continue;
            latin = QChar::script(p) == QChar::Script_Latin;
            if (!latin)
                break;
            want += latinLetters(p);
        }
        if (!latin || want.isEmpty())
            want.clear();
        const QString got = latinLetters(c);
        ASSERT_EQ(got, want) << QStringLiteral("U+%1").arg(uint(c), 4, 16).toStdString();
        (got.isEmpty() ? said : read) += 1;
    }
    EXPECT_GT(read, 600); // the styled letters of mathematics alone are some 680
    EXPECT_GT(said, 10000);

    const auto press = [](const char *surname, const char *place) {
        return computeTaxCode(
            TaxCodeInput{QString::fromUtf8(surname), "Mario", "M", QString::fromUtf8(place), "RM", "1", "6", "1990"},
            kToday);
    };
    const TaxCodeResult plain = press("Rossi", "Roma");
    for (const char *styled : {"𝐑𝐨𝐬𝐬𝐢", "𝑅𝑜𝑠𝑠𝑖", "𝓡𝓸𝓼𝓼𝓲", "Roʿssi", "Roʾssi"}) {
        const TaxCodeResult r = press(styled, "𝐑𝐨𝐦𝐚");
        EXPECT_EQ(r.code, plain.code) << styled;
        EXPECT_TRUE(r.messages.isEmpty()) << styled;
    }
    EXPECT_EQ(surnamePart(QString::fromUtf8("Paoℓo")), surnamePart(QStringLiteral("Paolo")));
    // A Greek letter of mathematics is Greek.
    const TaxCodeResult greek = press("Ro𝛂ssi", "Roma");
    ASSERT_EQ(greek.messages.size(), 1);
    EXPECT_TRUE(greek.messages[0].text.contains(QString::fromUtf8("𝛂")));
}

TEST(TaxCode, SurnameAndGivenNameParts)
{
    struct Case {
        const char *text, *surname, *given;
    };
    const Case cases[] = {
        {"De Luca", "DLC", "DLC"},
        {"Bò", "BOX", "BOX"},
        {"D'Angelo", "DNG", "DGL"},
        {"Gianfranco", "GNF", "GFR"},
        {"Ugo", "GUO", "GUO"},
        {"Eva", "VEA", "VEA"},
        {"Li", "LIX", "LIX"},
        {"O", "OXX", "OXX"},
        {"Maria Grazia", "MRG", "MGR"},
        {" rè-mì. ", "RME", "RME"},
        {"---", "", ""},
        {"Al2", "L2A", "L2A"}, // digits are taken by both scans
        {"Jürgen", "JRG", "JGN"},
        {"Björn", "BJR", "BRN"},
        {"Ærø", "RAE", "RAE"},
        {"Strauß", "STR", "SRS"},
        {"Þór", "THR", "THR"},
        {"D’Angelo", "DNG", "DGL"},
        {"D`Ors", "DRS", "DRS"},
        // Every apostrophe and space pasted text brings folds away.
        {"D‚Angelo", "DNG", "DGL"},
        {"D‵Angelo", "DNG", "DGL"},
        {"D\uA78CAngelo", "DNG", "DGL"},
        {"DˈAngelo", "DNG", "DGL"},
        {"D｀Angelo", "DNG", "DGL"},
        {"DˊAngelo", "DNG", "DGL"},
        {"De\u00A0Luca", "DLC", "DLC"},
        {"De\u202FLuca", "DLC", "DLC"},
        {"De\u2009Luca\u00A0", "DLC", "DLC"},
        {"\u00A0Ugo", "GUO", "GUO"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(surnamePart(QString::fromUtf8(c.text)), QString::fromUtf8(c.surname)) << c.text;
        EXPECT_EQ(givenNamePart(QString::fromUtf8(c.text)), QString::fromUtf8(c.given)) << c.text;
    }
    const char *months = "ABCDEHLMPRST";
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(monthLetter(m), QString(QChar(months[m - 1])));
    EXPECT_EQ(monthLetter(0), "");
    EXPECT_EQ(monthLetter(13), "");
}

TEST(TaxCode, DayPartAndYearPart)
{
    struct Case {
        const char *sex, *day, *month, *year, *dayPart, *code;
    };
    const Case cases[] = {
        {"F", "5", "6", "1980", "45", "RSSMRA80H45H501"},
        {"M", "5", "06", "1980", "05", "RSSMRA80H05H501"},
        {"M", "05", "6", "80", "05", "RSSMRA80H05H501"},
        {"F", "31", "2", "198", "71", "RSSMRA98B71H501"},
    };
    for (const Case &c : cases) {
        const TaxCodeResult r =
            computeTaxCode(person("Rossi", "Mario", c.sex, c.day, c.month, c.year, "Roma", "RM"), kToday);
        EXPECT_EQ(r.dayPart, QString::fromUtf8(c.dayPart)) << c.day;
        ASSERT_TRUE(r.code.has_value());
        EXPECT_EQ(r.code->left(15), QString::fromUtf8(c.code)) << c.day;
    }
}

// A year of two digits is read in the 1900s whatever day the clock gives,
// and in the 2000s too up to today: a clock behind the birth date (a machine
// that lost its date) still gives the code of the 1900s.
TEST(TaxCode, TwoDigitYearIsReadInThe1900s)
{
    const struct {
        const char *year, *place, *province;
        QDate today;
        const char *code;
        int messages;
    } cases[] = {
        {"80", "Roma", "RM", QDate(1970, 1, 1), "RSSMRA80A01H501U", 0},
        {"80", "Roma", "RM", QDate(), "RSSMRA80A01H501U", 0},
        // Bellagio had A744 up to 2014 and M335 since: "20" stands for 1920
        // alone before 2020, for 1920 or 2020 after.
        {"20", "Bellagio", "CO", QDate(2019, 12, 31), "RSSMRA20A01A744Q", 0},
        {"20", "Bellagio", "CO", kToday, "RSSMRA20A01####*****", 1},
    };
    for (const auto &c : cases) {
        const TaxCodeResult r =
            computeTaxCode(person("Rossi", "Mario", "M", "1", "1", c.year, c.place, c.province), c.today);
        EXPECT_EQ(r.code, QString::fromLatin1(c.code)) << c.place << " " << c.today.toString().toStdString();
        EXPECT_EQ(r.messages.size(), c.messages) << c.place;
    }
}

TEST(TaxCode, ValidationStepsInOrder)
{
    const QString missing = "Zelvano Pro - Dati mancanti", wrong = "Zelvano Pro - Dati inesatti";
    struct Case {
        TaxCodeInput in;
        QString title;
        const char *text, *focus;
    };
    const Case cases[] = {
        {person("  ", "", "", "", "", "", "", ""), missing, "Non è stato immesso il COGNOME.", "txtCognome"},
        {person("Rossi", " ", "", "", "", "", "", ""), missing, "Non è stato immesso il NOME.", "txtNome"},
        {person("Rossi", "Mario", "", "", "", "", " ", ""), missing, "Non è stato immesso il COMUNE DI NASCITA.",
         "txtComune"},
        {person("Rossi", "Mario", "", "", "", "", "Roma", "  "), missing,
         "Non è stata immessa la sigla della PROVINCIA del Comune di nascita.", "txtProv"},
        {person("Rossi", "Mario", "", "GG", "", "", "Roma", "RM"), wrong,
         "Il giorno di nascita non è stato indicato correttamente.", "txtGiorno"},
        {person("Rossi", "Mario", "", "", "", "", "Roma", "RM"), wrong,
         "Il giorno di nascita non è stato indicato correttamente.", "txtGiorno"},
        {person("Rossi", "Mario", "", "1a", "", "", "Roma", "RM"), wrong, // pasted past the filter
         "Il giorno di nascita non è stato indicato correttamente.", "txtGiorno"},
        {person("Rossi", "Mario", "", "32", "", "", "Roma", "RM"), wrong,
         "Il giorno di nascita non può essere superiore a 31.", "txtGiorno"},
        {person("Rossi", "Mario", "", "00", "", "", "Roma", "RM"), wrong,
         "Il giorno di nascita non può essere inferiore a 1.", "txtGiorno"},
        {person("Rossi", "Mario", "", "1", "MM", "", "Roma", "RM"), wrong,
         "Il mese di nascita non è stato indicato correttamente.", "txtMese"},
        {person("Rossi", "Mario", "", "1", "13", "", "Roma", "RM"), wrong,
         "Il mese di nascita non può essere superiore a 12.", "txtMese"},
        {person("Rossi", "Mario", "", "1", "0", "", "Roma", "RM"), wrong,
         "Il mese di nascita non può essere inferiore a 1.", "txtMese"},
        {person("Rossi", "Mario", "", "1", "1", "ANNO", "Roma", "RM"), wrong,
         "L'anno di nascita non è stato indicato correttamente.", "txtAnno"},
        {person("Rossi", "Mario", "", "1", "1", "8", "Roma", "RM"), wrong,
         "Utilizzare da due a quattro cifre per indicare l'anno di nascita.", "txtAnno"},
        {person("Rossi", "Mario", " ", "1", "1", "80", "Roma", "RM"), missing, "Il sesso non è stato indicato.",
         "txtSesso"},
        // What no letters A to Z stand for is said, in the field's words,
        // and never put into a code.
        {person("Παπαδόπουλος", "Γιώργος", "M", "1", "6", "1990", "Roma", "RM"), wrong,
         "Il COGNOME contiene caratteri che non sono lettere dell'alfabeto latino: Π (U+03A0) α (U+03B1) π (U+03C0) δ "
         "(U+03B4) ό (U+03CC) ο (U+03BF) "
         "υ (U+03C5) λ (U+03BB) e altri 1\n\nIndicare "
         "il COGNOME in lettere dell'alfabeto latino, come è scritto sul documento d'identità.",
         "txtCognome"},
        {person("Ivanov", "Сергей", "M", "1", "6", "1990", "Roma", "RM"), wrong,
         "Il NOME contiene caratteri che non sono lettere dell'alfabeto latino: С (U+0421) е (U+0435) р (U+0440) г "
         "(U+0433) й (U+0439)\n\nIndicare il NOME in "
         "lettere dell'alfabeto latino, come è scritto sul documento d'identità.",
         "txtNome"},
        {person("Rossi", "Mario2", "M", "1", "6", "1990", "Roma", "RM"), wrong,
         "Il NOME contiene un carattere che non è una lettera dell'alfabeto latino: 2\n\nIndicare il NOME in "
         "lettere dell'alfabeto latino, come è scritto sul documento d'identità.",
         "txtNome"},
        // Named with its code, readable on a screen without an emoji font.
        {person("Rossi👍", "Mario", "M", "1", "6", "1990", "Roma", "RM"), wrong,
         "Il COGNOME contiene un carattere che non è una lettera dell'alfabeto latino: 👍 (U+1F44D)\n\nIndicare "
         "il COGNOME in lettere dell'alfabeto latino, come è scritto sul documento d'identità.",
         "txtCognome"},
        {person("Rossi", "Mario", "M", "1", "6", "1990", "Москва", "EE"), wrong,
         "Il COMUNE DI NASCITA contiene caratteri che non sono lettere dell'alfabeto latino: М (U+041C) о (U+043E) с "
         "(U+0441) к (U+043A) в (U+0432) а (U+0430)\n\n"
         "Indicare il COMUNE DI NASCITA in lettere dell'alfabeto latino, come è scritto sul documento d'identità.",
         "txtComune"},
    };
    for (const Case &c : cases) {
        const TaxCodeResult r = computeTaxCode(c.in, kToday);
        EXPECT_FALSE(r.validated) << c.text;
        EXPECT_FALSE(r.dayPart || r.code || r.sentence) << c.text;
        ASSERT_EQ(r.messages.size(), 1) << c.text;
        EXPECT_EQ(r.messages[0].title, c.title);
        EXPECT_EQ(r.messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(r.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(r.messages[0].focus, QString::fromUtf8(c.focus));
    }
    EXPECT_FALSE(validateTaxCodeInput(person("Rossi", "Mario", "M", "1", "1", "80", "Roma", "RM")));
}

TEST(TaxCode, LateStopsKeepWhatWasWritten)
{
    // One-letter province: the day part is written, nothing after it.
    TaxCodeResult r = computeTaxCode(person("Rossi", "Mario", "F", "5", "1", "80", "Roma", "R"), kToday);
    EXPECT_TRUE(r.validated);
    EXPECT_EQ(r.dayPart, "45");
    EXPECT_FALSE(r.code || r.sentence);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].text, "Nome della Provincia errato. E' necessario immettere la sigla corretta.");
    EXPECT_EQ(r.messages[0].title, "Zelvano Pro - Dati inesatti");
    EXPECT_EQ(r.messages[0].focus, "txtProv");

    // A surname of hyphens only: the code is written (with "*****"), then the
    // message; the sentence is not touched.
    r = computeTaxCode(person("---", "Mario", "M", "1", "1", "80", "Roma", "RM"), kToday);
    EXPECT_EQ(r.code, "MRA80A01H501*****");
    EXPECT_FALSE(r.sentence);
    ASSERT_EQ(r.messages.size(), 1);
    EXPECT_EQ(r.messages[0].text,
              "Per ottenere il codice fiscale è necessario immettere tutti i "
              "dati nelle apposite caselle.");
    EXPECT_EQ(r.messages[0].title, "Zelvano Pro - Dati mancanti");
    EXPECT_EQ(r.messages[0].focus, "");

    // "ROMA" in the province stands for RM in the code; the two lookups still
    // ask for the two letters.
    r = computeTaxCode(person("Rossi", "Mario", "M", "1", "1", "80", "Roma", "roma"), kToday);
    EXPECT_EQ(r.code, "RSSMRA80A01H501U");
    EXPECT_EQ(r.messages.size(), 2);

    // A two-character province that is not two letters: no row, and each of
    // the two lookups asks for the two letters.
    r = computeTaxCode(person("Rossi", "Mario", "M", "1", "1", "80", "Roma", "R1"), kToday);
    EXPECT_EQ(r.code, "RSSMRA80A01####*****");
    EXPECT_EQ(r.sentence, "");
    ASSERT_EQ(r.messages.size(), 2);
    for (const TaxCodeMessage &m : r.messages) {
        EXPECT_EQ(m.text, "Inserire le due lettere relative alla Provincia.");
        EXPECT_EQ(m.title, "Zelvano Pro 5.0");
        EXPECT_EQ(m.icon, MsgIcon::None);
    }
}

TEST(TaxCode, CheckCharacter)
{
    struct Case {
        const char *text, *check;
    };
    const Case cases[] = {
        {"RSSMRA80A01H501", "U"},     {"rssmra80a01h501", "U"}, // upper-cased first
        {"DLCVEA75H45F205", "C"},     {"XXXXXX00A00A000", "T"},
        {"ZZZZZZ99T71Z999", "L"},     {"RSSMRA80A01H501UXYZ", "U"}, // only the first 15 count
        {"RSSMRA80A01LMNP", "T"},                                   // letters in 13-15 are converted too
        {"RSSMRA80A01####", "*****"}, {"RSSMR180A01H501", "*****"},
        {"RSSMRA8XA01H501", "*****"}, {"RSSMRA800A1H501", "*****"},
        {"RSSMRA80A011501", "*****"}, {"RSSMRÀ80A01H501", "*****"},
        {"RSSMRA80A01", "*****"},     {"", "*****"},
        {"RSSMRA80A01H50#", "*****"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(computeCheckCharacter(QString::fromUtf8(c.text)), QString::fromUtf8(c.check)) << c.text;
}

TEST(TaxCode, PlaceLookups)
{
    PlaceLookup p = lookupPostalCode("Reggio nell'Emilia", "re", 20000101);
    EXPECT_EQ(p.value, "42100");
    EXPECT_FALSE(p.provinceRefused);
    EXPECT_EQ(lookupPhonePrefix("Reggio nell'Emilia", "RE", 20000101).value, "0522");
    EXPECT_EQ(lookupPostalCode("Singapore", "EE", 20000101).value, "");
    p = lookupPhonePrefix("Roma", "R.", 20000101);
    EXPECT_EQ(p.value, "");
    EXPECT_TRUE(p.provinceRefused);
    EXPECT_FALSE(lookupPostalCode("Roma", "", 20000101).provinceRefused); // empty: no message
    EXPECT_TRUE(lookupPostalCode("Roma", "RMA", 20000101).provinceRefused);
    EXPECT_EQ(placeSentence("  ", "06"), "");
    EXPECT_EQ(placeSentence("00100", "06"), sentence("00100", "06"));
    // Campione d'Italia has no Italian prefix: the postal code alone.
    EXPECT_EQ(lookupPhonePrefix("Campione d'Italia", "CO", 19900101).value, "");
    EXPECT_EQ(placeSentence("22060", ""), "Il CAP del Comune di nascita è 22060.");
}

// Places as people type them, on a day: the code with its own postal code
// sentence, or no code and what the calculator says. Each answer is first
// judged by the register's rows: one municipality found gives its code, two
// or more and none give none.
TEST(TaxCode, ThePlaceOfBirthIsTheOneMunicipalityOfThatNameOnThatDay)
{
    const test::RegisterSteps steps;
    const QString part = QStringLiteral("\n\nIndicare il Comune di cui faceva parte il luogo di nascita alla data "
                                        "di nascita.");
    const QString whole = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita.");
    const QString archive = QStringLiteral(" non era un Comune alla data di nascita: l'archivio dei comuni "
                                           "dell'Anagrafe nazionale lo registra come Comune ");
    const QString elsewhere = QStringLiteral(" alla data di nascita era un Comune di un'altra Provincia: l'archivio "
                                             "dei comuni dell'Anagrafe nazionale registra a quella data ");
    const QString elsewhereMany = QStringLiteral(" alla data di nascita erano Comuni di un'altra Provincia: "
                                                 "l'archivio dei comuni dell'Anagrafe nazionale registra a quella "
                                                 "data ");
    const QString wholeOrProvince = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita o la sigla "
                                                   "della Provincia del Comune alla data di nascita.");
    const QString wholeAndProvince = QStringLiteral("\n\nIndicare il nome completo del Comune di nascita e la sigla "
                                                    "della Provincia del Comune alla data di nascita.");
    const QString otherProvince = QStringLiteral("\n\nIndicare la sigla della Provincia del Comune alla data di "
                                                 "nascita.");
    const QString nowhere =
        QStringLiteral(" non è il nome di un Comune della Provincia: l'archivio dei comuni "
                       "dell'Anagrafe nazionale non lo registra nella Provincia in nessun periodo.");
    const auto sameNameElsewhere = [](const char *named) {
        return QStringLiteral(
                   " L'archivio dei comuni dell'Anagrafe nazionale registra %1, che alla data di nascita era "
                   "un Comune di un'altra Provincia.")
            .arg(QLatin1StringView(named));
    };
    const QString noCode = QStringLiteral(", che l'archivio dei comuni dell'Anagrafe nazionale registra senza "
                                          "codice: il codice fiscale non può indicare il Comune di nascita.");
    const QString noState = QStringLiteral(" (EE) alla data di nascita non indicava uno Stato esistente: ");
    const QString stateThen = QStringLiteral("\n\nIndicare lo Stato di cui faceva parte il luogo di nascita alla data "
                                             "di nascita.");
    const struct {
        const char *place, *province, *day, *month, *year;
        const char *code; // empty: none
        QString says;     // the postal code sentence with a code, the message without
    } cases[] = {
        // Step one, the name borne that day: one, and two of one name told
        // apart by their codes and later names.
        {"Bellagio", "CO", "15", "06", "2020", "M335", sentence("22021", "031")},
        {"Bellagio", "CO", "03", "02", "2014", "A744", sentence("22021", "031")},
        {"Castello", "TN", "29", "08", "1925", "",
         "Castello (TN) può indicare più Comuni alla data di nascita: CASTELLO (codice C182) e CASTELLO (codice C183, "
         "poi CASTEL CONDINO)."
             + whole},
        {"Capranica", "RM", "15", "06", "1871", "",
         "Capranica (RM) può indicare più Comuni alla data di nascita: CAPRANICA (codice B687, poi CAPRANICA "
         "PRENESTINA) e CAPRANICA (codice B688)."
             + whole},
        {"Mühlbach", "TN", "15", "06", "1925", "",
         "Mühlbach (TN) può indicare più Comuni alla data di nascita: RIO DI PUSTERIA e RIOMOLINO." + whole},
        {"Margreid", "BZ", "27", "06", "1928", "E827", QString()},
        // Casal Serugo before 1941: a name is the same whatever its blanks.
        {"Casalserugo", "PD", "15", "06", "1930", "B912", sentence("35020", "049")},
        // Born before the register's first record of the place, where that
        // is before 1900: judged as on that day.
        {"Bellagio", "CO", "15", "06", "1800", "A744", sentence("22021", "031")},
        {"Abano Terme", "PD", "15", "06", "1800", "A001", sentence("35031", "049")},
        // Step two, the name borne at another time by a code in force that
        // day: before, and after (today's name for one born under the old),
        // and two renamed alike later.
        {"Abano", "PD", "15", "06", "1990", "A001", sentence("35031", "049")},
        {"Abano Terme", "PD", "15", "06", "1920", "A001", sentence("35031", "049")},
        {"San Martino", "TN", "26", "04", "1923", "",
         "San Martino (TN) può indicare più Comuni alla data di nascita: SAN MARTINO IN BADIA e SAN MARTINO IN "
         "PASSIRIA."
             + whole},
        {"San Martino", "BZ", "15", "06", "1990", "",
         "San Martino (BZ) può indicare più Comuni alla data di nascita: SAN MARTINO IN BADIA e SAN MARTINO IN "
         "PASSIRIA."
             + whole},
        // Step three, a name of that day that continues the typed one by
        // whole words.
        {"Guardia Piemontese", "CS", "09", "08", "1936", "E247", QString()},
        // A name only a municipality made later bore is that one's.
        {"Rio", "LI", "15", "06", "1980", "",
         "Rio (LI) non era un Comune alla data di nascita: l'archivio dei comuni dell'Anagrafe nazionale lo registra "
         "come Comune dal 1° gennaio 2018 a oggi.\n\nIndicare il Comune di cui faceva parte il luogo di nascita alla "
         "data di nascita."},
        // Many: ten all named; of more, the first nine, and how many more.
        {"San", "CE", "22", "05", "1975", "",
         "San (CE) può indicare più Comuni alla data di nascita: SAN CIPRIANO D'AVERSA, SAN FELICE A CANCELLO, SAN "
         "GREGORIO MATESE, SAN MARCELLINO, SAN MARCO EVANGELISTA, SAN NICOLA LA STRADA, SAN PIETRO INFINE, SAN POTITO "
         "SANNITICO, SAN PRISCO e SAN TAMMARO."
             + whole},
        {"San", "TN", "15", "06", "1925", "",
         "San (TN) può indicare più Comuni alla data di nascita: SAN CANDIDO, SAN FELICE, SAN GENESIO, SAN GIACOMO "
         "(codice H866), SAN GIACOMO (codice H869), SAN GIORGIO, SAN GIOVANNI, SAN LEONARDO, SAN LORENZO e altri 11 "
         "Comuni."
             + whole},
        // Step four, a name in the second language that the typed one
        // continues by whole words.
        {"St. Ulrich in Gröden", "BZ", "15", "06", "1980", "G140", sentence("39046", "0471")},
        // The same where the second language writes the name as Italian does.
        {"Gais bei Bruneck", "BZ", "15", "06", "1990", "D860", sentence("39030", "0474")},
        {"Mühlbach im Pustertal", "TN", "15", "06", "1925", "",
         "Mühlbach im Pustertal (TN) può indicare più Comuni alla data di nascita: RIO DI PUSTERIA e RIOMOLINO."
             + whole},
        // By the province of today where none stood under the typed one.
        {"Monza", "MB", "15", "06", "1980", "F704", sentence("20052", "039")},
        {"Margreid", "BZ", "15", "06", "1930", "E829", sentence("39040", "0472")},
        // A municipality that has ceased, by the province it last stood in
        // (Issing: under TN to 1927, then under BZ to 1928; Abbiateguazzone
        // under MI, then VA).
        {"Issing", "BZ", "12", "12", "1926", "C737", QString()},
        {"Abbiateguazzone", "VA", "12", "02", "1894", "A011", QString()},
        {"Issing", "BZ", "15", "06", "1930", "",
         "Issing (BZ)" + archive + "dal 16 ottobre 1920 al 7 marzo 1928." + part},
        // A municipality that day under another province than the one typed,
        // and none of that name under the typed one.
        {"Novafeltria", "PU", "15", "06", "2015", "",
         "Novafeltria (PU)" + elsewhere + "NOVAFELTRIA (RN)." + otherProvince},
        // Or one that once stood under the typed province, and bore the
        // name typed that day under another: renamed since it stood there
        // (Osmate Lentate under CO, Aymavilles under TO, Agliano under AL).
        {"Osmate", "CO", "21", "11", "1994", "", "Osmate (CO)" + elsewhere + "OSMATE (VA)." + otherProvince},
        {"Aymaville", "TO", "17", "07", "1961", "", "Aymaville (TO)" + elsewhere + "AYMAVILLE (AO)." + otherProvince},
        {"Agliano Terme", "AL", "16", "04", "2009", "",
         "Agliano Terme (AL)" + elsewhere + "AGLIANO TERME (AT)." + otherProvince},
        // Two named: the plural.
        {"San Martino", "TN", "15", "06", "1990", "",
         "San Martino (TN)" + elsewhereMany + "SAN MARTINO IN BADIA (BZ) e SAN MARTINO IN PASSIRIA (BZ)."
             + otherProvince},
        // Or one that once stood under the typed province and bore the name
        // only at another time, where none bore it that day: as it stood
        // that day (Biscari under SR to 1927, under RG, Acate from 1938).
        {"Acate", "SR", "14", "04", "1932", "", "Acate (SR)" + elsewhere + "BISCARI (RG)." + otherProvince},
        {"Blera", "RM", "01", "06", "1940", "", "Blera (RM)" + elsewhere + "BIEDA (VT)." + otherProvince},
        {"Agliano Terme", "AL", "27", "03", "1965", "",
         "Agliano Terme (AL)" + elsewhere + "AGLIANO (AT)." + otherProvince},
        {"Trentola Ducenta", "NA", "15", "06", "1949", "",
         "Trentola Ducenta (NA)" + elsewhere + "TRENTOLA (CE)." + otherProvince},
        {"Viggiù ed Uniti", "CO", "15", "06", "1935", "",
         "Viggiù ed Uniti (CO)" + elsewhere + "VIGGIÙ (VA)." + otherProvince},
        {"Aimavilla", "TO", "15", "06", "1927", "", "Aimavilla (TO)" + elsewhere + "AYMAVILLES (AO)." + otherProvince},
        {"Aldino", "TN", "15", "06", "1951", "", "Aldino (TN)" + elsewhere + "VALDAGNO (BZ)." + otherProvince},
        // A name the province never had, nor any name it begins: said, with
        // the municipalities that bore it that day elsewhere.
        {"Milano", "TO", "15", "06", "1990", "",
         "Milano (TO)" + nowhere + sameNameElsewhere("MILANO (MI)") + wholeOrProvince},
        {"Roma", "MI", "01", "01", "1980", "",
         "Roma (MI)" + nowhere + sameNameElsewhere("ROMA (RM)") + wholeOrProvince},
        {"Atlantide", "RM", "01", "01", "1980", "", "Atlantide (RM)" + nowhere + wholeAndProvince},
        {"Atlantide", "EE", "01", "01", "1980", "",
         "Atlantide (EE) non è tra i nomi di Stato che il programma conosce.\n\nIndicare il nome italiano "
         "completo dello Stato di nascita."},
        // By the province the municipality table gives it.
        {"Forlì", "FO", "15", "06", "2000", "D704", sentence("47100", "0543")},
        // A longer name is no municipality on days it was not borne.
        {"Casal", "PD", "15", "06", "1950", "",
         "Casal (PD) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale registra "
         "CASALSERUGO (PD), che alla data di nascita era un Comune."
             + whole},
        {"Casal", "PD", "15", "06", "1930", "B912", sentence("35020", "049")},
        {"Bodio", "VA", "15", "06", "1930", "",
         "Bodio (VA)" + archive + "dal 17 marzo 1861 al 12 gennaio 1928." + part},
        // A name longer than the table's key counts whole.
        {"Santa Margherita di Bobbio", "PV", "15", "06", "1950", "",
         "Santa Margherita di Bobbio (PV)" + archive + "dal 14 febbraio 1864 al 27 maggio 1929." + part},
        {"Guardia Piemontese Terme", "CS", "15", "06", "1950", "",
         "Guardia Piemontese Terme (CS)" + archive + "dal 26 gennaio 1928 al 22 febbraio 1945." + part},
        {"Guardia Piemontese Pippo", "CS", "15", "06", "1950", "",
         "Guardia Piemontese Pippo (CS)" + nowhere + wholeAndProvince},
        {"Acquaviva Platani di Sopra", "CL", "15", "06", "1950", "",
         "Acquaviva Platani di Sopra (CL)" + nowhere + wholeAndProvince},
        {"Carmignano Di Brent", "PD", "15", "06", "1950", "",
         "Carmignano Di Brent (PD) non è il nome di un Comune: sono solo le prime lettere di CARMIGNANO DI BRENTA."
             + whole},
        // Names that were municipalities that day under another province are
        // said to be, with which; the typed name too.
        {"Castel", "CB", "15", "06", "2020", "",
         "Castel (CB) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale registra "
         "CASTEL DEL GIUDICE (IS), CASTEL SAN VINCENZO (IS) e CASTELVERRINO (IS), che alla data di nascita erano "
         "Comuni di un'altra Provincia."
             + wholeAndProvince},
        {"San Giorgio", "CE", "15", "06", "1928", "",
         "San Giorgio (CE) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale "
         "registra SAN GIORGIO A LIRI (FR), che alla data di nascita era un Comune di un'altra Provincia."
             + wholeAndProvince},
        {"Alba", "CE", "15", "06", "1990", "",
         "Alba (CE) non è il nome di un Comune della Provincia: sono solo le prime lettere di ALBANOVA. L'archivio dei "
         "comuni dell'Anagrafe nazionale registra ALBA (CN), che alla data di nascita era un Comune di un'altra "
         "Provincia."
             + wholeOrProvince},
        // A name in the second language only by whole words, and an Italian
        // name never by a longer typed one.
        {"St. Ulrichsberg", "BZ", "15", "06", "1980", "", "St. Ulrichsberg (BZ)" + nowhere + wholeAndProvince},
        {"St. Martin im Passeier", "BZ", "15", "06", "1990", "",
         "St. Martin im Passeier (BZ)" + nowhere + wholeAndProvince},
        // Apostrophes as typed or pasted: typographic, accents, the table's
        // own key for Perù.
        {"Sant’Angelo Lodigiano", "LO", "15", "06", "1990", "I274", sentence("26866", "0371")},
        {"Sant´Angelo Lodigiano", "LO", "15", "06", "1990", "I274", sentence("26866", "0371")},
        {"Sant‚Angelo Lodigiano", "LO", "15", "06", "1990", "I274", sentence("26866", "0371")},
        {"Sant\uA78CAngelo\u00A0Lodigiano", "LO", "15", "06", "1990", "I274", sentence("26866", "0371")},
        {"Sant\u02C8Angelo\u202FLodigiano", "LO", "15", "06", "1990", "I274", sentence("26866", "0371")},
        {"PERU`", "EE", "15", "06", "1990", "Z611", QString()},
        // A pasted hyphen of its own.
        {"Castelbello\u2010Ciardes", "BZ", "15", "06", "1990", "C062", sentence("39020", "0473")},
        // Under TN in January 1927 Brenner was San Valentino al Brennero, under
        // BZ from that day; Colle Isarco took the name only in 1929.
        {"Brenner", "TN", "12", "01", "1927", "",
         "Brenner (TN)" + elsewhere + "SAN VALENTINO AL BRENNERO (BZ)." + otherProvince},
        {"Brenner", "TN", "15", "06", "1929", "", "Brenner (TN)" + elsewhere + "BRENNERO (BZ)." + otherProvince},
        {"Brenner", "TN", "15", "06", "1930", "", "Brenner (TN)" + elsewhere + "BRENNERO (BZ)." + otherProvince},
        // Between San Valentino's end and Colle Isarco's taking the name,
        // none was Brenner: Colle Isarco, as it stood that day.
        {"Brenner", "TN", "15", "03", "1929", "", "Brenner (TN)" + elsewhere + "COLLE ISARCO (BZ)." + otherProvince},
        // A town whose record begins the day its land joined Italy was a
        // town before: one born there before has its code.
        {"Trento", "TN", "01", "06", "1915", "L378", sentence("38100", "0461")},
        {"Rovereto", "TN", "15", "10", "1920", "H612", sentence("38068", "0464")},
        {"Bolzano", "BZ", "01", "06", "1915", "A952", sentence("39100", "0471")},
        {"Merano", "BZ", "01", "06", "1900", "F132", sentence("39012", "0473")},
        {"Trieste", "TS", "01", "06", "1915", "L424", sentence("34100", "040")},
        {"Gorizia", "GO", "04", "01", "1921", "E098", sentence("34170", "0481")},
        // Andalo under TN had ceased, Andalo under SO had not: named.
        {"Andalo", "TN", "13", "05", "1928", "",
         "Andalo (TN) non era un Comune della Provincia alla data di nascita: l'archivio dei comuni dell'Anagrafe "
         "nazionale lo registra come Comune dal 16 ottobre 1920 al 12 maggio 1928 e dal 10 gennaio 1947 a oggi. "
         "L'archivio dei comuni dell'Anagrafe nazionale registra ANDALO (SO), che alla data di nascita era un Comune "
         "di un'altra Provincia.\n\nIndicare il Comune di cui faceva parte il luogo di nascita alla data di nascita "
         "o la sigla della Provincia del Comune a quella data."},
        // A later name of a municipality that stood under the province that
        // day by another: that one named.
        {"Castel", "TN", "15", "11", "1920", "",
         "Castel (TN) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale registra "
         "CASTEL IVANO, che non era il nome di un Comune alla data di nascita, e CASTEL CONDINO, Comune che a quella "
         "data si chiamava CASTELLO (codice C183)."
             + part},
        {"Sala", "AO", "15", "06", "1927", "",
         "Sala (AO) non è il nome completo di un Comune: l'archivio dei comuni dell'Anagrafe nazionale registra SALA "
         "DORA, Comune che alla data di nascita si chiamava LA SALLE (codice E458).\n\nIndicare il nome che il "
         "Comune di nascita aveva alla data di nascita."},
        // Names of which the typed one is the first letters, as written, not
        // as the municipality table keeps them (GAVOL, VIALEDASTI).
        {"Gavo", "NU", "15", "06", "1990", "",
         "Gavo (NU) non è il nome di un Comune: sono solo le prime lettere di GAVOI." + whole},
        {"Via", "AT", "15", "06", "1990", "",
         "Via (AT) non è il nome di un Comune: sono solo le prime lettere di VIALE e VIARIGI." + whole},
        {"Montalban", "MT", "15", "06", "1990", "",
         "Montalban (MT) non è il nome di un Comune: sono solo le prime lettere di MONTALBANO JONICO." + whole},
        // A municipality the register lists without a code: no code, and
        // why, unless the Agenzia's table has one; one of a tie like any
        // other.
        {"Caravino", "TO", "15", "06", "1900", "",
         "Caravino (TO) alla data di nascita era il Comune di CARAVINO" + noCode},
        {"Senale", "TN", "15", "06", "1925", "I603", QString()},
        {"Unsere Liebe Frau im Walde", "BZ", "15", "06", "1960", "I603", QString()},
        {"Masino", "TO", "15", "06", "1900", "B733", sentence("10010", "0125")},
        {"Prato", "TN", "15", "06", "1925", "",
         "Prato (TN) può indicare più Comuni alla data di nascita: PRATO ALLA DRAVA e PRATO DI VENOSTA (senza "
         "codice)."
             + whole},
        {"Prato", "BZ", "12", "01", "1927", "",
         "Prato (BZ) può indicare più Comuni alla data di nascita: PRATO ALLA DRAVA e PRATO DI VENOSTA (senza "
         "codice)."
             + whole},
        // A town renamed under a new code: a name of either code finds the
        // code of the day.
        {"Moschiena", "FU", "15", "06", "1945", "M254", QString()},
        {"Valsantamarina", "FU", "15", "06", "1930", "F763", QString()},
        // A municipality that ceased, whose land went to municipalities of
        // its province: part of one of them until they left Italy, abroad
        // after.
        {"Smeria", "FU", "15", "06", "1930", "",
         "Smeria (FU)" + archive + "dal 5 gennaio 1921 al 30 ottobre 1924." + part},
        {"Smeria", "FU", "15", "06", "1954", "",
         "Smeria (FU) alla data di nascita non era in Italia: l'archivio dei comuni dell'Anagrafe nazionale lo "
         "registra come Comune fino al 30 ottobre 1924, quando il suo territorio passò ad altri Comuni della "
         "Provincia FU, e registra quei Comuni fino al 15 settembre 1947, quando il loro territorio passò a un altro "
         "Stato.\n\nIndicare lo Stato estero di nascita e, come Provincia, la sigla EE."},
        {"Monte", "PL", "15", "06", "1980", "",
         "Monte (PL) alla data di nascita non era in Italia: l'archivio dei comuni dell'Anagrafe nazionale registra "
         "MONTE CHILOVI come Comune fino al 30 ottobre 1924, quando il suo territorio passò ad altri Comuni della "
         "Provincia FU, e registra quei Comuni fino al 15 settembre 1947, quando il loro territorio passò a un altro "
         "Stato, e MONTE DI CAPODISTRIA fino al 3 aprile 1977, quando il suo territorio passò a un altro Stato."
         "\n\nIndicare lo Stato estero di nascita e, come Provincia, la sigla EE."},
        // A state no more on the birth date, by a name of it or the first
        // letters of states no more; a list without the one that ceased.
        {"Jugoslavia", "EE", "15", "06", "2010", "",
         "Jugoslavia" + noState
             + "JUGOSLAVIA esisteva dal 1° dicembre 1918 al 3 febbraio 2003 (poi SERBIA E MONTENEGRO)." + stateThen},
        {"Jugoslavia", "EE", "01", "06", "2005", "",
         "Jugoslavia" + noState
             + "JUGOSLAVIA esisteva dal 1° dicembre 1918 al 3 febbraio 2003 (poi SERBIA E MONTENEGRO)." + stateThen},
        {"Serbia e Montenegro", "EE", "01", "06", "2005", "Z157", QString()},
        {"Serbia e Montenegro", "EE", "15", "06", "2010", "",
         "Serbia e Montenegro" + noState
             + "SERBIA E MONTENEGRO esisteva dal 4 febbraio 2003 al 3 giugno 2006 (poi REPUBBLICA DI SERBIA e "
               "MONTENEGRO)."
             + stateThen},
        {"Serbia e Montenegro", "EE", "15", "06", "2000", "",
         "Serbia e Montenegro" + noState
             + "SERBIA E MONTENEGRO esisteva dal 4 febbraio 2003 al 3 giugno 2006 (alla data di nascita lo Stato era "
               "JUGOSLAVIA)."
             + stateThen},
        {"Yemen del Sud", "EE", "01", "06", "1980", "Z250", QString()},
        {"Yemen del Sud", "EE", "15", "06", "1995", "",
         "Yemen del Sud" + noState + "YEMEN DEL SUD esisteva dal 30 novembre 1967 al 21 maggio 1990 (poi YEMEN)."
             + stateThen},
        {"URSS", "EE", "15", "06", "1980", "Z135", QString()},
        {"URSS", "EE", "15", "06", "1995", "",
         "URSS" + noState
             + "UNIONE SOVIETICA esisteva dal 30 dicembre 1922 al 25 dicembre 1991 (poi FEDERAZIONE RUSSA, UCRAINA, "
               "BIELORUSSIA, "
               "MOLDOVA, GEORGIA, ARMENIA, AZERBAIGIAN, KAZAKHSTAN, KIRGHIZISTAN e altri 3 Stati)."
             + stateThen},
        {"Vietnam del", "EE", "15", "06", "1980", "",
         "Vietnam del" + noState
             + "VIETNAM DEL NORD esisteva dal 2 settembre 1945 al 1° luglio 1976 (poi VIETNAM) e VIETNAM DEL SUD "
               "esisteva dall'8 marzo 1949 al 1° "
               "luglio 1976 (poi VIETNAM)."
             + stateThen},
        {"Federazione", "EE", "29", "11", "1967", "",
         "Federazione (EE) può indicare più Stati alla data di nascita: FEDERAZIONE DELL'ARABIA MERIDIONALE e "
         "FEDERAZIONE RUSSA.\n\nIndicare il nome completo dello Stato di nascita."},
        {"Federazione", "EE", "30", "11", "1967", "Z154", QString()},
        // A state of two that share a name, by their names.
        {"Corea", "EE", "15", "06", "1990", "",
         "Corea (EE) può indicare più Stati alla data di nascita: REPUBBLICA DI COREA e REPUBBLICA POPOLARE "
         "DEMOCRATICA DI COREA.\n\nIndicare il nome completo dello Stato di nascita."},
        {"Corea del Sud", "EE", "15", "06", "1990", "Z213", QString()},
        // Territories the register lists without a code, by the Agenzia's.
        {"Anguilla", "EE", "15", "06", "1990", "Z529", QString()},
        {"Isola di Montserrat", "EE", "15", "06", "1960", "Z531", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.place) + " (" + c.province + ") " + c.day + "/" + c.month + "/" + c.year);
        const QString place = QString::fromUtf8(c.place), province = QString::fromLatin1(c.province);
        const int bornOn = QStringLiteral("%1%2%3").arg(c.year, c.month, c.day).toInt();
        const auto judged = steps.answer(place, province, bornOn).codes;
        if (province != u"EE") {
            ASSERT_EQ(judged.size() == 1 ? steps.taxCode(*judged.begin()) : QString(), QString::fromLatin1(c.code))
                << "the register's rows";
        }
        const TaxCodeResult r =
            computeTaxCode(person("Rossi", "Mario", "M", c.day, c.month, c.year, c.place, c.province), kToday);
        ASSERT_TRUE(r.code.has_value());
        EXPECT_EQ(r.code->mid(11, 4), *c.code ? QString::fromLatin1(c.code) : QStringLiteral("####"));
        if (*c.code) {
            EXPECT_EQ(r.sentence, c.says);
            EXPECT_TRUE(r.messages.isEmpty());
        } else {
            EXPECT_EQ(r.sentence, QString());
            EXPECT_EQ(r.messages.isEmpty() ? QString() : r.messages.first().text, c.says);
        }
    }
}

// A state that ended by a dated act is a place of birth up to its last day;
// the day after, no code, and the calculator says until when it stood and
// which states continued it.
TEST(TaxCode, AStateIsAPlaceOfBirthUpToItsLastDay)
{
    const struct {
        const char *typed, *code, *last, *until;
    } states[] = {
        {"Cecoslovacchia", "Z105", "1992-12-31",
         "CECOSLOVACCHIA esisteva dal 28 ottobre 1918 al 31 dicembre 1992 (poi REPUBBLICA CECA e SLOVACCHIA)"},
        {"Germania Est", "Z111", "1990-10-02",
         "GERMANIA EST esisteva dal 7 ottobre 1949 al 2 ottobre 1990 (poi GERMANIA)"},
        {"Unione Sovietica", "Z135", "1991-12-25",
         "UNIONE SOVIETICA esisteva dal 30 dicembre 1922 al 25 dicembre 1991 (poi FEDERAZIONE RUSSA, UCRAINA, "
         "BIELORUSSIA, MOLDOVA, "
         "GEORGIA, ARMENIA, AZERBAIGIAN, KAZAKHSTAN, KIRGHIZISTAN e altri 3 Stati)"},
        {"Jugoslavia", "Z118", "2003-02-03",
         "JUGOSLAVIA esisteva dal 1° dicembre 1918 al 3 febbraio 2003 (poi SERBIA E MONTENEGRO)"},
        {"Vietnam del Nord", "Z245", "1976-07-01",
         "VIETNAM DEL NORD esisteva dal 2 settembre 1945 al 1° luglio 1976 (poi VIETNAM)"},
        {"Vietnam del Sud", "Z244", "1976-07-01",
         "VIETNAM DEL SUD esisteva dall'8 marzo 1949 al 1° luglio 1976 (poi VIETNAM)"},
        {"Tanganica", "Z350", "1964-04-25", "TANGANICA esisteva fino al 25 aprile 1964 (poi TANZANIA)"},
        {"Zanzibar", "Z356", "1964-04-25", "ZANZIBAR esisteva fino al 25 aprile 1964 (poi TANZANIA)"},
        {"Basutoland", "Z303", "1966-10-03", "BASUTOLAND esisteva fino al 3 ottobre 1966 (poi LESOTHO)"},
        {"Beciuania", "Z304", "1966-09-29", "BECIUANIA esisteva fino al 29 settembre 1966 (poi BOTSWANA)"},
        {"Sikkim", "Z239", "1975-05-15", "SIKKIM esisteva fino al 15 maggio 1975 (poi INDIA)"},
        {"Ifni", "Z323", "1969-06-29", "IFNI esisteva fino al 29 giugno 1969 (poi MAROCCO)"},
        {"Nuove Ebridi", "Z717", "1980-07-29", "NUOVE EBRIDI esisteva fino al 29 luglio 1980 (poi VANUATU)"},
        {"Federazione dell'Arabia Meridionale", "Z201", "1967-11-29",
         "FEDERAZIONE DELL'ARABIA MERIDIONALE esisteva fino al 29 novembre 1967 (poi YEMEN DEL SUD)"},
        {"Protettorato dell'Arabia Meridionale", "Z202", "1967-11-29",
         "PROTETTORATO DELL'ARABIA MERIDIONALE esisteva fino al 29 novembre 1967 (poi YEMEN DEL SUD)"},
        {"Canale di Panama", "Z517", "1979-09-30", "CANALE DI PANAMA esisteva fino al 30 settembre 1979 (poi PANAMA)"},
        {"Somalia Francese", "Z346", "1977-06-26", "SOMALIA FRANCESE esisteva fino al 26 giugno 1977 (poi GIBUTI)"},
        {"Isole Gilbert", "Z705", "1979-07-11", "ISOLE GILBERT esisteva fino all'11 luglio 1979 (poi KIRIBATI)"},
        {"Papuasia", "Z720", "1975-09-15", "PAPUASIA esisteva fino al 15 settembre 1975 (poi PAPUA NUOVA GUINEA)"},
        {"Nuova Guinea", "Z718", "1975-09-15",
         "NUOVA GUINEA esisteva fino al 15 settembre 1975 (poi PAPUA NUOVA GUINEA)"},
        {"Serbia e Montenegro", "Z157", "2006-06-03",
         "SERBIA E MONTENEGRO esisteva dal 4 febbraio 2003 al 3 giugno 2006 (poi REPUBBLICA DI SERBIA e MONTENEGRO)"},
        {"Yemen del Sud", "Z250", "1990-05-21",
         "YEMEN DEL SUD esisteva dal 30 novembre 1967 al 21 maggio 1990 (poi YEMEN)"},
        // By ISTAT's name, by the table's own key, and by a name people use.
        {"Repubblica Democratica Tedesca", "Z111", "1990-10-02",
         "GERMANIA EST esisteva dal 7 ottobre 1949 al 2 ottobre 1990 (poi GERMANIA)"},
        {"FEDARABIAMERID", "Z201", "1967-11-29",
         "FEDERAZIONE DELL'ARABIA MERIDIONALE esisteva fino al 29 novembre 1967 (poi YEMEN DEL SUD)"},
        {"URSS", "Z135", "1991-12-25",
         "UNIONE SOVIETICA esisteva dal 30 dicembre 1922 al 25 dicembre 1991 (poi FEDERAZIONE RUSSA, UCRAINA, "
         "BIELORUSSIA, MOLDOVA, "
         "GEORGIA, ARMENIA, AZERBAIGIAN, KAZAKHSTAN, KIRGHIZISTAN e altri 3 Stati)"},
    };
    for (const auto &s : states) {
        SCOPED_TRACE(s.typed);
        const QDate last = QDate::fromString(QString::fromLatin1(s.last), Qt::ISODate);
        for (const QDate day : {last, last.addDays(1)}) {
            const TaxCodeResult r = computeTaxCode(
                TaxCodeInput{"Rossi", "Mario", "M", QString::fromUtf8(s.typed), "EE", QString::number(day.day()),
                             QString::number(day.month()), QString::number(day.year())},
                kToday);
            ASSERT_TRUE(r.code.has_value());
            if (day == last) {
                EXPECT_EQ(r.code->mid(11, 4), QString::fromLatin1(s.code));
                EXPECT_TRUE(r.messages.isEmpty());
            } else {
                EXPECT_EQ(r.code->mid(11, 4), "####");
                ASSERT_FALSE(r.messages.isEmpty());
                EXPECT_EQ(r.messages.first().text,
                          QString::fromUtf8(s.typed) + " (EE) alla data di nascita non indicava uno Stato esistente: "
                              + QString::fromUtf8(s.until)
                              + ".\n\nIndicare lo Stato di cui faceva parte il luogo di nascita alla data di "
                                "nascita.");
            }
        }
    }
}
