/*
 * Classifies, compares, trims and changes the case of text, one UTF-16 unit at a time except for
 * printed capitals, which are made by whole characters. One test for a blank serves comparison,
 * the search for content and the general trims, so that they agree; the ASCII trims use a stricter
 * test of their own. No function changes its argument or keeps anything between calls.
 */
#include "platform/text.h"

#include "platform/characterwalk.h"
#include "platform/codepage.h"

#include <algorithm>

namespace zp {

// The plain blank is tested first and skips the normalizing. A no-break space (U+00A0) decomposes
// to the blank and counts; a tab or a line break is a control character by category and does not.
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
        // Folds one unit to one unit: ß stays ß instead of growing to "ss".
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
    // An all-blank text runs `b` up to the size, and mid() then gives an empty string.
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
    // The blanks are what the left trim took away: "  ab" is 4 long, 2 after the trim, so the
    // first 2 are returned.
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
    for (const QString &c : Characters(ansi)) {
        const char32_t u = codeOf(c);
        // A Windows-1252 character stays as upperAnsi left it: the micro sign would otherwise
        // become a Greek capital. Half a surrogate pair standing alone is copied as it is.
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
