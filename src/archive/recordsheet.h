#pragma once
// The printed personal-data sheet of the archive window: a header with the
// date and time, every group of fields that holds something as a labelled
// block, and a closing rule. No widget here: it prints given box texts.
#include "archive/model/archiverecord.h"

#include <QDateTime>
#include <QHash>

namespace zp {

class Printer;

// The boxes' texts as they stand (multi-line ones with CR LF), by field.
using SheetValues = QHash<ArchiveField, QString>;

// Composes the sheet on `printer` and ends the document. Throws PrintError.
void composeRecordSheet(Printer &printer, const SheetValues &values, const QDateTime &now);

// The print command: the name check, the confirmation (its title carries
// `position`, the record-number label's text), the sheet on the default
// printer, and the failure message.
void printRecordSheet(const SheetValues &values, const QString &position);

} // namespace zp
