#pragma once
// Writing a whole file so that a failure leaves the old one intact.
#include <QByteArray>
#include <QString>

namespace zp {

// Replaces the whole file at `path` with `bytes`. The bytes go to a
// temporary file beside it; only once every one of them is written, flushed
// and on the disk does the temporary take the old file's place. On any
// failure (full disk, file-size limit, read-only folder) the old file stays
// byte for byte and false comes back.
bool writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace zp
