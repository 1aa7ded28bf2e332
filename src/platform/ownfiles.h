#pragma once
// Which files beside one of the program's are its own: the temporary names
// it writes under, the leftovers of those this user may clear, and what a
// disk keeps of who made a file and with what mode, learned once per mount.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace zp {

// The template of the temporary files made beside `path`: a name of the
// program's own (".<name>.zp-tmp.XXXXXX") that no user would give a copy.
QString temporaryPatternFor(const QString &path);
// Whether the file name `entry` is one of those temporaries of `path`.
bool isTemporaryOf(const QString &entry, const QString &path);
// A temporary of `path`'s made new (io::makeTemporary()), its name in
// `name`, held while it is open: no other run clears it meanwhile
// (removeTemporariesOf()). -1, with errno, where none could be made.
int makeTemporaryOf(const QString &path, QByteArray *name);
// Removes what a run of this user's killed halfway left beside `path`: its
// temporaries, by the program's own name for them, regular files of this
// user's only, none that a run is still writing; never a copy the user
// made. For whoever holds the lock the changes of `path` take.
void removeTemporariesOf(const QString &path);

// What the disk of a folder keeps of what this process gives a file it
// makes there: this user as its owner, and the mode it is given. Some keep
// neither (FAT and exFAT disks, shared folders of virtual machines,
// network mounts made so): every file shows the same owner and mode, and
// a change of mode is refused or does nothing. Unknown where the probe
// could not be made or read: never taken for an answer.
enum class Kept { Yes, No, Unknown };
struct DiskKeeps {
    Kept owners = Kept::Unknown;
    Kept modes = Kept::Unknown;
};
// Learned once for each mount, by a temporary of `beside`'s made beside
// it and removed at once; asked again of a disk mounted anew there (another
// mount, even under the same device number), and where it was unknown.
DiskKeeps diskKeeps(const QString &beside);
// Forgets every disk learned: each is probed again when next asked.
void forgetDisks();

// Whether a file that shows the owner `owner` beside `beside` is known to
// be this user's: that is this user, or its disk is known to keep no
// owners (the owner shown says nothing of who made it). What only this
// user's own may undergo (a removal) asks this.
bool ownedHere(uid_t owner, const QString &beside);
// Whether it may be this user's: not shown as another user's on a disk
// known to keep owners. What a file's bytes prove further (a record kept
// already) asks this.
bool mayBeOwnedHere(uid_t owner, const QString &beside);
// Whether the disk of `beside` may keep the modes this process gives its
// files: false only where it is known to keep none.
bool modesKept(const QString &beside);

} // namespace zp
