#pragma once
// The archive file Archivio.zlv in the program folder: ArchiveRecords back
// to back, numbered from 1, no header. The record count is the number of
// whole records; a trailing part shorter than a record (a file cut by
// another tool) is never read, and a change keeps it in a copy of the file
// beside it before the archive is cut back to its whole records (see
// keepPartRecord()); an opening only says so.
// Every command opens the file, works and closes it again: nothing is
// cached between commands.
#include "archive/model/archiverecord.h"
#include "archive/model/journalformat.h"
#include "archive/model/journalnotices.h"
#include "platform/atomicwrite.h"
#include "platform/filelock.h"
#include "platform/fileproblem.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace zp {

// What became of a save of one record, and, when it failed, why: the file,
// the step and the system's error, from the call that failed. A failed
// save whose new record stayed in the file (`mayBeSaved`: an append that
// could not be cut out again, a change that could not be undone) may still
// be in the archive.
class SaveOutcome : public WriteOutcome
{
public:
    using WriteOutcome::WriteOutcome;
    SaveOutcome(const FileFailure &why, bool leftInFile = false)
        : WriteOutcome(FileProblem{why})
        , failure(why)
        , mayBeSaved(leftInFile)
    { }

    std::optional<FileFailure> failure;
    bool mayBeSaved = false;
};

// Shows the user what a change met (boxes, lines), before it is made anew.
using ShowNotices = std::function<void(const ArchiveNotices &)>;

// Each notice in its words, one paragraph each; empty when there is none.
template <typename Notice>
QString describeEach(const QList<Notice> &notices)
{
    QStringList said;
    for (const Notice &notice : notices)
        said.append(describe(notice));
    return said.join(QStringLiteral("\r\n\r\n"));
}

class ArchiveFile
{
public:
    ArchiveFile();
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    static QString path();        // Archivio.zlv
    static QString journalPath(); // Archivio.zlv-journal
    // The archive is marked read-only: it can be browsed, not changed.
    static bool isProtected();

    // Opens for reading and writing by record, creating a missing file
    // empty (readable and writable by every user of the folder, synced into
    // the folder); a save that died halfway over a record is undone first.
    // An existing file that may only be read is opened for reading
    // (browsing works, writes fail), and so is the archive while its journal
    // cannot be read or applied. An archive this user may write that ends
    // in part of a record is said by notices(), once in a run, and left as
    // it is: a change keeps and cuts it. False when it cannot be opened at all,
    // never without a reason in failure(). What stands in the way (a pipe
    // or folder in its place, another user's file, the journal) is kept by
    // failure().
    bool open();
    // The same for a command that reads and then writes (a save): holds the
    // archive's lock until close(), so another instance of the program can
    // neither append nor delete in between. False when the lock stays busy.
    // What a recovery kept is shown first (see changeArchive(): without
    // `showFirst` the opening stops there, false without a failure()). An
    // archive ending in part of a record is kept beside it and cut back to
    // its whole records (keepPartRecord()); where it could not be kept or
    // cut, or was moving, it is not opened: failure() says so.
    bool openForChange(const ShowNotices &showFirst = {});
    bool isOpen() const { return file_.isOpen(); }
    // Why the last opening, read() or pass over the records failed, or what
    // the opening met on its way (a file that may only be read); none when
    // nothing stood in the way.
    const std::optional<FileProblem> &failure() const { return failure_; }
    // What the last opening met beside its work; kept after close().
    const ArchiveNotices &notices() const { return notices_; }
    void close();

    // Whole records in the open file (0 when not open), measured on the
    // disk: nothing when the length cannot be read (failure() says why),
    // never an empty archive.
    std::optional<int> count();
    // Record k, 1 to count(); nothing for any other number or a failed read
    // (a read the system refused is kept by failure()).
    std::optional<ArchiveRecord> read(int k);
    // Writes record k, 1 to count() + 1 (the last appends at count x 5342),
    // and forces it to the disk before it reports it done. A failed append
    // leaves the file as long as it was. Over an existing record the old
    // bytes go to the journal first: a failure puts them back at once, a
    // crash at the next opening, so the record is never half old, half new.
    // Once the new record is on the disk the save is done: a failure after
    // that (removing the journal, syncing the folder) never undoes it and
    // makes it DoneNotSynced at most. An append syncs the folder too, so
    // that an archive made without a folder sync is on the disk. An append
    // to an archive ending in part of a record keeps that part first, as
    // openForChange() does; opened to browse, it is refused. A failure
    // carries its reason; a file opened for reading only fails as refused.
    SaveOutcome write(int k, const ArchiveRecord &record);
    // Appends; the new record's number, or 0 on failure, whose reason goes
    // to `outcome` as write() gives it.
    int append(const ArchiveRecord &record, SaveOutcome *outcome = nullptr);
    // Every record from 1 up, read in large blocks; `visit` returns false to
    // stop. False when a read failed (the length's too), with why kept by
    // failure(): the records visited until then are not the archive.
    bool forEach(const std::function<bool(int, const ArchiveRecord &)> &visit);
    // The same over the stored bytes, valid during the call only: the first
    // `prefix` bytes of each record (the whole record by default), read
    // for hundreds of records at a time. For a pass that needs a few fields
    // of each record, not the whole record.
    bool forEachStored(const std::function<bool(int, const char *)> &visit, qint64 prefix = kArchiveRecordLength);

