#pragma once
// Page-script runs of the declarations whose statement is typed into a
// multi-line box and printed as a paragraph of its own under "DICHIARA".
#include "declarations/engine/blocks.h"

namespace zp::page {

// 18 pt, "DICHIARA" (or its text) at tab column 30 with no empty line
// under it, then at 14 pt two empty lines under the plain scale, ready for
// a wrapped statement.
Step declaresBare(const QString &text = QStringLiteral("DICHIARA"));

// Filled page from the statement on: the statement wrapped with the
// no-break tail, one empty line, then the consent and the sign-off
// (`gapBelowSignature` and `gapBelowPlace` empty lines).
Step filledStatement(const Content &statement, int gapBelowSignature, int gapBelowPlace = 2);

// The blank model's two dotted lines in place of the statement, each
// followed by one empty line: `first` (143 dots unless given), then 141
// dots closed by " .".
Step dottedStatement(const QString &first = dots(143));

} // namespace zp::page
