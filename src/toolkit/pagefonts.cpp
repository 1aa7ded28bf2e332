#include "toolkit/pagefonts.h"

#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QRawFont>

#include <algorithm>
#include <unicode/uchar.h>

namespace zp {
namespace {

// The fonts a printed page may draw a character with, upright in the two
// weights a typed value prints in: the page's own and every one on the
// machine, for Qt falls back on any font that has the character. Read when
// the first printed box is guarded, before its window shows: read on a
// first key instead, the wait let a key typed next be read after the
// keyboard's map changed back (a letter sent through a borrowed key).
struct PageFonts {
    QList<QRawFont> regular, bold;
};

const PageFonts &pageFonts()
{
    static const PageFonts fonts = [] {
        PageFonts out;
        QStringList families = QFontDatabase::families();
        families.prepend(faceName(Face::TimesNewRoman));
        for (const QString &family : families) {
            for (const bool bold : {false, true}) {
                QFont f(family);
                f.setBold(bold);
                f.setStyleStrategy(QFont::NoFontMerging);
                if (const QRawFont raw = QRawFont::fromFont(f); raw.isValid())
                    (bold ? out.bold : out.regular).append(raw);
            }
        }
        return out;
    }();
    return fonts;
}

bool covered(const QList<QRawFont> &fonts, char32_t c)
{
    return std::any_of(fonts.cbegin(), fonts.cend(), [c](const QRawFont &f) { return f.supportsCharacter(c); });
}

} // namespace

void loadPageFonts()
{
    pageFonts();
}

bool fontsDraw(const QList<QRawFont> &regular, const QList<QRawFont> &bold, char32_t c)
{
    // The text engine keeps U+FFFC for an object it places itself and draws
    // nothing there, whatever the font has.
    if (c == QChar::ObjectReplacementCharacter)
        return false;
    // A variation selector picks the glyph of the character before it and
    // draws nothing of its own.
    if (u_hasBinaryProperty(UChar32(c), UCHAR_VARIATION_SELECTOR))
        return true;
    // Judged by the fonts' own tables: where none has the character, the
    // text engine still hands out a glyph of a box of its own.
    return covered(regular, c) && covered(bold, c);
}

bool pageFontDraws(char32_t c)
{
    static QHash<char32_t, bool> known;
    if (const auto it = known.constFind(c); it != known.constEnd())
        return *it;
    const PageFonts &fonts = pageFonts();
    const bool draws = fontsDraw(fonts.regular, fonts.bold, c);
    known.insert(c, draws);
    return draws;
}

} // namespace zp
