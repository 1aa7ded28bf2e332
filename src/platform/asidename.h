#pragma once
// The names of files the program puts aside instead of using them.
#include <QString>

namespace zp {

// A free name beside `path` for a file put aside: "<path>.<word>", then
// "<path>.<word>-2", "-3", ...
QString asideName(const QString &path, const QString &word);

} // namespace zp
