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
    EXPECT_EQ(leadingBlanks(QStringLiteral("  \u00A0a ")), QStringLiteral("  "));
}

TEST(TextRules, UpperAnsi)
{
    EXPECT_EQ(upperAnsi(QStringLiteral("rossi àèéìòù ß 1")), QStringLiteral("ROSSI ÀÈÉÌÒÙ ß 1"));
}

TEST(TextRules, OneLineTextAndUnstorableCharacters)
{
    // One line: every break and tab is a blank. Many lines: every kind of
    // break is one LF and tabs stay. Both drop the other controls and keep
    // what a Windows-1252 byte can hold.
    struct Case {
        QString text, oneLine, multiLine;
    };
    const Case cases[] = {
        {u"a\r\nb\rc\nd\te"_qs, u"a b c d e"_qs, u"a\nb\nc\nd\te"_qs},
        {u"a\r\n\r\n"_qs, u"a  "_qs, u"a\n\n"_qs},
        {QString::fromLatin1("\x01"
                             "a\x1B\x7F"
                             "b\x81\x9D"),
         u"ab"_qs, u"ab"_qs},
        {u"x\u2028y\u2029z\u0085"_qs, u"x y z "_qs, u"x\ny\nz\n"_qs},
        {u"Città € “sì” \u00A0"_qs, u"Città € “sì” \u00A0"_qs, u"Città € “sì” \u00A0"_qs},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(oneLineText(c.text), c.oneLine) << c.text.toStdString();
        EXPECT_EQ(multiLineText(c.text), c.multiLine) << c.text.toStdString();
    }
    // An emoji is one character, named once, never split into its halves.
    EXPECT_EQ(nonCp1252Characters(u"a😀b😀Ω"_qs), u"😀Ω"_qs);
    EXPECT_EQ(spacedCharacters(u"😀Ω€"_qs), u"😀 Ω €"_qs);
}
