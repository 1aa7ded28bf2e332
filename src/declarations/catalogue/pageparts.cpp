#include "declarations/catalogue/pageparts.h"

namespace zp::page {
namespace {

Title oneLine(const QString &title, int column)
{
    return column == kCentred ? Title::centred({title}) : Title{{column, title}};
}

std::vector<Step> joined(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Step filledOpening(const Title &title, const Content &declarant, Law law, std::optional<int> gapAfterRule)
{
    const bool centred = title.isCentred;
    std::vector<Step> rows{Gap(centred ? 1 : 2), TitledHeader(title, law)};
    if (centred)
        rows = joined(rows, {ScalePlain(), Font(14), Gap(gapAfterRule.value_or(2))});
    else
        rows = joined(rows, {Gap(gapAfterRule.value_or(3)), ScalePlain(), Font(14)});
    return Block(QStringLiteral("FilledOpening"), joined(rows, {Wrap(declarant), ScalePage(), Gap(2)}));
}

Step blankOpening(const Title &title, int gap, Law law)
{
    std::vector<Step> rows{Gap(1), TitledHeader(title, law)};
    if (title.isCentred)
        rows = joined(rows, {ScalePage(), Font(14), Gap(gap)});
    else
        rows = joined(rows, {Gap(gap), Font(14)});
    return Block(QStringLiteral("BlankOpening"), rows);
}

Step filledOpening(const QString &title, int column, const Content &declarant, Law law)
{
    return filledOpening(oneLine(title, column), declarant, law);
}

Step blankOpening(const QString &title, int column, int gap, Law law)
{
    return blankOpening(oneLine(title, column), gap, law);
}

Step filledClose(int gapBelowSignature)
{
    return Block(QStringLiteral("FilledClose"),
                 {ConsentBlock(Form::Filled), Gap(2), filledSignOff(gapBelowSignature)});
}

Step filledSignOff(int gapBelowSignature)
{
    return Block(QStringLiteral("FilledSignOff"), {PlaceDateLine(Form::Filled), Gap(2), Font(10), SignatureBlock(),
                                                   Gap(gapBelowSignature), StampDutyLine(), PenaltyFootnotes()});
}

Step blankClose(int gapAboveSignature, int gapBelowSignature, int gapAfterConsent)
{
    return Block(QStringLiteral("BlankClose"), {ConsentBlock(Form::Blank), Gap(gapAfterConsent),
                                                blankSignOff(gapAboveSignature, gapBelowSignature)});
}

Step blankSignOff(int gapAboveSignature, int gapBelowSignature)
{
    return Block(QStringLiteral("BlankSignOff"), {Font(10), PlaceDateLine(Form::Blank), Gap(gapAboveSignature),
                                                  SignatureBlock(), Gap(gapBelowSignature), StampDutyLine(),
                                                  PenaltyFootnotes()});
}

Step filledCentredOpening(const Title &title, const Content &declarant, Law law)
{
    return Block(QStringLiteral("FilledCentredOpening"),
                 {Gap(1), TitledHeader(title, law), ScalePlain(), Font(14), Line(" "), Line(" "), Wrap(declarant),
                  ScalePage(), Gap(2)});
}

Content declarantName()
{
    return cat(ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), ", ");
}

} // namespace zp::page
