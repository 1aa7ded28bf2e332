#pragma once
// Writing a whole file so that a failure leaves the old one intact.
#include <QByteArray>
#include <QString>

#include <functional>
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
// synced after that. The new file keeps the mode, group and access list
// (and the owner, see replaceFileWith()) of the one it replaces; a new file
// is readable and writable by every user of the folder, whatever the umask. Only a file this
// user may write itself is replaced (see mayReplace()); `kind` names it in
// the problem recorded when it may not.
WriteOutcome writeFileAtomically(const QString &path, const QByteArray &bytes, const QString &kind);

// What a new file keeps of the one it replaces: the mode, owner and group
// that stat() gave, and the access list that io::accessList() gave.
struct KeptRights {
    struct stat st { };
    QByteArray accessList;
};

// The same for a file whose new content `write` puts through the
// descriptor it is given (false, with errno, when it fails; a failure
// that names no error is a full disk), once the caller has found that it
// may replace the file (mayReplace()): `old` is what the file replaced
// had, null for a new one, and `kept` the sentence that ends the message
// of a change that failed (empty for none). The new file takes the old
// one's mode, group and access list, and its owner where that matters to
// the owner's access; what it cannot take stops the change before the old
// file is touched. `ready`, when set, is asked once the new file is whole
// and on the disk, and may still stop the change, saying why itself.
WriteOutcome replaceFileWith(const QString &path, const QString &kind, const KeptRights *old,
                             const std::function<bool(int fd)> &write, const QString &kept,
                             const std::function<bool()> &ready = {});

// Gives the new file `fd`, which is to replace `path`, the rights of the
// one it replaces (`old`, null for none) as replaceFileWith() does; why it
// cannot (naming the file as `kind`), or nothing when it has them.
QString keepRights(int fd, const KeptRights *old, const QString &kind, const QString &path);

// The template of the temporary files made beside `path`: a name of the
// program's own (".<name>.zp-tmp.XXXXXX") that no user would give a copy.
QString temporaryPatternFor(const QString &path);
// Whether the file name `entry` is one of those temporaries of `path`.
bool isTemporaryOf(const QString &entry, const QString &path);

// Gives the descriptor `fd` the mode, owner and group of the file `old`
// stands for (as stat() gave them), or the shared mode when there was none.
// Only the superuser may give a file to another user: anyone else keeps at
// least the group where a member of it. False, with errno, when a call
// failed for any other reason than that.
bool takeOverMode(int fd, const struct stat *old);

} // namespace zp
