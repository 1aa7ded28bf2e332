#pragma once
// Page runs of the declarations whose declared fact is a statement: on the
// filled page the statement wrapped and the close after it, on the blank
// model the dotted lines left for writing it by hand.
#include "declarations/catalogue/pageparts.h"

namespace zp::page {

// Filled page after "DICHIARA": the statement wrapped (with the wrap tail
// where asked), one empty line, then the close from the consent on.
Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace = 2);

// Blank model: `lines` rows of full stops for the statement, the last one
// closed by " .", each followed by one empty line.
Step writingLines(int lines);

// Blank model, up to its dotted intro, under centred titles: one empty
// line, the titles and the header, then in the page scale at 14 pt two
// lines holding one blank each.
Step blankCentredOpening(const Title &title, Law law = Law::Art46);

} // namespace zp::page
