#include "tools/checks.h"
#include "tools/taxcode/checkcharacter.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(TaxCodeCheck, RightAndWrongCheckCharacters)
{
    EXPECT_TRUE(taxCodeCheckMatches(QStringLiteral("RSSMRA80A01H501U")));
    EXPECT_TRUE(taxCodeCheckMatches(QStringLiteral("rssmra80a01h501u")));
    EXPECT_FALSE(taxCodeCheckMatches(QStringLiteral("RSSMRA80A01H501V")));
    // Only the first 16 characters count.
    EXPECT_TRUE(taxCodeCheckMatches(QStringLiteral("RSSMRA80A01H501UXYZ")));
    EXPECT_FALSE(taxCodeCheckMatches(QStringLiteral("RSSMRA80A01H501")));
}

TEST(TaxCodeCheck, ACharacterOfNoKindAddsNothing)
{
    // The asterisk in position 1 adds nothing: the odd value of R (8) plus
    // one is missing from the sum, which moves the check character by 9.
    const QChar right = checkWindowCheckCharacter(QStringLiteral("RSSMRA80A01H501"));
    const QChar masked = checkWindowCheckCharacter(QStringLiteral("*SSMRA80A01H501"));
    EXPECT_EQ(right, u'U');
    EXPECT_EQ(masked.unicode(), u'A' + (u'U' - u'A' + 26 - 9) % 26);
    // A sum below 15 gives a character below 'A' rather than failing.
    EXPECT_LT(checkWindowCheckCharacter(QStringLiteral("***************")).unicode(), u'A');
}

TEST(TaxCodeCheck, TheCalculatorsRuleAndTheCheckWindowsShareTheirValues)
{
    // A text with a code's shape gets the same character by both rules;
    // where the shape fails the calculator refuses and the check window
    // still gives a character.
    for (const char *code : {"RSSMRA80A01H501", "DLCVEA75H45F205", "ZZZZZZ99T71Z999", "XXXXXX00A00A000"})
        EXPECT_EQ(computeCheckCharacter(QString::fromLatin1(code)),
                  QString(checkWindowCheckCharacter(QString::fromLatin1(code))))
            << code;
    EXPECT_EQ(computeCheckCharacter(QStringLiteral("1SSMRA80A01H501")), QStringLiteral("*****"));
    EXPECT_TRUE(checkWindowCheckCharacter(QStringLiteral("1SSMRA80A01H501")).isLetter());
}

TEST(TaxCodeCheck, EachPlaceHoldsOnlyWhatACodeCanHoldThere)
{
    // Each text has the right check character for its first fifteen, so
    // only the places decide.
    struct Case {
        const char *first15;
        bool holds;
    };
    const Case cases[] = {
        {"RSSMRA80A01H501", true},
        // read upper-cased
        {"rssmra80a01h501", true},
        // a namesake's code: N stands for 2, L and R for 0 and 6, or every
        // digit replaced
        {"RSSMRA85T10A56N", true},
        {"RSSMRALRT10A562", true},
        {"RSSMRA80ALMHQRS", true},
        // the last month letter, the highest day
        {"ZZZZZZ99T71Z999", true},
        // the letter O in the day
        {"BLIPTR93MO4A674", false},
        // a digit among the name letters, or where the town's letter goes
        {"RSSMR180A01H501", false},
        {"RSSMRA80A011501", false},
        // letters that stand for no digit
        {"RSSMRA8AA01H501", false},
        {"RSSMRA80A01H5W1", false},
        // F and I are no month
        {"RSSMRA80F01H501", false},
        {"RSSMRA80I01H501", false},
        // a masked character; accented capitals are no letters here
        {"RSSMRA80A01*501", false},
        {"ÀSSMRA80A01H501", false},
    };
    for (const Case &c : cases) {
        const QString first15 = QString::fromUtf8(c.first15);
        const QString code = first15 + checkWindowCheckCharacter(first15);
        EXPECT_EQ(taxCodePlacesHold(code), c.holds) << c.first15;
        EXPECT_TRUE(taxCodeCheckMatches(code)) << c.first15;
    }
}

TEST(TaxCodeCheck, MaskingReplacesEveryForbiddenCharacter)
{
    EXPECT_EQ(maskForbiddenCharacters(QStringLiteral("RSS MRA-80è.A0(1)")), QStringLiteral("RSS*MRA*80**A0*1*"));
    EXPECT_EQ(maskForbiddenCharacters(QStringLiteral("ÈABC123")), QStringLiteral("ÈABC123"));
    EXPECT_TRUE(hasForbiddenCharacter(QStringLiteral("AB*")));
    EXPECT_FALSE(hasForbiddenCharacter(QStringLiteral("ABC")));
}

TEST(VatCheck, Verdicts)
{
    struct Case {
        const char *number;
        VatVerdict::Kind kind;
        const char *office;
    };
    const Case cases[] = {
        {"01234560017", VatVerdict::Right, "Torino"},
        {"01234560018", VatVerdict::WrongCheckDigit, ""},
        {"00000001206", VatVerdict::Right, "Bologna 2"},
        {"11111111214", VatVerdict::Right, "Napoli 2"},
        {"12345671031", VatVerdict::UnknownOffice, ""},
        {"12345678887", VatVerdict::Right, "competenza per i soggetti non residenti"},
        {"12345679992", VatVerdict::Right, "competenza per i soggetti non residenti"},
        // Blanks are read by position and count 0: the check normally fails.
        {" 01234560017", VatVerdict::WrongCheckDigit, ""},
    };
    for (const Case &c : cases) {
        const VatVerdict v = verifyVatNumber(QString::fromLatin1(c.number));
        EXPECT_EQ(v.kind, c.kind) << c.number;
        EXPECT_EQ(v.office, QString::fromUtf8(c.office)) << c.number;
    }
}

