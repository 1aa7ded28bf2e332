#pragma once
// The lock that keeps two instances of the program from changing one file
// at once.
#include <QByteArray>
#include <QString>

namespace zp {

// Keeps other instances of the program off a file while one of them reads,
// changes and writes it back. The lock is held on "<file>.lock" beside it
// (removed again on release; the system drops the lock of a killed
// process by itself). A second instance waits a little for its turn and
// then gives up: the caller reports its own failure.
class FileLock
{
public:
    explicit FileLock(const QString &path);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return fd_ >= 0; }

    // How long a second instance waits, in milliseconds (tests shorten it).
    static int waitMs();
    static void setWaitMs(int ms);

private:
    QByteArray lockPath_;   // empty when the folder stood in for the lock file
    int fd_ = -1;
};

} // namespace zp
