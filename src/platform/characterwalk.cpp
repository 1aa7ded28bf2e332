/*
 * Decides how many UTF-16 units a character takes, a test that slicing and the Characters walk
 * share.
 */
#include "platform/characterwalk.h"

namespace zp {

qsizetype characterLength(const QString &text, qsizetype i)
{
    // A half without its partner counts 1, so a walk still advances.
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

QString characterAt(const QString &text, qsizetype i)
{
    return text.mid(i, characterLength(text, i));
}

char32_t codeOf(const QString &c)
{
    return c.size() == 2 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
}

} // namespace zp