TEST(VatCheck, OfficeTable)
{
    EXPECT_EQ(vatOfficeName("001"), "Torino");
    EXPECT_EQ(vatOfficeName("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(vatOfficeName("066"), "L'Aquila");
    EXPECT_EQ(vatOfficeName("096"), "Monza (Milano 2)");
    EXPECT_EQ(vatOfficeName("102"), "Napoli 2");
    EXPECT_EQ(vatOfficeName("120"), "Bologna 2");
    for (const char *none : {"000", "103", "119", "122", "887", "889", "998", "12", "1a2"})
        EXPECT_EQ(vatOfficeName(QString::fromLatin1(none)), QString()) << none;
}

TEST(CardCheck, LuhnAndCardType)
{
    struct Case {
        const char *number;
        bool luhn;
        const char *type;
    };
    const Case cases[] = {
        {"4000000000000002", true, "Visa"},
        {"4000000000000003", false, nullptr},
        {"4000000000006", true, "sconosciuto"},
        {"340000000000009", true, "American Express"},
        {"370000000000002", true, "American Express"},
        {"36000000000008", true, "Diners Club"},
        {"38000000000006", true, "Carte Blanche"},
        {"5100000000000008", true, "Master Card"},
        {"5500000000000004", true, "Master Card"},
        {"201400000000009", true, "EnRoute"},
        {"214900000000003", true, "EnRoute"},
        {"180000000000002", true, "JCB"},
        {"213100000000001", true, "JCB"},
        {"6011000000000004", true, "Discover"},
        {"30000000000004", true, "American Diners Club"},
        {"30500000000003", true, "American Diners Club"},
        {"3500000000000009", true, "JCB"},
        {"9000000000000001", true, "sconosciuto"},
        {"5610000000000001", true, "Australian BankCard"},
        {"561000000000001", true, "sconosciuto"},
        // Mastercard's range of 2221-2720, and either side of it.
        {"2221000000000009", true, "Master Card"},
        {"2720999999999996", true, "Master Card"},
        {"2220999999999991", true, "sconosciuto"},
        {"2721000000000004", true, "sconosciuto"},
    };
    for (const Case &c : cases) {
        const QString n = QString::fromLatin1(c.number);
        EXPECT_EQ(passesLuhnCheck(n), c.luhn) << c.number;
        if (c.type) {
            EXPECT_EQ(detectCardType(n), QString::fromLatin1(c.type)) << c.number;
        }
    }
    // Text that is not all digits names no type and does not stop anything.
    EXPECT_EQ(detectCardType(QStringLiteral(" 4000000000000002")), "sconosciuto");
    EXPECT_EQ(detectCardType(QStringLiteral("4000-0000-0000-0002")), "sconosciuto");
}

// Numbers that other validators publish as their test cases, where their
// verdict is also this program's: the tools must agree with them.
TEST(ChecksAgainstPublishedVectors, TaxCodes)
{
    struct Case {
        const char *code;
        bool correct;
    };
    const Case cases[] = {
        {"RSSMRA85T10A562S", true},  {"MRTMTT25D09F205Z", true},  {"BNZVCN32S10E573Z", true},
        {"RSSMRA85T10A56NH", true},  {"RSSMRA85T10A562T", false}, {"MRTMTT25D09F205A", false},
        {"BLIPTR93MO4A674Q", false}, {"RSSMRA85T10A56NS", false},
    };
    for (const Case &c : cases) {
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(taxCodePlacesHold(code) && taxCodeCheckMatches(code), c.correct) << c.code;
    }
}

TEST(ChecksAgainstPublishedVectors, VatNumbers)
{
    struct Case {
        const char *number;
        VatVerdict::Kind kind;
    };
    const Case cases[] = {
        {"00743110157", VatVerdict::Right},           {"00488410010", VatVerdict::Right},
        {"12345678887", VatVerdict::Right},           {"00743110158", VatVerdict::WrongCheckDigit},
        {"12345678888", VatVerdict::WrongCheckDigit}, {"00000000000", VatVerdict::UnknownOffice},
    };
    for (const Case &c : cases)
        EXPECT_EQ(verifyVatNumber(QString::fromLatin1(c.number)).kind, c.kind) << c.number;
}

TEST(ChecksAgainstPublishedVectors, PaymentCards)
{
    struct Case {
        const char *number;
        const char *type; // nullptr: fails the Luhn test
    };
    const Case cases[] = {
        {"2223000048400011", "Master Card"},
        {"2223003122003222", "Master Card"},
        {"2222400070000005", "Master Card"},
        {"5555555555554444", "Master Card"},
        {"5105105105105100", "Master Card"},
        {"4111111111111111", "Visa"},
        {"4012888888881881", "Visa"},
        {"378282246310005", "American Express"},
        {"371449635398431", "American Express"},
        {"6011111111111117", "Discover"},
        {"6011000990139424", "Discover"},
        {"3530111333300000", "JCB"},
        {"3566002020360505", "JCB"},
        {"4111111111111112", nullptr},
        {"2223000048400012", nullptr},
    };
    for (const Case &c : cases) {
        const QString n = QString::fromLatin1(c.number);
        EXPECT_EQ(passesLuhnCheck(n), c.type != nullptr) << c.number;
        if (c.type) {
            EXPECT_EQ(detectCardType(n), QString::fromLatin1(c.type)) << c.number;
        }
    }
}
