#pragma once
// A typed place name as the keys the search looks for: as typed, in the
// other spellings people write, each name of "name/name", with where its
// words end; and the register's periods each kind of key reaches. No window
// code.
#include "municipalities/placedays.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>

namespace zp::placesearch {

// The rows hold ASCII only, so a text with any other character can match no
// row; such a text gives false and the search answers nothing.
bool toAscii(const QString &text, std::string &out);

// The rows hold ASCII only, so a text with any other character can match no

// A typed name as keys: as typed and in the other spellings, each with
// where its words end.
struct TypedKey {
    std::string key;
    QList<size_t> wordEnds; // lengths of the key before each blank or hyphen
    int part = 0;           // of "name/name", which name it spells
};

// A key with a character no name holds finds nothing, and is left out.
// "Name/name" is either name: the register and ISTAT write a bilingual
// municipality so (Bolzano/Bozen).
QList<TypedKey> typedKeys(QString typed);

// The periods each step looks at, whatever the day: those of the typed
// name, filed under `province` (any, where empty); those of the names that
// continue it by whole words; those of the names in the second language
// that it continues by whole words.
template <typename Visit>
void periodsNamed(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesOf(k.key))
            if (province.empty() || n.province() == province)
                for (const RegisterPeriod &p : periodsOf(n))
                    visit(p);
}

template <typename Visit>
void periodsContinuing(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const RegisterName &n : namesBeginning(k.key))
            if (n.province() == province && n.name().size() > k.key.size())
                for (const RegisterPeriod &p : periodsOf(n))
                    if (p.wordEndsAfter(k.key.size()))
                        visit(p);
}

template <typename Visit>
void periodsContinuedSecondLanguage(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    for (const TypedKey &k : keys)
        for (const size_t end : k.wordEnds)
            if (end < k.key.size())
                for (const RegisterName &n : namesOf(std::string_view(k.key).substr(0, end)))
                    if (n.province() == province)
                        for (const RegisterPeriod &p : periodsOf(n))
                            if (p.secondLanguage)
                                visit(p);
}

// The periods of the municipalities' names that are the typed one with one
// or more of their linking words left out (Reggio nell'Emilia for "Reggio
// Emilia"), filed under `province` (any, where empty).
template <typename Visit>
void periodsNamedWithoutLinks(const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    const auto all = kRegisterNamesWithoutLinks;
    for (const TypedKey &k : keys) {
        const std::string_view key = k.key;
        for (auto it = std::partition_point(all.begin(), all.end(),
                                            [key](const RegisterNameWithoutLinks &n) { return n.key() < key; });
             it != all.end() && it->key() == key; ++it)
            if (province.empty() || it->province() == province)
                visit(kRegisterPeriods[it->period]);
    }
}

// The periods of the typed name as it is, or of the names it is without
// their linking words.
template <typename Visit>
void periodsNamed(bool withoutLinks, const QList<TypedKey> &keys, std::string_view province, Visit visit)
{
    if (withoutLinks)
        periodsNamedWithoutLinks(keys, province, visit);
    else
        periodsNamed(keys, province, visit);
}

// The names of municipalities and states that the typed one is with one
// or more of their linking words left out (Poggio a Caiano for "Poggio
// Caiano"), under any province, as keys.
QList<TypedKey> namesWithTheirLinks(const QList<TypedKey> &keys);

} // namespace zp::placesearch
