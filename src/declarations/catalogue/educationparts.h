#pragma once
// The sheet and the two pages of the declarations whose own part is one
// statement under "DICHIARA": education title, student status,
// examinations, professional qualification, specialisation titles and
// military service. Their sheets are one sheet down to the statement, and
// their pages differ only in the title, the statement's rows and the close.
#include "declarations/catalogue/pageparts.h"
#include "declarations/window/declarationtype.h"

namespace zp::education {

// The sheet down to "DICHIARA": the title on one centred line (or wrapped
// over two centred lines) with the art. 46 reference and the rule, the
// declarant's four rows, the sanctions and "DICHIARA" at `declaresY`.
// Masculine: the wording of a sheet that has no sex options.
struct Top {
    bool twoLineTitle = false;
    int declaresY = 4140;
    bool masculine = false;
};
void sheetTop(DeclarationType &t, const Top &top = {});

// The statement box at `place`, under its lead-in Label14 when there is one.
FieldSpec &statement(DeclarationType &t, const QRect &place, const QString &lead = {});

// A whole sheet whose statement is a multi-line box that takes Enter as a
// new line: the top, the box holding `text` at opening, the place-and-date
// row, the usual lists and the sex options.
struct Sheet {
    Top top{};
    QString lead{};
    QRect box{240, 4680, 7515, 645};
    QString text{};
    int placeY = 5400;
    // Pointer moves over the sanctions and the box act as over the sheet.
    bool movesOverBox = false;
};
void statementSheet(DeclarationType &t, const Sheet &s);

// The filled page: the page opens in the title's font (16 pt bold for a
// title of one line, 14 pt for two), the opening with the declarant's
// paragraph, "DICHIARA", each row of `declared` followed by one empty
// line, then `close`.
PageScript filledPage(const Title &title, const std::vector<Step> &declared, const std::vector<Step> &close,
                      std::optional<int> gapAfterRule = std::nullopt);
// The blank model: the same opening with two empty lines, `intro`,
// "DICHIARA", each row of `declared` followed by one empty line, `close`.
PageScript blankPage(const Title &title, const std::vector<Step> &declared, const std::vector<Step> &close,
                     const Step &intro = BlankIntro());

} // namespace zp::education
