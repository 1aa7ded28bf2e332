#pragma once
// Wording rows that many sheets share, placed where each sheet wants them.
#include "declarations/window/declarationtype.h"

namespace zp::sheet {

// The two lines of the art. 76 sanctions across the sheet.
void sanctions(DeclarationType &t, int y);
// "DICHIARA", centred on the sheet or from `x`.
void declares(DeclarationType &t, int y, int x = -1);
// The declarant's sex wording pair every type starts from.
QList<QPair<QString, QString>> declarant(bool masculine, const QString &birthMasculine,
                                         const QString &birthFeminine);

} // namespace zp::sheet
