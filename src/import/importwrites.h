#pragma once
// What the import dialog writes into the window that asked for a person: a
// list of writes (target control, text made of archive fields and literals)
// in the order they are written. Each window that asks declares its own.
#include "archive/model/archiverecord.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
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

using ImportWrites = QList<ImportWrite>;

// A write of one field's text into `control`.
ImportWrite importField(const QString &control, ArchiveField field);
// The (control, text) pairs of the writes for one record, in write order.
QList<QPair<QString, QString>> importTexts(const ImportWrites &writes, const ArchiveRecord &record);

// What a pick writes into the window that asked for a person, and what
// that window does then.
struct ImportFiller {
    ImportWrites writes; // none: confirming writes nothing and the dialog stays
    // Runs once the person is written, while the window still stands.
    std::function<void()> afterWrites;
};

} // namespace zp
