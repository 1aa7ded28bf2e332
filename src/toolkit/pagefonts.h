#pragma once
// Whether the printed page draws a character: the page's own font and every
// font of the machine Qt may fall back on, judged by their tables.
#include <QList>

class QRawFont;

namespace zp {

// Whether the printed page's font, or one the page falls back on, has `c`
// in its table of characters, in regular and in bold type: fontsDraw with
// every font of the machine.
bool pageFontDraws(char32_t c);
// Whether a page that draws with one of `regular` in regular type and one
// of `bold` in bold draws `c` in both: U+FFFC, which the text engine keeps
// for an object, never; a variation selector, which picks the glyph of the
// character before it, always.
bool fontsDraw(const QList<QRawFont> &regular, const QList<QRawFont> &bold, char32_t c);

// Reads the fonts a printed page may draw with (pageFontDraws), once: a box
// that prints reads them when it is guarded, before its window shows, so
// that no key waits on them.
void loadPageFonts();

} // namespace zp
