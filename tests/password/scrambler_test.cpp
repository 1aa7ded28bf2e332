// The scrambling of the stored password and the check of a typed one.
#include "password/passwordstore.h"
#include "password/scrambler.h"

#include <gtest/gtest.h>

using namespace zp;

// Scrambling and unscrambling must undo each other under the same key, keeping the length and
// staying within the printable characters 32 to 126. The later tests build on this: what is
// dropped, one fixed stored form, and which typed passwords match it.
TEST(Scrambler, EveryPrintableCharacterRoundTripsUnderSeveralKeys)
{
    QString all;
    for (int c = 32; c <= 126; ++c)
        all.append(QChar(c));
    // The keys run from empty to all 95 printable characters, so neither a missing key nor a long
    // one may break the round trip.
    for (const QString &key :
         {QString(), QStringLiteral("A"), QStringLiteral("SIGILLOMAESTRO"), QStringLiteral(" X Y "), all}) {
        const QString s = scramblePassword(key, all);
        ASSERT_EQ(s.size(), all.size());
        for (QChar c : s)
            EXPECT_TRUE(c.unicode() >= 32 && c.unicode() <= 126);
        EXPECT_EQ(unscramblePassword(key, s), all) << key.toStdString();
        EXPECT_EQ(scramblePassword(key, all), s); // pure: same every call
    }
    EXPECT_EQ(scramblePassword(QStringLiteral("K"), QString()), QString());
    EXPECT_EQ(computeScrambleSeed(QString()), 0);
}

TEST(Scrambler, NonPrintableCharactersAreLeftOut)
{
    // The tab and the "è" are dropped before storing, so four characters become two and cannot be
    // recovered.
    const QString s = scramblePassword(QStringLiteral("KEY"), QStringLiteral("a\tèb"));
    EXPECT_EQ(s.size(), 2);
    EXPECT_EQ(unscramblePassword(QStringLiteral("KEY"), s), QStringLiteral("ab"));
}

TEST(Scrambler, DefaultStoreIsPinned)
{
    // The store shipped with the program; a change of constants would lock
    // every installation out.
    EXPECT_EQ(storedFormOf(QStringLiteral("sigillomaestro")), QStringLiteral("M+Uk4b!O*G3R5w"));
}

TEST(Scrambler, OnlyTheRightPasswordOpensTheStore)
{
    // Case and outer spaces do not count, but an inner space does, and 13 of the 14 letters are
    // not enough.
    const QString stored = storedFormOf(QStringLiteral(" sigillomaestro "));
    EXPECT_TRUE(passwordMatches(QStringLiteral("SIGILLOMAESTRO"), stored));
    EXPECT_TRUE(passwordMatches(QStringLiteral("  SigilloMaestro"), stored));
    EXPECT_FALSE(passwordMatches(QStringLiteral("sigillo maestro"), stored));
    EXPECT_FALSE(passwordMatches(QStringLiteral("sigillomaestr"), stored));
    EXPECT_FALSE(passwordMatches(QString(), stored));
}
