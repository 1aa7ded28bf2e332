#include "platform/text.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = fromCp1252(all);
    ASSERT_EQ(text.size(), 256);
    bool ok = false;
    EXPECT_EQ(toCp1252(text, &ok), all);
    EXPECT_TRUE(ok);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0xE8), QChar(0xE8)); // è
}

TEST(Cp1252, UnmappedCharacterBecomesQuestionMark)
{
    bool ok = true;
    EXPECT_EQ(toCp1252(QStringLiteral("a\u4E2Db"), &ok), QByteArray("a?b"));
    EXPECT_FALSE(ok);
    EXPECT_EQ(nonCp1252Characters(QStringLiteral("\u4E2D")), QStringLiteral("\u4E2D"));
    EXPECT_EQ(nonCp1252Characters(QStringLiteral("Città €")), QString());
}

TEST(TextRules, TrimBlanksRemovesOnlyCharacter32)
{
    EXPECT_EQ(trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\r\na\t")), QStringLiteral("\r\na\t"));
    EXPECT_EQ(trimBlanks(QStringLiteral("\u00A0x ")), QStringLiteral("\u00A0x"));
    EXPECT_EQ(trimBlanks(QStringLiteral("   ")), QString());
}

TEST(TextRules, UpperAnsi)
{
    EXPECT_EQ(upperAnsi(QStringLiteral("rossi àèéìòù ß 1")), QStringLiteral("ROSSI ÀÈÉÌÒÙ ß 1"));
}

TEST(TextRules, OneLineTextAndUnstorableCharacters)
{
    EXPECT_EQ(oneLineText(QStringLiteral("a\r\nb\rc\nd\te")), QStringLiteral("a b c d e"));
    EXPECT_EQ(oneLineText(QString::fromLatin1("\x01"
                                              "a\x1B\x7F"
                                              "b\x81\x9D")),
              QStringLiteral("ab"));
    EXPECT_EQ(oneLineText(u"x\u2028y\u2029z\u0085"_qs), QStringLiteral("x y z "));
    EXPECT_EQ(oneLineText(u"Città € “sì” \u00A0"_qs), u"Città € “sì” \u00A0"_qs);
    // Many lines: every kind of break is one LF, tabs stay, other controls go.
    EXPECT_EQ(multiLineText(QString::fromLatin1("a\r\nb\rc\nd\te\r\n\r\n")), QStringLiteral("a\nb\nc\nd\te\n\n"));
    EXPECT_EQ(multiLineText(QString::fromLatin1("\x01"
                                                "a\x1B\x7F"
                                                "b\x81\x9D")),
              QStringLiteral("ab"));
    EXPECT_EQ(multiLineText(u"x\u2028y\u2029z\u0085"_qs), QStringLiteral("x\ny\nz\n"));
    EXPECT_EQ(multiLineText(u"Città € “sì” \u00A0"_qs), u"Città € “sì” \u00A0"_qs);
    // An emoji is one character, named once, never split into its halves.
    EXPECT_EQ(nonCp1252Characters(u"a😀b😀Ω"_qs), u"😀Ω"_qs);
    EXPECT_EQ(spacedCharacters(u"😀Ω€"_qs), u"😀 Ω €"_qs);
}
