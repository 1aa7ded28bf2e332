// A typed value prints in regular and in bold type: a character is taken for
// the page only where a font has it in both weights, and U+FFFC never.
#include "toolkit/onelinebox.h"
#include "toolkit/pagefonts.h"

#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

#include <optional>

namespace zp {
namespace {

QRawFont face(const QString &family, bool bold)
{
    QFont f(family);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoFontMerging);
    return QRawFont::fromFont(f);
}

// The first character of the basic plane that `has` has and `lacks` lacks.
std::optional<char32_t> onlyIn(const QRawFont &has, const QRawFont &lacks)
{
    for (char32_t c = 0x21; c <= 0xFFFF; ++c)
        if (!QChar::isSurrogate(c) && c != QChar::ObjectReplacementCharacter && has.supportsCharacter(c)
            && !lacks.supportsCharacter(c))
            return c;
    return std::nullopt;
}

TEST(FontCoverage, ACharacterPrintsWhereBothWeightsHaveIt)
{
    // Two faces the build installs (fonts-dejavu-core, fonts-liberation),
    // the regular one with characters the bold one lacks and the other way.
    const QRawFont regular = face(QStringLiteral("DejaVu Sans"), false);
    const QRawFont bold = face(QStringLiteral("Liberation Serif"), true);
    if (!regular.familyName().startsWith(QStringLiteral("DejaVu Sans"))
        || !bold.familyName().startsWith(QStringLiteral("Liberation Serif")))
        GTEST_SKIP() << "DejaVu Sans or Liberation Serif is not installed (make deps installs them)";
    const std::optional<char32_t> regularOnly = onlyIn(regular, bold), boldOnly = onlyIn(bold, regular);
    ASSERT_TRUE(regularOnly && boldOnly);
    const struct {
        const char *what;
        char32_t c;
        bool draws;
    } rows[] = {
        {"in both", U'a', true},
        {"in the regular face only", *regularOnly, false},
        {"in the bold face only", *boldOnly, false},
        {"U+FFFC, kept for an object", QChar::ObjectReplacementCharacter, false},
    };
    for (const auto &r : rows)
        EXPECT_EQ(fontsDraw({regular}, {bold}, r.c), r.draws) << r.what << " U+" << std::hex << uint(r.c);
    EXPECT_FALSE(pageFontDraws(QChar::ObjectReplacementCharacter));
}

} // namespace
} // namespace zp
