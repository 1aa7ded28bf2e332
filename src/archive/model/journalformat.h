#pragma once
// The rollback journal of a save over an archive record
// (Archivio.zlv-journal): the bytes of the one record a save is about to
// overwrite and of the record that replaces them, with the record's number
// and the archive file it was written for (its device, inode and length),
// closed by a checksum so that a journal cut short by a crash is known and
// ignored (the archive is touched only once the whole journal is on the
// disk). Journals of earlier versions ("ZPJ1") hold the old bytes and the
// length only. The device and inode are kept but not compared: a disk
// mounted again gives the same file another device number, and a folder
// copied or moved gives it another inode; the length and what the record
// holds decide.
#include "archive/model/archiverecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zp {

// The longest journal there is: what a read of one takes at most.
inline constexpr qint64 kJournalLength = 4 + 4 + 8 + 8 + 8 + 2 * kArchiveRecordLength + 8;

struct Journal {
    bool current = false; // written by this version: knows its archive
    int k = 0;
    qint64 length = 0;
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray old;
    QByteArray replacement;
};

// The journal's bytes as they go to the disk (this version's format).
QByteArray journalBytes(const Journal &r);

// The journal those bytes hold; nothing when they are not one whole journal
// (cut short, damaged, or naming no record of its archive).
std::optional<Journal> parseJournal(const QByteArray &j);

// A save killed while writing its journal: the archive was never touched.
bool cutShort(const QByteArray &j);

// The record a journal names, read from its header alone: a hint for the
// user where the journal is not whole or not trusted; 0 when it names none.
int recordNamed(const QByteArray &j);

// A journal as a recovery found it on the disk: its file (device and inode)
// and its bytes (`read`: another user's journal is known by its file
// alone). What it is removed or set aside by once what its recovery kept
// is told: never another journal written since at its name. `asideAs`: the
// name it is then kept under, never over anything; empty: it is removed.
struct JournalLeft {
    quint64 device = 0;
    quint64 inode = 0;
    QByteArray bytes = {};
    bool read = true;
    QString asideAs = {};
};

} // namespace zp
