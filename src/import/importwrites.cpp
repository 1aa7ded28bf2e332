/*
 * Makes single-field writes and turns a list of writes into control and text pairs for one record.
 */
#include "import/importwrites.h"

namespace zp {

ImportWrite importField(const QString &control, ArchiveField field)
{
    return {control, {{field, {}}}};
}

QList<QPair<QString, QString>> importTexts(const ImportWrites &writes, const ArchiveRecord &record)
{
    QList<QPair<QString, QString>> out;
    for (const ImportWrite &w : writes) {
        QString text;
        for (const ImportPiece &p : w.pieces)
            text += p.field ? record.field(*p.field) : p.literal;
        // Kept even when empty, so an empty field still yields a pair.
        out.append({w.control, text});
    }
    return out;
}

} // namespace zp
