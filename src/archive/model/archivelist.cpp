#include "archive/model/archivelist.h"

#include <algorithm>

namespace zp {

using F = ArchiveField;

QString archiveListEntry(const ArchiveRecord &r, int number)
{
    return r.field(F::Surname) + QLatin1Char(' ') + r.field(F::GivenName) + QStringLiteral(" - ")
           + r.field(F::Town) + QStringLiteral(" (Rec. ") + QString::number(number)
           + QLatin1Char(')');
}

namespace {

struct PhoneKind
{
    F field;
    const char *tag;
};

PhoneKind phoneKind(ListKind kind)
{
    switch (kind) {
    case ListKind::Home: return {F::HomePhone, " - Tel. Casa: "};
    case ListKind::Office: return {F::OfficePhone, " - Tel. Uff.: "};
    case ListKind::Fax: return {F::Fax, " - Fax: "};
    case ListKind::Mobile:
    case ListKind::Default: break;
    }
    return {F::MobilePhone, " - Tel. Cell.: "};
}

} // namespace

QString phoneListEntry(const ArchiveRecord &r, ListKind kind)
{
    const PhoneKind k = phoneKind(kind);
    return r.field(F::Surname) + QLatin1Char(' ') + r.field(F::GivenName)
           + QLatin1String(k.tag) + r.field(k.field);
}

QString listEntry(const ArchiveRecord &r, int number, ListKind kind)
{
    if (kind == ListKind::Default)
        return r.filled(F::Surname) ? archiveListEntry(r, number) : QString();
    return r.filled(phoneKind(kind).field) ? phoneListEntry(r, kind) : QString();
}

QStringList readListEntries(ListKind kind)
{
    QStringList out;
    ArchiveFile archive;
    if (!archive.open())
        return out;
    archive.forEach([&](int n, const ArchiveRecord &r) {
        const QString e = listEntry(r, n, kind);
        if (!e.isEmpty())
            out.append(e);
        return true;
    });
    return out;
}

void sortListEntries(QStringList &entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
}

std::optional<FoundRecord> findRecordByEntryText(ArchiveFile &archive, const QString &text,
                                                 ListKind kind)
{
    std::optional<FoundRecord> found;
    archive.forEach([&](int n, const ArchiveRecord &r) {
        if (listEntry(r, n, kind) == text) {
            found = FoundRecord{n, r};
            return false;
        }
        return true;
    });
    return found;
}

} // namespace zp
