#pragma once
// Whole-file copies and measurements for the backup wizard. No widgets:
// the pages only ask and tell; everything that touches a file is here.
#include "archive/model/archiverecord.h"
#include "platform/fileproblem.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

namespace zp {

// How a copy can fail. The first three are the kinds the wizard names in
// its messages; the rest get wording of their own.
enum class CopyFailure {
    None,
    DriveNotReady, // removable medium missing
    AccessDenied,  // destination folder or file write-protected
    PathNotFound,  // destination folder missing
    SourceMissing, // nothing to copy (or not a regular file)
    SourceUnreadable,
    SameFile, // source and destination are one file
    InUse,    // another instance is changing the file in use
    Other,    // disk full, interrupted, anything else
};

struct CopyResult {
    CopyFailure failure = CopyFailure::None;
    // The system's error behind the failure; 0 when none was met (a copy
    // abandoned, a file found to be in the way).
    int error = 0;
    // The file that error concerns (the copy being made or the file read);
    // empty when none.
    QString path = {};
    // A copy made whose folder's sync failed: in place, but a power cut
    // could still bring the old file back.
    bool synced = true;
    // A file found in the way (a link, a folder, another user's file) or a
    // copy that could not have its rights: told as it is, in place of the
    // wizard's own reason.
    std::optional<FileProblem> inTheWay = std::nullopt;
    bool ok() const { return failure == CopyFailure::None; }
};

class BackupFiles
{
public:
    // The length of a file in bytes; 0 when it is missing or not a regular
    // file (a folder, a link); nothing, with why in `why`, when it is there
    // but cannot be opened or measured. Never creates anything.
    static std::optional<qint64> length(const QString &path, std::optional<FileFailure> *why = nullptr);

    // Opens the archive file in use the way the archive always opens it:
    // an empty one is made when none is there. A failure is passed over.
    static void openArchiveInUse(const QString &path);

    // Length / archive record length, whole or fractional, as the wizard
    // reports it for a file that may not hold whole records.
    static double recordCount(qint64 length);

    // A number as the user's locale writes it in general format: no digit
    // grouping, no decimals for a whole number, up to 15 significant digits.
    static QString formatNumber(double value, const QLocale &locale = QLocale());

    // True when both paths name one existing file (links included).
    static bool sameFile(const QString &a, const QString &b);

    // Checks that `source` can be opened to be copied, before anything is
    // asked: None when it can, else why not (a file in the way, or one in a
    // folder this user may not enter, told as it is).
    static CopyResult probeSource(const QString &source);

    // Checks that the lock of the file in use (`inUse`), a file made beside
    // it under which every copy is made, can be had: None where its lock
    // file is there or its folder lets this user make it, else why not, so
    // that nothing is asked for a copy its folder would stop all the same.
    // `use`: what the copy does with the file in use (a backup reads it, a
    // restore replaces it), by which the whole change is judged.
    static CopyResult probeLock(const QString &inUse, FileUse use);

    // Checks a destination before asking about it: None when it can be
    // written (whether or not a file is there yet), else why not.
    // `exists` tells whether a file is already there. A copy not `shared`
    // (a backup) may take the place of another user's file wherever the
    // folder lets this user replace it.
    static CopyResult probeDestination(const QString &path, bool *exists = nullptr, bool shared = true);

    // Copies `source` whole over `destination` through a temporary file in
    // the destination's folder and an atomic rename: on any failure the
    // old destination stays exactly as it was and no temporary is left;
    // once the rename is done the copy is reported made. Always a file of
    // its own (a new inode). A copy `shared` (the file in use, restored)
    // keeps the rights of the file it replaces, or gets the mode every user
    // of the folder needs; any other copy takes the rights (mode, group,
    // access list) of `source`, never those of what was at its name, and
    // stays its owner's alone where its disk cannot give them so that only
    // those who may use `source` may use it (see takeRightsOf()).
    // `keepGoing`, when given, is asked after each chunk with the bytes
    // copied so far; false abandons the copy. Made under the lock of the
    // file in use (BackupOperation::copyUnderLock()): the temporaries a
    // copy of this user's killed halfway left beside `destination` go
    // first, never another user's nor one a run is still writing.
    static CopyResult copy(const QString &source, const QString &destination,
                           const std::function<bool(qint64)> &keepGoing = {}, bool shared = false);
};

} // namespace zp
