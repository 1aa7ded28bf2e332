#pragma once
// The names of the national register of municipalities, of the table of
// today's foreign states and those only the municipality table holds, built
// into the program from the data folder (municipalities.cmake): each whole
// name key under a province with the periods in which it stood for a code,
// and each code's periods with its province and name. The tables hold no
// pointer: their texts are offsets into one block, so that they are
// read-only data the loader never touches, costing nothing at start.
#include <cstdint>
#include <span>
#include <string_view>

namespace zp {

// Every text of the tables, each ending in a NUL, UTF-8.
extern const char kRegisterText[];

// Every province a municipality (or a state) ever stood under, by the
// register or by the municipality table, in order, a blank apart: "AG AL".
extern const char kRegisterProvinces[];

// Whether a list of provinces a blank apart ("AG AL") holds `province`.
inline bool listsProvince(std::string_view list, std::string_view province)
{
    for (; list.size() >= 2; list.remove_prefix(list.size() > 3 ? 3 : list.size()))
        if (list.substr(0, 2) == province)
            return true;
    return false;
}

// One period of a name: the code it stood for and the days (yyyymmdd, both
// included), with the postal code and prefix of that municipality (the
// municipality table's for the code, or for another code of the same
// municipality); empty when there are none.
struct RegisterPeriod {
    char codeText[5]; // a capital and three digits
    char postalText[6];
    char prefixText[5];
    int32_t from;
    int32_t to;
    // Bit n: a word of the name as written that period ends after n letters
    // of the key (before a blank or a hyphen).
    uint64_t wordEnds;
    uint32_t shownAt;    // in kRegisterText: the name as written that period
    bool secondLanguage; // the name is, that period, a name in the second language (the Italian one too, where alike)
    bool tableKey;       // a key only the municipality table has, for no name of its code (GAVOL)
    // The code's periods under any name: kRegisterCodeDays[codeDaysAt]
    // onwards.
    uint32_t codeDaysAt;
    uint32_t codeDaysCount;
    // A state's name that another of its names continues by whole words
    // (Isole Vergini, of Isole Vergini Americane).
    bool shortened;
    // A name with its elided linking words written whole (Cortina di
    // Ampezzo), found whole only.
    bool writtenOut;
    // A state's name that no table of the register gives, as another table
    // or language writes it (Deutschland, United States), found whole only
    // and never offered for its first letters.
    bool otherForm;

    std::string_view code() const { return {codeText, 4}; }
    std::string_view postal() const { return postalText; }
    std::string_view prefix() const { return prefixText; }
    std::string_view shown() const { return kRegisterText + shownAt; }
    bool wordEndsAfter(size_t letters) const { return letters < 64 && (wordEnds >> letters & 1u); }
};

// A whole name key (as municipalityNameKey makes it) under a province; its
// periods are kRegisterPeriods[first] onwards, oldest first. A name is
// filed under the province of each period, under its municipality's last
// province (today's, or the one a ceased municipality last stood in), and
// under the province the municipality table gives its code.
struct RegisterName {
    uint32_t nameAt;  // in kRegisterText: the key
    uint32_t shownAt; // in kRegisterText: the name as written (its latest spelling)
    uint32_t first;
    uint32_t count;
    uint16_t nameLength;
    char provinceText[3];

    std::string_view name() const { return {kRegisterText + nameAt, nameLength}; }
    std::string_view province() const { return provinceText; }
    std::string_view shown() const { return kRegisterText + shownAt; }
};

// A period in which a code stood for a municipality (or a state), with the
// province it stood under and its name that period.
struct RegisterCodeDays {
    char codeText[5]; // a capital and three digits
    char provinceText[3];
    int32_t from;
    int32_t to;
    uint32_t nameAt; // in kRegisterText: the name as written; a state's, its name of today
    uint32_t keyAt;  // in kRegisterText: that name's key
    // The province the municipality table gives the code; empty where the
    // table lacks it.
    char tableProvinceText[3];
    // Its municipality through every code it bore (a renamed one may have
    // taken a new code): the first day of any of them, the last day, and
    // every province it stood under ("PL FU").
    int32_t municipalityFrom;
    int32_t municipalityTo;
    uint32_t provincesAt; // in kRegisterText
    // In kRegisterText: the codes its municipality bore while its land
    // stood whole, oldest first, a blank apart ("F763 M254"; not back from
    // Invorio to Invorio Inferiore, which took Invorio Superiore, nor on
    // from Calvi San Nazzaro to Calvi, which gave San Nazzaro its land);
    // empty where there is no other.
    uint32_t codesAt;
    // A municipality that ceased on another day than one its land left
    // Italy gave its land to the municipalities of its last province; where
    // every one of those in force the day after it ceased had, through
    // every code it bore, ended on such a day, the last of those days, and
    // that province: the land was abroad after it. Else 0.
    int32_t landLeftOn;
    char landProvinceText[3];
    // A state of before: in kRegisterText, the codes of the states that
    // continued it, a blank apart ("Z158 Z159"); else empty.
    uint32_t followedByAt;
    // A state of before with a first day: likewise, the states that stood
    // on its land before it began ("Z112" for Germania Est).
    uint32_t precededByAt;

