#pragma once
// A keyed, reversible substitution of the printable characters (32..126):
// the password store holds the password scrambled with itself as the key.
#include <QString>

#include <cstdint>

namespace zp {

std::int32_t computeScrambleSeed(const QString &key);
// Characters outside 32..126 are left out of the result.
QString scramblePassword(const QString &key, const QString &text);
QString unscramblePassword(const QString &key, const QString &text);

} // namespace zp
