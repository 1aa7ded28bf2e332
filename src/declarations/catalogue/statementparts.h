#pragma once
// Page runs of the declarations whose declared fact is a statement typed
// into a multi-line box: on the filled page the statement wrapped and the
// close after it.
#include "declarations/catalogue/pageparts.h"

namespace zp::page {

// Filled page after "DICHIARA": the statement wrapped (with the wrap tail
// where asked), one empty line, then the close from the consent on.
Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace = 2);

// Blank model, up to its dotted intro, under centred titles: one empty
// line, the titles and the header, then in the page scale at 14 pt two
// lines holding one blank each.
Step blankCentredOpening(const Title &title, Law law = Law::Art46);

// 18 pt, "DICHIARA" (or its text) at tab column 30 with no empty line
// under it, then at 14 pt two empty lines under the plain scale, ready for
// a wrapped statement.
Step declaresBare(const QString &text = QStringLiteral("DICHIARA"));

} // namespace zp::page
