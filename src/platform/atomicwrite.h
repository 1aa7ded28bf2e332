#pragma once
// Writing a whole file so that a failure leaves the old one intact.
#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace zp {

// What became of a change that replaces a file: not made (the old file is
// whole), made, or made with the last sync of its folder failed: the new
// file is in force but a power cut could still bring the old one back.
// True once the change took effect.
class WriteOutcome
{
public:
    enum Kind { Failed, Done, DoneNotSynced };
    constexpr WriteOutcome(Kind kind = Failed)
        : kind_(kind)
    { }
    constexpr operator bool() const { return kind_ != Failed; }
    constexpr Kind kind() const { return kind_; }
    // Made and known to be on the disk.
    constexpr bool synced() const { return kind_ == Done; }

private:
    Kind kind_;
};

// Replaces the whole file at `path` with `bytes`. The bytes go to a
// temporary file beside it; only once every one of them is written and on
// the disk does the temporary take the old file's place, and the folder is
// synced after that. The new file keeps the mode (and, where the system
// allows, the owner) of the one it replaces; a new file is readable and
// writable by every user of the folder, whatever the umask.
WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes);

// The template of the temporary files made beside `path` (".<name>.XXXXXX").
QString temporaryPatternFor(const QString &path);

// Gives the descriptor `fd` the mode and owner of the file `old` stands
// for (as stat() gave them), or the shared mode when there was none.
void takeOverMode(int fd, const struct stat *old);

} // namespace zp
