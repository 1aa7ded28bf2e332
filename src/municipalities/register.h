#pragma once
// The names of the national register of municipalities and of the table of
// today's foreign states, built into the program from the data folder
// (municipalities.cmake): each whole name key under a province with the
// periods in which it stood for a code, each period as the register has it.
#include <cstdint>
#include <span>
#include <string_view>

namespace zp {

// One period of a name: the code it stood for and the days (yyyymmdd, both
// included), with the postal code and prefix the municipality table gives
// that code, or a code of the same municipality; empty when it gives none.
struct RegisterPeriod {
    char codeText[5]; // a capital and three digits
    char postalText[6];
    char prefixText[5];
    int32_t from;
    int32_t to;

    std::string_view code() const { return {codeText, 4}; }
    std::string_view postal() const { return postalText; }
    std::string_view prefix() const { return prefixText; }
};

// A whole name key (as municipalityNameKey makes it) under a province; its
// periods are kRegisterPeriods[first] onwards, oldest first.
struct RegisterName {
    const char *nameText;
    uint32_t nameLength;
    char provinceText[3];
    uint32_t first;
    uint32_t count;
    const char *shownText; // UTF-8, as the register writes it (its latest spelling)
    // Bit n: a word of one of its spellings ends after n letters of the key
    // (before a blank or a hyphen).
    uint64_t wordEnds;
    bool secondLanguage; // one of its spellings is a name in the second language

    std::string_view name() const { return {nameText, nameLength}; }
    std::string_view province() const { return provinceText; }
    std::string_view shown() const { return shownText; }
    bool wordEndsAfter(size_t letters) const { return letters < 64 && (wordEnds >> letters & 1u); }
};

// A period in which a code stood for a municipality, under any name.
struct RegisterCodeDays {
    char codeText[5]; // a capital and three digits
    int32_t from;
    int32_t to;

    std::string_view code() const { return {codeText, 4}; }
};

// Ordered by province, then name: a name is found by halving.
extern const std::span<const RegisterName> kRegisterNames;
extern const std::span<const RegisterPeriod> kRegisterPeriods;
// Ordered by code, then first day; a code has one entry a period.
extern const std::span<const RegisterCodeDays> kRegisterCodeDays;

} // namespace zp
