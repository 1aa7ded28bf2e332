#pragma once
// What stands in the way of one of the program's files, said to the user in
// Italian and naming the file.
#include "platform/filerights.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

namespace zp {

// An entry of a file's access list as a sentence names it: the user or
// group, its name, and whether it is the file's own group.
struct NamedEntry {
    Writer who;
    QString name;
    bool fileGroup = false;
};

// What was at a file's name, and in its folder, when a call on it failed,
// read then (see seeFile()): a sentence says what was true when the call
// failed, and reads nothing itself. Users are kept with their names as
// the sentences give them, and the user who looked (this process's), whom
// the sentences call "questo utente".
struct FileSeen {
    uid_t me = 0;
    gid_t myGroup = 0;    // the group this user's new files get
    bool there = false;   // something has the name
    bool link = false;    // a link
    bool reached = false; // the name leads to a file
    bool folder = false;  // what it leads to is a folder
    bool regular = false; // ... a regular file
    // What it leads to (the name itself where it leads nowhere): its owner
    // and mode, and whether the system marked it unchangeable.
    uid_t owner = 0;
    QString ownerName;
    mode_t mode = 0;
    bool immutable = false;
    // The owner of the name itself, and whether it is another user's in a
    // folder where only owners may rename or remove their files.
    uid_t nameOwner = 0;
    QString nameOwnerName;
    bool ownersOnly = false;
    // Whether this user may add and remove names in the folder; its owner
    // and its rights, where known.
    bool folderWritable = true;
    std::optional<uid_t> folderOwner = std::nullopt;
    QString folderOwnerName;
    std::optional<FileRights> folderRights = std::nullopt;
    // Where the name could not even be looked up: the folder on its path
    // this user may not enter, and its owner's name.
    QString closedFolder;
    uid_t closedFolderOwner = 0;
    QString closedFolderOwnerName;
    // Another user's file this user may not read, write or replace: what
    // its owner is to be asked, judged on its rights as values (see
    // adviseGrant()), and the names of the entries to cut before the grant.
    GrantAdvice advice = {};
    QList<NamedEntry> lowered = {};
    // The whole change the call was part of, as values (see
    // changePasses()): the file it changes (this one, or the file a lock
    // file is for), its folder and its lock; with the name of that file's
    // owner.
    WholeChange change = {};
    QString changedOwnerName = {};
    // A file with other names: who is to give it a copy of its own at its
    // name that keeps its owner, group and rights (whoCopiesKeepingAll()),
    // that user's name, and the file's group's.
    uid_t copier = 0;
    QString copierName = {};
    QString groupName = {};
};

// What a name leads to (`seen`) when it is no file, in words ("una
// cartella", "un socket"); empty for a file, or for nothing reached.
QString noFileAt(const FileSeen &seen);

// "Il <kind> <path>": how every sentence about a file of the folder begins.
QString theFile(const QString &kind, const QString &path);
// The sentence for a file that could not be opened for `use`. `kind` names
// it as the texts do ("file di blocco", "file di archivio", ...); `error` is
// the errno of the failed call (0 when the call went through and the file
// turned out not to be a regular file); `seen`, what was at its name then.
// A link in its place is named as such when the call refused it (ELOOP) or
// points nowhere.
QString describeOpenProblem(const QString &kind, const QString &path, int error, const FileSeen &seen,
                            FileUse use = FileUse::Read);

// The sentence for a file of `size` bytes (or, `atLeast`, at least that
// many: it grew while it was read) that is longer than the `limit` the
// program ever writes to it.
QString describeTooLarge(const QString &kind, const QString &path, qint64 size, qint64 limit, bool atLeast = false);

// How the reason of a failed call is told: of any call, of a read, of a
// write, of a call that gives a file's rights (a refusal there is the
// disk's), or of one that reads them.
enum class ReasonForm { Any, Read, Write, Rights, RightsRead };

// The reason of a failed call with errno `error`, in Italian words that
// follow a colon: "non c'è spazio sufficiente sul disco", "il disco ha
// segnalato un errore di lettura" (of a read), "i permessi del file non lo
// consentono", ... One table holds the words of every errno.
QString reasonOf(int error, ReasonForm form = ReasonForm::Any);

// What the call on a file was doing when it failed: opening it (for `use`;
// errno 0 when what was opened is not a regular file), reading it (its
// bytes, or what the system tells of it once open) or writing it,
// replacing or removing it, or finding it longer than the program ever
// writes it.
enum class FileStep { Open, Read, Write, Replace, TooLarge };

// Why a call on one of the program's files failed, kept as it is from the
// call up to the message: the file (`kind` as the sentences name it, and
// its path), what the call was doing and its errno; for a file too large,
// its `size` (`atLeast` that when it grew while read) and the `limit`; for
// an opening, a replacement or a removal, what was at its name then (see
// failedAt()).
struct FileFailure {
    QString kind;
    QString path;
    FileStep step = FileStep::Write;
    int error = 0;
    FileUse use = FileUse::Change;
    qint64 size = 0;
    qint64 limit = 0;
    bool atLeast = false;
    FileSeen seen = {};
};

// The whole sentence for it, naming the file.
QString describe(const FileFailure &failure);

// Why the lock of a file was not taken: its lock file `path` could not be
// used (`error` the errno of the opening, 0 for what is no regular file;
// `seen`, what was at its name), read once open (what the system tells of
// it) or locked, or another copy of the program held it past the wait:
// then `path` is the file locked, as shown, and `holder` whose copy (by
// the name `holderName`), where the system tells and it is another user.
struct LockFailure {
    enum Stage { Unusable, Unread, NotLocked, InUse };
    Stage stage = Unusable;
    QString path;
    int error = 0;
    std::optional<uid_t> holder = std::nullopt;
    QString holderName = QString();
    FileSeen seen = {};
};
QString describe(const LockFailure &failure);

// A new file that was to replace `path` (or be made there) and could not
// have the rights it needed (see describeRightsProblem()), with the names
// of the owner and the group of the file replaced, and the user who made it.
struct RightsFailure {
    QString kind;
    QString path;
    RightsProblem problem;
    QString ownerName = QString();
    QString groupName = QString();
    uid_t me = 0;
    // What was at `path`, and the whole change, when it failed: who else
    // can make it is judged on that.
    FileSeen seen = {};
};

// A write refused because it would take the file past the `limit` bytes
// the program ever writes to it: it would be `size` bytes. The file is
// left as it was.
struct GrowthRefused {
    QString kind;
    QString path;
    qint64 size = 0;
    qint64 limit = 0;
};

// A problem of a file that a module above this layer tells in its own
// words (the archive's journal of another user): its sentence.
struct SaidProblem {
    QString sentence;
};

// Why a change of one of the program's files failed, carried as it is
// from the call up to the one place that tells it: what failed, and
// `after`, the sentence that says what became of the file (empty for
// none).
struct FileProblem {
    std::variant<FileFailure, LockFailure, RightsFailure, GrowthRefused, SaidProblem> why;
    QString after = QString();
};
QString describe(const FileProblem &problem);

// The sentence for a replacing rename or removal of `path` that failed
// with `error`, `seen` what was at its name then; for `use` Place, of a
// copy put at that name.
QString describeReplaceProblem(const QString &kind, const QString &path, int error, const FileSeen &seen,
                               FileUse use = FileUse::Change);

// The sentence for the bytes of a file that could not be written out
// (a full disk, an I/O error) with `error`.
QString describeWriteProblem(const QString &kind, const QString &path, int error);

// The sentence for the file `path` (`kind`) this user made, that the system
// refused (`error`) the mode every user of the folder needs: the other users
// will not be able to write it. `cause`: the change failed, or a read it
// needed (of the folder's rights: the file was made its owner's alone).
QString describeNotShared(const QString &kind, const QString &path, int error,
                          UnsharedCause cause = UnsharedCause::Change);

// Why a new file this user made is not open to the other users of its
// folder: the errno (0 for none), and what failed. Read as the errno.
struct Unshared {
    int error = 0;
    UnsharedCause cause = UnsharedCause::Change;

