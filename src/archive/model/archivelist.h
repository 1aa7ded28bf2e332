#pragma once
// The texts by which the archive lists its persons and finds them again:
// the default list (one ArchiveListEntry per person with a surname) and the
// four phone lists. No widget here: the list windows put these texts into
// their list boxes (see archivelistbox.h).
#include "archive/model/archivefile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zp {

enum class ListKind { Default, Home, Office, Fax, Mobile };

// The record's entry in the list of `kind`; "" when it has none there (no
// surname in the default list, no number in a phone list). The default
// list's: "Surname GivenName - Town (Rec. n)", each name trimmed of blanks.
QString listEntry(const ArchiveRecord &r, int number, ListKind kind);

// The record number an entry of the default list names at its end: the
// digits after its last " (Rec. ", as QString::number writes them; 0 when
// the text ends otherwise.
int numberInEntry(const QString &text);
// Where that " (Rec. n)" begins in the entry; -1 when it ends otherwise.
qsizetype recordNumberAt(const QString &text);

// How an entry's name is made: its surname's characters, one blank and its
// given name's, either of which may hold " - "; what follows the name (" - "
// and the town, or the phone number) begins at end().
struct EntryName {
    qsizetype surname = 0;
    qsizetype given = 0;
    qsizetype end() const { return surname + 1 + given; }
};

// The entries of a list in one piece: their Windows-1252 bytes back to back
// (in file order) and where each entry stands, in list order, with the
// record it was made from. A list of many thousand persons is then three
// allocations, not one for each entry.
class ListEntries
{
public:
    struct Span {
        quint32 start;
        quint32 length;
        quint32 number;  // the record the entry was made from
        quint16 surname; // the characters its surname takes at its start
        quint16 given;   // and its given name, after one blank
    };
    QByteArray bytes;
    std::vector<Span> spans;

    qsizetype size() const { return qsizetype(spans.size()); }
    bool isEmpty() const { return spans.empty(); }
    QString at(qsizetype i) const;
    QStringList toList() const;
    // How each entry's name is made, in list order.
    QList<EntryName> names() const;
    // The lowest-numbered record whose entry is exactly that of row `i`, as
    // the list was read: the one a pick of the row finds. Entries equal as
    // the list compares them stand together in file order, so only those
    // next to the row are looked at. 0 outside the list.
    int recordOf(qsizetype i) const;
};

// Every entry of the list of `kind`, read from the archive (created empty
// when missing), in alphabetical order without regard to case, equal
// entries in file order (as the list boxes keep them), in one pass over the
// stored bytes. An archive that cannot be opened or read whole gives no
// entries, never part of them, and why to `why`, when given; what the
// opening met beside its work goes to `told`, when given.
ListEntries readSortedListEntries(ListKind kind, std::optional<FileProblem> *why = nullptr,
                                  ArchiveNotices *told = nullptr);

struct FoundRecord {
    int number;
    ArchiveRecord record;
};

// The first record, from record 1 up, whose entry of `kind` equals `text`
// exactly; nothing when none does, or when a read failed (then the
// archive's failure() says why). The archive must be open. `listed`, the
// record the list holds for the entry (ListEntries::recordOf), is read
// first and taken when its entry still is `text`; the records are searched
// from record 1 only when it is not (the archive changed since the list was
// read).
std::optional<FoundRecord> findRecordByEntryText(ArchiveFile &archive, const QString &text,
                                                 ListKind kind = ListKind::Default, int listed = 0);

} // namespace zp
