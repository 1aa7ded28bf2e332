#pragma once
// Archive records for tests: a person with a surname, given name, town and
// phones,
// any record made of its fields, and the archive written from records.
#include "archive/model/archivefile.h"
#include "archive/model/archiverecord.h"

#include <initializer_list>
#include <utility>

namespace zp {

// A record holding these fields, the others empty.
inline ArchiveRecord record(std::initializer_list<std::pair<ArchiveField, QString>> fields)
{
    ArchiveRecord r;
    for (const auto &[field, value] : fields)
        r.setField(field, value);
    return r;
}

inline ArchiveRecord person(const QString &surname, const QString &name = {}, const QString &town = {},
                            const QString &homePhone = {}, const QString &mobilePhone = {})
{
    return record({{ArchiveField::Surname, surname},
                   {ArchiveField::GivenName, name},
                   {ArchiveField::Town, town},
                   {ArchiveField::HomePhone, homePhone},
                   {ArchiveField::MobilePhone, mobilePhone}});
}

// Appends the records, in their order, to the program folder's archive,
// which must be empty: false unless each is stored as the next number.
inline bool storeInArchive(std::initializer_list<ArchiveRecord> records)
{
    ArchiveFile f;
    if (!f.open())
        return false;
    int number = 0;
    for (const ArchiveRecord &r : records)
        if (f.append(r) != ++number)
            return false;
    return true;
}

} // namespace zp
