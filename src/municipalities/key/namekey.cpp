#include "municipalities/key/namekey.h"

#include "platform/text.h"

namespace zp {

namespace {

// What a capital letter of the Windows Western code page with a diacritic
// (or a ligature, or a letter of its own) is written as with the letters A
// to Z; null for any other character. Lower-case letters have been made
// capitals by the callers, but for ß, which has no capital of its own.
const char *plainLetters(char16_t c)
{
    switch (c) {
    case u'\u00C0': // À Á Â Ã Ä Å
    case u'\u00C1':
    case u'\u00C2':
    case u'\u00C3':
    case u'\u00C4':
    case u'\u00C5':
        return "A";
    case u'\u00C6': // Æ
        return "AE";
    case u'\u00C7': // Ç
        return "C";
    case u'\u00C8': // È É Ê Ë
    case u'\u00C9':
    case u'\u00CA':
    case u'\u00CB':
        return "E";
    case u'\u00CC': // Ì Í Î Ï
    case u'\u00CD':
    case u'\u00CE':
    case u'\u00CF':
        return "I";
    case u'\u00D0': // Ð
        return "D";
    case u'\u00D1': // Ñ
        return "N";
    case u'\u00D2': // Ò Ó Ô Õ Ö Ø
    case u'\u00D3':
    case u'\u00D4':
    case u'\u00D5':
    case u'\u00D6':
    case u'\u00D8':
        return "O";
    case u'\u00D9': // Ù Ú Û Ü
    case u'\u00DA':
    case u'\u00DB':
    case u'\u00DC':
        return "U";
    case u'\u00DD': // Ý Ÿ
    case u'\u0178':
        return "Y";
    case u'\u00DE': // Þ
        return "TH";
    case u'\u00DF': // ß
        return "SS";
    case u'\u0152': // Œ
        return "OE";
    case u'\u0160': // Š
        return "S";
    case u'\u017D': // Ž
        return "Z";
    case u'\u0192': // ƒ
        return "F";
    default:
        return nullptr;
    }
}

} // namespace

bool isApostrophe(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
    case u'`':
    case u'\u00B4': // ´
    case u'\u2018': // ‘
    case u'\u2019': // ’
    case u'\u201A': // ‚
    case u'\u201B': // ‛
    case u'\u2032': // ′
    case u'\u2035': // ‵
    case u'\u02B9': // ʹ
    case u'\u02BB': // ʻ
    case u'\u02BC': // ʼ
    case u'\u02BD': // ʽ
    case u'\u02C8': // ˈ
    case u'\u02CA': // ˊ
    case u'\uA78C': // ꞌ
    case u'\uFF07': // ＇
    case u'\uFF40': // ｀
        return true;
    default:
        return false;
    }
}

bool isBlank(QChar c)
{
    switch (c.unicode()) {
    case u' ':
    case u'\u00A0': // no-break space
    case u'\u202F': // narrow no-break space
    case u'\u200B': // zero-width space
    case u'\u2060': // word joiner
    case u'\uFEFF': // zero-width no-break space
    case u'\u3000': // ideographic space
        return true;
    default:
        return c.unicode() >= 0x2000 && c.unicode() <= 0x200A; // en quad to hair space
    }
}

QString normaliseNameText(const QString &upper)
{
    QString out;
    out.reserve(upper.size());
    for (const QChar c : upper) {
        if (isBlank(c) || c == u'-' || c == u'.' || isApostrophe(c))
            continue;
        if (const char *plain = plainLetters(c.unicode()))
            out += QLatin1StringView(plain);
        else
            out += c;
    }
    return out;
}

MunicipalitySearchKey municipalitySearchKey(const QString &placeOfBirth)
{
    MunicipalitySearchKey k;
    k.key = normaliseNameText(upperAnsi(placeOfBirth).left(kTableKeyLength));
    k.length = qint16(k.key.size());
    return k;
}

QString municipalityNameKey(const QString &name)
{
    // The register writes names of the second language with letters the
    // Western code page lacks (Soči): their plain letter, as for the others.
    QString key;
    for (const QChar c : normaliseNameText(upperAnsi(name))) {
        if (c.unicode() < 0x80) {
            key += c;
            continue;
        }
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        key += parts.front().unicode() < 0x80 ? parts.front().toUpper() : c;
    }
    return key;
}

} // namespace zp
