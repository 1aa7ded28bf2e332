// The replacing write says why it failed, whatever an earlier call left.
#include "platform/atomicwrite.h"
#include "platform/fileio.h"
#include "platform/fileproblem.h"
#include "platform/folderfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// A new file beside `dir`'s, made as a disk that gives every file its own
// mode makes it (open to all), as the program's calls then find it.
int wideNewFile(const QTemporaryDir &dir)
{
    QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("nuovo.XXXXXX")));
    const int fd = ::mkstemp(name.data());
    if (fd >= 0)
        ::fchmod(fd, 0666);
    return fd;
}

// The place (from 1) of the first traced call of `kind`; 0 when none was made.
int firstTracedCall(io::Call kind)
{
    for (int i = 0; i < int(io::trace().size()); ++i)
        if (io::trace()[i].call == kind)
            return i + 1;
    return 0;
}

} // namespace

// A new file whose owner and group the system refuses (a group this user is
// not in, a disk that keeps no owners): made owner-only, it takes the
// rights of the file it stands for only where nobody then gains a right
// they lacked there. Its own group gets no more than every user; where
// even so some would gain, a journal or copy stays owner-only, and a file
// that replaces one is not made. Whoever runs it: the refusals are put in.
TEST(NewFileRights, RightsAreTakenOnlyWhereNobodyGainsAny)
{
    QTemporaryDir dir;
    const gid_t other = ::getegid() == 50 ? 100 : 50; // a group the new file is refused
    const struct {
        const char *what;
        mode_t like;   // of the file stood for, whose group is `other`
        mode_t taken;  // by a journal or a backup copy (takeRightsOf)
        bool replaced; // by a file that replaces it (keepRights), with the same rights
    } cases[] = {
        {"the group reads as every user does", 0644, 0644, true},
        {"open to all", 0666, 0666, true},
        // Its own group narrowed to what every user has, then taken.
        {"the group writes, every user reads", 0664, 0644, false},
        {"the group alone may use it", 0660, 0600, false},
        // The group has less than every user: its members would gain.
        {"every user writes but the group", 0606, 0600, false},
        {"every user reads but the group", 0604, 0600, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FileRights like{::geteuid(), other, mode_t(S_IFREG | c.like), {}, 0};
        // Where the calls that give the owner and group fall.
        int fd = wideNewFile(dir);
        ASSERT_GE(fd, 0);
        io::startTrace();
        takeRightsOf(fd, like);
        io::stopTrace();
        ::close(fd);
        const int fchown = firstTracedCall(io::Call::Fchown);
        ASSERT_GT(fchown, 0);

        for (const bool replacing : {false, true}) {
            fd = wideNewFile(dir);
            ASSERT_GE(fd, 0);
            io::armFaults(fchown, fchown + 1, EPERM);
            RightsProblem problem;
            if (replacing)
                problem = keepRights(fd, &like, dir.filePath("nuovo"));
            else
                EXPECT_TRUE(takeRightsOf(fd, like));
            io::disarm();
            struct stat st { };
            ASSERT_EQ(::fstat(fd, &st), 0);
            ::close(fd);
            EXPECT_EQ(st.st_gid, ::getegid());
            if (replacing) {
                EXPECT_EQ(bool(problem), !c.replaced);
                EXPECT_EQ(st.st_mode & 07777, c.replaced ? c.like : mode_t(0600)) << "replacing";
            } else {
                EXPECT_EQ(st.st_mode & 07777, c.taken) << "standing for it";
            }
        }
    }
}
