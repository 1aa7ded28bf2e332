#pragma once
// Archive records for tests: a person with a surname, given name and town.
#include "archive/archiverecord.h"

namespace zp {

inline ArchiveRecord person(const QString &surname, const QString &name = {}, const QString &town = {})
{
    ArchiveRecord r;
    r.setField(ArchiveField::Surname, surname);
    r.setField(ArchiveField::GivenName, name);
    r.setField(ArchiveField::Town, town);
    return r;
}

} // namespace zp
