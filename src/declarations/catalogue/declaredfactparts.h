#pragma once
// The sheet and the pages of a declaration whose fact is a lead line under
// "DICHIARA" and one box of its own, txtCodFisc: either a statement typed
// over several lines (registers, a professional order, associations) or a
// number on a line of its own (VAT number, tax code).
#include "declarations/catalogue/pageparts.h"
#include "declarations/catalogue/sheetparts.h"

namespace zp::fact {

// The statement's part of the sheet, under "DICHIARA": the lead line
// Label14 (rewritten by the sex options when both forms are given), the
// bordered multi-line box holding `text` at opening and the place-and-date
// row; the lists of a statement sheet, the sex options and the pointer
// over the box and the sanctions.
struct StatementRows {
    QString lead; // Label14 at opening (neutral)
    int leadWidth = 7140;
    QString text;            // the box at opening
    QString leadMasculine{}; // empty: the lead stays as it is
    QString leadFeminine{};
};
void statementRows(DeclarationType &t, const StatementRows &s);

// Filled page: the tab-column title, the declarant, "DICHIARA", Label14 on
// one line, the statement wrapped, and the close.
PageScript statementFilled(const Title &title, int gapBelowSignature, std::optional<int> gapAfterRule = std::nullopt);
// Blank model: the neutral lead, `fullLines` dotted lines and a last one
// ending in " .", and the close.
PageScript statementBlank(const Title &title, const QString &lead, int fullLines, int gapAboveSignature,
                          int gapBelowSignature);

// A number declaration, sheet and pages. The sheet: the centred title, the
// declarant's rows, the sanctions, "DICHIARA", Label14 holding `lead` and
// the number's box with its written guide Label34 on one line, the place
// and date. The filled page: the title over two centred lines, the
// declarant, "DICHIARA", the lead and the number as typed at 18 pt, and
// the close; the blank model has twenty spaced underscores for the number
// by hand.
struct Number {
    QRect titlePlace;
    int cap = 6420; // the postcode box's left edge
    QString lead;
    int leadWidth = 4440;
    int placeHeight = 285;    // the place-of-writing box's height
    QStringList printedTitle; // the pages' two title lines
    int blankGapAboveSignature = 3;
    int blankGapBelowSignature = 3;
};
void numberDeclaration(DeclarationType &t, const Number &n);

} // namespace zp::fact