    std::string_view code() const { return {codeText, 4}; }
    std::string_view province() const { return provinceText; }
    std::string_view name() const { return kRegisterText + nameAt; }
    std::string_view key() const { return kRegisterText + keyAt; }
    std::string_view tableProvince() const { return tableProvinceText; }
    bool municipalityStoodUnder(std::string_view province) const
    {
        return listsProvince(kRegisterText + provincesAt, province);
    }
    std::string_view codes() const { return kRegisterText + codesAt; }
    std::string_view landProvince() const { return landProvinceText; }
    std::string_view followedBy() const { return kRegisterText + followedByAt; }
    std::string_view precededBy() const { return kRegisterText + precededByAt; }
};

// A municipality's (or a state's) name of a period with one or more of the words that
// link two of its words left out (Reggio Emilia, of Reggio nell'Emilia),
// as a key, under a province its name is filed under, with that period.
struct RegisterNameWithoutLinks {
    uint32_t keyAt; // in kRegisterText
    uint16_t keyLength;
    char provinceText[3];
    uint32_t period; // in kRegisterPeriods

    std::string_view key() const { return {kRegisterText + keyAt, keyLength}; }
    std::string_view province() const { return provinceText; }
};

// A place the table of states lists without a code (Curaçao), by its name
// as a key, whole or without its linking words, with its name as written and
// the code that stands for it in a tax code (a state's, or a territory's the
// municipality table holds); empty where none does.
struct RegisterStateWithoutCode {
    uint32_t keyAt; // in kRegisterText
    uint16_t keyLength;
    uint32_t shownAt; // in kRegisterText
    char codeText[5];
    // Where the place was part of another state or territory up to a day
    // (Curaçao, of the Antille Olandesi to 9 October 2010): its name as
    // written (in kRegisterText), its code and that day; else empty and 0.
    uint32_t beforeAt;
    char beforeCodeText[5];
    int32_t until;

    std::string_view key() const { return {kRegisterText + keyAt, keyLength}; }
    std::string_view shown() const { return kRegisterText + shownAt; }
    std::string_view code() const { return codeText; }
    std::string_view before() const { return kRegisterText + beforeAt; }
    std::string_view beforeCode() const { return beforeCodeText; }
};

// The code the Agenzia delle Entrate's table gives a municipality the
// register lists without one (Senale, I603), beside the code of its own it
// stands under here.
struct RegisterAgencyCode {
    char noCodeText[5];
    char codeText[5];

    std::string_view noCode() const { return noCodeText; }
    std::string_view code() const { return codeText; }
};

// Ordered by name, then province: a name, or the names that begin alike,
// are found by halving.
extern const std::span<const RegisterName> kRegisterNames;
extern const std::span<const RegisterPeriod> kRegisterPeriods;
// Ordered by code, then first day; a code has one entry a period, or one a
// municipality where two shared it (D588, Filago and Marne until 1928).
extern const std::span<const RegisterCodeDays> kRegisterCodeDays;
// Ordered by key, then province.
extern const std::span<const RegisterNameWithoutLinks> kRegisterNamesWithoutLinks;
// Ordered by key.
extern const std::span<const RegisterStateWithoutCode> kRegisterStatesWithoutCode;
// Ordered by the code of its own.
extern const std::span<const RegisterAgencyCode> kRegisterAgencyCodes;

// The last day of a period that has not ended.
inline constexpr int32_t kOpenEnd = 99991231;

// The days the register ends the municipalities whose land left Italy: the
// peace treaty's (Istria, Fiume, Zara, most of the Gorizia area, Tenda and
// Briga), then, for the towns of the zone B of Trieste, the Osimo treaty's.
// A municipality whose last record ends on one of them was a town abroad
// after it.
inline constexpr int32_t kLeftItaly[] = {19470915, 19770403};

inline bool leftItalyOn(int32_t day)
{
    for (const int32_t left : kLeftItaly)
        if (day == left)
            return true;
    return false;
}

// A municipality the register lists without a code ("ND": Caravino up to
// 1929, Senale) stands under a code of its own, these two letters and two
// digits, which is no cadastral code and never goes into a tax code.
inline constexpr std::string_view kNoCode = "ND";

inline bool isNoCode(std::string_view code)
{
    return code.starts_with(kNoCode);
}

// The code that goes into a tax code for `code`: itself, or for one of its
// own the Agenzia's, where its table has one; else empty.
inline std::string_view taxCodeOf(std::string_view code)
{
    if (!isNoCode(code))
        return code;
    for (const RegisterAgencyCode &a : kRegisterAgencyCodes)
        if (a.noCode() == code)
            return a.code();
    return {};
}

} // namespace zp
