#pragma once
// The page blocks that many declaration pages share, written once. Each is
// a Block step (or, for the declarant's paragraph, the Content of a Wrap).
// A block holds no leading or trailing Gap and sets no font unless it says
// so below; the script around it gives the gaps and the size.
#include "declarations/catalogue/sentences.h"
#include "declarations/engine/script.h"

#include <QStringList>

namespace zp {

enum class Law {
    Art46,              // art. 46, two lines
    Art47,              // art. 47, two lines
    Art19And47,         // art. 19 e art. 47, two lines
    Art47OneLine,       // "(art. 47, d.p.r. 445 del 28 dicembre 2000)"
    Artt45And47OneLine, // "(artt. 45 e 47, d.p.r. 445 del 28 dicembre 2000)"
};

// The law reference lines (one or two).
QStringList lawLines(Law law);
// The reference of a one-line law, for a sheet or a page placing it itself.
inline QString lawLine(Law law)
{
    return lawLines(law).constFirst();
}

enum class Form { Filled, Blank };

// The close of every declarant's paragraph, after its last datum.
inline QString awareOfSanctions()
{
    return QStringLiteral(", ") + sanctionsSentence() + sanctionsNoteMark() + QStringLiteral(",");
}

// One line of a page title: at its tab column or, with none, a plain line
// from where the line is (the margin after an ended line).
struct TitleLine {
    std::optional<int> column;
    QString text;
    TitleLine(const QString &plain)
        : text(plain)
    { }
    TitleLine(const char *utf8)
        : text(QString::fromUtf8(utf8))
    { }
    TitleLine(int col, const QString &t)
        : column(col)
        , text(t)
    { }
    TitleLine(int col, const char *utf8)
        : column(col)
        , text(QString::fromUtf8(utf8))
    { }
};

// A page title of one or more lines, printed in the font in force:
//   Title{{12, "Dichiarazione ... di dati"}, {19, "contenuti nei registri ..."}}
//   Title{"Dichiarazione ... politici"}                 // a plain line
//   Title::centred({"Dichiarazione ... qualità", "di vivenza a carico"})
struct Title {
    std::vector<TitleLine> lines;
    bool isCentred = false; // every line centred; the plain scale must be in force

    Title(std::initializer_list<TitleLine> l)
        : lines(l)
    { }
    static Title centred(const QStringList &lines);
};

// The title's lines, then the law header in the title's style: TabHeader
// under lines at columns or plain, CentredHeader under centred ones.
Step TitledHeader(const Title &title, Law law);

// 10 pt plain; the law lines at tab columns 5 and 22; a rule of 96
// underscores from x = 0. Under the page scale.
Step TabHeader(Law law);
// 10 pt plain; the law lines and the rule centred. Under the plain scale.
Step CentredHeader(Law law);
// The text of the filled page's declarant paragraph (print it with Wrap).
Content DeclarantParagraph();
// The same with the opening words and the birth wording given, for a page
// that writes them itself instead of reading lblIo and lblNasc.
Content DeclarantParagraph(const Content &declarant, const Content &born);
// 18 pt, "DICHIARA" (or its text) at tab column 30, one empty line at
// 18 pt, then 14 pt.
Step DichiaraLine(const QString &text = QStringLiteral("DICHIARA"));
// The blank model's dotted lines in place of the declarant paragraph, each
// followed by one empty line (at 14 pt, page scale).
Step BlankIntro();
// The same under a first line of the page's own.
Step BlankIntro(const QString &firstLine);
// The four consent lines; the filled form opens with lblIo.
Step ConsentBlock(Form form);
// The four consent lines opening with the words given.
Step ConsentBlock(const Content &declarant);
// Filled: txtQua + ", " + txtOggi + "." from x = 0. Blank: the
// "LUOGO E DATA:" line at tab column 1 with 42 (or 36) underscores for the place.
Step PlaceDateLine(Form form, int placeUnderscores = 42);
// 43 underscores at column 70, "(firma per esteso e leggibile)" at column 82.
Step SignatureBlock();
// The stamp-duty exemption line, only when chkBollo is ticked.
Step StampDutyLine();
// The same exemption placed at (x, y) on a page laid out by places.
Step StampDutyPlace(Coord x, Coord y);
// A note's lines, or a quotation's, kept on one page: where they would
// go on over the page's end they move whole to the next, so that no line
// of theirs stands alone at a page's foot or head.
Step Footnote(std::vector<Step> lines);
Step Footnote(const Content &line);
// The rule of 27 underscores and the nine lines of art. 76, its four
// quotations each kept on one page (the first with the rule).
Step PenaltyFootnotes();
// The three lines of the art. 38 footnote, kept on one page.
Step Art38Footnote();

} // namespace zp
