#include "platform/atomicwrite.h"

#include <QSaveFile>

#include <unistd.h>

namespace zp {

bool writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // commit() alone would rename a temporary whose buffered bytes never
    // reached the disk: every step is checked before it.
    const bool written = f.write(bytes) == bytes.size() && f.flush() && f.error() == QFileDevice::NoError
                         && ::fsync(f.handle()) == 0;
    if (!written) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace zp