    // Removes record k and moves the later ones down: the remaining records
    // go to a temporary file of the program's own made new beside the
    // archive (temporaryPatternFor()), given the archive's mode, group and
    // access list before any record is in it (the change stops there when
    // it cannot have them), flushed and renamed over the archive, so a failure
    // at any point leaves the old or the new archive whole. Opens and
    // closes the files itself, under the archive's lock. With `expected`,
    // only when record k still holds exactly those bytes. A failure carries
    // its reason, but for a record that is not there or not those bytes.
    // What it met beside its work goes to `told`, when given; what a
    // recovery kept is shown first (see changeArchive(): without
    // `showFirst` the delete stops there, without a reason).
    static WriteOutcome removeRecord(int k, const QByteArray &expected = {}, ArchiveNotices *told = nullptr,
                                     const ShowNotices &showFirst = {});
    // Deletes the archive file; fails when it is missing or cannot go (with
    // the reason). What it met beside its work goes to `told`, when given;
    // what a recovery kept is shown first (see changeArchive(): without
    // `showFirst` it stops there, without a reason).
    static WriteOutcome removeFile(ArchiveNotices *told = nullptr, const ShowNotices &showFirst = {});
    // Under the archive's lock: puts back the record of a save that died
    // halfway (the journal). The journal goes back only into an archive
    // file of the length it was written for, whose record still holds the
    // old bytes, the new ones or a mixture of them (the same file, or one
    // copied with its folder), and only when its owner may write that
    // archive itself (its owner, root, or a user its mode or its access
    // list lets write it); any other journal is never applied, and renamed
    // aside ("Archivio.zlv-journal.non-applicato") once that is told. Where the
    // archive may not be the very file the journal was written for,
    // unchanged since (copied, moved, on a disk mounted again), its record
    // may hold a later save: what it holds is kept first in a file of its
    // own ("Archivio.zlv.record-K.sostituito"), which the user is told of.
    // A journal whose rights or the archive's could not be read, or that
    // could not be read or judged, stays where it is for the next opening,
    // and the archive is not changed meanwhile. Never follows a link nor
    // waits on a pipe. Why the journal is there and cannot be read, applied,
    // set aside or removed (whose journal it is and what to do, when it is
    // another user's); none when nothing is left to recover. The journal it
    // sets aside, or the record it put back, goes to `told`, when given;
    // such a journal stays where it is until that is told
    // (told->journalLeft): a change goes no further meanwhile.
    static std::optional<FileProblem> recover(ArchiveNotices *told = nullptr);
    // The user has been told `notices`: the journal a recovery left until
    // then goes, under the archive's lock, where it is still that very
    // journal. Why it could not go (it is told again by the next opening),
    // else nothing.
    static std::optional<FileProblem> noticesTold(const ArchiveNotices &notices);
    // The length in bytes without creating a missing file; nothing when the
    // file is missing or cannot be read, and `why`, when given, what stood
    // in the way of opening it.
    static std::optional<qint64> length(std::optional<FileProblem> *why = nullptr);

    // Test seam: called with the temporary file complete, just before it
    // replaces the archive; returning false makes the delete fail there.
    static void setBeforeReplaceHook(std::function<bool()> hook);

private:
    // `forChange`: what stops the opening is told as a change.
    bool openFile(bool readOnly, bool forChange = false);
    bool openOnceForChange();
    static WriteOutcome removeRecordOnce(int k, const QByteArray &expected, ArchiveNotices *told);
    static WriteOutcome removeFileOnce(ArchiveNotices *told);

    QFile file_;
    // Why the file is open for reading only: the errno of the refused
    // opening for writing (0: marked read-only, or not opened).
    int readOnlyBecause_ = 0;
    std::optional<FileProblem> failure_;
    ArchiveNotices notices_;
    std::unique_ptr<FileLock> lock_;
};

// Makes a change of the archive, `change(told)`, which stops before it
// changes anything where a recovery at its start kept a record aside or
// sets its journal aside (told->journalLeft): that is shown first
// (`showFirst`), its journal goes, and the change is made anew, so that
// what a recovery keeps is told before anything else can happen to the
// archive. Why the journal could not go
// stops the change (an Outcome made from that FileProblem). Without
// `showFirst` the change stays stopped, for the caller to tell. What the
// change made at last met stays in `told`.
template <typename Change>
auto changeArchive(ArchiveNotices *told, const ShowNotices &showFirst, Change change)
{
    for (;;) {
        *told = {};
        auto outcome = change(told);
        if (!told->journalLeft || !showFirst)
            return outcome;
        showFirst(*told);
        std::optional<FileProblem> stuck = ArchiveFile::noticesTold(*told);
        *told = {};
        if (stuck)
            return decltype(outcome)(std::move(*stuck));
    }
}

} // namespace zp
