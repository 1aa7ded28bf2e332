#include "declarations/catalogue/pageparts.h"

namespace zp::page {
namespace {

std::vector<Step> titleRows(const QString &title, int column, Law law)
{
    if (column == kCentred)
        return {Centre(title), CentredHeader(law)};
    return {Tab(column, title), TabHeader(law)};
}

std::vector<Step> joined(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Step filledOpening(const QString &title, int column, const Content &declarant, Law law)
{
    const bool centred = column == kCentred;
    std::vector<Step> rows = joined({Gap(centred ? 1 : 2)}, titleRows(title, column, law));
    if (centred)
        rows = joined(rows, {ScalePlain(), Font(14), Gap(2)});
    else
        rows = joined(rows, {Gap(3), ScalePlain(), Font(14)});
    return Block(QStringLiteral("FilledOpening"), joined(rows, {Wrap(declarant), ScalePage(), Gap(2)}));
}

Step blankOpening(const QString &title, int column, int gap, Law law)
{
    std::vector<Step> rows = joined({Gap(1)}, titleRows(title, column, law));
    if (column == kCentred)
        rows = joined(rows, {ScalePage(), Font(14), Gap(gap)});
    else
        rows = joined(rows, {Gap(gap), Font(14)});
    return Block(QStringLiteral("BlankOpening"), rows);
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

Content declarantName()
{
    return cat(ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), ", ");
}

} // namespace zp::page
