#pragma once
// The rows of the municipality table: 26 blocks of constant rows and their
// order by province and name, built into the program from the data file
// (municipalities.cmake).
#include <cstdint>
#include <span>
#include <string_view>

namespace zp {

// One row. Every value is plain ASCII; an absent value is empty (foreign
// states, province "EE", have no postal code and no prefix). The values are
// held in the row itself, not pointed to, so the table is read-only data
// that costs nothing until it is searched.
struct MunicipalityRow {
    char nameText[29];    // capitals, no blanks or signs; long names stored cut
    char provinceText[3]; // two capitals, "EE" for a foreign state
    char codeText[5];     // cadastral code: a capital and three digits
    char postalText[6];   // five digits, leading zeros kept
    char prefixText[5];   // telephone prefix, leading zero kept

    std::string_view name() const { return nameText; }
    std::string_view province() const { return provinceText; }
    std::string_view code() const { return codeText; }
    std::string_view postal() const { return postalText; }
    std::string_view prefix() const { return prefixText; }
};

using MunicipalityBlockRows = std::span<const MunicipalityRow>;

inline constexpr int kMunicipalityBlockCount = 26;

// The blocks in search order; block n is kMunicipalityBlocks[n - 1]. The row
// order inside a block is data: it decides which row answers a leading part.
extern const MunicipalityBlockRows kMunicipalityBlocks[kMunicipalityBlockCount];

// Every row in table order; the blocks are its consecutive parts.
extern const MunicipalityBlockRows kMunicipalityRows;

// The places in kMunicipalityRows of all its rows, ordered by province, then
// name, then table order: the rows of one province whose names begin alike
// stand together, found by halving.
extern const uint16_t kMunicipalityOrder[];

} // namespace zp
