#pragma once
// Sheet rows and field lists that many declaration types share, placed
// where each sheet wants them. The rows' pieces stand a little apart from
// sheet to sheet, so each row takes its places as data; the defaults are
// the places most sheets use.
#include "declarations/catalogue/sentences.h"
#include "declarations/window/declarationtype.h"

namespace zp::sheet {

// Builds on one sheet page: the fields, labels, rules and rectangles it adds
// stand on that page, as the type's own builders place them on the first.
class PageBuilder
{
public:
    PageBuilder(DeclarationType &t, const QString &page)
        : t_(t)
        , page_(page)
    { }

    FieldSpec &field(const QString &name, int x, int y, int w, int h, const QString &hint = QString());
    LabelSpec &label(const QString &name, const QString &text, int x, int y, int w = 0, int h = 0);
    LabelSpec &text(const QString &text, int x, int y) { return label(QString(), text, x, y); }
    void rule(int x1, int y1, int x2, int y2) { t_.rule(x1, y1, x2, y2, page_); }
    RectangleSpec &rectangle(int x, int y, int w, int h) { return t_.rectangle(x, y, w, h, page_); }

private:
    DeclarationType &t_;
    QString page_;
};

// Where a row stands: the top of its boxes, and the top of the wording
// beside them (a little lower).
struct Row {
    int box = 0;
    int text = 0;
};

// lblIo "Il/La sottoscritto/a", txtCognome, txtNome and a comma.
struct NamePlaces {
    QString caption = undersigned();
    int surname = 1920;
    int surnameWidth = 2535;
    int name = 4800;
};
void nameRow(DeclarationType &t, Row y, const NamePlaces &at = {});

// lblNasc, txtLuogoNasc, "il", txtDataNasc and the closing mark.
struct BirthPlaces {
    QString caption = QStringLiteral("nato/a a");
    int place = 1140;
    int placeWidth = 3435;
    int il = 4740;
    int date = 5040;
    int dateShift = 0; // the date box's top against the row's
    QString end = QStringLiteral(",");
    int endX = 6780;
};
void birthRow(DeclarationType &t, Row y, const BirthPlaces &at = {});

// lblRisiedi, txtCitta, "(", txtProv, ")  ," and, unless left out, "CAP",
// txtCAP and a comma.
struct ResidencePlaces {
    QString caption = QStringLiteral("e residente a");
    int city = 1440;
    int open = 4680;
    int province = 4920;
    int provinceWidth = 615;
    int provinceShift = 0; // the province box's top against the row's
    int close = 5580;
    bool postcode = true;
    int capText = 5940;
    int cap = 6420;
    int capWidth = 975;
    int capShift = 0; // the postcode box's top against the row's
    int end = 7440;
    int cityWidth = 3135;
};
void residenceRow(DeclarationType &t, Row y, const ResidencePlaces &at = {});

// lblIndi "al seguente indirizzo:", txtVia, "n.", txtNum and the closing mark.
struct AddressPlaces {
    int label = 240;
    int street = 2160;
    int n = 5580;
    int number = 5880;
    int numberWidth = 615;
    QString end = QStringLiteral(",");
    int endX = 6540;
    int streetWidth = 3255;
};
void addressRow(DeclarationType &t, Row y, const AddressPlaces &at = {});

// The declarant's four rows in their usual order: name, birth, residence,
// address. Each row's wording stands `drop` twips below its boxes.
struct DeclarantRows {
    int name = 0;
    int birth = 0;
    int residence = 0;
    int address = 0;
    int drop = 60;
    NamePlaces nameAt{};
    BirthPlaces birthAt{};
    ResidencePlaces residenceAt{};
    AddressPlaces addressAt{};
};
void declarantRows(DeclarationType &t, const DeclarantRows &at);

// The last row: txtQua (guide ending in ","), txtOggi and "." at the left,
// the signature over "(FIRMA)" at the right.
struct PlaceDatePlaces {
    int y = 5400;
    int placeWidth = 2295;
    int placeHeight = 285;
    QString page = firstPage();
    int shift = 0;        // the row's left edge against the usual
    bool fullStop = true; // the "." after the date
};
void placeDateRow(DeclarationType &t, const PlaceDatePlaces &at = {});

// The two lines of the art. 76 sanctions across the sheet.
void sanctions(DeclarationType &t, int y);
// "DICHIARA", centred on the sheet or from `x`.
void declares(DeclarationType &t, int y, int x = -1);

// The top of an art. 46 sheet whose statement follows from y = 4800: the law
// header, the declarant's rows (the birthplace box wide), the sanctions and
// "DICHIARA".
void art46Opening(DeclarationType &t, int rowDrop = 60);

// The declarant's sex options: "Il sottoscritto" / "La sottoscritta" for
// lblIo and the type's birth wording for lblNasc. A type adds its own
// captions to the options it gets back.
OptionGroupSpec &sexOptions(DeclarationType &t, const QString &bornMasculine = QStringLiteral("nato a"),
                            const QString &bornFeminine = QStringLiteral("nata a"));

// The declarant's boxes as most sheets read them: name, birth, residence,
// address.
QStringList declarantFields();
// The usual tab order and Enter ring: the declarant's boxes, the type's
// own, then the place and the date of writing.
QStringList usualOrder(const QStringList &own = {});
// What Vuota empties and what the print command tests, in their order,
// the type's own boxes last.
QStringList clearOrder(const QStringList &own = {});
QStringList requiredFields(const QStringList &own = {});
// All four lists the usual way: tab order, Enter ring, clear, required.
void usualLists(DeclarationType &t, const QStringList &own = {});
// The type's own boxes in an order for each list, where Vuota and the print
// command take them otherwise than the tab order does.
struct OwnOrders {
    QStringList tab;      // the tab order and the Enter ring
    QStringList cleared;  // what Vuota empties
    QStringList required; // what the print command tests
};
void usualLists(DeclarationType &t, const OwnOrders &own);

// The lists of a sheet over two pages: the tab order runs through both,
// Enter runs round each page on its own, and Vuota shows the first page
// again. Required and cleared boxes are the type's own.
void twoPageLists(DeclarationType &t, const QStringList &first, const QStringList &second);

// The red text links of a sheet over two pages: lblAvanti "Avanti  >>" on
// the first page shows `second` with the focus in `aheadFocus`;
// lblIndietro "<<  Indietro" on it shows the first page again, the focus
// in the surname.
struct TextLinks {
    QString second;
    QPoint ahead;
    QPoint back;
    QString aheadFocus;
    TextLook look;
    int width = 0;
    Qt::Alignment align = Qt::AlignLeft;
};
void textLinks(DeclarationType &t, const TextLinks &l);

// The lists of a sheet whose own boxes end in a multi-line statement that
// takes Enter as a new line: the usual tab order, clear order and required
// fields; Enter runs through the declarant's boxes and `own` and stops in
// the statement; from the place of writing it runs to the date and back
// to the surname.
void statementLists(DeclarationType &t, const QStringList &own = {QStringLiteral("txtCodFisc")});

// The title wrapped over two lines left of the sex options' frame, for a
// title too long for one; the art. 46 reference and the rule under it.
// Centred, the title and the reference stand centred over the sheet.
void twoLineHeader(DeclarationType &t, int lawY, int ruleY, bool centred = false, const QString &law = lawArt46Sheet());
// The title wrapped over two centred lines from `titleY`, the art. 46
// reference centred under it and the rule. A narrower title breaks its
// lines earlier.
void centredTwoLineHeader(DeclarationType &t, int lawY, int ruleY, int titleWidth = 6900, int titleY = 60,
                          const QString &law = lawArt46Sheet());

// The sheet of a declaration whose statement is typed: title, law line and
// rule, the declarant's four rows, the sanctions, "DICHIARA", `lead` (a
// fixed sentence before the box, if any), the multi-line statement box
// txtCodFisc across the sheet and the place-and-date row. Its lists: the
// statement after the address in the tab order, tested and cleared last;
// Enter runs from the surname into the statement and from the place of
// writing to the date and back to the surname. The sex options.
struct StatementSheet {
    QString law{};
    int boxHeight = 945;
    QString lead{};
    bool twoLineTitle = false;
};
void statementSheet(DeclarationType &t, const StatementSheet &s);

// The title wrapped within `place` (left-aligned or centred), the law
// reference under it at `lawY` and the rule at `ruleY`, from `ruleLeft` to
// `ruleRight`. Every wrapped title of the sheets is this header.
struct Header {
    QRect place;
    int lawY = 0;
    int ruleY = 0;
    bool centred = false;
    QString law = lawArt46Sheet();
    int ruleLeft = 120;
    int ruleRight = 7935;
};
void wrappedHeader(DeclarationType &t, const Header &h);
// The same with a rule a little shorter at both ends.
void wrappedHeader(DeclarationType &t, const QRect &place, int lawY, int ruleY, bool centred = false,
                   const QString &law = lawArt46Sheet());

// The sheet's own statement: a bordered multi-line box across the sheet
// under its lead line, holding `text` at opening; Enter there adds a line.
FieldSpec &statementBox(DeclarationType &t, const QString &text, const QRect &place = QRect(240, 4680, 7515, 645));

// Everything under "DICHIARA" of a sheet whose own part is a statement
// typed into txtCodFisc: the lead line above the box (none when empty,
// sized to its text when its place has no size; rewritten by the sex
// options when both forms are given), the statement box, the
// place-and-date row, the lists of a statement sheet and the sex options,
// which it returns for a type to add its own captions.
struct StatementRows {
    QRect box = QRect(240, 4680, 7515, 645);
    QString text{}; // the box at opening
    bool bordered = true;
    QString lead{};
    QString leadName = QStringLiteral("Label14");
    QRect leadPlace{};
    bool leadWrap = false;
    QString leadMasculine{};
    QString leadFeminine{};
    int placeY = 5400;
    QStringList hover{}; // pointer moves over these act as over the sheet
};
OptionGroupSpec &statementRows(DeclarationType &t, const StatementRows &s);

// A label the shared rows place by its text, moved to where a sheet wants it.
void placeLabel(DeclarationType &t, const QString &name, const QRect &place);
// The fixed mark `text` at `x` (such as the comma after the date of birth)
// given the name a sheet knows it by, and moved where `place` is given.
LabelSpec &nameMark(DeclarationType &t, const QString &text, int x, const QString &name, const QRect &place = {});
// The names a sheet gives the captions of its declarant rows and of its
// place-and-date row: the hints under the boxes, "il", "CAP", "n." and
// "(FIRMA)"; with `marks` also the brackets round the province, the comma
// after the date of birth, the guide under the place of writing and the
// full stop after the date.
void nameRowLabels(DeclarationType &t, bool marks = false);
// A box's hint as a label of its own named `name`, its text starting at
// `at` (twips) instead of centred under the box.
LabelSpec &placedHint(DeclarationType &t, const QString &field, const QString &name, QPoint at);
// The labels `names` in a font family of their own, and a size where `pt`
// is given; their style's size and weight otherwise.
void labelFont(DeclarationType &t, const QStringList &names, const QString &family, double pt = 0);
// A box's dotted guide written out in full, where a sheet gives its dashes,
// instead of one measured to the box. Without a place it stands where the
// measured guide would.
LabelSpec &writtenGuide(DeclarationType &t, const QString &field, const QString &name, const QString &text,
                        const QRect &place = {});
// `count` dashes parted by single blanks.
QString dashes(int count);

} // namespace zp::sheet
