// A typed place name as the keys the search looks for.
#include "municipalities/typednames.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zp;
using namespace zp::placesearch;

TEST(TypedNames, TheKeysOfATypedName)
{
    struct Key {
        std::string key;
        QList<size_t> wordEnds;
        int part;
    };
    const struct {
        const char *typed;
        std::vector<Key> keys;
    } cases[] = {
        {"Reggio nell'Emilia", {{"REGGIONELLEMILIA", {6}, 0}}},
        {"Castelbello-Ciardes", {{"CASTELBELLOCIARDES", {11}, 0}}},
        // "S." is San, Santa, Santo or Sant'.
        {"S. Elia",
         {{"SELIA", {1}, 0}, {"SANELIA", {3}, 0}, {"SANTAELIA", {5}, 0}, {"SANTOELIA", {5}, 0}, {"SANTELIA", {}, 0}}},
        // "Sankt" is the register's "St.".
        {"Sankt Ulrich", {{"SANKTULRICH", {5}, 0}, {"STULRICH", {2}, 0}}},
        // Each name of "name/name"; a pasted dash ends a word as a hyphen does.
        {"Merano / Meran", {{"MERANO", {}, 0}, {"MERAN", {}, 1}}},
        {"Naz\u2013Sciaves/Natz-Schabs", {{"NAZSCIAVES", {3}, 0}, {"NATZSCHABS", {4}, 1}}},
        // A slash with nothing on one side is part of the name.
        {"Bolzano/", {{"BOLZANO/", {}, 0}}},
        // A character no name holds finds nothing.
        {"\u4eac\u90fd", {}},
    };
    for (const auto &c : cases) {
        const QList<TypedKey> got = typedKeys(QString::fromUtf8(c.typed));
        ASSERT_EQ(got.size(), qsizetype(c.keys.size())) << c.typed;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_EQ(got[qsizetype(i)].key, c.keys[i].key) << c.typed;
            EXPECT_EQ(got[qsizetype(i)].wordEnds, c.keys[i].wordEnds) << c.typed << " " << c.keys[i].key;
            EXPECT_EQ(got[qsizetype(i)].part, c.keys[i].part) << c.typed;
        }
    }
}

// A name typed without its linking words stands for every name it is so,
// under any province.
TEST(TypedNames, TheNamesWithTheirLinks)
{
    const auto full = [](const char *typed) {
        std::vector<std::string> keys;
        for (const TypedKey &k : namesWithTheirLinks(typedKeys(QString::fromUtf8(typed))))
            keys.push_back(k.key);
        return keys;
    };
    EXPECT_EQ(full("Poggio Caiano"), std::vector<std::string>{"POGGIOACAIANO"});
    EXPECT_EQ(full("Reggio Emilia"), std::vector<std::string>{"REGGIONELLEMILIA"});
    EXPECT_EQ(full("Roma"), std::vector<std::string>{});
}
