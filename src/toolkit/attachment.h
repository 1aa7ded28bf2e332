#pragma once
// Choosing the file of an attachment row, refusing a path the settings
// cannot keep.
#include <QString>

namespace zp {

// The "Trova" of an attachment row: asks for a file with `title` and checks
// that its path can be kept where the attachment is stored (`width`
// characters of single-byte Windows-1252 text, on one line). The chosen
// path, or "" when the user cancelled or the path was refused with a message
// saying why; either way "" leaves the previous attachment in place.
QString chooseAttachment(const QString &title, int width);

} // namespace zp
