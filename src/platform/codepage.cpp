/*
 * Converts between UTF-16 text and single bytes through one table for 0x80..0x9F, the other bytes
 * being their own code points. Decoding indexes the table and encoding searches it, so the two
 * agree. The encoder replaces and reports what has no byte, while nonCp1252Characters names it.
 */
#include "platform/codepage.h"

#include "platform/characterwalk.h"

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
    // U+20AC at index 0 gives 0x80, and U+0178 at index 31 gives 0x9F. U+0080 is in neither the
    // ranges above nor the table, so it ends at -1.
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

QString nonCp1252Characters(const QString &text)
{
    QString out;
    // The first unit is enough: no surrogate half is in the table, so a pair gives -1 by its high
    // half.
    for (const QString &c : Characters(text))
        if (cp1252Byte(c.at(0)) < 0 && !out.contains(c))
            out += c;
    return out;
}

} // namespace zp
