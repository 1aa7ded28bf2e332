// The replacing write says why it failed, whatever an earlier call left.
#include "platform/atomicwrite.h"
#include "platform/fileproblem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using namespace zp;

// A write cut short with no error named (a short write sets none) found the
// disk full: an errno an earlier call left (a refused change of owner, say)
// is never given as the reason.
TEST(ReplaceFile, WriteCutShortWithoutAReasonIsAFullDisk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZelvanoPro.ini"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nK=vecchio\r\n");
    }
    FileRights old;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        old = rightsOf(f.handle());
    }
    for (const int stale : {EACCES, EPERM, EIO}) {
        errno = stale;
        const WriteOutcome written = replaceFileWith(
            path, QStringLiteral("file delle impostazioni"), &old, [](int) { return false; },
            QStringLiteral("Il file precedente è rimasto com'era."));
        ASSERT_FALSE(written);
        ASSERT_TRUE(written.failure());
        EXPECT_EQ(describe(*written.failure()),
                  QStringLiteral("Il file delle impostazioni ") + QDir::toNativeSeparators(path)
                      + QStringLiteral(" non può essere scritto: non c'è spazio sufficiente sul disco. Liberare "
                                       "spazio e riprovare. Il file precedente è rimasto com'era."))
            << stale;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("ZelvanoPro.ini")});
    }
}
