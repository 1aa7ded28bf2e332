#pragma once
// The names of the national register of municipalities and of the table of
// today's foreign states, built into the program from the data folder
// (municipalities.cmake): each name key under a province with the codes it
// has stood for and the days each held.
#include <cstdint>
#include <span>
#include <string_view>

namespace zp {

// One code of a name, with the days it held (yyyymmdd, both included) and
// the postal code and prefix the municipality table gives that code, or a
// code of the same municipality; empty when it gives none.
struct RegisterPeriod {
    char codeText[5];
    char postalText[6];
    char prefixText[5];
    int32_t from;
    int32_t to;

    std::string_view code() const { return codeText; }
    std::string_view postal() const { return postalText; }
    std::string_view prefix() const { return prefixText; }
};

// A name key (as municipalitySearchKey makes it from the name) under a
// province; its codes are kRegisterPeriods[first] onwards, oldest first.
struct RegisterName {
    char nameText[19];
    char provinceText[3];
    uint16_t first;
    uint16_t count;

    std::string_view name() const { return nameText; }
    std::string_view province() const { return provinceText; }
};

// The first and the last day on which a code stood for a municipality,
// under any name.
struct RegisterCodeDays {
    char codeText[5];
    int32_t from;
    int32_t to;

    std::string_view code() const { return codeText; }
};

// Ordered by province, then name: a name is found by halving.
extern const std::span<const RegisterName> kRegisterNames;
extern const std::span<const RegisterPeriod> kRegisterPeriods;
// Ordered by code.
extern const std::span<const RegisterCodeDays> kRegisterCodeDays;

} // namespace zp
