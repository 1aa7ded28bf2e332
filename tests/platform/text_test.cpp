#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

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

TEST(TextRules, ValuesLoseEveryBlankAtTheirEndsWhileALineBreaksOnlyAtCharacter32)
{
    // Every space separator of the whole code space, at either end of a
    // typed value, is a blank; inside it stays, and so do breaks and tabs.
    for (char32_t u = 0; u <= 0x10FFFF; ++u) {
        if (QChar::category(u) != QChar::Separator_Space)
            continue;
        const QString blank = QString::fromUcs4(&u, 1);
        const QString value = blank + QStringLiteral("De") + blank + QStringLiteral("Luca") + blank;
        EXPECT_EQ(trimBlanks(value), QStringLiteral("De") + blank + QStringLiteral("Luca")) << uint(u);
        EXPECT_EQ(trimAsciiBlanks(value), u == U' ' ? trimBlanks(value) : value) << uint(u);
    }
    EXPECT_EQ(trimBlanks(QStringLiteral("\r\na\t")), QStringLiteral("\r\na\t"));
    EXPECT_EQ(trimBlanks(QStringLiteral(" \u00A0 ")), QString());
    // A printed line keeps the no-break space that ends a paragraph as a word.
    EXPECT_EQ(trimAsciiBlanks(QStringLiteral(" \u00A0x ")), QStringLiteral("\u00A0x"));
    EXPECT_EQ(leadingAsciiBlanks(QStringLiteral("  \u00A0a ")), QStringLiteral("  "));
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

namespace {

QString ucs(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

bool isCategory(char32_t c, std::initializer_list<QChar::Category> cats)
{
    return std::find(cats.begin(), cats.end(), QChar::category(c)) != cats.end();
}

} // namespace

// Over every code point, entering a text changes what the old one-line rule
// kept only where it is meant to: a format character goes, and a character
// that composition writes otherwise (Å for the ångström sign) is written so.
TEST(EnteredText, ChangesTheOneLineRuleOnlyForFormatCharactersAndComposition)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString one = u"a"_qs + ucs(c) + u"b"_qs;
        const QString entered = enteredText(one, false);
        if (entered == oneLineText(one))
            continue;
        if (QChar::category(c) == QChar::Other_Format)
            EXPECT_EQ(entered, u"ab"_qs) << std::hex << uint(c);
        else
            EXPECT_EQ(entered, oneLineText(one).normalized(QString::NormalizationForm_C)) << std::hex << uint(c);
    }
}

