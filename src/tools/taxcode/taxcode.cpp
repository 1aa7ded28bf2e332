#include "tools/taxcode/taxcode.h"

#include "municipalities/search.h"
#include "platform/characternames.h"
#include "platform/text.h"
#include "tools/characters.h"
#include "tools/taxcode/checkcharacter.h"
#include "tools/taxcode/placesentences.h"

#include <algorithm>

namespace zp {

namespace {

const QString kMissing = QStringLiteral("Zelvano Pro - Dati mancanti");
const QString kWrong = QStringLiteral("Zelvano Pro - Dati inesatti");

bool isVowel(QChar c)
{
    return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

bool isConsonantLetter(QChar c)
{
    return isCapital(c) && !isVowel(c);
}

// Day, month and year come through digit-only boxes; a pasted text with
// anything else is refused by the step that asks for the value, so it never
// turns into a malformed code.
bool onlyDigits(const QString &s)
{
    for (const QChar c : s)
        if (!isDigit(c))
            return false;
    return true;
}

// The value of a text of digits (0 when empty); long texts saturate.
int numberOf(const QString &digits)
{
    qint64 v = 0;
    for (const QChar c : digits) {
        v = v * 10 + (c.unicode() - u'0');
        if (v > 1000000)
            return 1000000;
    }
    return int(v);
}

QString stripped(const QString &name)
{
    return normaliseNameText(trimBlanks(upperAnsi(name)));
}

// Characters of `text` that are (vowels == false) not vowels, or (vowels ==
// true) not consonant letters, at most `limit` of them.
QString scan(const QString &text, bool vowels, int limit)
{
    QString out;
    for (const QChar c : text) {
        if (out.size() == limit)
            break;
        if (vowels ? !isConsonantLetter(c) : !isVowel(c))
            out += c;
    }
    return out;
}

QString padded(QString part)
{
    part.truncate(3);
    if (!part.isEmpty())
        while (part.size() < 3)
            part += u'X';
    return part;
}

QString surnamePartOfStripped(const QString &s)
{
    QString part = scan(s, false, 3);
    if (part.size() < 3)
        part += scan(s, true, 3);
    return padded(part);
}

QString givenNamePartOfStripped(const QString &s)
{
    const QString consonants = scan(s, false, 4);
    if (consonants.size() == 4)
        return QString(consonants[0]) + consonants[2] + consonants[3];
    if (consonants.size() == 3)
        return consonants;
    return padded(consonants + scan(s, true, 3));
}

TaxCodeMessage message(const QString &title, const QString &text, const char *focus = "")
{
    return TaxCodeMessage{title, text, MsgIcon::Information, QString::fromLatin1(focus)};
}

// A name or a place holding what no letters A to Z stand for: said in the
// field's own words, with the characters, and never put into a code. Of a
// place only letters are said: a sign in it finds no place, as a typing
// error does.
std::optional<TaxCodeMessage> notLatin(const QString &text, const char *field, const char *focus, bool lettersOnly)
{
    const QString bad = charactersNotLatin(text, lettersOnly);
    if (bad.isEmpty())
        return std::nullopt;
    // Named as a refusal names them, readable without a font that draws them.
    const QString listed = listedCharacters(bad);
    const bool one = bad.toUcs4().size() == 1;
    return message(kWrong,
                   QStringLiteral("Il %1 contiene %2: %3\n\nIndicare il %1 in lettere dell'alfabeto latino, come è "
                                  "scritto sul documento d'identità.")
                       .arg(QLatin1StringView(field),
                            one ? QStringLiteral("un carattere che non è una lettera dell'alfabeto latino")
                                : QStringLiteral("caratteri che non sono lettere dell'alfabeto latino"),
                            listed),
                   focus);
}

bool provinceRefused(const QString &prov)
{
    return !prov.isEmpty() && !(prov.size() == 2 && isCapital(prov[0]) && isCapital(prov[1]));
}

PlaceLookup lookup(const QString &place, const QString &province, int column, int bornOn)
{
    const QString prov = upperAnsi(province);
    const PlaceOfBirth found = findPlaceOfBirth(place, prov, bornOn);
    return {column == ColumnPostal ? found.postal : found.prefix, provinceRefused(prov)};
}

// yyyymmdd
int dayNumber(QDate d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

// The birth dates (yyyymmdd) a typed year may stand for: its own with four
// digits; with fewer, its last two in the 1900s and, unless that day is
// still to come, the 2000s.
QList<int> birthDays(const TaxCodeInput &in, QDate today)
{
    const int monthDay = numberOf(in.month) * 100 + numberOf(in.day);
    if (in.year.size() == 4)
        return {numberOf(in.year) * 10000 + monthDay};
    const int yy = numberOf(in.year.right(2));
    QList<int> days = {(1900 + yy) * 10000 + monthDay};
    if (const int later = (2000 + yy) * 10000 + monthDay; later <= dayNumber(today))
        days << later;
    return days;
}

TaxCodeMessage centuryOpen(const TaxCodeInput &in)
{
    return message(kWrong,
                   QStringLiteral("L'anno di nascita \"%1\" può indicare il 19%2 o il 20%2, e il codice del "
                                  "Comune di nascita non è lo stesso nei due casi.\n\nIndicare l'anno di "
                                  "nascita con quattro cifre.")
                       .arg(trimBlanks(in.year), in.year.right(2)),
                   "txtAnno");
}

} // namespace

QString noTaxCodeCaption()
{
    return QStringLiteral("* * * * * * * * * * * * * * * *");
}

QString surnamePart(const QString &surname)
{
    return surnamePartOfStripped(stripped(surname));
}

QString givenNamePart(const QString &givenName)
{
    return givenNamePartOfStripped(stripped(givenName));
}

QString monthLetter(int month)
{
    static const char letters[] = "ABCDEHLMPRST";
    if (month < 1 || month > 12)
        return QString();
    return QString(QChar(letters[month - 1]));
}

std::optional<TaxCodeMessage> validateTaxCodeInput(const TaxCodeInput &in)
{
    if (trimBlanks(in.surname).isEmpty())
        return message(kMissing, QStringLiteral("Non è stato immesso il COGNOME."), "txtCognome");
    if (trimBlanks(in.givenName).isEmpty())
        return message(kMissing, QStringLiteral("Non è stato immesso il NOME."), "txtNome");
    if (trimBlanks(in.place).isEmpty())
        return message(kMissing, QStringLiteral("Non è stato immesso il COMUNE DI NASCITA."), "txtComune");
    if (trimBlanks(in.province).isEmpty())
        return message(kMissing,
                       QStringLiteral("Non è stata immessa la sigla della PROVINCIA del Comune "
                                      "di nascita."),
                       "txtProv");

    const QString day = trimBlanks(in.day);
    if (day.isEmpty() || day == u"GG" || !onlyDigits(in.day))
        return message(kWrong, QStringLiteral("Il giorno di nascita non è stato indicato correttamente."), "txtGiorno");
    if (numberOf(in.day) > 31)
        return message(kWrong, QStringLiteral("Il giorno di nascita non può essere superiore a 31."), "txtGiorno");
    if (numberOf(in.day) < 1)
        return message(kWrong, QStringLiteral("Il giorno di nascita non può essere inferiore a 1."), "txtGiorno");

    const QString month = trimBlanks(in.month);
    if (month.isEmpty() || month == u"MM" || !onlyDigits(in.month))
        return message(kWrong, QStringLiteral("Il mese di nascita non è stato indicato correttamente."), "txtMese");
    if (numberOf(in.month) > 12)
        return message(kWrong, QStringLiteral("Il mese di nascita non può essere superiore a 12."), "txtMese");
    if (numberOf(in.month) < 1)
        return message(kWrong, QStringLiteral("Il mese di nascita non può essere inferiore a 1."), "txtMese");

    const QString year = trimBlanks(in.year);
    if (year.isEmpty() || year == u"ANNO" || !onlyDigits(in.year))
        return message(kWrong, QStringLiteral("L'anno di nascita non è stato indicato correttamente."), "txtAnno");
    if (in.year.size() < 2)
        return message(kWrong,
                       QStringLiteral("Utilizzare da due a quattro cifre per indicare l'anno di "
                                      "nascita."),
                       "txtAnno");

    if (trimBlanks(in.sex).isEmpty())
        return message(kMissing, QStringLiteral("Il sesso non è stato indicato."), "txtSesso");

    if (auto said = notLatin(in.surname, "COGNOME", "txtCognome", false))
        return said;
    if (auto said = notLatin(in.givenName, "NOME", "txtNome", false))
        return said;
    return notLatin(in.place, "COMUNE DI NASCITA", "txtComune", true);
}

TaxCodeResult computeTaxCode(const TaxCodeInput &in, QDate today)
{
    TaxCodeResult r;
    if (auto failed = validateTaxCodeInput(in)) {
        r.messages.append(*failed);
        return r;
    }
    r.validated = true;

    const QString surname = stripped(in.surname);
    const QString givenName = stripped(in.givenName);

    QString dayPart = trimBlanks(upperAnsi(in.sex)) == u"F" ? QString::number(numberOf(in.day) + 40) : in.day;
    if (dayPart.size() == 1)
        dayPart.prepend(u'0');
    r.dayPart = dayPart;

    QString province = upperAnsi(in.province);
    if (province == u"ROMA")
        province = QStringLiteral("RM");
    if (province.size() != 2) {
        r.messages.append(message(kWrong,
                                  QStringLiteral("Nome della Provincia errato. E' necessario "
                                                 "immettere la sigla corretta."),
                                  "txtProv"));
        return r;
    }

    // Every reading of the year must give one place: a code that changed
    // between the 1900s and the 2000s wants the year in full.
    const QList<int> days = birthDays(in, today);
    QList<PlaceOfBirth> readings;
    for (const int day : days)
        readings << findPlaceOfBirth(in.place, province, day);
    const bool oneCode = std::all_of(readings.begin(), readings.end(),
                                     [&](const PlaceOfBirth &p) { return p.code == readings.first().code; });
    const int bornOn = days.last();
    const PlaceOfBirth place = oneCode ? readings.last() : PlaceOfBirth{};
    const QString cadastral = place.code.isEmpty() ? QStringLiteral("####") : place.code;

    const QString composed = surnamePartOfStripped(surname) + givenNamePartOfStripped(givenName) + in.year.right(2)
        + monthLetter(numberOf(in.month)) + dayPart + cadastral;
    r.code = composed + computeCheckCharacter(composed);

    if (surname.isEmpty() || givenName.isEmpty()) {
        r.messages.append(message(kMissing,
                                  QStringLiteral("Per ottenere il codice fiscale è necessario "
                                                 "immettere tutti i dati nelle apposite caselle.")));
        return r;
    }

    // The sentence's lookups take the province as typed: the same search,
    // but for "Roma", which the code reads as RM and the lookups find nothing
    // under.
    const QString typedProvince = upperAnsi(in.province);
    const PlaceOfBirth sentencePlace =
        typedProvince == province ? place : findPlaceOfBirth(in.place, typedProvince, bornOn);
    // Each of the two lookups, postal code and prefix, says so of a
    // province that is no two letters.
    if (provinceRefused(typedProvince))
        r.messages << provinceLookupMessage() << provinceLookupMessage();
    // Without a code there is no place to give the postal code of.
    r.sentence = place.code.isEmpty() ? QString() : placeSentence(sentencePlace.postal, sentencePlace.prefix);
    if (!oneCode)
        r.messages.append(centuryOpen(in));
    else if (place.code.isEmpty() && !provinceRefused(typedProvince)) // a refused province is said already
        r.messages.append(placeWithoutCode({trimBlanks(in.place), province}, place));
    return r;
}

PlaceLookup lookupPostalCode(const QString &place, const QString &province, int bornOn)
{
    return lookup(place, province, ColumnPostal, bornOn);
}

PlaceLookup lookupPhonePrefix(const QString &place, const QString &province, int bornOn)
{
    return lookup(place, province, ColumnPrefix, bornOn);
}

TaxCodeMessage provinceLookupMessage()
{
    return TaxCodeMessage{QStringLiteral("Zelvano Pro 5.0"),
                          QStringLiteral("Inserire le due lettere relative alla Provincia."), MsgIcon::None, QString()};
}

QString placeSentence(const QString &postal, const QString &prefix)
{
    if (trimBlanks(postal).isEmpty())
        return QString();
    // A municipality without an Italian district prefix (Campione d'Italia)
    // has its postal code told alone.
    if (trimBlanks(prefix).isEmpty())
        return QStringLiteral("Il CAP del Comune di nascita è ") + postal + u'.';
    return QStringLiteral("Il CAP del Comune di nascita è ") + postal
        + QStringLiteral(" e il suo prefisso telefonico è ") + prefix + u'.';
}

} // namespace zp
