/*
 * Composes page steps into named blocks, so that a declaration's page list can take a whole run as
 * one step.
 */
#include "declarations/catalogue/statementparts.h"

namespace zp::page {

Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace)
{
    return Block(QStringLiteral("StatementThenClose"),
                 {Wrap(statement, withTail), Gap(1), filledClose(gapBelowSignature, gapBelowPlace)});
}

Step blankCentredOpening(const Title &title, Law law)
{
    return Block(QStringLiteral("BlankCentredOpening"), {blankOpening(title, 0, law), Line(" "), Line(" ")});
}

Step declaresBare(const QString &text)
{
    // The change to 14 pt precedes the gap and also covers the steps that follow.
    return Block(QStringLiteral("DeclaresBare"), {Font(18), Tab(30, text), ScalePlain(), Font(14), Gap(2)});
}

} // namespace zp::page
