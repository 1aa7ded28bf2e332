/*
 * Declarations that differ only in one declared fact get their sheet and pages from here. The fact
 * is typed in box txtCodFisc under a lead line in Label14, and the filled pages fetch it by that
 * name, so sheet and script must agree on it. A statement is assembled by its caller from three
 * separate calls, for the sheet, the filled page and the blank model. A number needs a single
 * call, which sets all three from one Number.
 */
#include "declarations/catalogue/declaredfactparts.h"

namespace zp::fact {

void statementRows(DeclarationType &t, const StatementRows &s)
{
    // Callers choose only the lead's width; its left edge, top and height are fixed here, so the
    // lead stands at the same spot on each sheet built this way.
    sheet::statementRows(t,
                         {.text = s.text,
                          .lead = s.lead,
                          .leadPlace = QRect(240, 4440, s.leadWidth, 195),
                          .leadMasculine = s.leadMasculine,
                          .leadFeminine = s.leadFeminine,
                          .hover = {QStringLiteral("txtCodFisc"), QStringLiteral("Label21")}});
}

PageScript statementFilled(const Title &title, int gapBelowSignature, std::optional<int> gapAfterRule)
{
    // The lead is read from Label14 and not passed in, so it prints in the form the sex options
    // last gave it. An absent gapAfterRule is handed on as it is, leaving the spacing to
    // filledOpening.
    return {
        PageSetup(16, Bold),
        page::filledOpening(title, DeclarantParagraph(), Law::Art46, gapAfterRule),
        DichiaraLine(),
        Line(ctl("Label14")),
        Gap(1),
        Wrap(ctl("txtCodFisc")),
        Gap(1),
        page::filledClose(gapBelowSignature),
        EndDoc(),
    };
}

PageScript statementBlank(const Title &title, const QString &lead, int fullLines, int gapAboveSignature,
                          int gapBelowSignature)
{
    // The count passed on includes the closing line: with fullLines at 4, dottedStatement is asked
    // for 5, four full ones and the last ending in " .".
    return {
        PageSetup(16, Bold),
        page::blankDeclarant(page::blankOpening(title, 2)),
        Line(lead),
        Gap(1),
        page::dottedStatement(fullLines + 1, 1),
        page::blankClose(gapAboveSignature, gapBelowSignature),
        EndDoc(),
    };
}

namespace {

void numberSheet(DeclarationType &t, const Number &s)
{
    sheet::wrappedHeader(t, s.titlePlace, 600, 1080, true);
    sheet::declarantRows(t,
                         {.name = 1200,
                          .birth = 1860,
                          .residence = 2520,
                          .address = 3240,
                          .drop = 120,
                          .birthAt = {.place = 1320, .placeWidth = 3255, .endX = 6720},
                          .residenceAt = {.cap = s.cap}});
    sheet::sanctions(t, 3960);
    sheet::declares(t, 4500);
    // Lead and box share one line, which limits leadWidth: at the default 4440 the label ends at
    // 240 + 4440 = 4680, short of the box at 4980. A width above 4740 would run into it.
    t.label(QStringLiteral("Label14"), s.lead, 240, 4980, s.leadWidth, 195);
    t.field(QStringLiteral("txtCodFisc"), 4980, 4860, 2595, 315);
    sheet::writtenGuide(t, QStringLiteral("txtCodFisc"), QStringLiteral("Label34"), sheet::dashes(22),
                        QRect(4980, 5100, 2595, 195));
    sheet::placeDateRow(t, {.placeHeight = s.placeHeight});
    sheet::nameMark(t, QStringLiteral(","), 6720, QStringLiteral("Label18"), QRect(6720, 2040, 135, 255));
    sheet::placeLabel(t, QStringLiteral("lblNasc"), QRect(240, 1980, 750, 195));
    sheet::placeLabel(t, QStringLiteral("lblRisiedi"), QRect(240, 2640, 1125, 195));

    sheet::usualLists(t, {QStringLiteral("txtCodFisc")});
    sheet::sexOptions(t);
}

PageScript numberFilled(const QStringList &title, const QString &lead)
{
    // The larger font is meant for the number alone. Font(14) has to come back before the close,
    // which would otherwise start at 18. The lead comes from the caller's string, not from
    // Label14.
    return {
        PageSetup(14, Bold, Scale::Plain),
        page::filledCentredOpening(Title::centred(title)),
        DichiaraLine(),
        Line(lead),
        Gap(1),
        Font(18),
        Tab(25, ctl("txtCodFisc")),
        Gap(1),
        Font(14),
        page::filledClose(2),
        EndDoc(),
    };
}

PageScript numberBlank(const QStringList &title, const QString &lead, int gapAboveSignature, int gapBelowSignature)
{
    return {
        PageSetup(14, Bold, Scale::Plain),
        page::blankDeclarant(page::blankCentredOpening(Title::centred(title))),
        Line(lead),
        Gap(1),
        Font(18),
        Tab(18, page::spacedMarks(20)),
        Gap(1),
        Font(14),
        page::blankClose(gapAboveSignature, gapBelowSignature),
        EndDoc(),
    };
}

} // namespace

void numberDeclaration(DeclarationType &t, const Number &n)
{
    // The one lead goes to the sheet and to both pages, and the one printed title to both pages,
    // so a change in Number reaches them together.
    numberSheet(t, n);
    t.filled = numberFilled(n.printedTitle, n.lead);
    t.blank = numberBlank(n.printedTitle, n.lead, n.blankGapAboveSignature, n.blankGapBelowSignature);
}

} // namespace zp::fact
