#include "declarations/catalogue/statementparts.h"

namespace zp::page {

Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace)
{
    return Block(QStringLiteral("StatementThenClose"),
                 {Wrap(statement, withTail), Gap(1), filledClose(gapBelowSignature, gapBelowPlace)});
}

Step writingLines(int lines)
{
    std::vector<Step> rows;
    for (int i = 1; i < lines; ++i)
        rows.insert(rows.end(), {Line(dots(143)), Gap(1)});
    rows.insert(rows.end(), {Line(dots(141) + " ."), Gap(1)});
    return Block(QStringLiteral("WritingLines"), rows);
}

Step blankCentredOpening(const Title &title, Law law)
{
    return Block(QStringLiteral("BlankCentredOpening"), {blankOpening(title, 0, law), Line(" "), Line(" ")});
}

} // namespace zp::page
