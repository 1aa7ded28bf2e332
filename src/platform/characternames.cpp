/*
 * Turns characters into words a message can show. characterName() first looks for an invisible
 * character's name, in the table and then by Unicode category; without one it shows the glyph,
 * adding the code where Windows-1252 lacks it. listedCharacters() joins these names for a whole
 * text and cuts the list short.
 */
#include "platform/characternames.h"

#include "platform/characterwalk.h"
#include "platform/codepage.h"
#include "platform/text.h"

#include <QStringList>

namespace zp {

namespace {

struct Named {
    char32_t code;
    // UTF-8, decoded with fromUtf8() when the message is built.
    const char *name;
};

// The invisible characters a text copied from elsewhere most often holds.
constexpr Named kNames[] = {
    {0x00A0, "spazio unificatore"},
    {0x00AD, "trattino morbido"},
    {0x2002, "spazio en"},
    {0x2003, "spazio em"},
    {0x2009, "spazio sottile"},
    {0x200A, "spazio finissimo"},
    {0x200B, "spazio a larghezza zero"},
    {0x200C, "separatore a larghezza zero"},
    {0x200D, "unione a larghezza zero"},
    {0x200E, "segno da sinistra a destra"},
    {0x200F, "segno da destra a sinistra"},
    {0x2028, "separatore di riga"},
    {0x2029, "separatore di paragrafo"},
    {0x202A, "incorporamento da sinistra a destra"},
    {0x202B, "incorporamento da destra a sinistra"},
    {0x202C, "fine di incorporamento o forzatura"},
    {0x202D, "forzatura da sinistra a destra"},
    {0x202E, "forzatura da destra a sinistra"},
    {0x202F, "spazio unificatore stretto"},
    {0x205F, "spazio matematico medio"},
    {0x2060, "unione di parole"},
    {0x2066, "isolamento da sinistra a destra"},
    {0x2067, "isolamento da destra a sinistra"},
    {0x2068, "isolamento della prima direzione"},
    {0x2069, "fine di isolamento"},
    {0x3000, "spazio ideografico"},
    {0xFEFF, "spazio unificatore a larghezza zero"},
};

// The name of a character that shows nothing by itself, by its class
// where it has none of its own.
const char *invisibleName(char32_t c)
{
    // The table goes before the categories, so U+200B gets its own name and not the general one
    // for format characters.
    for (const Named &n : kNames)
        if (n.code == c)
            return n.name;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        // Space separators all lie below U+10000, so the cast loses nothing. One that isSpace()
        // turns down gets no name and is shown with its code.
        return isSpace(QChar(char16_t(c))) ? "spazio" : nullptr;
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return "separatore di riga";
    // Alone, such a mark would be drawn onto the character before it in the message.
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
        return "segno diacritico";
    case QChar::Other_Control:
        return "carattere di controllo";
    case QChar::Other_Format:
        return "carattere di formato";
    case QChar::Other_PrivateUse:
        return "carattere ad uso privato";
    case QChar::Other_Surrogate:
        return "metà di un carattere";
    case QChar::Other_NotAssigned:
        return "carattere non assegnato";
    default:
        return nullptr;
    }
}

} // namespace

QString characterName(char32_t c)
{
    // Padded to four digits, more where needed: a tab gives U+0009, an emoji U+1F600.
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    const char *name = c == U' ' ? "spazio" : invisibleName(c);
    if (name)
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name), code);
    // Two UTF-16 units for a code above U+FFFF; the size check below then sends it on to be shown
    // with its code.
    const QString glyph = QString::fromUcs4(&c, 1);
    // Every font of the program draws Windows-1252; another glyph may show
    // as an empty box, and its code still names it.
    if (glyph.size() == 1 && cp1252Byte(glyph.at(0)) >= 0)
        return glyph;
    return QStringLiteral("%1 (%2)").arg(glyph, code);
}

QString listedCharacters(const QString &text, int few)
{
    QStringList each;
    qsizetype count = 0;
    // Runs on past `few` without naming, because the total is needed for the closing count.
    for (const QString &c : Characters(text))
        if (count++ < few)
            each << characterName(codeOf(c));
    // With 11 characters and `few` at 8, eight are named and "e altri 3" follows.
    if (count > few)
        each << QStringLiteral("e altri %1").arg(count - few);
    return each.join(QLatin1Char(' '));
}

} // namespace zp
