/*
 * Builds the sheet and the two page scripts of declarations that make one statement. On the sheet,
 * `sheetTop` lays everything down to "DICHIARA" and `statementSheet` goes on with the statement
 * box below it. On paper, `filledPage` and `blankPage` each join the caller's rows and close into
 * one script that runs from the page setup to `EndDoc`. Sheet and filled page meet only through
 * control names: a caller's rows read `Label14` and `txtCodFisc` back with `ctl`, so renaming
 * either here breaks those rows.
 */
#include "declarations/catalogue/educationparts.h"

#include "declarations/catalogue/sheetparts.h"

namespace zp::education {
namespace {

// Works on labels already in `t.labels`, so it must follow the call that adds them; an unknown
// name changes nothing. `right` is the edge just past the label, hence the + 1 on
// `QRect::right()`. A label at 0 with width 7500 moved to x 510 gets width 6990, and one of width
// 0 keeps 0.
void moveLabel(DeclarationType &t, const QString &name, int x, int y, int right = -1)
{
    for (LabelSpec &l : t.labels)
        if (l.name == name) {
            const int r = right < 0 ? l.place.right() + 1 : right;
            l.place = QRect(x, y, l.place.width() > 0 ? r - x : 0, l.place.height());
        }
}

Step pageSetup(const Title &title)
{
    // The size follows the number of title lines, the scale only whether the title is centred.
    return PageSetup(title.lines.size() == 1 ? 16 : 14, Bold, title.isCentred ? Scale::Plain : Scale::Page);
}

// The last row gets its empty line too, so `close` begins one line below the statement.
void spaced(PageScript &page, const std::vector<Step> &rows)
{
    for (const Step &row : rows) {
        page.push_back(row);
        page.push_back(Gap(1));
    }
}

void append(PageScript &page, const std::vector<Step> &rows)
{
    page.insert(page.end(), rows.begin(), rows.end());
}

} // namespace

void sheetTop(DeclarationType &t, const Top &top)
{
    if (top.twoLineTitle) {
        sheet::centredTwoLineHeader(t, 600, 1080, 6900, 90);
    } else {
        t.header(510, 135, lawArt46Sheet(), 480, 1080, true);
        // The title and the reference keep the header's right edges.
        moveLabel(t, QStringLiteral("lblTitolo"), 510, 135);
        moveLabel(t, QStringLiteral("Label35"), 45, 480);
    }
    sheet::NamePlaces name;
    sheet::BirthPlaces birth{.il = 4800};
    if (top.masculine) {
        name.caption = QStringLiteral("Il sottoscritto");
        birth.caption = QStringLiteral("nato a");
    }
    sheet::declarantRows(
        t,
        {.name = 1200,
         .birth = 1800,
         .residence = 2400,
         .address = 3000,
         .drop = 120,
         .nameAt = name,
         .birthAt = birth,
         .residenceAt = {.city = 1485, .province = 4965, .provinceWidth = 585, .cap = 6480, .end = 7500}});
    // The address's wording stands a little higher than the other rows'.
    moveLabel(t, QStringLiteral("lblIndi"), 240, 3060);
    sheet::sanctions(t, 3660);
    sheet::declares(t, top.declaresY, 3405);
}

FieldSpec &statement(DeclarationType &t, const QRect &place, const QString &lead)
{
    // Without a lead no `Label14` is made, so the page rows must then not count on it.
    if (!lead.isEmpty())
        t.label(QStringLiteral("Label14"), lead, place.x(), place.y() - 240);
    return t.field(QStringLiteral("txtCodFisc"), place.x(), place.y(), place.width(), place.height());
}

void statementSheet(DeclarationType &t, const Sheet &s)
{
    sheetTop(t, s.top);
    const QStringList overBox = {QStringLiteral("Label21"), QStringLiteral("txtCodFisc")};
    sheet::statementRows(t,
                         {.box = s.box,
                          .text = s.text,
                          .bordered = false,
                          .lead = s.lead,
                          .leadPlace = QRect(s.box.x(), s.box.y() - 240, 0, 0),
                          .placeY = s.placeY,
                          .hover = s.movesOverBox ? overBox : QStringList()});
}

PageScript filledPage(const Title &title, const std::vector<Step> &declared, const std::vector<Step> &close,
                      std::optional<int> gapAfterRule)
{
    PageScript page{pageSetup(title),
                    page::filledOpening(title, cat(DeclarantParagraph(), wrapTail()), Law::Art46, gapAfterRule),
                    DichiaraLine()};
    spaced(page, declared);
    append(page, close);
    // `EndDoc` is added here, so `close` must not bring its own.
    page.push_back(EndDoc());
    return page;
}

PageScript blankPage(const Title &title, const std::vector<Step> &declared, const std::vector<Step> &close,
                     const Step &intro)
{
    PageScript page{pageSetup(title), page::blankOpening(title, 2), intro, DichiaraLine()};
    spaced(page, declared);
    append(page, close);
    page.push_back(EndDoc());
    return page;
}

} // namespace zp::education
