#pragma once
// The character classes of the tools' checks: plain ASCII digits and
// capitals only, whatever else Unicode counts as a digit or a letter.
#include <QChar>

namespace zp {

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

inline bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace zp