// One row per class of what the world pastes: what any box keeps of it, and
// whether a stored box, a printed one (with a font that draws only Latin,
// Greek and Cyrillic letters) and a handed-on one carry it.
TEST(EnteredText, EachClassAsEveryKindOfBoxTakesIt)
{
    const auto draws = [](char32_t c) { return c < 0x0530; };
    struct Row {
        const char *what;
        QString pasted, oneLine, multiLine;
        bool stored, printed;
    };
    const Row rows[] = {
        {"format characters (Cf)", u"\u202A+39 06\u200B 123\u200E\u200F\uFEFF\u2066\u2069\u202C\u00AD"_qs,
         u"+39 06 123"_qs, u"+39 06 123"_qs, true, true},
        {"an accent after its letter (Mn)", u"Nicolo\u0300 Citta\u0300"_qs, u"Nicolò Città"_qs, u"Nicolò Città"_qs,
         true, true},
        {"a mark with no composed letter", u"q\u0301"_qs, u"q\u0301"_qs, u"q\u0301"_qs, false, true},
        {"no-break space (Zs)", u"De\u00A0Luca"_qs, u"De\u00A0Luca"_qs, u"De\u00A0Luca"_qs, true, true},
        {"other spaces (Zs)", u"a\u2003b\u3000c"_qs, u"a\u2003b\u3000c"_qs, u"a\u2003b\u3000c"_qs, false, true},
        {"line and paragraph separators (Zl, Zp)", u"a\u2028b\u2029c"_qs, u"a b c"_qs, u"a\nb\nc"_qs, true, true},
        {"controls (Cc)", u"a\u0007b\u001Bc\u0085"_qs, u"abc "_qs, u"abc\n"_qs, true, true},
        {"dashes (Pd)", u"a\u2013b\u2010c"_qs, u"a\u2013b\u2010c"_qs, u"a\u2013b\u2010c"_qs, false, false},
        {"Latin Extended letters", u"Ștefan Łódź ğı Đ"_qs, u"Ștefan Łódź ğı Đ"_qs, u"Ștefan Łódź ğı Đ"_qs, false, true},
        {"Greek and Cyrillic", u"Ωμέγα Привет"_qs, u"Ωμέγα Привет"_qs, u"Ωμέγα Привет"_qs, false, true},
        {"CJK", u"北京"_qs, u"北京"_qs, u"北京"_qs, false, false},
        {"outside the BMP", u"Auguri 😀"_qs, u"Auguri 😀"_qs, u"Auguri 😀"_qs, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(enteredText(r.pasted, false), r.oneLine);
        EXPECT_EQ(enteredText(r.pasted, true), r.multiLine);
        EXPECT_EQ(uncarriedCharacters(r.oneLine, BoxKind::Stored).isEmpty(), r.stored);
        EXPECT_EQ(uncarriedCharacters(r.oneLine, BoxKind::Printed, draws).isEmpty(), r.printed);
        EXPECT_EQ(uncarriedCharacters(r.oneLine, BoxKind::HandedOn, draws), QString());
        EXPECT_EQ(uncarriedCharacters(r.oneLine, BoxKind::Digits, draws), QString());
    }
    // Each refused character once, in order, an emoji whole.
    EXPECT_EQ(uncarriedCharacters(u"北😀北x"_qs, BoxKind::Printed, draws), u"北😀"_qs);
}

TEST(EnteredText, RefusedCharactersAreNamedReadably)
{
    struct Row {
        char32_t c;
        QString named;
    };
    const Row rows[] = {
        {U'Ș', u"Ș"_qs},
        {U'😀', u"😀"_qs},
        {0x200B, u"spazio a larghezza zero (U+200B)"_qs},
        {0x202E, u"forzatura da destra a sinistra (U+202E)"_qs},
        {0x2003, u"spazio em (U+2003)"_qs},
        {0x2005, u"spazio (U+2005)"_qs},
        {0x0301, u"segno diacritico (U+0301)"_qs},
        {0x0007, u"carattere di controllo (U+0007)"_qs},
        {0xE000, u"carattere ad uso privato (U+E000)"_qs},
        {0x0378, u"carattere non assegnato (U+0378)"_qs},
    };
    for (const Row &r : rows)
        EXPECT_EQ(characterName(r.c), r.named) << std::hex << uint(r.c);
    // Every character that shows nothing is named with its code.
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if (isCategory(c, {QChar::Separator_Space, QChar::Other_Format, QChar::Mark_NonSpacing, QChar::Other_Control})
            && c != U' ') {
            ASSERT_TRUE(characterName(c).endsWith(
                u"(U+"_qs + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u')'))
                << std::hex << uint(c);
        }
    // A long list names a few and counts the rest.
    QString many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 3000; ++c)
        many += QChar(c);
    EXPECT_EQ(listedCharacters(many, 3), u"一 丁 丂 e altri 2997"_qs);
    EXPECT_EQ(listedCharacters(u"Ω\u2003"_qs), u"Ω spazio em (U+2003)"_qs);
}

// Every space separator is a blank where text is compared or must be there.
TEST(EnteredText, EverySpaceSeparatorIsABlank)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar q{char16_t(c)};
        EXPECT_EQ(isSpace(q), QChar::category(c) == QChar::Separator_Space) << std::hex << uint(c);
        if (isSpace(q)) {
            EXPECT_EQ(plainBlanks(u"De"_qs + q + u"Luca"_qs), u"De Luca"_qs) << std::hex << uint(c);
            EXPECT_FALSE(holdsText(QString(q) + u"\u00AD "_qs)) << std::hex << uint(c);
        }
    }
    EXPECT_TRUE(holdsText(u" \u00A0x"_qs));
    // A line break is something typed.
    EXPECT_TRUE(holdsText(u"\r\n"_qs));
}

// Capitals on a page: what Windows-1252 holds as before, the other letters
// their own capital.
TEST(EnteredText, PrintedCapitals)
{
    for (int b = 0; b < 256; ++b) {
        const QString c = fromCp1252(QByteArray(1, char(b)));
        EXPECT_EQ(upperPrinted(c), upperAnsi(c)) << b;
    }
    EXPECT_EQ(upperPrinted(u"ștefănescu łódź ß ω 😀"_qs), u"ȘTEFĂNESCU ŁÓDŹ ß Ω 😀"_qs);
}
