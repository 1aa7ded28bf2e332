#pragma once
// What the recovery of a save cut short tells the user, in Italian and
// naming the files: a journal set aside or kept for a later opening, a
// record put back over what may have been a later save, another user's
// journal in the way.
#include "archive/model/journalformat.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"

#include <QList>
#include <QString>

#include <optional>
#include <sys/types.h>

namespace zp {

// Another user's journal `path` (`kind`) of the archive, which this user
// could not handle as it had to (`what` it could not be: "letto", ...): it
// stays until that user opens the archive, and keeps the archive from
// changes meanwhile. `seen`: what was at its name (its owner's name, the
// folder's owner). One this user could not even read (`unread`) may hold
// the only copy of a record a save cut short: nobody is asked to remove it.
// One whose owner may not write the archive (`notASave`) was never made by
// a save of it: its owner, or the folder's, is asked to remove it.
struct OthersJournal {
    QString kind;
    QString path;
    uid_t owner = 0;
    QString what;
    FileSeen seen = {};
    bool unread = false;
    bool notASave = false;
};
QString describe(const OthersJournal &notice);

// What a save interrupted over record `record` (0: not known) may have
// left in the archive.
QString describeTorn(int record);

// What a journal kept for a later opening says of the record its save was
// writing: nothing (the record was found whole, old or new), that a record
// of the archive may be partly written (which is not known), or that the
// record `number` may be.
struct TornRecord {
    enum Said { Nothing, SomeRecord, Record };
    Said said = Nothing;
    int number = 0;

    // The record a journal names (0: none, or not known).
    static TornRecord named(int record) { return record ? TornRecord{Record, record} : TornRecord{SomeRecord, 0}; }
    bool operator==(const TornRecord &) const = default;
};

// A journal `journal` kept because a read during the recovery failed
// (`rights`: a read of the rights that decide whether it may be applied):
// what became of it and of the archive meanwhile, and of `torn`, the
// record it may have left partly written meanwhile.
QString describeJournalKeptUnread(const QString &journal, bool rights, TornRecord torn = {});

// A journal `journal` of a save interrupted over record `record`, kept
// because the archive may not be written now.
QString describeJournalKeptUntilWritable(int record, const QString &journal);

// A journal `journal` of a save interrupted over record `record`, kept
// because what the record holds now, which may be a save made since, could
// not be kept in a file of its own before the old record goes back.
QString describeJournalKeptUntilRecordKept(int record, const QString &journal);

// A journal `journal` told as kept under `aside`, that could not be renamed
// so (`error`): it stays where it is, and the next opening tells it again.
QString describeNotSetAside(const QString &journal, const QString &aside, int error);

// A journal `journal` put back over record `record` of the archive, which
// may not have been the very file it was written for: the record may have
// held a save made since, and what it held was kept as `kept` first. Where
// the old record could not be put back yet (`putBack` false), the journal
// stays for the next opening.
struct RecordReplaced {
    QString journal;
    int record = 0;
    QString kept;
    bool putBack = true;
};
QString describe(const RecordReplaced &notice);

// A journal `path` (`kind`) of the file `target` (`targetKind`) that was
// kept as `aside` instead of being applied, for what was found: someone
// could write it who may not write the target (`why`); it was whole but
// did not fit the target, whose record `record` may hold part of it (no
// target, or a journal of earlier versions that knows only the old record);
// it was whole but the target was changed since the save was interrupted
// (another length, or its record written over), so that no record number
// says where the save's record is now: the save was writing the record of
// `person` (saved as `savedAs`, empty where that is the same or not
// known); it was damaged; or (NotASave), another user's (`writerName`) who
// may not write the target, it was never made by a save of it. `record`,
// the record it names (0 for none), may have been left partly written.
// `renamed`: already kept as `aside`, else it is once the notice is seen.
// `ownerName`: another user's journal, named with its owner.
struct SetAside {
    enum Found { Distrusted, Unmatched, ChangedSince, Damaged, NotASave };
    Found found = Damaged;
    QString kind;
    QString path;
    QString targetKind;
    QString target;
    QString aside;
    Distrust why = {};
    int record = 0;
    QString writerName = QString();
    QString deniedName = QString();
    QString person = QString();
    QString savedAs = QString();
    bool renamed = true;
    QString ownerName = QString();
};
QString describe(const SetAside &notice);
// The sentence for one set aside as not trusted (`notice.why`): `state`, a
// sentence, says what may have become of the target meanwhile; empty for a
// notice that distrusts nothing.
QString describeDistrusted(const SetAside &notice, const QString &state);

// An archive `archive` of `length` bytes, not a whole number of records
// (cut mid-record by another tool, say): `records` whole ones, then part
// of the next, whose surname and given name are `person` where its bytes
// hold them whole (empty where they do not, or are blank). What became of
// it: found by an opening, which changes nothing; kept as `kept` by a
// change, the archive then cut back to its whole records (Cut) or to be
// replaced by one without the part (a delete: LeftOut); or found moving
// (Moving: another program was writing it while it was measured, and
// nothing was cut). Where the copy, the cut or a measure failed, `why`
// says why: the archive is then as it was, to be browsed, not changed.
struct PartRecord {
    enum Stage { Found, Cut, LeftOut, Moving };
    QString archive;
    qint64 length = 0;
    int records = 0;
    QString person = QString();
    QString kept = QString();
    Stage stage = Found;
    std::optional<FileProblem> why = std::nullopt;
};
QString describe(const PartRecord &notice);
// What the archive of such a notice holds: its whole records and the
// incomplete one after them, with the likely cause.
QString describePartRecordFound(const PartRecord &notice);

// What an opening of the archive (or a change of it) met beside its work,
// for the user to be told once: the journals it set aside (each by the name
// it was kept under), the records it put back where the archive may not be
// the file their journal was written for (naming the file that keeps what
// each held), a journal an opening to browse kept for a later one while the
// record it names may be partly written (why it cannot be applied yet, once
// for as long as the same reason keeps it), and the files this user made
// (the archive, its lock file) that the system refused to make writable
// (readable) by every user of the folder, each once in a run; an archive
// found cut mid-record, and where its copy is. The journal
// of a recovery that kept a record aside, or that goes aside itself, stays
// until that is told (`journalLeft`, ArchiveFile::noticesTold()): a change
// stops before it is made while one is left (see changeArchive()).
struct ArchiveNotices {
    QList<SetAside> setAside;
    QList<RecordReplaced> replaced;
    QList<FileProblem> kept;
    QList<NotShared> notShared;
    QList<PartRecord> partRecord;
    std::optional<JournalLeft> journalLeft;
};

} // namespace zp
