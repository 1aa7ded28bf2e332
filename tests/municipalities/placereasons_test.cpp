// Why no municipality (or state) answers a typed name, reason by reason,
// from the register alone.
#include "municipalities/placereasons.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

using namespace zp;
using namespace zp::placesearch;

TEST(PlaceReasons, EachReason)
{
    using Missing = PlaceOfBirth::Missing;
    const struct {
        const char *typed, *province;
        int day;
        Missing missing;
        QStringList names;
        QList<DaySpan> days;
    } cases[] = {
        {"Castelbello-Ciardes", "BZ", 19250101, Missing::NotThatDay, {}, {{19290214, 19800819}, {19800820, 99991231}}},
        {"Smeria", "FU", 19540101, Missing::Abroad, {}, {{19210105, 19241030}}},
        {"Varallo", "NO", 19300101, Missing::OtherProvince, {}, {}},
        {"Guardia", "CS", 19300101, Missing::PartOfNames, {"GUARDIA PIEMONTESE"}, {}},
        {"Castelbel", "BZ", 19800101, Missing::OnlyLetters, {"CASTELBELLO", "CASTELBELLO-CIARDES"}, {}},
        {"Jugoslavia", "EE", 20100101, Missing::Ceased, {"JUGOSLAVIA"}, {{19181201, 20030203}}},
        {"Roma", "XX", 19800101, Missing::NoProvince, {}, {}},
        {"Zzz", "RM", 19800101, Missing::Unknown, {}, {}},
    };
    for (const auto &c : cases) {
        const PlaceOfBirth p = noCode(typedKeys(QString::fromUtf8(c.typed)), c.province, c.day);
        EXPECT_EQ(p.missing, c.missing) << c.typed;
        EXPECT_EQ(p.names, c.names) << c.typed;
        EXPECT_EQ(p.days, c.days) << c.typed;
    }
    const PlaceOfBirth varallo = noCode(typedKeys(QStringLiteral("Varallo")), "NO", 19300101);
    ASSERT_EQ(varallo.several.size(), 1);
    EXPECT_EQ(varallo.several[0].province, u"VC");
}
