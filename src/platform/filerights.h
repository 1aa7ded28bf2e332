#pragma once
// Who may do what with a file: its rights read once into a value, and plain
// judgements over such values, as the system decides for each user.
#include <QByteArray>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace zp {

// What the file was wanted for: the sentence names the permission that lacks.
// `Change`: written where it is. `Replace`: changed by a new file, made by
// this user and so this user's, that takes its place by a rename (its
// owner must keep what it could do there). `Place`: a copy put at a name
// the user chose (a backup), in a folder that need not be the program's;
// the file there is replaced by a rename, never written.
enum class FileUse { Read, Change, Replace, Place };

// A file's owner, group, mode (as stat() gives it) and access list (the extended attribute
// system.posix_acl_access as the system stores it, empty for none), or,
// with `error` set, the errno of the call that could not read them: then
// it grants nobody anything.
struct FileRights {
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    QByteArray accessList;
    int error = 0;

    bool known() const { return error == 0; }
};

// Whether the user `uid` may `want` (S_IROTH, S_IWOTH or both) the file, as
// the system decides for that user: root always; the owner by the owner's
// bits; a user the list names by that entry, a member of the file's group
// or of a group the list names by those entries, within the list's mask;
// anyone else by the others' bits. A list whose mask grants nothing is
// left aside, as the system does: a user it names is judged by the
// others' bits, a member of the file's group by the group's (nothing).
// Rights not read grant nothing.
bool userMay(uid_t uid, const FileRights &file, unsigned want);
// What the file gives the members of its own group (rwx): the group's bits
// of the mode, or, with an access list, the group's entry within the mask.
unsigned ownGroupGrant(const FileRights &file);
// Whether that user may write it; the owner (who may change the mode) always.
bool userMayWrite(uid_t uid, const FileRights &file);
// Whether the access list `list` (an access or a default one) gives a user
// or group it names by an entry of their own all of `want` (rwx) within its
// mask.
bool namesAnyoneGiven(const QByteArray &list, unsigned want);

// Whether anyone but `me` may make files in the folder of `folder`'s
// rights: any but its owner, `me`, who may write and enter it (every user,
// a user its access list names, a member of its group or of a group the
// list names, as the system lists their members: a group of `me` alone,
// as a private group of umask 002, lets no one else; one whose members
// cannot be listed may let anyone). Rights not read, or another's folder:
// anyone may.
bool othersMayMakeFiles(const FileRights &folder, uid_t me);

// Some who may write a file: one user, the members of a group, every user
// of the system, or every user but the members of a group (whom its entry
// denies).
struct Writer {
    enum Kind { User, Group, Everyone, AllBut };
    Kind kind = Everyone;
    unsigned id = 0; // the user's or the group's
};

// Why a file is not trusted to change another: the rights of the one or of
// the other could not be read (what cannot be read proves nothing), or
// someone may write the one who may not write the other.
struct Distrust {
    enum Reason { None, Unread, OtherUnread, WriterBeyond };
    Reason reason = None;
    int error = 0; // Unread, OtherUnread: the errno
    Writer writer; // WriterBeyond: the first found
    // WriterBeyond: what of the other file denies them: a user (one of
    // them, or of the group's members) who may not write it, a group whose
    // entry there does not let its members write, or (Everyone) the
    // others' bits.
    Writer denied;

    explicit operator bool() const { return reason != None; }
};

// Whether everyone who may write `file` may write `over` too; with `want`
// S_IROTH, whether everyone who may read the one may read the other. A
// group `over` does not give it is judged `byMembers`, each user the system
// lists in it, else by its entries alone (a process may be in a group the
// system does not list it in: a new file stays narrow for that).
Distrust distrust(const FileRights &file, const FileRights &over, unsigned want = S_IWOTH, bool byMembers = false);

// Whether anyone but its owner, with the rights `final`, could read or
// write what they may not in `old`. Its owner is the user who made it, who
// may write the old file (or made the copy): only the others are judged.
Distrust beyondOld(const FileRights &final, const FileRights &old);

// What a grant of `perm` (rwx) to the user `uid` by an entry of their own,
// as the system's tool adds one (withUserEntry()), would change for
// others: the users and groups (the file's own group too) whose entry, in
// the mask made again, would let them read or write other than they may
// now: more, where the mask limits it today, or less, where the system
// leaves the list aside today and the others' bits give them more. None
// for a file without a list: its group's bits become the mask.
std::vector<Writer> grantWidens(const FileRights &file, uid_t uid, unsigned perm);
// The same rights with the entries of `who` (users and groups, as
// grantWidens() names them) set to what they may read and write now: a
// grant made after it changes nothing for any of them.
FileRights withEntriesLowered(const FileRights &file, const std::vector<Writer> &who);

