#include "platform/text.h"

#include <QStringList>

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

QString trimBlanksLeft(const QString &s)
{
    qsizetype b = 0;
    while (b < s.size() && s.at(b) == QLatin1Char(' '))
        ++b;
    return s.mid(b);
}

QString leadingBlanks(const QString &s)
{
    return s.left(s.size() - trimBlanksLeft(s).size());
}

QString trimBlanksRight(const QString &s)
{
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.left(e);
}

QString trimBlanks(const QString &s)
{
    return trimBlanksRight(trimBlanksLeft(s));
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
