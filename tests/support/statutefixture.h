#pragma once
// Wording of our own for a few articles, for the law-reader tests of a build
// made without the statute file: they need some article to hold text, not
// the law's own words. A build that holds the wording keeps it; otherwise
// the wording is put back to none when the fixture ends.
#include "law/statute.h"

namespace zp {

class StatuteFixture
{
public:
    StatuteFixture()
    {
        if (!statuteHoldsWording())
            useStatuteRows("article\tparagraph_index\ttext\n"
                           "12\t1\t1. Primo comma di prova, con più di una parola accentata: è così.\n"
                           "27\t1\t1. Primo comma di prova.\n"
                           "27\t2\t2. Secondo comma di prova.\n"
                           "27\t3\t3. Terzo comma di prova, l'ultimo.\n"
                           "40\t1\t1. Unico comma di prova.\n");
    }
    ~StatuteFixture()
    {
        if (!statuteHoldsWording())
            useStatuteRows({});
    }
    StatuteFixture(const StatuteFixture &) = delete;
    StatuteFixture &operator=(const StatuteFixture &) = delete;
};

} // namespace zp
