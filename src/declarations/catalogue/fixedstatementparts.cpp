/*
 * Turns one Pages value into the sheet and the two printed pages of a declaration. The same
 * statement lines feed all three: the sheet joins them into one label, while both pages print them
 * through one shared step. A centred title also decides how each page opens and which scale it
 * starts in.
 */
#include "declarations/catalogue/fixedstatementparts.h"

#include "declarations/catalogue/sheetparts.h"

namespace zp::fixed {
namespace {

Step statementLines(const QStringList &statement)
{
    std::vector<Step> rows;
    for (const QString &line : statement)
        rows.push_back(Line(line));
    // The empty line belongs to the block, so both pages keep it between the statement and
    // whatever step follows.
    rows.push_back(Gap(1));
    return Block(QStringLiteral("Statement"), rows);
}

void sheetBody(DeclarationType &t, const QStringList &statement)
{
    const QString whole = statement.join(QLatin1Char(' '));
    if (statement.size() == 1) {
        sheet::declarantRows(t, {.name = 1200, .birth = 1800, .residence = 2400, .address = 3000});
        sheet::sanctions(t, 3600);
        sheet::declares(t, 4140);
        t.label(QStringLiteral("Label14"), whole, 240, 4680);
    } else {
        sheet::declarantRows(t, {.name = 1200, .birth = 1740, .residence = 2280, .address = 2820});
        sheet::sanctions(t, 3420);
        sheet::declares(t, 3900);
        // About one sheet line per printed line, centred in the room above
        // the place and date.
        const int height = 240 * int(statement.size()) - 60;
        // Three lines give a height of 240 * 3 - 60 = 660, so the label starts at 4590 - 330 =
        // 4260 and ends at 4920. It grows evenly both ways around 4590: each further line brings
        // its top 120 nearer to the "DICHIARA" row at 3900.
        t.label(QStringLiteral("Label14"), whole, 240, 4590 - height / 2, 7560, height).wrap = true;
    }
    sheet::placeDateRow(t);

    sheet::usualLists(t);
    sheet::sexOptions(t);
}

PageScript filledPage(const Pages &p)
{
    const bool centred = p.title.isCentred;
    return {
        PageSetup(14, Bold, centred ? Scale::Plain : Scale::Page),
        centred ? page::filledCentredOpening(p.title, DeclarantParagraph(), p.law)
                : page::filledOpening(p.title, DeclarantParagraph(), p.law, p.gapAfterRule),
        DichiaraLine(),
        statementLines(p.statement),
        ConsentBlock(Form::Filled),
        Gap(p.gapAfterConsent),
        page::filledSignOff(p.gapBelowSignature),
        EndDoc(),
    };
}

PageScript blankPage(const Pages &p)
{
    const bool centred = p.title.isCentred;
    // Under a centred header two lines of a single blank stand for the empty lines.
    const Step opening =
        centred ? page::blankCentredOpening(p.title, p.law) : page::blankOpening(p.title, p.gapAfterRule, p.law);
    return {
        PageSetup(14, Bold, centred ? Scale::Plain : Scale::Page),
        page::blankDeclarant(opening),
        statementLines(p.statement),
        page::blankClose(p.blankGapAboveSignature, p.blankGapBelowSignature),
        EndDoc(),
    };
}

} // namespace

void declaration(DeclarationType &t, const Pages &p)
{
    sheetBody(t, p.statement);
    t.filled = filledPage(p);
    t.blank = blankPage(p);
}

} // namespace zp::fixed
