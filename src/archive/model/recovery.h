#pragma once
// The recovery of a save over an archive record that died halfway: what it
// finds (the journal, the archive, what the record the journal names
// holds), the verdict it comes to, and the act that follows. Runs under the
// archive's lock (ArchiveFile::recover(), ArchiveFile::open()).
#include "archive/model/journalformat.h"
#include "archive/model/journalnotices.h"
#include "platform/fileproblem.h"
#include "platform/filerights.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <ctime>
#include <optional>
#include <sys/stat.h>

namespace zp {

// A journal that stays where it is, and why; `toldAtOpening`: one kept for
// a later opening while the record it names may be partly written, said
// when the archive is opened (once), not only when a change is tried.
// `torn`: the record it may leave partly written meanwhile.
struct KeptJournal {
    FileProblem why;
    bool toldAtOpening = false;
    TornRecord torn = {};
};

// The journal as the recovery finds it: not there (or, `setAside`, another
// user's that was never a save of the archive, to go aside); there but not to be
// used now (`unusable`: in the way, another user's, or kept for a later
// opening as a read that failed); else what was read of it, its rights and
// when its content was written (and its file, device and inode).
struct JournalFound {
    bool there = false;
    std::optional<SetAside> setAside = std::nullopt;
    std::optional<JournalLeft> foreignLeft = std::nullopt; // with `setAside`: to go aside once told
    std::optional<KeptJournal> unusable = std::nullopt;
    QByteArray bytes = {};
    FileRights rights = {};
    timespec written{};
    quint64 device = 0;
    quint64 inode = 0;
};
JournalFound readJournal();

// The archive as the recovery opens it: not there (`missing`), not opened
// (`unopened`: why), or open (`fd`) with its rights and state; open only
// to be read where writing it is refused (`refusal`: why).
struct ArchiveFound {
    int fd = -1;
    bool missing = false;
    std::optional<KeptJournal> unopened = std::nullopt;
    std::optional<FileProblem> refusal = std::nullopt;
    FileRights rights = {};
    struct stat st { };
};
// `named`: the record the journal names, for a journal kept.
ArchiveFound openArchiveForRecovery(int named);

// What record k of the archive holds, measured against the journal of the
// save that was interrupted over it.
enum class Holds {
    Old,     // the record as it was before that save, whole
    New,     // the save's own record, whole: the save reached the file
    Torn,    // each byte the old one or the new one, as a crash tears a write
    Other,   // some byte of neither: written since, or another archive's
    Missing, // the archive ends before it
    Unread,  // the read failed (`error`)
};

struct Judged {
    Holds holds = Holds::Unread;
    int error = 0;
    QByteArray now = {}; // what it holds
};
Judged judgeRecord(int fd, const Journal &r);

// What the recovery decides from what it found, before it does anything.
struct Verdict {
    enum Act {
        NoJournal, // nothing to recover (another user's journal may have been set aside unopened)
        Keep,      // the journal stays where it is: `kept`
        SetAside,  // never applied, renamed aside once told, for what was `found` (`distrusted`: who could write it)
        Drop,      // removed: its record holds one version whole, or it was cut short before the archive was touched
        PutBack,   // the old record goes back; `known`: into the very file it was written for, unchanged since
    };
    Act act = NoJournal;
    std::optional<KeptJournal> kept = std::nullopt;
    SetAside::Found found = SetAside::Damaged;
    Distrust distrusted = {};
    bool known = false;
};
Verdict verdictOn(const JournalFound &journal, const ArchiveFound &archive, const std::optional<Journal> &parsed,
                  const Judged &judged);

// What a recovery leaves for the opening: why the archive may not be
// changed now, and whether that is a journal kept for a later opening
// while the record it names may be partly written (said when the archive
// is opened, once); the journal it set aside, or the record it put back
// over bytes that may have been a later save, to be told; `noJournal`:
// there was none to recover.
struct Recovery {
    std::optional<FileProblem> stop = std::nullopt;
    bool toldAtOpening = false;
    TornRecord torn = {};
    std::optional<SetAside> setAside = std::nullopt;
    std::optional<RecordReplaced> replaced = std::nullopt;
    bool noJournal = false;
    // The journal, still there: it goes, or goes aside (`setAside`), only
    // once what was kept has been told (letJournalGo()). Whatever fails or
    // dies before, the next opening finds it (a record kept aside, the old
    // one back) and tells it again.
    std::optional<JournalLeft> left = std::nullopt;
};

// Under the archive's lock: reads the journal, opens the archive, judges
// what the record the journal names holds, comes to a verdict, then acts on
// it.
Recovery recoverJournal();

// The journal removed, its removal synced into the folder; why not, else
// nothing.
std::optional<FileProblem> dropJournal();

// Under the archive's lock, once what its recovery kept is told: the
// journal `left` removed, or renamed to the name its notice gave, where it
// is still that very file with those bytes (another written since at its
// name is another save's). A removal need not reach the disk: a journal
// that comes back finds its record put back, and what was kept is told
// again. Why it could not go, else nothing.
std::optional<FileProblem> letJournalGo(const JournalLeft &left);

// What the recovery did that the user is to be told of, added to `told`
// when given; at an `opening`, a journal kept for a later one too, once
// for as long as the same reason keeps it.
void noteRecovered(const Recovery &recovery, ArchiveNotices *told, bool opening = false);

// What a journal kept for a later opening is told for, as facts: what
// stopped it (the kind of failure, the file, the step or stage, the errno)
// and the record it may leave partly written.
struct KeptFacts {
    std::size_t what = 0;
    QString path;
    int step = 0;
    int error = 0;
    TornRecord torn = {};

    bool operator==(const KeptFacts &) const = default;
};
KeptFacts keptFacts(const FileProblem &why, TornRecord torn);

// What the archive module told the user once in this run of the program
// and keeps from telling again: the journal kept for a later opening (for
// as long as the same reason keeps it), an archive found cut mid-record
// (for as long as it is so), and each file this user made that
// the others cannot use (though the lock file is made anew by every change).
class ToldInThisRun
{
public:
    static ToldInThisRun &instance();

    // Whether the journal kept for `why` is news: not the facts told last.
    // They are remembered as told.
    bool keptIsNews(const KeptFacts &why);
    // No journal is kept any more: the next one is news whatever its reason.
    void journalGone() { keptLast_.reset(); }
    // Whether `notice` is news; it is remembered as told.
    bool notSharedIsNews(const NotShared &notice);
    // Whether the archive found cut mid-record, as `found` says it, is
    // news; remembered as told until it is whole (partGone()).
    bool partIsNews(const QString &found);
    void partGone() { partLast_.reset(); }
    // Forgets every journal told (a test that starts afresh).
    void forgetKept()
    {
        keptLast_.reset();
        partLast_.reset();
    }

private:
    std::optional<KeptFacts> keptLast_;
    std::optional<QString> partLast_;
    QList<NotShared> notShared_;
};

} // namespace zp
