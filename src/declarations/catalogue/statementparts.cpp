#include "declarations/catalogue/statementparts.h"

#include "declarations/catalogue/pageparts.h"

namespace zp::page {

Step declaresBare(const QString &text)
{
    return Block(QStringLiteral("DeclaresBare"), {Font(18), Tab(30, text), ScalePlain(), Font(14), Gap(2)});
}

Step filledStatement(const Content &statement, int gapBelowSignature, int gapBelowPlace)
{
    return Block(QStringLiteral("FilledStatement"),
                 {Wrap(statement, true), Gap(1), filledClose(gapBelowSignature, gapBelowPlace)});
}

Step dottedStatement(const QString &first)
{
    return Block(QStringLiteral("DottedStatement"), {Line(first), Gap(1), Line(dots(141) + " ."), Gap(1)});
}

} // namespace zp::page
