#pragma once
// The sheet and the two pages of a declaration whose declared fact is fixed
// wording: the window asks for the declarant alone, the sheet shows the
// statement whole in Label14 and the pages print it cut at fixed points.
// The types differ only in their header and in a few empty lines.
#include "declarations/catalogue/pageparts.h"
#include "declarations/window/declarationtype.h"

namespace zp::fixed {

// Under the type's header: the declarant's four rows, the sanctions,
// "DICHIARA", Label14 holding the statement's lines joined by single
// blanks, and the place-and-date row; the usual lists and sex options. A
// one-line statement leaves the rows room to spread; a longer one wraps
// on the sheet and the rows close up to make room for it.
void sheetBody(DeclarationType &t, const QStringList &statement);

// The printed pages. The empty lines are counted where each page has them.
struct Pages
{
    Title title;                 // centred: the page keeps the plain scale down to the paragraph
    QStringList statement;       // one printed line each
    Law law = Law::Art46;
    int gapAfterRule = 3;        // under the header's rule, both pages (tab-column titles)
    int gapAfterConsent = 2;     // filled page, after "viene resa."
    int gapBelowSignature = 2;   // filled page
    int blankGapAboveSignature = 3;
    int blankGapBelowSignature = 2;
};
PageScript filledPage(const Pages &p);
PageScript blankPage(const Pages &p);
// Both pages into the type.
void pages(DeclarationType &t, const Pages &p);

} // namespace zp::fixed