// The read-only mark: no write permission for anyone. The program holds
// it for every user, root included, as a read-only attribute.
inline bool markedReadOnly(mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A whole change of one of the program's files as values, to be tried as
// any user with the checks the change itself runs: the folder it is made
// in (its rights, the sticky bit in its mode), the file it changes (none
// where nothing is there yet; rights not read where it could not be
// looked at) and whether the system marked it unchangeable, whether it
// takes a lock and the lock file already there, if any. What was not read
// grants nothing: then only root may.
struct WholeChange {
    FileUse use = FileUse::Change;
    std::optional<FileRights> folder = std::nullopt; // none: no change seen
    std::optional<FileRights> file = std::nullopt;
    bool immutable = false;
    bool locks = false;
    std::optional<FileRights> lock = std::nullopt;
    // A removal of the file (with `use` Change): its folder judges it as a
    // replacement.
    bool removes = false;
};

// Whether the user `by` (whose new files get the group `byGroup` where
// they cannot keep the old one's) may make the whole change, as the change
// itself would check it: the system's mark and the read-only mark stop
// every user; root may do all else; a change that writes makes files in
// the folder (its lock where none is there, a journal, a new file), which
// its owner may always open to itself; a lock file there is opened to be
// read; the file is read, or read and written, and a replacement needs
// a folder where not only owners may replace it, and a new file of `by`'s
// that takes its rights (judgeReplacementBy()).
bool changePasses(const WholeChange &change, uid_t by, gid_t byGroup);
// The same change once the system's mark is lifted (by root) and, for the
// file's owner or root, the read-only mark taken away: what the person
// named makes.
WholeChange withMarksLifted(const WholeChange &change, uid_t by);

// Who is to give the file of the whole change `change`, found with other
// names, a copy of its own at its name that keeps its owner, group, mode
// and access list, as `cp -p` copies them and `mv` puts the copy in place:
// `me` where that user may, else the file's owner, else root (0), who
// always may. Anyone else keeps them only as the file's owner who may read
// it and make files in its folder, the copy taking the file's group (a
// group of that user's, or the one the folder gives its new files): made
// by another, the copy would be theirs; outside the group, of a group of
// theirs, which would get the group's rights.
uid_t whoCopiesKeepingAll(const WholeChange &change, uid_t me);

// What another user's file needs of its owner for a change of the user
// `me`, as values: its read-only mark taken away (its owner's write bit
// given back, no other), `grant` (S_IROTH, S_IWOTH) given to `me` by an
// entry of its own, and, before that, the entries in `lower` cut to what
// they have now (a grant that remade the mask would open it to them);
// `enough`, whether following all of it lets the whole change through.
// Not `enough` and nothing asked where the change cannot be let through so.
struct GrantAdvice {
    bool known = false; // the file's rights were read
    bool unmark = false;
    unsigned grant = 0;
    std::vector<Writer> lower;
    bool enough = false;
    // What of the file's folder stops the change whatever the file's
    // rights: none, or that this user may not make files there (the lock,
    // a journal, the new file), or may not replace another user's file
    // there (only owners may).
    enum Folder { Lets, NoFiles, OwnersOnly };
    Folder folder = Lets;
    // The grant would change what another user may do with the file: then
    // none is asked.
    bool othersChanged = false;
};

// The one judgement of what the file of the whole change `change` needs
// of its owner for the user `me` (whose new files get the group `myGroup`
// where they cannot get the old one's): a read asks to read it; a write in
// place, a copy put there or a replacement asks to read and write it. The
// whole change is then tried again as `me` with the grant made, the
// system's mark lifted (which only root does, and is said apart): where it
// does not pass, nothing is asked but the read-only mark taken away (which
// the owner's own change would meet): the one who can make the change is
// to make it. A grant that would remake the mask of its access list for
// others asks their entries cut first, and is asked only where no user
// they name then has more or less than now.
GrantAdvice adviseGrant(const WholeChange &change, uid_t me, gid_t myGroup);
// Who is to make the whole change in the place of the user `me`, where no
// advice to `me` lets it through: the file's owner, else the folder's
// owner, the first for whom it passes as they would make it (the
// read-only mark theirs to take away, the system's mark lifted by root);
// else the administrator (0). None for root, who may make anything.
std::optional<uid_t> whoElseMakesIt(const WholeChange &change, uid_t me);

// The file as it is once the advice is followed.
FileRights withAdviceFollowed(const FileRights &file, const GrantAdvice &advice, uid_t me);

// The same rights, but giving the members of the file's own group `grant`
// (rwx) by the group's entry: the mode's group bits, or the list's entry.
FileRights withOwnGroupGrant(const FileRights &file, unsigned grant);

// The same rights after a change of mode to `mode`, as the system makes it:
// with a list, its owner's, mask (else its own group's) and others' entries.
FileRights withMode(const FileRights &file, mode_t mode);

// The same rights with `perm` (rwx) given to the user `uid` by an entry of
// their own, as the system's tool adds one: the list made from the mode
// where there was none, its mask widened to every entry it bounds.
FileRights withUserEntry(const FileRights &file, uid_t uid, unsigned perm);

// The rights of a new file the program makes in a folder (the archive, the
// settings, the password store, a lock file): readable and writable by
// exactly the users who may make files in that folder, whatever the umask.
struct NewFileRights {
    mode_t mode = 0600;
    // The group its group bits are for (the folder's), given to the file
    // where it is made with another: where this user cannot give it, the
    // group gets nothing.
    std::optional<gid_t> group;
    // Its group bits are the mask of the access list the folder's default
    // list gives it: a file made without one gets none.
    bool byDefaultList = false;
    // The errno of the folder's rights that could not be read: then the file
    // is its owner's alone, and that is said.
    int unread = 0;
};

// Decided from the folder's own rights (`folder`: mode, owner, group, access
// list) and its default access list (`defaultListError`, the errno of one
// that could not be read):
// - every user may write in it and enter it (its others' bits, as 1777 or
//   0777): 0666;
// - its group may (its group's bits, or the group's entry within the mask,
//   as 2775): 0660, of that group;
// - its default list gives a user or a group it names write: 0660, and the
//   list the file starts with says what each of them gets;
// - else (only its owner may, as 0755 or 0700), or where the folder's
//   rights or its default list could not be read: 0600, its owner's alone.
// A user or group the folder's access list names gets the files through its
// default list, as with any program.
NewFileRights newFileRights(const FileRights &folder, const QByteArray &defaultList, int defaultListError = 0);
// The one rule of what a new file takes, as values: the rights the file
// `now` (made for its owner alone: its owner, the group it was made with
// or given, the list the folder's default list left on it) is given from
// those decided for it. Its mode's group bits go only to the group they are
// meant for (the folder's, where the file has it; the mask of a list the
// file has); the list's entry for the file's own group gives it what the
// mode gives the folder's group, no more: nothing where the folder's
// group may not make files there. Rights not read: its owner's alone.
FileRights newFileTakes(const NewFileRights &rights, const FileRights &now);

// What kept a new file from being opened to the users of its folder: the
// change of its rights, or a read that the change needed (of the folder's
// rights, of the file's own).
enum class UnsharedCause { Change, FolderUnread, FileUnread };

// Why a new file could not be given the rights of the one it replaces (or,
// with none, the rights every user of the folder needs), as data: the
// sentence is made by describeRightsProblem().
struct RightsProblem {
    enum Reason {
        None,
        NotShared,     // a new file could not be opened to every user (error):
                       // it goes in all the same, this user's alone
        NotGiven,      // a call that gives the old file's rights failed (error)
        OldUnreadable, // the rights of the file replaced could not be read (error)
        NewUnreadable, // the access list of the new file could not be read (error)
        OwnerNotKept,  // the new file could not be given the old one's owner (error)
        OwnerLoses,    // the new file is this user's and its owner would lose `lost`
        GroupNotKept,  // the group could not be given (error) and had rights of its own
    };
    Reason reason = None;
    int error = 0;
    uid_t owner = 0;                                // of the file replaced
    gid_t group = 0;                                // of the file replaced
    unsigned lost = 0;                              // OwnerLoses: S_IROTH, S_IWOTH or both; GroupNotKept:
                                                    // what it would lose were the group kept
    bool member = false;                            // GroupNotKept: this user may give that group (root or a member)
    UnsharedCause unshared = UnsharedCause::Change; // NotShared: what failed

    explicit operator bool() const { return reason != None; }
};

// Whether a new file made by the user `me`, which the system gave the
// owner `owner` and the group `group`, may take the rights of the file
// `old` it replaces, as values: a group that had rights of its own is
// kept; an owner not kept is root's failure, else it keeps what it could
// do (where it could not, before anything else: no group it may be given
// makes up for it; where it could not only with the group kept, the group
// not kept is the problem, its owner the one to make the change); and
// nobody may then read or write it who may not read or write `old`. The
// problem found (its errors EPERM), or none.
RightsProblem judgeReplacement(const FileRights &old, uid_t owner, gid_t group, uid_t me);
// The same for the new file the user `me` makes as the system gives it:
// root's given back to the owner and group of `old`; anyone else's theirs,
// of the group of `old` where `me` is one of its members, else of `myGroup`.
RightsProblem judgeReplacementBy(const FileRights &old, uid_t me, gid_t myGroup);
// The same in the folder `folder`, whose group a new file made there takes
// where the folder says so (its set-group-id bit).
RightsProblem judgeReplacementIn(const FileRights &old, const FileRights &folder, uid_t me, gid_t myGroup);

} // namespace zp
