#pragma once
// The archive's lists worked out the plain way, record by record, to check
// the one-pass reading of the program against.
#include "archive/model/archivefile.h"
#include "archive/model/archivelist.h"

#include <QStringList>

#include <algorithm>

namespace zp {

// Every entry of the list of `kind`, in file order.
inline QStringList readListEntries(ListKind kind)
{
    QStringList out;
    ArchiveFile archive;
    if (!archive.open())
        return out;
    archive.forEach([&](int n, const ArchiveRecord &r) {
        QString e = listEntry(r, n, kind);
        if (!e.isEmpty())
            out.append(std::move(e));
        return true;
    });
    return out;
}

// The order the list boxes keep: alphabetical without regard to case,
// equal entries in file order.
inline void sortListEntries(QStringList &entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

} // namespace zp
