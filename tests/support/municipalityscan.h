#pragma once
// The municipality search as a plain scan: every row of every block tested
// in table order. The reference that the program's search through the
// table's order must answer exactly as.
#include "municipalities/rows.h"
#include "municipalities/search.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zp {

inline bool rowMatchesByScan(const MunicipalityRow &row, std::string_view key, std::string_view province, int length)
{
    return row.province() == province
        && row.name().substr(0, std::min<size_t>(size_t(length), row.name().size())) == key;
}

inline const MunicipalityRow *lastMatchingRowByScan(MunicipalityBlockRows rows, std::string_view key,
                                                    std::string_view province, int length)
{
    if (length < 0)
        return nullptr;
    const MunicipalityRow *last = nullptr;
    for (const MunicipalityRow &row : rows)
        if (rowMatchesByScan(row, key, province, length))
            last = &row;
    return last;
}

// The chain's answer for each of the three columns (code, postal code,
// prefix) of a key of its own length: the first block whose last matching
// row has a cadastral code and the value.
inline std::array<std::string_view, 3> searchTableByScan(std::string_view key, std::string_view province)
{
    std::array<std::string_view, 3> found;
    for (const MunicipalityBlockRows &rows : kMunicipalityBlocks) {
        const MunicipalityRow *row = lastMatchingRowByScan(rows, key, province, int(key.size()));
        if (!row || row->code().empty())
            continue;
        const std::string_view values[3] = {row->code(), row->postal(), row->prefix()};
        for (int c = 0; c < 3; ++c)
            if (found[c].empty())
                found[c] = values[c];
        if (!found[1].empty() && !found[2].empty())
            break;
    }
    return found;
}

} // namespace zp
