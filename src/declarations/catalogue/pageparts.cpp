/*
 * Composes the page passages that the declarations share. Each function returns a Block of steps,
 * and larger blocks nest smaller ones: a close holds a consent block and a sign-off, which in turn
 * holds the signature group. Font and scale steps stay in force for the rows after them, so the
 * order inside a list decides the size of both text and empty lines. A page that joins these
 * blocks depends on the scale and font that the previous block left behind.
 */
#include "declarations/catalogue/pageparts.h"

namespace zp::page {
namespace {

// kCentred (-1) is a marker and not a position; any other value is taken as the tab column, so
// ("X", 10) gives a single line "X" at column 10.
Title oneLine(const QString &title, int column)
{
    return column == kCentred ? Title::centred({title}) : Title{{column, title}};
}

// The place and date above the signature's rule and words: one page holds
// them all.
Step signature(std::vector<Step> rows)
{
    // Only the rows passed in are kept together. The gap, stamp-duty line and footnotes that
    // follow in the sign-offs are outside the group and may fall on the next page.
    return Block(QStringLiteral("Signature"), std::move(rows)).keptOnOnePage();
}

// `a` is taken by value and extended, so the caller's vector changes only when the result is
// assigned back.
std::vector<Step> joined(std::vector<Step> a, const std::vector<Step> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

Step filledOpening(const Title &title, const Content &declarant, Law law, std::optional<int> gapAfterRule)
{
    const bool centred = title.isCentred;
    // The two branches below place the gap differently: under a centred title it follows Font(14)
    // and has that height, under a tab-column title it precedes the font change. When gapAfterRule
    // is empty they use 2 and 3 lines; the income page passes 1.
    std::vector<Step> rows{Gap(centred ? 1 : 2), TitledHeader(title, law)};
    if (centred)
        rows = joined(rows, {ScalePlain(), Font(14), Gap(gapAfterRule.value_or(2))});
    else
        rows = joined(rows, {Gap(gapAfterRule.value_or(3)), ScalePlain(), Font(14)});
    // Both branches have entered the plain scale for the paragraph, so this shared tail returns to
    // the page scale before the rows that follow.
    return Block(QStringLiteral("FilledOpening"), joined(rows, {Wrap(declarant), ScalePage(), Gap(2)}));
}

Step blankOpening(const Title &title, int gap, Law law)
{
    // A centred title comes with a page set up in the plain scale, so that branch has to enter the
    // page scale itself; the tab-column branch changes only the font.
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

Step blankDeclarant(const Step &opening, const Step &declares)
{
    return Block(QStringLiteral("BlankDeclarant"), {opening, BlankIntro(), declares});
}

// The arguments are not in printing order: the gap below the signature comes first because it
// alone has no default. filledClose(2, 1) prints two empty lines after the consent, one below the
// place and two below the signature.
Step filledClose(int gapBelowSignature, int gapBelowPlace, int gapAfterConsent)
{
    return Block(QStringLiteral("FilledClose"),
                 {ConsentBlock(Form::Filled), Gap(gapAfterConsent), filledSignOff(gapBelowSignature, gapBelowPlace)});
}

Step filledSignOff(int gapBelowSignature, int gapBelowPlace)
{
    return Block(QStringLiteral("FilledSignOff"),
                 {signature({PlaceDateLine(Form::Filled), Gap(gapBelowPlace), Font(10), SignatureBlock()}),
                  Gap(gapBelowSignature), StampDutyLine(), PenaltyFootnotes()});
}

Step blankClose(int gapAboveSignature, int gapBelowSignature, int gapAfterConsent)
{
    return Block(QStringLiteral("BlankClose"),
                 {ConsentBlock(Form::Blank), Gap(gapAfterConsent), blankSignOff(gapAboveSignature, gapBelowSignature)});
}

// Font(10) stands before the place line here, while filledSignOff sets it only after that line, so
// the filled page prints place and date in the font already in force.
Step blankSignOff(int gapAboveSignature, int gapBelowSignature, int placeUnderscores)
{
    return Block(
        QStringLiteral("BlankSignOff"),
        {signature({Font(10), PlaceDateLine(Form::Blank, placeUnderscores), Gap(gapAboveSignature), SignatureBlock()}),
         Gap(gapBelowSignature), StampDutyLine(), PenaltyFootnotes()});
}

Step blankIntroAt12()
{
    const QString b3 = QStringLiteral("   ");
    // Two break phrases are expected to give three parts, read as at(0) to at(2); the first shares
    // the line of the address. Both phrases must keep matching the sentence.
    const QStringList sanctions = brokenBefore(sanctionsSentence(), {"previste", "formazione"});
    return Block(QStringLiteral("BlankIntroAt12"),
                 {Line(undersigned() + b3 + dots(34) + b3 + dots(34) + ", nato/a a" + b3 + dots(38)), Gap(1),
                  Line("il " + dots(8) + "/" + dots(8) + "/" + dots(13) + ", e residente a" + b3 + dots(48) + ", prov. "
                       + dots(12) + ", CAP " + dots(15) + ","),
                  Gap(1), Line("in via/piazza" + b3 + dots(63) + b3 + "n.  " + dots(13) + ", " + sanctions.at(0)),
                  Gap(1), Line(sanctions.at(1)), Gap(1), Line(sanctions.at(2) + sanctionsNoteMark() + ",")});
}

Step blankDeclarantAt12()
{
    // The dotted lines are set not bold, so the heading has to ask for Bold again along with its
    // size.
    return Block(QStringLiteral("BlankDeclarantAt12"),
                 {ScalePage(), Font(12, NotBold), Gap(1), blankIntroAt12(), ScalePlain(), Font(14, Bold | NotUnderline),
                  Centre("DICHIARA")});
}

Step blankConsentAt10()
{
    const QStringList consent =
        brokenBefore(undersigned() + ", " + consentSentence(), {"dei dati", "dichiarazione viene"});
    return Block(QStringLiteral("BlankConsentAt10"), {Line(consent.at(0)), Line(consent.at(1)), Line(consent.at(2))});
}

Step blankCloseAt10(int gapAfterConsent, int gapBelowSignature)
{
    // Font(10) has to come first because blankConsentAt10 sets no font of its own.
    return Block(QStringLiteral("BlankCloseAt10"),
                 {Font(10), blankConsentAt10(), Gap(gapAfterConsent), blankSignOff(2, gapBelowSignature, 36)});
}

Step declaresCentred()
{
    // The gap stands between the two fonts so that the empty line has the height of 10 pt, not 14.
    return Block(QStringLiteral("DeclaresCentred"), {ScalePlain(), Font(10), Gap(1), Font(14), Centre("DICHIARA")});
}

Step declaresNoted()
{
    return DichiaraLine(QStringLiteral("DICHIARA²"));
}

Step filledCentredOpening(const Title &title, const Content &declarant, Law law)
{
    return Block(QStringLiteral("FilledCentredOpening"),
                 {Gap(1), TitledHeader(title, law), ScalePlain(), Font(14), Line(" "), Line(" "), Wrap(declarant),
                  ScalePage(), Gap(2)});
}

Step statementThenClose(const Content &statement, bool withTail, int gapBelowSignature, int gapBelowPlace,
                        int gapAfterConsent)
{
    return Block(QStringLiteral("StatementThenClose"),
                 {Wrap(statement, withTail), Gap(1), filledClose(gapBelowSignature, gapBelowPlace, gapAfterConsent)});
}

Step blankCentredOpening(const Title &title, Law law)
{
    // Passes a gap of 0 because the two " " lines provide the space. The title must be a centred
    // one: only that branch of blankOpening enters the page scale.
    return Block(QStringLiteral("BlankCentredOpening"), {blankOpening(title, 0, law), Line(" "), Line(" ")});
}

Step declaresBare(const QString &text)
{
    return Block(QStringLiteral("DeclaresBare"), {Font(18), Tab(30, text), ScalePlain(), Font(14), Gap(2)});
}

Step dottedStatement(int lines, int gapEach, const QString &first)
{
    std::vector<Step> rows;
    for (int i = 1; i <= lines; ++i) {
        // The last line has 141 dots and " .", 143 characters like the others. dottedStatement(2,
        // 1) gives 143 dots, a gap, the closing line and a gap. With lines == 1 a given `first`
        // replaces the closing line, so no " ." is added.
        rows.push_back(Line(i == 1 && !first.isEmpty() ? first : i < lines ? dots(143) : dots(141) + " ."));
        if (gapEach > 0)
            rows.push_back(Gap(gapEach));
    }
    return Block(QStringLiteral("DottedStatement"), rows);
}

QString spacedMarks(int n, QChar mark)
{
    // n marks need n - 1 blanks between them, 2n - 1 characters: 3 gives "_ _ _". The test keeps
    // the length from going negative, so zero or less gives an empty string.
    QString run(n > 0 ? 2 * n - 1 : 0, u' ');
    for (int i = 0; i < n; ++i)
        run[2 * i] = mark;
    return run;
}

Content declarantName()
{
    return cat(ctl("lblIo"), " ", upper("txtCognome"), " ", ctl("txtNome"), ", ");
}

} // namespace zp::page
