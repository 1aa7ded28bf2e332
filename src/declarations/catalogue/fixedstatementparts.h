#pragma once
// The sheet and the two pages of a declaration whose declared fact is fixed
// wording: the window asks for the declarant alone, the sheet shows the
// statement whole in Label14 and the pages print it cut at fixed points.
// The types differ only in their header and in a few empty lines.
#include "declarations/catalogue/pageparts.h"
#include "declarations/window/declarationtype.h"

namespace zp::fixed {

// The sheet under the type's header and the printed pages. The sheet: the
// declarant's four rows, the sanctions, "DICHIARA", Label14 holding the
// statement's lines joined by single blanks, and the place-and-date row;
// the usual lists and sex options. A one-line statement leaves the rows
// room to spread; a longer one wraps on the sheet and the rows close up to
// make room for it. The pages print the statement a line each; their empty
// lines are counted where each page has them.
struct Pages {
    Title title;           // centred: the page keeps the plain scale down to the paragraph
    QStringList statement; // one printed line each
    Law law = Law::Art46;
    int gapAfterRule = 3;      // under the header's rule, both pages (tab-column titles)
    int gapAfterConsent = 2;   // filled page, after "viene resa."
    int gapBelowSignature = 2; // filled page
    int blankGapAboveSignature = 3;
    int blankGapBelowSignature = 2;
};
void declaration(DeclarationType &t, const Pages &p);

} // namespace zp::fixed
