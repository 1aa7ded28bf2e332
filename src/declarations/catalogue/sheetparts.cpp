/*
 * Lays out the parts that declaration sheets have in common and fills in the lists that drive Tab,
 * Enter, clearing and the required check. Everything is written into the DeclarationType passed
 * in, and the parts are tied together by box and label names rather than by pointers. The row
 * functions do the placing, and art46Opening and statementSheet combine them into larger stretches
 * of a sheet. The functions that name, move or restyle labels search what is already there, so
 * they have to run after the rows are laid out.
 */
#include "declarations/catalogue/sheetparts.h"

namespace zp::sheet {

// Adds the box through the declaration's own method and then marks it with this builder's page.
// The returned reference is to the stored box, so a caller can go on setting it.
FieldSpec &PageBuilder::field(const QString &name, int x, int y, int w, int h, const QString &hint)
{
    FieldSpec &f = t_.field(name, x, y, w, h, hint);
    f.page = page_;
    return f;
}

LabelSpec &PageBuilder::label(const QString &name, const QString &text, int x, int y, int w, int h)
{
    LabelSpec &l = t_.label(name, text, x, y, w, h);
    l.page = page_;
    return l;
}

// A row has two heights, one for the boxes and one for the texts, which sit a little lower to line
// up with the writing. The left edge of 240 and the comma at 7740 are fixed; the rest comes from
// the caller.
void nameRow(DeclarationType &t, Row y, const NamePlaces &at)
{
    t.label(QStringLiteral("lblIo"), at.caption, 240, y.text);
    t.field(QStringLiteral("txtCognome"), at.surname, y.box, at.surnameWidth, 315, QStringLiteral("(cognome)"));
    t.field(QStringLiteral("txtNome"), at.name, y.box, 2895, 285, QStringLiteral("(nome)"));
    t.text(QStringLiteral(","), 7740, y.text);
}

// dateShift moves the date box alone up or down against the place box. The closing text is the
// caller's, as the sentence may go on or stop after the birth data.
void birthRow(DeclarationType &t, Row y, const BirthPlaces &at)
{
    t.label(QStringLiteral("lblNasc"), at.caption, 240, y.text);
    t.field(QStringLiteral("txtLuogoNasc"), at.place, y.box, at.placeWidth, 300, QStringLiteral("(luogo di nascita)"));
    t.text(QStringLiteral("il"), at.il, y.text);
    t.field(QStringLiteral("txtDataNasc"), at.date, y.box + at.dateShift, 1695, 285,
            QStringLiteral("(data di nascita)"));
    t.text(at.end, at.endX, y.text);
}

void residenceRow(DeclarationType &t, Row y, const ResidencePlaces &at)
{
    t.label(QStringLiteral("lblRisiedi"), at.caption, 240, y.text);
    t.field(QStringLiteral("txtCitta"), at.city, y.box, at.cityWidth, 285, QStringLiteral("(città)"));
    t.text(QStringLiteral("("), at.open, y.text);
    t.provinceField(at.province, y.box + at.provinceShift, at.provinceWidth, 285);
    // Bracket and comma form a single label, and nameRowLabels searches for exactly this text, two
    // blanks included.
    t.text(QStringLiteral(")  ,"), at.close, y.text);
    // Without the postcode the row ends after the province, and the caller has to place txtCAP
    // itself if its lists name that box.
    if (!at.postcode)
        return;
    t.text(QStringLiteral("CAP"), at.capText, y.text);
    t.field(QStringLiteral("txtCAP"), at.cap, y.box + at.capShift, at.capWidth, 285);
    t.text(QStringLiteral(","), at.end, y.text);
}

void addressRow(DeclarationType &t, Row y, const AddressPlaces &at)
{
    t.label(QStringLiteral("lblIndi"), QStringLiteral("al seguente indirizzo:"), at.label, y.text);
    t.field(QStringLiteral("txtVia"), at.street, y.box, at.streetWidth, 285, QStringLiteral("(via/piazza)"));
    t.text(QStringLiteral("n."), at.n, y.text);
    t.field(QStringLiteral("txtNum"), at.number, y.box, at.numberWidth, 300);
    t.text(at.end, at.endX, y.text);
}

// One drop serves the four rows: with a name row at 1200 and a drop of 60, the boxes start at 1200
// and the texts at 1260.
void declarantRows(DeclarationType &t, const DeclarantRows &at)
{
    nameRow(t, {at.name, at.name + at.drop}, at.nameAt);
    birthRow(t, {at.birth, at.birth + at.drop}, at.birthAt);
    residenceRow(t, {at.residence, at.residence + at.drop}, at.residenceAt);
    addressRow(t, {at.address, at.address + at.drop}, at.addressAt);
}

void placeDateRow(DeclarationType &t, const PlaceDatePlaces &at)
{
    // The builder puts the boxes and the full stop on the requested page; the signature is added
    // directly and so is given the page by hand.
    PageBuilder row(t, at.page);
    row.field(QStringLiteral("txtQua"), 240 + at.shift, at.y, at.placeWidth, at.placeHeight, QStringLiteral("(luogo)"))
        .guideEnd = QStringLiteral(",");
    row.field(QStringLiteral("txtOggi"), 2760 + at.shift, at.y, 1335, 300, QStringLiteral("(data)"));
    if (at.fullStop)
        row.text(QStringLiteral("."), 4140 + at.shift, at.y + 60);
    // The signature hangs on the row's height but ignores its sideways shift. For a row at 5000
    // the full stop stands at 5060 and the signature at 5360.
    t.signature(at.y + 360, at.page);
}

// The sentence is too long for one line, so the label wraps within a height of 420; what follows
// has to start at least that far below y.
void sanctions(DeclarationType &t, int y)
{
    LabelSpec &l = t.label(QStringLiteral("Label21"), sanctionsSentence(), 240, y, 7560, 420);
    l.wrap = true;
}

// The heights are fixed to fit one another: the sanctions start at 3900 and take 420, which ends
// at 4320, before the heading at 4380. Only the drop of the texts is left to the caller.
void art46Opening(DeclarationType &t, int rowDrop)
{
    t.header(0, 180, lawArt46Sheet(), 540, 1080, true);
    declarantRows(t,
                  {.name = 1200,
                   .birth = 1860,
                   .residence = 2520,
                   .address = 3240,
                   .drop = rowDrop,
                   .birthAt = {.place = 1320, .placeWidth = 3255}});
    sanctions(t, 3900);
    declares(t, 4380);
}

// A negative x asks for the heading centred in a band 7815 wide starting at 120. Zero or more
// places it at that x with no size and no alignment set.
void declares(DeclarationType &t, int y, int x)
{
    LabelSpec &l = t.label(QStringLiteral("Label13"), QStringLiteral("DICHIARA"), x < 0 ? 120 : x, y, x < 0 ? 7815 : 0,
                           x < 0 ? 300 : 0);
    l.style = LabelStyle::Heading;
    if (x < 0)
        l.align = Qt::AlignHCenter | Qt::AlignTop;
}

// The masculine option comes first and the feminine second. Callers reach them as options[0] and
// options[1], so the order must stay.
OptionGroupSpec &sexOptions(DeclarationType &t, const QString &bornMasculine, const QString &bornFeminine)
{
    const QString io = QStringLiteral("lblIo");
    const QString born = QStringLiteral("lblNasc");
    return t.sexOptions({{io, QStringLiteral("Il sottoscritto")}, {born, bornMasculine}},
                        {{io, QStringLiteral("La sottoscritta")}, {born, bornFeminine}});
}

// The base of the Tab, Enter and required lists, in reading order. A sheet that uses those lists
// needs all nine boxes.
QStringList declarantFields()
{
    return {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc", "txtCitta",
            "txtProv",    "txtCAP",  "txtVia",       "txtNum"};
}

// A sheet's own boxes come between the declarant's data and the place and date, as they stand on
// the page.
QStringList usualOrder(const QStringList &own)
{
    return declarantFields() + own + QStringList{"txtQua", "txtOggi"};
}

// Not the reading order: the residence is cleared before the birth data, and a sheet's own boxes
// come last.
QStringList clearOrder(const QStringList &own)
{
    return QStringList{"txtCognome", "txtNome",      "txtCitta",    "txtProv", "txtCAP", "txtVia",
                       "txtNum",     "txtLuogoNasc", "txtDataNasc", "txtQua",  "txtOggi"}
    + own;
}

QStringList requiredFields(const QStringList &own)
{
    return declarantFields() + QStringList{"txtQua", "txtOggi"} + own;
}

// Uses one list of own boxes for the three purposes; a sheet whose orders differ calls the other
// overload.
void usualLists(DeclarationType &t, const QStringList &own)
{
    usualLists(t, OwnOrders{.tab = own, .cleared = own, .required = own});
}

void usualLists(DeclarationType &t, const OwnOrders &own)
{
    // Tab and Enter share a single order, so a box added to own.tab joins both.
    const QStringList order = usualOrder(own.tab);
    t.tabOrder(order);
    t.enterChain(order);
    t.clearOrder = clearOrder(own.cleared);
    t.required = requiredFields(own.required);
}

// Tab runs through both pages, while Enter has a separate chain for each. The clear order and the
// required boxes are not set here and remain for the caller.
void twoPageLists(DeclarationType &t, const QStringList &first, const QStringList &second)
{
    t.tabOrder(first + second);
    t.enterChain(first);
    t.enterChain(second);
    t.clearShowsFirstPage = true;
}

// Makes the pair of links between the first page and l.second, alike in look and width. Going back
// puts the focus on the surname, going ahead on the box the caller names. The assignment replaces
// links set earlier.
void textLinks(DeclarationType &t, const TextLinks &l)
{
    PageLinkSpec ahead{.name = QStringLiteral("lblAvanti"),
                       .onPage = firstPage(),
                       .place = l.ahead,
                       .tooltip = {},
                       .showsPage = l.second,
                       .focusAfter = l.aheadFocus,
                       .caption = QStringLiteral("Avanti  >>"),
                       .look = l.look,
                       .width = l.width,
                       .align = l.align};
    PageLinkSpec back{.name = QStringLiteral("lblIndietro"),
                      .onPage = l.second,
                      .place = l.back,
                      .tooltip = {},
                      .showsPage = firstPage(),
                      .focusAfter = QStringLiteral("txtCognome"),
                      .caption = QStringLiteral("<<  Indietro"),
                      .look = l.look,
                      .width = l.width,
                      .align = l.align};
    t.pageLinks = {ahead, back};
}

void statementLists(DeclarationType &t, const QStringList &own)
{
    t.tabOrder(usualOrder(own));
    // The chain is left open at the sheet's own last box, where Enter has to start a new line in
    // the text instead of moving on.
    t.enterChain(declarantFields() + own, false);
    // A second chain takes up after the box, from the place to the date and back to the surname.
    t.enterChain({"txtQua", "txtOggi", "txtCognome"}, false);
    t.clearOrder = clearOrder(own);
    t.required = requiredFields(own);
}

void twoLineHeader(DeclarationType &t, int lawY, int ruleY, bool centred, const QString &law)
{
    // The ends of the rule are not given, so the defaults of Header apply; the overload taking a
    // QRect sets its own.
    wrappedHeader(t,
                  {.place = centred ? QRect(120, 120, 6900, 480) : QRect(240, 120, 6720, 480),
                   .lawY = lawY,
                   .ruleY = ruleY,
                   .centred = centred,
                   .law = law});
}

void centredTwoLineHeader(DeclarationType &t, int lawY, int ruleY, int titleWidth, int titleY, const QString &law)
{
    // Centres the title in the span of 6900 that starts at 120: a width of 6000 gives x = 120 +
    // 450 = 570.
    wrappedHeader(t,
                  {.place = QRect(120 + (6900 - titleWidth) / 2, titleY, titleWidth, 495),
                   .lawY = lawY,
                   .ruleY = ruleY,
                   .centred = true,
                   .law = law});
}

void statementSheet(DeclarationType &t, const StatementSheet &s)
{
    // Both kinds of title put the rule at 1050, so the rows below keep their places whichever is
    // used.
    if (s.twoLineTitle)
        twoLineHeader(t, 630, 1050, false, s.law);
    else
        t.header(600, 180, s.law, 540, 1050);

    declarantRows(t,
                  {.name = 1140,
                   .birth = 1680,
                   .residence = 2220,
                   .address = 2760,
                   .birthAt = {.place = 1320, .placeWidth = 3255},
                   .residenceAt = {.provinceWidth = 675, .close = 5640}});
    sanctions(t, 3300);
    declares(t, 3720);
    // A lead-in fills 4035 to 4455, so the box then starts at 4470; without one it moves up to
    // 4080. With a lead-in and a box 705 high, the place and date come at 4470 + 705 + 255 = 5430.
    const int y = s.lead.isEmpty() ? 4080 : 4470;
    statementRows(t,
                  {.box = QRect(240, y, 7515, s.boxHeight),
                   .bordered = false,
                   .lead = s.lead,
                   .leadName = QStringLiteral("Label42"),
                   .leadPlace = QRect(240, 4035, 7560, 420),
                   .leadWrap = true,
                   .placeY = y + s.boxHeight + 255});
}

// Takes the title from t.title, which must be set by then. The law reference keeps its own left
// edge and width whatever the title's place, and shares only the alignment.
void wrappedHeader(DeclarationType &t, const Header &h)
{
    const Qt::Alignment across = h.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    LabelSpec &title =
        t.label(QStringLiteral("lblTitolo"), t.title, h.place.x(), h.place.y(), h.place.width(), h.place.height());
    title.style = LabelStyle::Title;
    title.wrap = true;
    title.align = across | Qt::AlignTop;
    LabelSpec &law = t.label(QStringLiteral("Label35"), h.law, 240, h.lawY, 6720, 420);
    law.style = LabelStyle::Law;
    law.wrap = true;
    law.align = across | Qt::AlignTop;
    t.rule(h.ruleLeft, h.ruleY, h.ruleRight, h.ruleY);
}

void wrappedHeader(DeclarationType &t, const QRect &place, int lawY, int ruleY, bool centred, const QString &law)
{
    wrappedHeader(t,
                  {.place = place,
                   .lawY = lawY,
                   .ruleY = ruleY,
                   .centred = centred,
                   .law = law,
                   .ruleLeft = 240,
                   .ruleRight = 7800});
}

// Gives the box its defaults, border included; a caller changes them through the returned
// reference, as statementRows does with the border.
FieldSpec &statementBox(DeclarationType &t, const QString &text, const QRect &place)
{
    FieldSpec &f = t.field(QStringLiteral("txtCodFisc"), place.x(), place.y(), place.width(), place.height());
    f.kind = FieldKind::MultiLine;
    f.bordered = true;
    f.guide = false;
    f.text = text;
    return f;
}

OptionGroupSpec &statementRows(DeclarationType &t, const StatementRows &s)
{
    // An empty lead adds no label, and the lead's name, place and wrapping are then ignored.
    if (!s.lead.isEmpty()) {
        const QRect &at = s.leadPlace;
        t.label(s.leadName, s.lead, at.x(), at.y(), at.width(), at.height()).wrap = s.leadWrap;
    }
    statementBox(t, s.text, s.box).bordered = s.bordered;
    placeDateRow(t, {.y = s.placeY});
    statementLists(t);
    OptionGroupSpec &sex = sexOptions(t);
    // The sex options also rewrite the lead-in when it has a form for each sex. The masculine text
    // decides for both, so the feminine one must be given with it, and the lead label must exist
    // under leadName.
    if (!s.leadMasculine.isEmpty()) {
        sex.options[0].captions.append({s.leadName, s.leadMasculine});
        sex.options[1].captions.append({s.leadName, s.leadFeminine});
    }
    // An empty list keeps the surfaces the declaration already has.
    if (!s.hover.isEmpty())
        t.hoverSurfaces = s.hover;
    return sex;
}

// Moves each label of that name, and does nothing when there is none.
void placeLabel(DeclarationType &t, const QString &name, const QRect &place)
{
    for (LabelSpec &l : t.labels)
        if (l.name == name)
            l.place = place;
}

LabelSpec &nameMark(DeclarationType &t, const QString &text, int x, const QString &name, const QRect &place)
{
    // The marks the rows place have no name, so one is known by its text and exact x: "," at 7740
    // finds the comma after the given name. A null place leaves the mark where it is.
    for (LabelSpec &l : t.labels) {
        if (l.name.isEmpty() && l.text == text && l.place.x() == x) {
            l.name = name;
            if (!place.isNull())
                l.place = place;
            return l;
        }
    }
    // Not among the rows' marks: the sheet's own.
    return t.label(name, text, place.x(), place.y(), place.width(), place.height());
}

namespace {

// Returns null when the sheet lacks the box, which lets callers pass over rows a sheet does not
// have.
FieldSpec *fieldNamed(DeclarationType &t, const QString &name)
{
    for (FieldSpec &f : t.fields)
        if (f.name == name)
            return &f;
    return nullptr;
}

// The first unnamed label showing `text`; with a box given, the one right of
// it on its row.
void nameText(DeclarationType &t, const QString &text, const QString &name, const FieldSpec *after = nullptr)
{
    for (LabelSpec &l : t.labels) {
        if (!l.name.isEmpty() || l.text != text)
            continue;
        // The label must be on the box's page, right of its left edge and no further up or down
        // than the box's height. For a box 285 high, a text 60 lower belongs to the row and one
        // 540 lower does not. A null box skips the test.
        if (after
            && (l.page != after->page || l.place.x() <= after->place.x()
                || qAbs(l.place.y() - after->place.y()) > after->place.height()))
            continue;
        // Once named, the label is passed over by later searches, and only one is named per call.
        l.name = name;
        return;
    }
}

} // namespace

// Has to run after the rows and the signature are placed, since it gives names to what it finds
// and adds nothing.
void nameRowLabels(DeclarationType &t, bool marks)
{
    static const QList<QPair<QString, QString>> hints = {
        {"txtCognome", "Label2"},   {"txtNome", "Label3"},  {"txtLuogoNasc", "Label16"},
        {"txtDataNasc", "Label15"}, {"txtCitta", "Label5"}, {"txtProv", "Label6"},
        {"txtVia", "Label12"},      {"txtQua", "Label37"},  {"txtOggi", "Label19"}};
    // Boxes that are absent or have no hint are skipped, so sheets with fewer rows can use the
    // same table.
    for (const auto &[field, name] : hints)
        if (FieldSpec *f = fieldNamed(t, field); f && !f->hint.isEmpty())
            f->hintName = name;
    // These texts are searched without a box, so the first unnamed label added to the sheet with
    // that text gets the name.
    nameText(t, QStringLiteral("il"), QStringLiteral("Label17"));
    nameText(t, QStringLiteral("CAP"), QStringLiteral("Label7"));
    nameText(t, QStringLiteral("n."), QStringLiteral("Label11"));
    nameText(t, QStringLiteral("(FIRMA)"), QStringLiteral("Label20"));
    if (!marks)
        return;
    nameText(t, QStringLiteral("("), QStringLiteral("Label8"), fieldNamed(t, QStringLiteral("txtCitta")));
    // The comma after the province stands in the same label as the bracket.
    nameText(t, QStringLiteral(")  ,"), QStringLiteral("Label10"), fieldNamed(t, QStringLiteral("txtProv")));
    // Several rows end in a comma, hence the search starts from the date box; the full stop below
    // is tied to its box for the same reason.
    nameText(t, QStringLiteral(","), QStringLiteral("Label18"), fieldNamed(t, QStringLiteral("txtDataNasc")));
    nameText(t, QStringLiteral("."), QStringLiteral("Label38"), fieldNamed(t, QStringLiteral("txtOggi")));
    // The comma after the place is part of the box's guide, not a label, so its name goes on the
    // field.
    if (FieldSpec *place = fieldNamed(t, QStringLiteral("txtQua")))
        place->guideName = QStringLiteral("Label36");
}

// Turns a box's hint into a label that can stand elsewhere, on the box's page. If the box is not
// found, the label is empty and goes on the first page.
LabelSpec &placedHint(DeclarationType &t, const QString &field, const QString &name, QPoint at)
{
    QString text, page = firstPage();
    if (FieldSpec *f = fieldNamed(t, field)) {
        text = f->hint;
        page = f->page;
        // The hint is taken off the box so that it does not show twice; nameRowLabels then skips
        // the box as well.
        f->hint.clear();
        f->hintName.clear();
    }
    LabelSpec &l = t.label(name, text, at.x(), at.y());
    l.style = LabelStyle::Hint;
    l.page = page;
    return l;
}

// Names that match no label have no effect, and labels still unnamed can be reached only after
// they get a name.
void labelFont(DeclarationType &t, const QStringList &names, const QString &family, double pt)
{
    for (LabelSpec &l : t.labels)
        if (names.contains(l.name)) {
            l.look.family = family;
            l.look.pt = pt;
        }
}

LabelSpec &writtenGuide(DeclarationType &t, const QString &field, const QString &name, const QString &text,
                        const QRect &place)
{
    QRect at = place;
    QString page = firstPage();
    for (FieldSpec &f : t.fields) {
        if (f.name != field)
            continue;
        // The box's own guide is switched off, as the written label takes its place.
        f.guide = false;
        page = f.page;
        // Used only when the caller gives no place: a box at (240, 5000) and 2000 wide gets its
        // guide at (240, 5240), 2120 wide.
        if (at.isNull())
            at = QRect(f.place.x(), f.place.y() + 240, f.place.width() + 120, 195);
    }
    LabelSpec &l = t.label(name, text, at.x(), at.y(), at.width(), at.height());
    l.style = LabelStyle::Guide;
    l.page = page;
    return l;
}

QString dashes(int count)
{
    // The blanks go only between the dashes, so a count of 3 gives "- - -" and a count of 0 an
    // empty text.
    return QStringList(count, QStringLiteral("-")).join(QLatin1Char(' '));
}

} // namespace zp::sheet
