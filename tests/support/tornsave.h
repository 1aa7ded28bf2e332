#pragma once
// A save cut off by a crash halfway through the record it writes, as the
// tests leave one: its journal, and the record torn.
#include "archive/model/archivefile.h"
#include "support/iotrace.h"
#include "support/people.h"

#include <gtest/gtest.h>

#include <functional>

namespace zp {

// A record whose two halves both differ from those of the people the tests
// write: torn, it is neither.
inline ArchiveRecord wholeNewRecord()
{
    return record(
        {{ArchiveField::Surname, QStringLiteral("NUOVO")}, {ArchiveField::AttachedFile, QStringLiteral("/allegato")}});
}

// A save of `replacement` over record 2 of the archive `writeArchive`
// writes, torn halfway through the record: the call that writes it is found
// by a save made whole first, the archive then written again.
inline void tearSaveOfRecord2(const std::function<void()> &writeArchive,
                              const ArchiveRecord &replacement = wholeNewRecord())
{
    writeArchive();
    int write = 0;
    {
        ArchiveFile a;
        EXPECT_TRUE(a.openForChange());
        io::startTrace();
        EXPECT_TRUE(a.write(2, replacement));
        io::stopTrace();
        write = lastTracedCall(io::Call::Pwrite);
    }
    writeArchive();
    ArchiveFile a;
    EXPECT_TRUE(a.openForChange());
    io::armFault(write, io::Fault::TornCrash);
    EXPECT_FALSE(a.write(2, replacement));
    io::disarm();
}

} // namespace zp
