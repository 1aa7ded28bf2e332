#pragma once
// The lock that keeps two instances of the program from changing one file
// at once.
#include "platform/fileproblem.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace zp {

// Keeps other instances of the program off a file while one of them reads,
// changes and writes it back. The lock is held on "<file>.lock" beside it,
// made readable and writable by the users of the folder, as every new file
// the program makes there (giveNewFileRights()); removed again on
// release; the system drops the lock of a killed process by itself). A
// second instance waits a little for its turn and then gives up: failure()
// says that the file is in use by another copy of the program, and whose
// copy where the system tells.
// When the lock file itself is in the way (another user's file this user may
// not open, a folder or a link in its place) there is no lock and failure()
// says what stands in the way: no other lock could keep out an instance that
// holds the lock file.
//
// Whoever takes the lock first clears what a killed holder left behind: the
// temporary files of the file, by the program's own name for them
// (temporaryPatternFor()); nothing else.
class FileLock
{
public:
    // `use`: what the change made under it does with the file, by which
    // the whole change is judged when its lock file stands in the way.
    explicit FileLock(const QString &path, FileUse use = FileUse::Change);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool isLocked() const { return fd_ >= 0; }

    // Why the lock was not taken: its lock file could not be used or
    // locked, or another copy held it past the wait; none when taken.
    const std::optional<LockFailure> &failure() const { return failure_; }

    // How long a second instance waits, in milliseconds (tests shorten it).
    static int waitMs();
    static void setWaitMs(int ms);

    // The lock file of `path`.
    static QString lockPathOf(const QString &path);

    // Where the disk refused to make the lock file this user holds readable
    // by every user of the folder and another user could not open it (nor
    // lock it), or the rights (the folder's, its own) that needed could not
    // be read, why; none otherwise.
    Unshared notShared() const { return notShared_; }
    // The same as a value to be told, naming the lock file; none for none.
    std::optional<NotShared> notSharedNotice() const;

private:
    QByteArray lockPath_;
    Unshared notShared_;
    std::optional<LockFailure> failure_;
    int fd_ = -1;
};

} // namespace zp
