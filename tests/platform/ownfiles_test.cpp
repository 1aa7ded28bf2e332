// What a disk keeps of who made a file is learned once per mount, and an
// answer the probe could not get is never taken for one.
#include "platform/fileio.h"
#include "platform/ownfiles.h"
#include "support/otheruser.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/mount.h>
#include <unistd.h>

using namespace zp;

namespace {

class DiskProbeTest : public ::testing::Test
{
protected:
    void SetUp() override { forgetDisks(); }
    void TearDown() override
    {
        io::disarm();
        io::showNoOwners(std::nullopt);
        forgetDisks();
    }
    QTemporaryDir dir;
};

// A probe whose file could not be read (made, but its state not told)
// answers nothing: a file shown as another user's is then neither known to
// be this user's (nothing of it is removed) nor known not to be (what its
// bytes prove still counts), modes are not said to be lost, and the disk is
// probed again once it can be.
TEST_F(DiskProbeTest, AnUnknownAnswerIsNeitherKeptNorRemembered)
{
    const QString beside = dir.filePath(QStringLiteral("Archivio.zlv"));
    const uid_t other = AsOtherUser::thirdUid();
    io::failStats(EIO, [](const QByteArray &path) { return path.contains(".zp-tmp."); });
    const DiskKeeps unknown = diskKeeps(beside);
    EXPECT_EQ(unknown.owners, Kept::Unknown);
    EXPECT_EQ(unknown.modes, Kept::Unknown);
    EXPECT_FALSE(ownedHere(other, beside));
    EXPECT_TRUE(mayBeOwnedHere(other, beside));
    EXPECT_TRUE(modesKept(beside));
    io::disarm();
    const DiskKeeps known = diskKeeps(beside);
    EXPECT_EQ(known.owners, Kept::Yes);
    EXPECT_EQ(known.modes, Kept::Yes);
    EXPECT_FALSE(mayBeOwnedHere(other, beside));
    // Nothing of the probe is left beside the file.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// A disk mounted anew in the same place, even under the same device number,
// is probed anew; what was learned of the one before stays its own.
TEST_F(DiskProbeTest, ADiskMountedAnewIsProbedAnew)
{
    const QString at = dir.filePath(QStringLiteral("disco"));
    ASSERT_TRUE(QDir().mkpath(at));
    const QByteArray point = QFile::encodeName(at);
    if (::geteuid() != 0 || ::mount("prova", point.constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "needs root and a tmpfs of its own";
    const QString bound = dir.filePath(QStringLiteral("legato"));
    const auto unmount = qScopeGuard([&] {
        ::umount2(QFile::encodeName(bound).constData(), MNT_DETACH);
        ::umount2(point.constData(), MNT_DETACH);
    });
    const QString beside = at + QStringLiteral("/Archivio.zlv");
    // The first disk shows every file as another user's.
    io::showNoOwners(AsOtherUser::uid());
    EXPECT_EQ(diskKeeps(beside).owners, Kept::No);
    io::showNoOwners(std::nullopt);
    EXPECT_EQ(diskKeeps(beside).owners, Kept::No) << "learned once for that mount";
    ASSERT_EQ(::umount(point.constData()), 0);
    ASSERT_EQ(::mount("prova", point.constData(), "tmpfs", 0, "size=1m"), 0);
    EXPECT_EQ(diskKeeps(beside).owners, Kept::Yes);
    // The same disk seen through another mount of it is another mount too.
    ASSERT_TRUE(QDir().mkpath(bound));
    ASSERT_EQ(::mount(point.constData(), QFile::encodeName(bound).constData(), nullptr, MS_BIND, nullptr), 0);
    io::showNoOwners(AsOtherUser::uid());
    EXPECT_EQ(diskKeeps(bound + QStringLiteral("/Archivio.zlv")).owners, Kept::No);
    EXPECT_EQ(diskKeeps(beside).owners, Kept::Yes);
}

} // namespace
