#include "platform/text.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace zp {
namespace {

// 0x80..0x9F of Windows-1252; the unassigned bytes keep their C1 code points.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QChar charOf(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0)
        return QChar(kHigh[b - 0x80]);
    return QChar(char16_t(b));
}

} // namespace

int cp1252Byte(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

QString fromCp1252(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes)
        out.append(charOf(static_cast<unsigned char>(ch)));
    return out;
}

QByteArray toCp1252(const QString &text, bool *ok)
{
    if (ok)
        *ok = true;
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        int b = cp1252Byte(c);
        if (b < 0) {
            if (ok)
                *ok = false;
            // A surrogate pair is one character: one '?'.
            if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            b = '?';
        }
        out.append(static_cast<char>(b));
    }
    return out;
}

namespace {

// The character at `i`, a surrogate pair taken whole.
QString characterAt(const QString &text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

// The code point of one character as characterAt gives it.
char32_t codeOf(const QString &c)
{
    return c.size() == 2 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
}

} // namespace

QString nonCp1252Characters(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        if (cp1252Byte(c.at(0)) < 0 && !out.contains(c))
            out += c;
        i += c.size();
    }
    return out;
}

QString spacedCharacters(const QString &text)
{
    QStringList each;
    for (qsizetype i = 0; i < text.size();) {
        each << characterAt(text, i);
        i += each.last().size();
    }
    return each.join(QLatin1Char(' '));
}

static bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(QChar::LineSeparator)
        || c == QChar(QChar::ParagraphSeparator) || c == QChar(char16_t(0x85));
}

QString oneLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c) || c == QLatin1Char('\t')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
        } else if (c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

QString multiLineText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isLineBreak(c)) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\t') || c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

QString enteredText(const QString &text, bool multiLine)
{
    QString letters;
    letters.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        i += c.size();
        if (QChar::category(codeOf(c)) != QChar::Other_Format)
            letters += c;
    }
    return (multiLine ? multiLineText(letters) : oneLineText(letters)).normalized(QString::NormalizationForm_C);
}

QString uncarriedCharacters(const QString &text, BoxKind kind, const std::function<bool(char32_t)> &draws)
{
    if (kind == BoxKind::Stored)
        return nonCp1252Characters(text);
    if (kind != BoxKind::Printed || !draws)
        return QString();
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        i += c.size();
        const char32_t u = codeOf(c);
        const auto cat = QChar::category(u);
        // Blanks, tabs and line breaks are room on the page, not glyphs.
        if (cat == QChar::Separator_Space || cat == QChar::Other_Control || out.contains(c))
            continue;
        if (!draws(u))
            out += c;
    }
    return out;
}

namespace {

struct Named {
    char32_t code;
    const char *name;
};

// The invisible characters a text copied from elsewhere most often holds.
constexpr Named kNames[] = {
    {0x00A0, "spazio unificatore"},
    {0x00AD, "trattino morbido"},
    {0x1680, "spazio ogham"},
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
    for (const Named &n : kNames)
        if (n.code == c)
            return n.name;
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
        return "spazio";
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return "separatore di riga";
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
    const char *name = c == U' ' ? "spazio" : invisibleName(c);
    if (!name)
        return QString::fromUcs4(&c, 1);
    return QStringLiteral("%1 (U+%2)")
        .arg(QString::fromUtf8(name), QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
}

QString listedCharacters(const QString &text, int few)
{
    QStringList each;
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++count) {
        const QString c = characterAt(text, i);
        i += c.size();
        if (count < few)
            each << characterName(codeOf(c));
    }
    if (count > few)
        each << QStringLiteral("e altri %1").arg(count - few);
    return each.join(QLatin1Char(' '));
}

bool isSpace(QChar c)
{
    return c.category() == QChar::Separator_Space;
}

QString plainBlanks(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (isSpace(c))
            c = QLatin1Char(' ');
    return out;
}

bool holdsText(const QString &s)
{
    // A line break or a tab is something typed; a blank or a sign that
    // carries no letter is not.
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) {
        return c.category() != QChar::Separator_Space && c.category() != QChar::Other_Format;
    });
}

namespace {

template <typename IsBlank>
QString trimmedLeft(const QString &s, IsBlank blank)
{
    qsizetype b = 0;
    while (b < s.size() && blank(s.at(b)))
        ++b;
    return s.mid(b);
}

template <typename IsBlank>
QString trimmedRight(const QString &s, IsBlank blank)
{
    qsizetype e = s.size();
    while (e > 0 && blank(s.at(e - 1)))
        --e;
    return s.left(e);
}

bool isAsciiBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

} // namespace

QString trimBlanksLeft(const QString &s)
{
    return trimmedLeft(s, isSpace);
}

QString trimBlanksRight(const QString &s)
{
    return trimmedRight(s, isSpace);
}

QString trimBlanks(const QString &s)
{
    return trimBlanksRight(trimBlanksLeft(s));
}

QString trimAsciiBlanksLeft(const QString &s)
{
    return trimmedLeft(s, isAsciiBlank);
}

QString trimAsciiBlanksRight(const QString &s)
{
    return trimmedRight(s, isAsciiBlank);
}

QString trimAsciiBlanks(const QString &s)
{
    return trimAsciiBlanksRight(trimAsciiBlanksLeft(s));
}

QString leadingAsciiBlanks(const QString &s)
{
    return s.left(s.size() - trimAsciiBlanksLeft(s).size());
}

QString upperAnsi(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 'a' && u <= 'z')
            c = QChar(char16_t(u - 32));
        else if (u >= 0xE0 && u <= 0xFE && u != 0xF7)
            c = QChar(char16_t(u - 32));
        else if (u == 0x0161)
            c = QChar(char16_t(0x0160)); // š
        else if (u == 0x0153)
            c = QChar(char16_t(0x0152)); // œ
        else if (u == 0x017E)
            c = QChar(char16_t(0x017D)); // ž
        else if (u == 0xFF)
            c = QChar(char16_t(0x0178)); // ÿ
    }
    return out;
}

QString upperPrinted(const QString &s)
{
    const QString ansi = upperAnsi(s);
    QString out;
    out.reserve(ansi.size());
    for (qsizetype i = 0; i < ansi.size();) {
        const QString c = characterAt(ansi, i);
        i += c.size();
        const char32_t u = codeOf(c);
        if (c.size() == 1 && (cp1252Byte(c.at(0)) >= 0 || c.at(0).isSurrogate())) {
            out += c;
        } else {
            const char32_t up = QChar::toUpper(u);
            out += QString::fromUcs4(&up, 1);
        }
    }
    return out;
}

QString lowerAnsi(const QString &s)
{
    QString out = s;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= 'A' && u <= 'Z')
            c = QChar(char16_t(u + 32));
        else if (u >= 0xC0 && u <= 0xDE && u != 0xD7)
            c = QChar(char16_t(u + 32));
        else if (u == 0x0160)
            c = QChar(char16_t(0x0161));
        else if (u == 0x0152)
            c = QChar(char16_t(0x0153));
        else if (u == 0x017D)
            c = QChar(char16_t(0x017E));
        else if (u == 0x0178)
            c = QChar(char16_t(0xFF));
    }
    return out;
}

} // namespace zp