    Unshared() = default;
    explicit Unshared(int e, UnsharedCause c = UnsharedCause::Change)
        : error(e)
        , cause(c)
    { }
    operator int() const { return error; }
    bool operator==(const Unshared &) const = default;
};

// The same, as a value carried until it is told.
struct NotShared {
    QString kind;
    QString path;
    Unshared error;

    bool operator==(const NotShared &) const = default;
};
QString describe(const NotShared &notice);

// The paragraph added to the report of a change that took effect but whose
// last sync failed.
QString notSyncedWarning();

// What the user is told first of the settings file `path`: its values could
// not be read (the program goes on with its defaults), a value could not be
// saved, or one was saved but with something to add; the reason follows.
struct SettingsNotice {
    enum Kind { Unread, Unsaved, Saved };
    Kind kind = Unread;
    QString path;
};
// Its headline, then, after a blank line, `reason` (for a value not saved
// with nothing known of why, that the file cannot be written).
QString describe(const SettingsNotice &notice, const QString &reason);

// The sentence that says whom to ask about another user's file that stands
// in the way (`seen`, what was at its name): "Chiedere all'utente <owner>"
// and `request`, then the folder's owner, who may remove it, when that is
// neither the file's owner nor this user, "e riprovare.". `when`, a clause
// ending in a comma, leads the sentence ("Se ..., chiedere ...").
QString askOwnerOrFolderOwner(const FileSeen &seen, const QString &request, const QString &when = QString());

// "all'utente <name>", as a request names the user `uid`: root as the
// administrator, as every sentence names root.
QString userAsked(uid_t uid, const QString &name);

// The sentence that names who can make a change this user cannot: the
// owner `ownerName` (`owner`) with this program, or the administrator;
// `unmark`, once the file's read-only mark is taken away.
QString askOwnerOrAdministrator(uid_t owner, const QString &ownerName, bool unmark = false);

// Who is to make a change in this user's place, rather than grant this
// user a right, judged on the whole change `seen` holds (whoElseMakesIt()):
// none where a grant, or this user, can let it through once the system's
// mark is lifted; else the file's owner or the folder's owner who may make
// it, or the administrator (0).
std::optional<uid_t> whoMakesIt(const FileSeen &seen);

// The same for any refusal a change met: a file in the way (above), a
// replacement whose owner would lose a right (or whose group could not be
// kept where then its owner would), a lock file its folder stops.
std::optional<uid_t> whoMakesIt(const FileProblem &why);

// The sentence for a new file that was to replace a file (or, with no
// file there, to be made there) and could not have the rights it needed.
QString describeRightsProblem(const RightsFailure &failure);

} // namespace zp
