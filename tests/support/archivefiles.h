#pragma once
// The archive file as the tests write it and read it back from the disk,
// with no window: the base of the archive's fixtures.
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"
#include "archive/model/recovery.h"
#include "platform/fileproblem.h"
#include "platform/programfolder.h"
#include "support/people.h"
#include "support/testenv.h"

#include <QDir>
#include <QStringList>

namespace zp {

// What an opening of the archive `a`, done, met (its failure), kept unused
// and leaves untold, as the user is told it; empty for nothing.
inline QStringList openingSaid(const ArchiveFile &a)
{
    QStringList said;
    if (a.failure())
        said << describe(*a.failure());
    for (const FileProblem &unused : a.notices().kept)
        said << describe(unused);
    if (const auto stuck = ArchiveFile::noticesTold(a.notices()))
        said << describe(*stuck);
    return said;
}

class ArchiveFilesTest : public ZpTest
{
protected:
    using F = ArchiveField;

    void TearDown() override
    {
        // A journal one test kept is news to the next.
        ToldInThisRun::instance().forgetKept();
        ZpTest::TearDown();
    }

    // An archive of one made-up person per surname; its bytes.
    QByteArray writeArchive(const QStringList &surnames)
    {
        QByteArray b;
        for (const auto &s : surnames)
            b += person(s, "N" + s, "T" + s).bytes();
        writeProgramFile("Archivio.zlv", b);
        return b;
    }

    // The surnames of the whole records in the file as it lies on the disk.
    QStringList surnames() const
    {
        const QByteArray b = readProgramFile("Archivio.zlv");
        QStringList s;
        for (qsizetype at = 0; at + kArchiveRecordLength <= b.size(); at += kArchiveRecordLength)
            s << ArchiveRecord::fromBytes(b.mid(at, kArchiveRecordLength)).field(F::Surname);
        return s;
    }

    // The files of the program folder, sorted.
    QStringList folder() const
    {
        QStringList names = QDir(ProgramFolder::path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
};

} // namespace zp
