#pragma once
// Writing a whole file so that a failure leaves the old one intact.
#include <QByteArray>
#include <QString>

namespace zp {

// Replaces the whole file at `path` with `bytes`. The bytes go to a
// temporary file beside it; only once every one of them is written and on
// the disk does the temporary take the old file's place, and the folder is
// synced after that. On any failure (full disk, I/O error, read-only folder)
// false comes back and the file holds the old bytes or, when only the last
// sync failed, the new ones; never a mixture.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

// The template of the temporary files made beside `path` (".<name>.XXXXXX").
QString temporaryPatternFor(const QString &path);

} // namespace zp
