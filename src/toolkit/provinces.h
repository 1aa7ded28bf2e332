#pragma once
// The province codes that the province boxes offer (the archive's and the
// calculator's), kept in one place.
#include <QStringList>

namespace zp {

// The codes of the municipality table's time ("FO" and "PS" among them, and
// "EE" for a foreign state) and the provinces made or renamed since (BT, FC,
// FM, MB, PU, SU), in alphabetical order, as the boxes keep them.
QStringList provinceCodes();

} // namespace zp
