#include "platform/characternames.h"
#include "platform/codepage.h"
#include "platform/entryrule.h"
#include "platform/formatroles.h"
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
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        if (!isSpace(QChar(char16_t(u))))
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

// Over every code point, entering a text changes what the one-line rule
// kept only where it is meant to: a format character goes unless the box
// prints or hands on a letter it shapes (a joiner) or a direction (a mark,
// in a text that runs right to left), and a character that composition
// writes otherwise (Å for the ångström sign) is written so.
TEST(EnteredText, ChangesTheOneLineRuleOnlyForFormatCharactersAndComposition)
{
    const BoxKind kinds[] = {BoxKind::Stored,
                             BoxKind::Printed,
                             BoxKind::HandedOn,
                             BoxKind::Digits,
                             BoxKind::Stored | BoxKind::Printed,
                             BoxKind::HandedOn | BoxKind::Printed};
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const bool format = QChar::category(c) == QChar::Other_Format;
        for (const QString &around : {u"a%1b"_qs, u"\u05D0%1b"_qs}) {
            if (!format && around.startsWith(u'\u05D0'))
                continue;
            const QString one = around.arg(ucs(c));
            const QString line = oneLineText(one).normalized(QString::NormalizationForm_C);
            for (BoxKind kind : kinds) {
                const QString entered = enteredText(one, false, kind);
                if (!format) {
                    ASSERT_EQ(entered, line) << std::hex << uint(c);
                    continue;
                }
                const FormatRole role = formatRole(c);
                const bool shaped = !goesTo(kind, BoxKind::Stored) && !goesTo(kind, BoxKind::Digits);
                const bool kept = shaped
                    && (role == FormatRole::Joins || (role == FormatRole::Marks && around.startsWith(u'\u05D0')));
                ASSERT_EQ(entered, kept ? one : QString(one).remove(ucs(c)))
                    << std::hex << uint(c) << " " << unsigned(kind);
            }
        }
    }
    // The roles, read from the characters' properties.
    struct Role {
        char32_t c;
        FormatRole role;
    };
    const Role roles[] = {
        {0x200C, FormatRole::Joins},  {0x200D, FormatRole::Joins},  {0xE0067, FormatRole::Joins},
        {0x0600, FormatRole::Joins},  {0x200E, FormatRole::Marks},  {0x200F, FormatRole::Marks},
        {0x061C, FormatRole::Marks},  {0x202E, FormatRole::Steers}, {0x2066, FormatRole::Steers},
        {0x2069, FormatRole::Steers}, {0x200B, FormatRole::Hides},  {0x00AD, FormatRole::Hides},
        {0x2060, FormatRole::Hides},  {0xFEFF, FormatRole::Hides},
    };
    for (const Role &r : roles)
        EXPECT_EQ(int(formatRole(r.c)), int(r.role)) << std::hex << uint(r.c);
}

