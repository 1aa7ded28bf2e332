#pragma once
// What the calculator says of a place of birth that gives no code: one
// sentence for each reason the search gives, each read from the register
// on the day judged. No window code.
#include "municipalities/search.h"
#include "tools/taxcode/taxcode.h"

#include <QString>

namespace zp {

// The place as the user asked for it: the name as typed (trimmed) and the
// province in capitals ("EE" for a state).
struct PlaceAsked {
    QString place;
    QString province;
};

// Why `p` gives no code, by its reason; never silent.
TaxCodeMessage placeWithoutCode(const PlaceAsked &asked, const PlaceOfBirth &p);

// One function per reason, each of which placeWithoutCode calls for its own.
namespace placesentence {

TaxCodeMessage notInProvince(const PlaceAsked &asked, const PlaceOfBirth &p);     // Missing::Unknown
TaxCodeMessage noProvince(const PlaceAsked &asked, const PlaceOfBirth &p);        // Missing::NoProvince
TaxCodeMessage otherProvince(const PlaceAsked &asked, const PlaceOfBirth &p);     // Missing::OtherProvince
TaxCodeMessage listedWithoutCode(const PlaceAsked &asked, const PlaceOfBirth &p); // Missing::NoCode
TaxCodeMessage notThatDay(const PlaceAsked &asked, const PlaceOfBirth &p);        // Missing::NotThatDay
TaxCodeMessage abroad(const PlaceAsked &asked, const PlaceOfBirth &p);            // Missing::Abroad
TaxCodeMessage severalNames(const PlaceAsked &asked, const PlaceOfBirth &p);      // Missing::SeveralNames
TaxCodeMessage partOfNames(const PlaceAsked &asked, const PlaceOfBirth &p);       // Missing::PartOfNames
TaxCodeMessage onlyLetters(const PlaceAsked &asked, const PlaceOfBirth &p);       // Missing::OnlyLetters
TaxCodeMessage ceased(const PlaceAsked &asked, const PlaceOfBirth &p);            // Missing::Ceased

} // namespace placesentence

} // namespace zp
