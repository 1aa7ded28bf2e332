#pragma once
// What the import dialog writes into the window that asked for a person:
// one mapping per caller code, each a list of writes (target control, text
// made of archive fields and literals) in the order they are written.
#include "archive/model/archiverecord.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace zp {

struct ImportPiece {
    std::optional<ArchiveField> field; // a field's shown (trimmed) text...
    QString literal;                   // ...or this literal
};

struct ImportWrite {
    QString control;
    QList<ImportPiece> pieces;
};

enum class ImportEffect {
    None,
    FirstSheetPage, // the caller shows its first sheet page afterwards
};

struct CallerMapping {
    QString code;
    QList<ImportWrite> writes;
    ImportEffect effect = ImportEffect::None;
};

// The 44 caller codes in dispatch order.
const QList<CallerMapping> &callerMappings();
// The mapping whose code equals `code` exactly (case and blanks count).
const CallerMapping *findCallerMapping(const QString &code);
// The (control, text) pairs of a mapping for one record, in write order.
QList<QPair<QString, QString>> importTexts(const CallerMapping &mapping, const ArchiveRecord &record);

} // namespace zp
