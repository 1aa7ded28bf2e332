#pragma once
// Why no municipality (or state) answers a typed name: the reasons the
// search gives, each read from the register on the day judged. No window
// code.
#include "municipalities/typednames.h"

#include <QList>

#include <string_view>

namespace zp::placesearch {

// No municipality: the municipalities of the typed name that stood under
// another province that day; else the days the register knows the typed
// name under the province; else the names it begins by whole words; else
// those it begins only by letters. With the last two, the municipalities
// that bore the typed name that day, elsewhere.
PlaceOfBirth noCode(const QList<TypedKey> &keys, std::string_view province, int day);

} // namespace zp::placesearch
