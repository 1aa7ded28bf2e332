#pragma once
// Runs of page-script rows that the declaration pages share around their
// own passages: the opening (title, law header and the declarant's
// paragraph or the blank model's start) and the close (place and date,
// signature, stamp duty, penalty footnotes). Each is a Block, so a page
// still reads as one list: Setup, opening, its own rows, close, EndDoc.
#include "declarations/catalogue/blocks.h"

namespace zp::page {

// The title column of a page whose title and law lines are centred (its
// Setup chose the plain scale).
inline constexpr int kCentred = -1;

// Filled page, up to "DICHIARA", under a title of any lines: as below,
// with `gapAfterRule` empty lines under the header's rule where given.
Step filledOpening(const Title &title, const Content &declarant = DeclarantParagraph(), Law law = Law::Art46,
                   std::optional<int> gapAfterRule = std::nullopt);
// Blank model, up to its dotted lines, under a title of any lines.
Step blankOpening(const Title &title, int gap, Law law = Law::Art46);

// Filled page, up to "DICHIARA": the title at tab column `column` (two
// empty lines above it) and the TabHeader, three empty lines, the
// declarant's paragraph wrapped at 14 pt and two empty lines. Centred: one
// empty line, the title and the CentredHeader, then at 14 pt two empty
// lines, the paragraph and two empty lines.
Step filledOpening(const QString &title, int column, const Content &declarant = DeclarantParagraph(),
                   Law law = Law::Art46);
// Blank model, up to its dotted lines: one empty line, the title and the
// header, then 14 pt and `gap` empty lines (at 10 pt under a tab-column
// title, at 14 pt under a centred one, after entering the page scale).
Step blankOpening(const QString &title, int column, int gap, Law law = Law::Art46);

// Blank model, up to its own rows: `opening` (one of the blank openings
// above), the declarant's dotted intro and "DICHIARA" (or `declares`).
Step blankDeclarant(const Step &opening, const Step &declares = DichiaraLine());

// Filled page from the consent: ConsentBlock(filled), `gapAfterConsent`
// empty lines and the sign-off below.
Step filledClose(int gapBelowSignature, int gapBelowPlace = 2, int gapAfterConsent = 2);
// Filled page from the place and date: the PlaceDateLine, `gapBelowPlace`
// empty lines, 10 pt, the signature, `gapBelowSignature` empty lines, the
// stamp-duty line and the penalty footnotes.
Step filledSignOff(int gapBelowSignature, int gapBelowPlace = 2);
// Blank model from the consent: ConsentBlock(blank), `gapAfterConsent`
// empty lines and the sign-off below.
Step blankClose(int gapAboveSignature, int gapBelowSignature, int gapAfterConsent = 2);
// Blank model from the place and date: 10 pt, the PlaceDateLine (with
// `placeUnderscores` for the place), the signature between the two gaps,
// the stamp-duty line and the penalty footnotes.
Step blankSignOff(int gapAboveSignature, int gapBelowSignature, int placeUnderscores = 42);

// The blank model's dotted lines of the declarant at 12 pt, wider than
// BlankIntro's: five lines with one empty line between each two.
Step blankIntroAt12();
// Blank model of a page that stays in the plain scale, under its header:
// at 12 pt in the page scale an empty line and the dotted lines above,
// then "DICHIARA" centred at 14 pt bold in the plain scale.
Step blankDeclarantAt12();
// The blank model's three consent lines at 10 pt.
Step blankConsentAt10();
// Blank model from the consent, all at 10 pt: the three consent lines,
// `gapAfterConsent` empty lines, then the sign-off with two empty lines
// above the signature, `gapBelowSignature` below it and 36 underscores for
// the place.
Step blankCloseAt10(int gapAfterConsent, int gapBelowSignature);
// An empty line at 10 pt in the plain scale, then "DICHIARA" centred at
// 14 pt.
Step declaresCentred();
// 18 pt, "DICHIARA²" (its note is the art. 38 footnote) at tab column 30,
// one empty line, then 14 pt.
Step declaresNoted();
// Filled page, up to "DICHIARA", under centred titles whose page keeps the
// plain scale down to the paragraph: one empty line, the titles and the
// CentredHeader, then at 14 pt two lines holding one blank each, the
// paragraph and two empty lines.
Step filledCentredOpening(const Title &title, const Content &declarant = DeclarantParagraph(), Law law = Law::Art46);

// Filled page after "DICHIARA": the statement wrapped (with the wrap tail
// where asked), one empty line, then the close from the consent on.
Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace = 2,
                        int gapAfterConsent = 2);

// Blank model, up to its dotted intro, under centred titles: one empty
// line, the titles and the header, then in the page scale at 14 pt two
// lines holding one blank each.
Step blankCentredOpening(const Title &title, Law law = Law::Art46);

// 18 pt, "DICHIARA" (or its text) at tab column 30 with no empty line
// under it, then at 14 pt two empty lines under the plain scale, ready for
// a wrapped statement.
Step declaresBare(const QString &text = QStringLiteral("DICHIARA"));

// The blank model's dotted space for a typed statement: `lines` lines of
// 143 characters from x = 0, dots all but the last, which ends in " .";
// each line followed by `gapEach` empty lines. `first`, where given, is the
// first line in place of its dots.
Step dottedStatement(int lines, int gapEach = 0, const QString &first = QString());

// n marks with one blank between each two: the spaced writing runs and
// dashed lines of the pages laid out on their own.
QString spacedMarks(int n, QChar mark = u'_');

// The opening words of a declarant's paragraph that is written out:
// lblIo, the surname in capitals, the given name and ", ".
Content declarantName();
// The close of every declarant's paragraph, after its last datum.
using zp::awareOfSanctions;

} // namespace zp::page
