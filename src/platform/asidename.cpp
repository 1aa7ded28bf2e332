/*
 * Tries the plain suffix, then numbered ones from 2 up, until lstat() fails.
 */
#include "platform/asidename.h"

#include <QFile>

#include <sys/stat.h>

namespace zp {

QString asideName(const QString &path, const QString &word)
{
    for (int n = 1;; ++n) {
        const QString name =
            path + QLatin1Char('.') + word + (n > 1 ? QLatin1Char('-') + QString::number(n) : QString());
        struct stat st { };
        // lstat() does not follow links: a dangling one still counts as taken.
        if (::lstat(QFile::encodeName(name).constData(), &st) != 0)
            return name;
    }
}

} // namespace zp