// One row per class of what the world pastes: what a stored box keeps of it
// and what a box that prints or hands text on keeps, and whether a stored
// box and a printed one (with a font that draws only Latin, Greek,
// Cyrillic and Hebrew letters) carry it.
TEST(EnteredText, EachClassAsEveryKindOfBoxTakesIt)
{
    const auto draws = [](char32_t c) { return c < 0x0600; };
    struct Row {
        const char *what;
        QString pasted, stored, shaped;
        bool storedOk, printedOk;
    };
    const Row rows[] = {
        {"direction controls and hidden breaks (Cf)", u"\u202A+39 06\u200B 123\u2066\u2069\u202C\u00AD\u2060\uFEFF"_qs,
         u"+39 06 123"_qs, u"+39 06 123"_qs, true, true},
        {"direction marks in a Latin text", u"\u200ERossi\u200F"_qs, u"Rossi"_qs, u"Rossi"_qs, true, true},
        {"direction marks in a Hebrew text", u"\u05D0\u200F 1\u200E"_qs, u"\u05D0 1"_qs, u"\u05D0\u200F 1\u200E"_qs,
         false, true},
        {"joiners of an emoji sequence", u"👨\u200D👩\u200D👧"_qs, u"👨👩👧"_qs, u"👨\u200D👩\u200D👧"_qs, false, false},
        {"tags of a flag", u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_qs, u"🏴"_qs,
         u"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"_qs, false, false},
        {"Persian non-joiner", u"می\u200Cخواهم"_qs, u"میخواهم"_qs, u"می\u200Cخواهم"_qs, false, false},
        {"Devanagari joiner", u"क्\u200Dष"_qs, u"क्ष"_qs, u"क्\u200Dष"_qs, false, false},
        {"Arabic number sign", u"\u0600١٢"_qs, u"١٢"_qs, u"\u0600١٢"_qs, false, false},
        {"an accent after its letter (Mn)", u"Nicolo\u0300 Citta\u0300"_qs, u"Nicolò Città"_qs, u"Nicolò Città"_qs,
         true, true},
        {"a mark with no composed letter", u"q\u0301"_qs, u"q\u0301"_qs, u"q\u0301"_qs, false, true},
        {"no-break space (Zs)", u"De\u00A0Luca"_qs, u"De\u00A0Luca"_qs, u"De\u00A0Luca"_qs, true, true},
        {"other spaces (Zs)", u"a\u2003b\u3000c"_qs, u"a\u2003b\u3000c"_qs, u"a\u2003b\u3000c"_qs, false, true},
        {"line and paragraph separators (Zl, Zp)", u"a\u2028b\u2029c"_qs, u"a b c"_qs, u"a b c"_qs, true, true},
        {"controls (Cc)", u"a\u0007b\u001Bc\u0085"_qs, u"abc "_qs, u"abc "_qs, true, true},
        {"dashes (Pd)", u"a\u2013b\u2E3Ac"_qs, u"a\u2013b\u2E3Ac"_qs, u"a\u2013b\u2E3Ac"_qs, false, false},
        {"Latin Extended letters", u"Ștefan Łódź ğı Đ"_qs, u"Ștefan Łódź ğı Đ"_qs, u"Ștefan Łódź ğı Đ"_qs, false, true},
        {"Greek and Cyrillic", u"Ωμέγα Привет"_qs, u"Ωμέγα Привет"_qs, u"Ωμέγα Привет"_qs, false, true},
        {"CJK and fullwidth", u"北京 Ｒｏｓｓｉ"_qs, u"北京 Ｒｏｓｓｉ"_qs, u"北京 Ｒｏｓｓｉ"_qs, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(enteredText(r.pasted, false, BoxKind::Stored), r.stored);
        EXPECT_EQ(enteredText(r.pasted, false, BoxKind::Digits), r.stored);
        EXPECT_EQ(enteredText(r.pasted, false, BoxKind::Stored | BoxKind::Printed), r.stored);
        for (BoxKind shaped : {BoxKind::Printed, BoxKind::HandedOn, BoxKind::HandedOn | BoxKind::Printed})
            EXPECT_EQ(enteredText(r.pasted, false, shaped), r.shaped);
        EXPECT_EQ(uncarriedCharacters(r.stored, BoxKind::Stored).isEmpty(), r.storedOk);
        EXPECT_EQ(uncarriedCharacters(r.shaped, BoxKind::Printed, draws).isEmpty(), r.printedOk);
        EXPECT_EQ(uncarriedCharacters(r.shaped, BoxKind::HandedOn, draws), QString());
        EXPECT_EQ(uncarriedCharacters(r.shaped, BoxKind::Digits, draws), QString());
    }
    // Each refused character once, in order, an emoji whole; a joiner draws
    // nothing and is never refused by a page.
    EXPECT_EQ(uncarriedCharacters(u"北😀北x\u200D"_qs, BoxKind::Printed, draws), u"北😀"_qs);
    // Named as given, not as composition writes it.
    EXPECT_EQ(uncarriedCharacters(u"a\u2000b\u2001"_qs, BoxKind::Stored), u"\u2000\u2001"_qs);
    EXPECT_EQ(uncarriedCharacters(u"o\u0300Ș"_qs, BoxKind::Stored), u"Ș"_qs);
    EXPECT_EQ(uncarriedCharacters(u"S\u0326"_qs, BoxKind::Stored), u"\u0326"_qs);
    // A character composition writes as another the page lacks is named as
    // given: every singleton of the range a page font may draw.
    const auto drawsNoCjk = [](char32_t c) { return c < 0x3000; };
    for (char32_t c = 0; c < 0x3000; ++c) {
        const QString one = QString::fromUcs4(&c, 1);
        const QString composed = one.normalized(QString::NormalizationForm_C);
        if (composed == one || drawsNoCjk(composed.at(0).unicode()))
            continue;
        EXPECT_EQ(uncarriedCharacters(one, BoxKind::Printed, drawsNoCjk), one) << std::hex << uint(c);
    }
    // A direction mark keyed alone is kept where the text it goes into
    // runs right to left.
    EXPECT_EQ(uncomposedEntry(u"\u200F"_qs, false, BoxKind::Printed, u"\u05D0 1\u200F"_qs), u"\u200F"_qs);
    EXPECT_EQ(uncomposedEntry(u"\u200F"_qs, false, BoxKind::Printed, u"Rossi\u200F"_qs), QString());
    EXPECT_EQ(uncomposedEntry(u"\u200F"_qs, false, BoxKind::Stored, u"\u05D0 1\u200F"_qs), QString());
}

TEST(EnteredText, RefusedCharactersAreNamedReadably)
{
    struct Row {
        char32_t c;
        QString named;
    };
    const Row rows[] = {
        {U'è', u"è"_qs},
        {U'€', u"€"_qs},
        {U'Ș', u"Ș (U+0218)"_qs},
        {U'山', u"山 (U+5C71)"_qs},
        {U'😀', u"😀 (U+1F600)"_qs},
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
    // Every character but those every font of the program draws is named
    // with its code, readable on a screen without its glyph.
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        if ((c > 0xFF || isCategory(c, {QChar::Separator_Space, QChar::Other_Format, QChar::Other_Control}))
            && c != U' ' && !(c <= 0xFFFF && cp1252Byte(QChar(char16_t(c))) >= 0 && QChar(char16_t(c)).isPrint())) {
            ASSERT_TRUE(characterName(c).endsWith(
                u"(U+"_qs + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0') + u')'))
                << std::hex << uint(c);
        }
    // A long list names a few and counts the rest.
    QString many;
    for (char16_t c = 0x4E00; c < 0x4E00 + 3000; ++c)
        many += QChar(c);
    EXPECT_EQ(listedCharacters(many, 3), u"一 (U+4E00) 丁 (U+4E01) 丂 (U+4E02) e altri 2997"_qs);
    EXPECT_EQ(listedCharacters(u"Ω\u2003"_qs), u"Ω (U+03A9) spazio em (U+2003)"_qs);
}

// Every space separator but the Ogham space mark, drawn as a stroke, is a
// blank where text is compared or must be there; searches and sorts take
// a typographic apostrophe as the typewriter's.
TEST(EnteredText, EverySpaceSeparatorIsABlank)
{
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar q{char16_t(c)};
        EXPECT_EQ(isSpace(q), QChar::category(c) == QChar::Separator_Space && c != 0x1680) << std::hex << uint(c);
        if (isSpace(q)) {
            EXPECT_EQ(comparedText(u"De"_qs + q + u"Luca"_qs), u"de luca"_qs) << std::hex << uint(c);
            EXPECT_FALSE(holdsText(QString(q) + u"\u00AD "_qs)) << std::hex << uint(c);
        }
    }
    EXPECT_TRUE(holdsText(u" \u00A0x"_qs));
    EXPECT_TRUE(holdsText(u"\u1680"_qs));
    EXPECT_EQ(trimBlanks(u"\u1680a\u1680"_qs), u"\u1680a\u1680"_qs);
    EXPECT_EQ(comparedText(u"D’Amato d‘Aosta Dʼ"_qs), u"d'amato d'aosta d'"_qs);
    // Searches find what a list shows: a sign that shows nothing is no
    // character of the text searched or searched for.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar::category(c) != QChar::Other_Format)
            continue;
        EXPECT_EQ(comparedText(u"Ros"_qs + QChar(char16_t(c)) + u"si"_qs), u"rossi"_qs) << std::hex << uint(c);
    }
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
