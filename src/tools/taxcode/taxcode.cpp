#include "tools/taxcode/taxcode.h"

#include "municipalities/search.h"
#include "platform/text.h"
#include "tools/characters.h"
#include "tools/taxcode/checkcharacter.h"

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

PlaceLookup lookup(const QString &place, const QString &province, int column, int bornOn)
{
    const MunicipalitySearchKey key = municipalitySearchKey(place);
    const QString prov = upperAnsi(province);
    PlaceLookup r;
    r.provinceRefused = !prov.isEmpty() && !(prov.size() == 2 && isCapital(prov[0]) && isCapital(prov[1]));
    r.value = searchPlaceOfBirth(key.key, prov, column, bornOn);
    return r;
}

// The birth date as yyyymmdd for a year of four digits; a shorter year
// leaves the century open, and the date unknown (0).
int birthDay(const TaxCodeInput &in)
{
    if (in.year.size() != 4)
        return 0;
    return numberOf(in.year) * 10000 + numberOf(in.month) * 100 + numberOf(in.day);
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
    return std::nullopt;
}

TaxCodeResult computeTaxCode(const TaxCodeInput &in)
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

    const int bornOn = birthDay(in);
    QString cadastral = searchPlaceOfBirth(municipalitySearchKey(in.place).key, province, ColumnCode, bornOn);
    if (cadastral.isEmpty())
        cadastral = QStringLiteral("####");

    const QString composed = surnamePartOfStripped(surname) + givenNamePartOfStripped(givenName) + in.year.right(2)
        + monthLetter(numberOf(in.month)) + dayPart + cadastral;
    r.code = composed + computeCheckCharacter(composed);

    if (surname.isEmpty() || givenName.isEmpty()) {
        r.messages.append(message(kMissing,
                                  QStringLiteral("Per ottenere il codice fiscale è necessario "
                                                 "immettere tutti i dati nelle apposite caselle.")));
        return r;
    }

    const PlaceLookup postal = lookupPostalCode(in.place, in.province, bornOn);
    if (postal.provinceRefused)
        r.messages.append(provinceLookupMessage());
    const PlaceLookup prefix = lookupPhonePrefix(in.place, in.province, bornOn);
    if (prefix.provinceRefused)
        r.messages.append(provinceLookupMessage());
    r.sentence = placeSentence(postal.value, prefix.value);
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
    return QStringLiteral("Il CAP del Comune di nascita è ") + postal
        + QStringLiteral(" e il suo prefisso telefonico è ") + prefix + u'.';
}

} // namespace zp
