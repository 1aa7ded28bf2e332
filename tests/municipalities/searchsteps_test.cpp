// The steps of the place search, each alone: what it finds for a typed
// name under a province on a day.
#include "municipalities/searchsteps.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace zp;
using namespace zp::placesearch;

namespace {

using Step = void (*)(const Judge &, const QList<TypedKey> &, Found &);

std::set<std::string> codesFound(Step step, const char *typed, const char *province, int day,
                                 Judge::Province by = Judge::Province::ThatDay)
{
    Found found;
    step(Judge(province, day, by), typedKeys(QString::fromUtf8(typed)), found);
    std::set<std::string> codes;
    for (const Found::One &o : found.all())
        codes.insert(std::string(o.period->code()));
    return codes;
}

} // namespace

TEST(SearchSteps, EachStepFindsItsOwn)
{
    const struct {
        Step step;
        const char *typed, *province;
        int day;
        std::set<std::string> codes;
    } cases[] = {
        {bearingTheName, "Castelbello", "BZ", 19280101, {"C061"}},
        {bearingTheName, "Kastelbell", "BZ", 19280101, {"C061"}},
        // Not on a day the name was none's.
        {bearingTheName, "Castelbello", "BZ", 19300101, {}},
        {bearingTheNameWithoutLinks, "Reggio Emilia", "RE", 19800101, {"H223"}},
        {bearingTheName, "Reggio Emilia", "RE", 19800101, {}},
        // The name at another time, under the code of the day.
        {renamed, "Moschiena", "FU", 19450615, {"M254"}},
        // A name continuing the typed one by whole words.
        {continuingTheName, "Guardia", "CS", 19800101, {"E242"}},
        // A second-language name the typed one continues.
        {continuedSecondLanguage, "St. Ulrich in Gröden", "BZ", 19800101, {"G140"}},
        {continuedSecondLanguage, "Corvara in Passiria", "BZ", 19300101, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codesFound(c.step, c.typed, c.province, c.day), c.codes) << c.typed << " " << c.day;
}

// Where none counts under the province that day, the province of today,
// then the municipality table's.
TEST(SearchSteps, TheProvinceCountsThatDayThenTodayThenInTheTable)
{
    EXPECT_EQ(codesFound(bearingTheName, "Lodi", "LO", 19800101), std::set<std::string>{});
    EXPECT_EQ(codesFound(bearingTheName, "Lodi", "LO", 19800101, Judge::Province::Today),
              std::set<std::string>{"E648"});
    EXPECT_EQ(codesFound(bearingTheName, "Forlì", "FO", 19800101), std::set<std::string>{"D704"});
    EXPECT_EQ(codesFound(bearingTheName, "Forlì", "FO", 20100101), std::set<std::string>{});
    EXPECT_EQ(codesFound(bearingTheName, "Forlì", "FO", 20100101, Judge::Province::Table),
              std::set<std::string>{"D704"});
}

// Of "name/name", where a step finds several, those found by both names.
TEST(SearchSteps, ABilingualFormKeepsTheTownBearingBoth)
{
    const Judge judge("TN", 19250101, Judge::Province::ThatDay);
    const QList<TypedKey> both = typedKeys(QStringLiteral("Rio di Pusteria/Mühlbach")),
                          one = typedKeys(QStringLiteral("Mühlbach"));
    EXPECT_EQ(takeStep(bearingTheName, judge, both).value_or(PlaceOfBirth()).code, u"H299");
    EXPECT_EQ(takeStep(bearingTheName, judge, one).value_or(PlaceOfBirth()).missing,
              PlaceOfBirth::Missing::SeveralNames);
    // None found is no answer: Bolzano stood under TN until 1927.
    EXPECT_TRUE(takeStep(bearingTheName, judge, typedKeys(QStringLiteral("Bozen"))).has_value());
    EXPECT_FALSE(
        takeStep(bearingTheName, Judge("BZ", 19250101, Judge::Province::ThatDay), typedKeys(QStringLiteral("Bozen")))
            .has_value());
}
