#include "archive/model/archiverecord.h"

#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/text.h"

namespace zp {

QByteArray storedField(const QString &text, int width, bool *ok)
{
    // Cut by characters before encoding: every Windows-1252 character is one
    // byte, and an unencodable one becomes one '?'.
    QByteArray b = toCp1252(trimAsciiBlanks(text), ok);
    if (b.size() > width)
        b.truncate(width);
    if (b.size() < width)
        b.append(QByteArray(width - b.size(), ' '));
    return b;
}

QString shownField(const QByteArray &bytes)
{
    return trimAsciiBlanks(fromCp1252(bytes));
}

ArchiveRecord::ArchiveRecord()
    : bytes_(kArchiveRecordLength, ' ')
{ }

ArchiveRecord ArchiveRecord::fromBytes(const QByteArray &bytes)
{
    ArchiveRecord r;
    if (bytes.size() == kArchiveRecordLength)
        r.bytes_ = bytes;
    return r;
}

QString ArchiveRecord::field(ArchiveField f) const
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    return shownField(QByteArray::fromRawData(bytes_.constData() + i.offset, i.width));
}

bool ArchiveRecord::setField(ArchiveField f, const QString &text)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    bool ok = true;
    // A line break or a control character in a one-line field would break
    // every list and title that shows it; whatever the source, none is stored.
    const QByteArray b = storedField(i.multiLine ? text : oneLineText(text), i.width, &ok);
    bytes_.replace(i.offset, i.width, b);
    return ok;
}

void ArchiveRecord::copyField(ArchiveField f, const ArchiveRecord &from)
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    bytes_.replace(i.offset, i.width, from.bytes_.constData() + i.offset, i.width);
}

bool ArchiveRecord::filled(ArchiveField f) const
{
    const ArchiveFieldInfo &i = fieldInfo(f);
    for (int k = 0; k < i.width; ++k)
        if (bytes_.at(i.offset + k) != ' ')
            return true;
    return false;
}

} // namespace zp
