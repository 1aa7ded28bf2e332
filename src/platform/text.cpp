#include "platform/text.h"

#include <QStringList>
#include <QTextBoundaryFinder>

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

FormatRole formatRole(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirLRE:
    case QChar::DirRLE:
    case QChar::DirLRO:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return FormatRole::Steers;
    default:
        break;
    }
    // Between two letters, a character that a grapheme cluster's rules hold
    // to the one before or the one after is part of a letter.
    const QString one = QString::fromUcs4(&c, 1);
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, u'a' + one + u'a');
    clusters.setPosition(1);
    const bool apartBefore = clusters.isAtBoundary();
    clusters.setPosition(1 + one.size());
    if (!apartBefore || !clusters.isAtBoundary())
        return FormatRole::Joins;
    switch (QChar::direction(c)) {
    case QChar::DirL:
    case QChar::DirR:
    case QChar::DirAL:
        return FormatRole::Marks;
    default:
        return FormatRole::Hides;
    }
}

namespace {

bool runsRightToLeft(const QString &text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        i += c.size();
        const auto dir = QChar::direction(codeOf(c));
        if ((dir == QChar::DirR || dir == QChar::DirAL) && QChar::category(codeOf(c)) != QChar::Other_Format)
            return true;
    }
    return false;
}

} // namespace

QString uncomposedEntry(const QString &text, bool multiLine, BoxKind kind, const QString &around)
{
    // A file keeps letters, not signs that shape them; a page and a mail
    // keep the joiners, and the direction marks where a text needs them.
    const bool shaped = !goesTo(kind, BoxKind::Stored) && !goesTo(kind, BoxKind::Digits);
    const bool twoWays = shaped && (runsRightToLeft(text) || runsRightToLeft(around));
    QString letters;
    letters.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        i += c.size();
        const char32_t u = codeOf(c);
        if (QChar::category(u) != QChar::Other_Format) {
            letters += c;
            continue;
        }
        const FormatRole role = formatRole(u);
        if ((shaped && role == FormatRole::Joins) || (twoWays && role == FormatRole::Marks))
            letters += c;
    }
    return multiLine ? multiLineText(letters) : oneLineText(letters);
}

QString enteredText(const QString &text, bool multiLine, BoxKind kind)
{
    return uncomposedEntry(text, multiLine, kind).normalized(QString::NormalizationForm_C);
}

QString uncarriedCharacters(const QString &text, BoxKind place, const std::function<bool(char32_t)> &draws)
{
    const bool stored = place == BoxKind::Stored;
    if (!stored && (place != BoxKind::Printed || !draws))
        return QString();
    const auto carried = [&](const QString &c) {
        if (stored)
            return cp1252Byte(c.at(0)) >= 0 && c.size() == 1;
        const char32_t u = codeOf(c);
        const auto cat = QChar::category(u);
        // Blanks, tabs and line breaks are room on the page, not glyphs; a
        // format character shapes the letters beside it.
        return (c.size() == 1 && isSpace(c.at(0))) || cat == QChar::Other_Control || cat == QChar::Other_Format
            || draws(u);
    };
    // Judged a cluster at a time as composed, named as given.
    QString out;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = clusters.toNextBoundary();
        if (to <= from)
            to = text.size();
        const QString given = text.mid(from, to - from);
        from = to;
        const QString composed = given.normalized(QString::NormalizationForm_C);
        QString bad, badGiven;
        for (qsizetype i = 0; i < composed.size();) {
            const QString c = characterAt(composed, i);
            i += c.size();
            if (!carried(c))
                bad += c;
        }
        if (bad.isEmpty())
            continue;
        for (qsizetype i = 0; i < given.size();) {
            const QString c = characterAt(given, i);
            i += c.size();
            if (!carried(c))
                badGiven += c;
        }
        // A character composition writes as another (U+2329 as U+3008) is
        // named as given.
        if (badGiven.isEmpty())
            for (qsizetype i = 0; i < given.size();) {
                const QString c = characterAt(given, i);
                i += c.size();
                if (!composed.contains(c))
                    badGiven += c;
            }
        const QString named = badGiven.isEmpty() ? bad : badGiven;
        for (qsizetype i = 0; i < named.size();) {
            const QString c = characterAt(named, i);
            i += c.size();
            if (!out.contains(c))
                out += c;
        }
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
        return isSpace(QChar(char16_t(c))) ? "spazio" : nullptr;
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
    const QString code = QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    const char *name = c == U' ' ? "spazio" : invisibleName(c);
    if (name)
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(name), code);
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
    // The Ogham space mark is a space separator drawn as a stroke: the only
    // one whose compatibility form is not the blank.
    return c.category() == QChar::Separator_Space
        && (c == u' ' || QString(c).normalized(QString::NormalizationForm_KD) == QLatin1String(" "));
}

QChar comparedChar(QChar c)
{
    if (isSpace(c))
        return QLatin1Char(' ');
    switch (c.unicode()) {
    case 0x2018:
    case 0x2019:
    case 0x02BC:
        return QLatin1Char('\'');
    default:
        return c.toCaseFolded();
    }
}

QString comparedText(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c.category() != QChar::Other_Format)
            out += comparedChar(c);
    return out;
}

bool holdsText(const QString &s)
{
    // A line break or a tab is something typed; a blank or a sign that
    // carries no letter is not.
    return std::any_of(s.cbegin(), s.cend(),
                       [](QChar c) { return !isSpace(c) && c.category() != QChar::Other_Format; });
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
