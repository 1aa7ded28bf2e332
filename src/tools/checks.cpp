/*
 * Tests Italian tax codes, VAT numbers and payment card numbers by their form and arithmetic, and
 * names the VAT office or card brand that the digits point to. The functions keep no state between
 * calls, so a caller may use them in whatever order suits it. A VAT check runs in two steps: the
 * check digit is computed first, and the office is looked up only once that digit agrees. The tax
 * code tests split the work, one covering the first fifteen places and another the sixteenth. The
 * VAT and card sums share a digit reader that counts from 1 and yields 0 where there is no digit.
 */
#include "tools/checks.h"

#include "platform/text.h"
#include "tools/characters.h"
#include "tools/taxcode/checkcharacter.h"

namespace zp {

namespace {

// The characters a tax code can never hold; the asterisk that replaces them
// belongs to the set too.
const QString &forbiddenSet()
{
    // The blank is in the set too, so a code with a space inside or at either end counts as
    // holding a forbidden character.
    static const QString s = QStringLiteral("/<>?!\\|*:'=^|%&$,;.#°§àìùèéòç-()+£[]@_ ");
    return s;
}

// Places count from 1, as in the published check rules. A place outside the text and a character
// that is not a digit both give 0, so the sums need no bounds tests of their own, but a 0 from
// here does not prove that a digit was typed.
int digitAt(const QString &s, int pos1)
{
    if (pos1 < 1 || pos1 > s.size())
        return 0;
    const QChar c = s.at(pos1 - 1);
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

} // namespace

// Replaces one character by one, so the length and the position of the others stay the same. An
// asterisk maps to itself, and masking a text twice changes nothing more.
QString maskForbiddenCharacters(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (forbiddenSet().contains(c))
            c = u'*';
    return out;
}

// Text that maskForbiddenCharacters() has altered still gives true here, because the asterisk it
// writes is in the set.
bool hasForbiddenCharacter(const QString &text)
{
    for (QChar c : text)
        if (forbiddenSet().contains(c))
            return true;
    return false;
}

bool taxCodeCheckMatches(const QString &text)
{
    // Sixteen blanks are appended before the cut, so even an empty text has a place 15 to read.
    // Anything after the sixteenth character is left out of the comparison.
    const QString s = (upperAnsi(text) + QString(16, u' ')).left(16);
    return s.at(15) == checkWindowCheckCharacter(text);
}

// The sixteenth place is not looked at; taxCodeCheckMatches() answers for it. Small letters are
// raised first, so they pass as capitals do.
bool taxCodePlacesHold(const QString &text)
{
    const QString s = (upperAnsi(text) + QString(16, u' ')).left(16);
    // What each place may hold: L a letter, M a month letter, D a digit or
    // the letter that stands for it in a code given to a namesake.
    static constexpr char16_t shape[] = u"LLLLLLDDMDDLDDD";
    // The padding blanks fit none of the three classes, so a text shorter than fifteen characters
    // fails at its first empty place.
    for (int i = 0; i < 15; ++i) {
        const QChar c = s.at(i);
        bool holds = false;
        switch (shape[i]) {
        case u'L':
            holds = isCapital(c);
            break;
        case u'M':
            // Twelve letters, one for each month from A for January to T for December; the gaps in
            // the alphabet are part of the standard.
            holds = QStringView(u"ABCDEHLMPRST").contains(c);
            break;
        default:
            holds = isDigit(c) || QStringView(u"LMNPQRSTUV").contains(c);
            break;
        }
        if (!holds)
            return false;
    }
    return true;
}

QString vatOfficeName(const QString &code)
{
    // The position is the key: office n stands at index n - 1, so "015" gives Milano 1 and "058"
    // gives Roma 1. Sorting the names or inserting one in the middle would shift the offices after
    // it.
    static const char *const offices[102] = {"Torino",
                                             "Vercelli",
                                             "Novara",
                                             "Cuneo",
                                             "Asti",
                                             "Alessandria",
                                             "Aosta",
                                             "Imperia",
                                             "Savona",
                                             "Genova 1",
                                             "La Spezia",
                                             "Varese",
                                             "Como",
                                             "Sondrio",
                                             "Milano 1",
                                             "Bergamo",
                                             "Brescia 1",
                                             "Pavia",
                                             "Cremona",
                                             "Mantova",
                                             "Bolzano",
                                             "Trento",
                                             "Verona",
                                             "Vicenza",
                                             "Belluno",
                                             "Treviso",
                                             "Venezia",
                                             "Padova",
                                             "Rovigo",
                                             "Udine",
                                             "Gorizia",
                                             "Trieste",
                                             "Piacenza",
                                             "Parma",
                                             "Reggio Emilia",
                                             "Modena",
                                             "Bologna 1",
                                             "Ferrara",
                                             "Ravenna",
                                             "Forlì",
                                             "Pesaro",
                                             "Ancona",
                                             "Macerata",
                                             "Ascoli Piceno",
                                             "Massa Carrara",
                                             "Lucca",
                                             "Pistoia",
                                             "Firenze 1",
                                             "Livorno",
                                             "Pisa",
                                             "Arezzo",
                                             "Siena",
                                             "Grosseto",
                                             "Perugia",
                                             "Terni",
                                             "Viterbo",
                                             "Rieti",
                                             "Roma 1",
                                             "Latina",
                                             "Frosinone",
                                             "Caserta",
                                             "Benevento",
                                             "Napoli 1",
                                             "Avellino",
                                             "Salerno",
                                             "L'Aquila",
                                             "Teramo",
                                             "Pescara",
                                             "Chieti",
                                             "Campobasso",
                                             "Foggia",
                                             "Bari",
                                             "Taranto",
                                             "Brindisi",
                                             "Lecce",
                                             "Potenza",
                                             "Matera",
                                             "Cosenza",
                                             "Catanzaro",
                                             "Reggio Calabria",
                                             "Trapani",
                                             "Palermo",
                                             "Messina",
                                             "Agrigento",
                                             "Caltanissetta",
                                             "Enna",
                                             "Catania",
                                             "Ragusa",
                                             "Siracusa",
                                             "Sassari",
                                             "Nuoro",
                                             "Cagliari",
                                             "Pordenone",
                                             "Isernia",
                                             "Oristano",
                                             "Monza (Milano 2)",
                                             "Prato (Firenze 2)",
                                             "Brescia 2",
                                             "Chiavari (Genova 2)",
                                             "Roma 2",
                                             "Bologna 2",
                                             "Napoli 2"};
    // Exactly three digits are required, leading zeros included: "15" gives an empty name where
    // "015" finds an office.
    if (code.size() != 3)
        return QString();
    for (QChar c : code)
        if (!isDigit(c))
            return QString();
    int n = code.toInt();
    if (n == 888 || n == 999)
        return QStringLiteral("competenza per i soggetti non residenti");
    // Both codes are turned into table numbers before the range test below, which would otherwise
    // refuse them.
    if (n == 120)
        n = 101; // the later codes of the two split offices
    if (n == 121)
        n = 102;
    if (n < 1 || n > 102)
        return QString();
    return QString::fromUtf8(offices[n - 1]);
}

// Digits in odd places count as they are, those in even places are doubled and the two digits of
// the product added. For 1234567890 the odd places give 25 and the even ones 4 + 8 + 3 + 7 + 0 =
// 22; the sum 47 leads to check digit 3. Place 11 is not read.
int vatExpectedCheckDigit(const QString &text)
{
    int sum = 0;
    for (int i = 1; i <= 9; i += 2) {
        const int twice = 2 * digitAt(text, i + 1);
        sum += digitAt(text, i) + twice / 10 + twice % 10;
    }
    const int check = 10 - sum % 10;
    // A sum ending in 0 gives 10 above, which stands for check digit 0.
    return check == 10 ? 0 : check;
}

VatVerdict verifyVatNumber(const QString &text)
{
    VatVerdict v;
    // On a wrong check digit the verdict goes back with its initial kind and no office is looked
    // up.
    if (vatExpectedCheckDigit(text) != digitAt(text, 11))
        return v;
    // Characters 8 to 10 hold the office code. In 12345678903 the check digit is right, but 890
    // names no office, so the verdict is UnknownOffice.
    v.office = vatOfficeName(trimBlanks(text).mid(7, 3));
    v.kind = v.office.isEmpty() ? VatVerdict::UnknownOffice : VatVerdict::Right;
    return v;
}

bool passesLuhnCheck(const QString &text)
{
    const int n = int(text.size());
    int sum = 0;
    for (int p = 1; p <= n; ++p) {
        int d = digitAt(text, p);
        // Doubling is counted from the right, so the last digit is never doubled: with 16 digits
        // the odd places are doubled, with 15 the even ones.
        if ((n % 2 == 0) != (p % 2 == 0)) { // every second digit leftwards from the next-to-last
            d *= 2;
            // Taking 9 off equals adding the two digits of the product: 8 doubles to 16, and both
            // ways give 7.
            if (d > 9)
                d -= 9;
        }
        sum += d;
    }
    return sum % 10 == 0;
}

// Goes by the leading digits and does not test the check digit, which is the work of
// passesLuhnCheck(). The order of the tests matters: longer prefixes starting with 3 must come
// before the single digit 3, or they would all be reported as JCB.
QString detectCardType(const QString &text)
{
    const QString unknown = QStringLiteral("sconosciuto");
    if (text.size() < 14)
        return unknown;
    for (QChar c : text)
        if (!isDigit(c))
            return unknown;
    const int two = text.left(2).toInt();
    if (two == 34 || two == 37)
        return QStringLiteral("American Express");
    if (two == 36)
        return QStringLiteral("Diners Club");
    if (two == 38)
        return QStringLiteral("Carte Blanche");
    if (two >= 51 && two <= 55)
        return QStringLiteral("Master Card");
    const int four = text.left(4).toInt();
    if (four >= 2221 && four <= 2720) // the range issued since 2017
        return QStringLiteral("Master Card");
    if (four == 2014 || four == 2149)
        return QStringLiteral("EnRoute");
    if (four == 1800 || four == 2131)
        return QStringLiteral("JCB");
    // The one brand here that also depends on an exact length; other prefixes need only the
    // minimum of 14 digits.
    if (four == 5610)
        return text.size() == 16 ? QStringLiteral("Australian BankCard") : unknown;
    if (four == 6011)
        return QStringLiteral("Discover");
    const int three = text.left(3).toInt();
    if (three >= 300 && three <= 305)
        return QStringLiteral("American Diners Club");
    // What is left is judged by its first digit: 3530 matches no earlier prefix and ends as JCB,
    // while 3050 was already taken by the 300 to 305 range.
    const int one = text.left(1).toInt();
    if (one == 3)
        return QStringLiteral("JCB");
    if (one == 4)
        return QStringLiteral("Visa");
    return unknown;
}

} // namespace zp
