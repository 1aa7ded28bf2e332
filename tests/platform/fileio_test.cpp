// Copying a range of one file onto the end of another.
#include "platform/fileio.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace zp;

namespace {

QByteArray pattern(int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 131 + i / 251) & 0xff);
    return b;
}

int openFile(const QTemporaryDir &dir, const char *name, int flags)
{
    return ::open(QFile::encodeName(dir.filePath(QLatin1String(name))).constData(), flags | O_CLOEXEC, 0600);
}

void writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    QFile f(dir.filePath(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QTemporaryDir &dir, const char *name)
{
    QFile f(dir.filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Every byte that went into a pipe, until its writing end is closed.
QByteArray drain(int fd)
{
    QByteArray all;
    char b[65536];
    for (ssize_t n; (n = ::read(fd, b, sizeof b)) > 0;)
        all.append(b, n);
    return all;
}

} // namespace

TEST(CopyAll, AppendsTheRangeAfterWhatTheTargetHolds)
{
    QTemporaryDir dir;
    // More than the block of one megabyte, not a multiple of it.
    const QByteArray source = pattern(3 * 1024 * 1024 + 777);
    {
        QFile f(dir.filePath("from"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
    const struct {
        qint64 offset, size;
    } ranges[] = {{0, source.size()}, {5342, 2 * 1024 * 1024 + 3}, {source.size() - 1, 1}, {100, 0}};
    for (const auto &r : ranges) {
        SCOPED_TRACE(r.offset);
        const int from = openFile(dir, "from", O_RDONLY);
        // Into a file and into a pipe, which takes a write only in part.
        const int to = openFile(dir, "to", O_WRONLY | O_CREAT | O_TRUNC);
        ASSERT_TRUE(io::writeAll(to, "head", 4));
        EXPECT_TRUE(io::copyAll(from, to, r.offset, r.size));
        ::close(to);
        EXPECT_EQ(readFile(dir, "to"), "head" + source.mid(r.offset, r.size));

        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        // A pipe holds only 64 KB: a child writes while this process reads.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            _exit(io::copyAll(from, pipe[1], r.offset, r.size) ? 0 : 1);
        }
        ::close(pipe[1]);
        const QByteArray got = drain(pipe[0]);
        ::close(pipe[0]);
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(got, source.mid(r.offset, r.size));
        ::close(from);
    }
}

TEST(CopyAll, ASourceEndingEarlyOrAFailingCallIsAFailure)
{
    QTemporaryDir dir;
    writeFile(dir, "from", pattern(1000));
    const int from = openFile(dir, "from", O_RDONLY);
    const int to = openFile(dir, "to", O_WRONLY | O_CREAT | O_TRUNC);
    errno = 0;
    EXPECT_FALSE(io::copyAll(from, to, 500, 501));
    EXPECT_EQ(errno, EIO);

    io::armFault(1, io::Fault::Error, ENOSPC);
    EXPECT_FALSE(io::copyAll(from, to, 0, 10));
    EXPECT_TRUE(io::faultHit());
    EXPECT_EQ(errno, ENOSPC);
    // Half the bytes, then the disk is full.
    io::armFault(1, io::Fault::ShortWrite, ENOSPC);
    EXPECT_FALSE(io::copyAll(from, to, 0, 10));
    io::disarm();
    ::close(to);
    ::close(from);
    // Only the half of the short write got in.
    EXPECT_EQ(readFile(dir, "to"), pattern(1000).left(5));
}

// A write that puts nothing down and names no error is a full disk: the
// caller is told so, never left looping or reading a stale errno.
TEST(WriteAll, AWriteThatPutsNothingDownIsAFullDisk)
{
    QTemporaryDir dir;
    writeFile(dir, "from", pattern(100));
    const int from = openFile(dir, "from", O_RDONLY);
    const int to = openFile(dir, "to", O_WRONLY | O_CREAT | O_TRUNC);
    const struct {
        const char *what;
        std::function<bool()> write;
    } cases[] = {
        {"writeAll", [&] { return io::writeAll(to, "abc", 3); }},
        {"pwriteAll", [&] { return io::pwriteAll(to, "abc", 3, 0); }},
        {"copyAll", [&] { return io::copyAll(from, to, 0, 100); }},
    };
    for (const auto &c : cases) {
        io::armFault(1, io::Fault::NoProgress);
        errno = 0;
        EXPECT_FALSE(c.write()) << c.what;
        EXPECT_EQ(errno, ENOSPC) << c.what;
        EXPECT_TRUE(io::faultHit()) << c.what;
        io::disarm();
    }
    ::close(to);
    ::close(from);
    EXPECT_EQ(readFile(dir, "to"), QByteArray());
}
