/*
 * Builds a window from one DeclarationType and runs its editing, option choice, import, printing,
 * settings and closing. The constructor builds desk, sheet, toolbar and attachment row in that
 * order, registering named controls in controls_, where later steps find them by name. User input
 * then arrives through button signals or through eventFilter, which handles the typing rules and
 * the pressed close icon. open loads the saved values once the boxes exist, and closeEvent writes
 * them back. Printing passes this window to the type's page scripts.
 */
#include "declarations/window/declarationwindow.h"

#include "import/findcity.h"
#include "platform/entryrule.h"
#include "platform/profilefile.h"
#include "platform/services.h"
#include "platform/text.h"
#include "toolkit/attachment.h"
#include "toolkit/boxvalue.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/desktopwait.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/helptopics.h"
#include "toolkit/messagetexts.h"
#include "toolkit/modal.h"
#include "toolkit/onelinebox.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/registry.h"
#include "toolkit/siglabox.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace zp {
namespace {

const QString kPlaceSection = QStringLiteral("Autocertificazioni");
const QString kPlaceKey = QStringLiteral("Luogo Stesura");
const QString kAttachmentKey = QStringLiteral("Allegato");

QFont labelFont(LabelStyle style)
{
    switch (style) {
    case LabelStyle::Title:
        return designFont(Face::Arial, 10, true);
    case LabelStyle::Law:
        return designFont(Face::Arial, 6.75);
    case LabelStyle::Heading:
        return designFont(Face::Arial, 12, true);
    case LabelStyle::Hint:
        return designFont(Face::Arial, 6.75);
    case LabelStyle::Guide:
        return designFont(Face::Arial, 8.25);
    case LabelStyle::Wording:
        break;
    }
    return designFont(Face::Arial, 8.25, true);
}

// A style's font with what a label has of its own.
QFont lookFont(QFont f, const TextLook &look)
{
    if (!look.family.isEmpty())
        f.setFamily(look.family);
    if (look.pt > 0)
        f.setPixelSize(ptToPx(look.pt));
    // bold and underline are optionals, so a label can switch bold off against its style: unset
    // keeps the style's, while false clears it.
    if (look.bold)
        f.setBold(*look.bold);
    if (look.underline)
        f.setUnderline(*look.underline);
    return f;
}

// A white sheet page; its rules and rectangles are painted, they are no controls.
class SheetPage : public QWidget
{
public:
    explicit SheetPage(QWidget *parent)
        : QWidget(parent)
    {
        fillGround(this, Qt::white);
    }
    QList<RuleSpec> rules;
    QList<RectangleSpec> rectangles;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        for (const RuleSpec &r : rules) {
            p.setPen(QPen(r.colour, 1));
            p.drawLine(QPoint(tw(r.from.x()), tw(r.from.y())), QPoint(tw(r.to.x()), tw(r.to.y())));
        }
        p.setBrush(Qt::NoBrush);
        for (const RectangleSpec &r : rectangles) {
            p.setPen(QPen(r.colour, 1));
            // The outline lies inside the place, its right and bottom edges included.
            const QRect px = twRect(r.place);
            // With a one-pixel pen drawRect reaches one pixel further than the size it is given: a
            // place of 100 by 50 pixels is passed as 99 by 49, and the outline then covers exactly
            // 100 by 50.
            p.drawRect(px.adjusted(0, 0, -1, -1));
        }
    }
};

// The grey desk, with the short dark-blue strokes beside the buttons and the toolbar.
class Desk : public QWidget
{
public:
    explicit Desk(QWidget *parent)
        : QWidget(parent)
    {
        fillGround(this, QColor(192, 192, 192));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        for (int y : {6465, 7095, 7612})
            p.drawLine(tw(8340), tw(y), tw(8490), tw(y));
        p.drawLine(tw(8340), tw(3135), tw(8490), tw(3135));
    }
};

// The dotted guide under a single-line box: as many "- " as the box's width
// holds with the guide's own end after them.
QLabel *makeGuide(QWidget *page, const FieldSpec &f)
{
    auto *g = new QLabel(page);
    g->setFont(labelFont(LabelStyle::Guide));
    const QFontMetrics fm(g->font());
    QString dashes;
    // The end text is measured with each trial, so the dashes stop while there is still room for
    // it. A box narrower than one dash plus the end gets the end alone.
    while (fm.horizontalAdvance(dashes + QStringLiteral("- ") + f.guideEnd) <= tw(f.place.width()))
        dashes += QStringLiteral("- ");
    // The last dash leaves a blank behind it; without the trim, a guide ending in a comma would
    // show a gap before the comma.
    g->setText(trimAsciiBlanksRight(dashes) + f.guideEnd);
    g->setGeometry(twRect(f.place.x(), f.place.y() + 240, f.place.width() + 120, 195));
    return g;
}

// The small caption in parentheses under a box.
QLabel *makeHint(QWidget *page, const FieldSpec &f)
{
    auto *h = new QLabel(f.hint, page);
    h->setFont(labelFont(LabelStyle::Hint));
    h->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    h->setGeometry(twRect(f.place.x(), f.place.y() + 360, f.place.width(), 195));
    return h;
}

// A face standing in for a design font may run wider than the design's: a
// caption with a place of its own is narrowed until it fits there, rather
// than cut short.
void narrowToFit(QLabel *label)
{
    // The label needs its final geometry before this runs, since the room is read once here.
    const QRect room = label->contentsRect();
    const auto fits = [label, &room] {
        const QFontMetrics fm(label->font());
        // A single line can only run out of width; wrapped text takes the width it is given, so
        // its height decides.
        if (!label->wordWrap())
            return fm.horizontalAdvance(label->text()) <= room.width();
        const int flags = Qt::TextWordWrap | int(label->alignment());
        return fm.boundingRect(room, flags, label->text()).height() <= room.height();
    };
    QFont f = label->font();
    // The test runs before each step, so a caption that fits keeps its full width. Otherwise the
    // stretch falls 98, 96 and so on to 80 percent and stops there, even if the text is still too
    // large.
    for (int stretch = 98; stretch >= 80 && !fits(); stretch -= 2) {
        f.setStretch(stretch);
        label->setFont(f);
    }
}

// A caption sized to its text stops before the next control on its row:
// narrowed as a caption with a place of its own is, and if that is not
// enough, cut where the control begins rather than run under it.
void keepClearOfNext(QLabel *label)
{
    const QRect own = label->geometry();
    int next = std::numeric_limits<int>::max();
    for (QWidget *c : label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect g = c->geometry();
        // Before the window is first shown, Qt reports fresh children as hidden too, so only those
        // hidden by an explicit call are left out of the search.
        const bool hidden = c->testAttribute(Qt::WA_WState_ExplicitShowHide) && c->isHidden();
        // A neighbour counts if it begins further right and shares at least one pixel row with the
        // caption. With the caption at left 100 and neighbours at 180 and 240, next becomes 180;
        // with none it stays at the maximum and the caption fits.
        if (c != label && !hidden && g.left() > own.left() && g.top() <= own.bottom() && g.bottom() >= own.top())
            next = std::min(next, g.left());
    }
    const auto fits = [&] { return own.left() + label->sizeHint().width() <= next; };
    QFont f = label->font();
    for (int stretch = 98; stretch >= 80 && !fits(); stretch -= 2) {
        f.setStretch(stretch);
        label->setFont(f);
    }
    label->adjustSize();
    if (!fits())
        label->resize(next - own.left(), label->height());
}

// A positive width fixes the place, with 195 twips as the height when none is given, and the text
// is narrowed into it. Without a width the label takes its text's size, and buildSheet later
// checks it against its neighbours.
QLabel *makeLabel(QWidget *page, const LabelSpec &l)
{
    auto *label = new QLabel(page);
    // Set before the text, so that wording with angle brackets is shown as written and not read as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(l.text);
    label->setFont(lookFont(labelFont(l.style), l.look));
    label->setWordWrap(l.wrap);
    label->setAlignment(l.align);
    if (l.look.colour.isValid())
        setTextColour(label, l.look.colour);
    else if (l.style == LabelStyle::Title)
        setTextColour(label, QColor(0, 0, 128));
    if (l.place.width() > 0) {
        label->setGeometry(
            twRect(l.place.x(), l.place.y(), l.place.width(), l.place.height() > 0 ? l.place.height() : 195));
        narrowToFit(label);
    } else {
        label->move(tw(l.place.x()), tw(l.place.y()));
        label->adjustSize();
    }
    return label;
}

QWidget *makeLineBox(QWidget *page, const FieldSpec &f)
{
    auto *e = new QLineEdit(page);
    e->setFrame(f.bordered);
    e->setAlignment(f.align);
    e->setText(f.text);
    if (!f.bordered)
        fillGround(e, Qt::white);
    return e;
}

QWidget *makeMultiLineBox(QWidget *page, const FieldSpec &f)
{
    auto *e = new QPlainTextEdit(page);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab would otherwise be typed into the text, and the keyboard could not leave the box with
    // it.
    e->setTabChangesFocus(true);
    e->setPlainText(f.text);
    return e;
}

QWidget *makeComboBox(QWidget *page, const FieldSpec &f)
{
    auto *c = new QComboBox(page);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // The list only offers wordings: a typed text is kept as typed, never
    // completed to an item nor matched to one on leaving.
    c->setCompleter(nullptr);
    c->addItems(f.items);
    // Adding items to an empty combo selects the first one, so the opening text is set afterwards,
    // even when it is empty.
    setBoxValue(c, f.text);
    return c;
}

QWidget *makeCheckBox(QWidget *page, const FieldSpec &f)
{
    auto *c = new QCheckBox(f.text, page);
    c->setChecked(f.checked);
    fillGround(c, Qt::white);
    return c;
}

// A box of the field's kind, named, in its font and colour, at its place.
QWidget *makeBox(QWidget *page, const FieldSpec &f)
{
    // The switch must cover the field's kind: a kind added without a case would leave w null, and
    // the lines after the switch use it at once.
    QWidget *w = nullptr;
    switch (f.kind) {
    case FieldKind::Line:
        w = makeLineBox(page, f);
        break;
    case FieldKind::MultiLine:
        w = makeMultiLineBox(page, f);
        break;
    case FieldKind::Combo:
        w = makeComboBox(page, f);
        break;
    case FieldKind::Check:
        w = makeCheckBox(page, f);
        break;
    }
    w->setObjectName(f.name);
    w->setFont(designFont(f.fontFamily, f.fontPt));
    if (f.colour.isValid())
        setTextColour(w, f.colour);
    w->setGeometry(twRect(f.place));
    return w;
}

// An option group's frame: a titled frame, or a plain white box without a title.
QWidget *makeOptionFrame(QWidget *page, const OptionGroupSpec &g)
{
    QWidget *box = g.title.isEmpty() ? new QWidget(page) : new QGroupBox(g.title, page);
    box->setObjectName(g.container);
    fillGround(box, Qt::white);
    box->setFont(labelFont(LabelStyle::Wording));
    box->setGeometry(twRect(g.place));
    return box;
}

QRadioButton *makeOptionButton(QWidget *frame, const OptionSpec &o)
{
    auto *b = new QRadioButton(o.caption, frame);
    b->setObjectName(o.name);
    b->setFont(labelFont(LabelStyle::Wording));
    setTextColour(b, QColor(255, 0, 0));
    b->move(tw(o.place.x()), tw(o.place.y()));
    b->adjustSize();
    return b;
}

// A link to another sheet page: an arrow picture, or a caption in its own look.
PictureButton *makePageLink(QWidget *page, const PageLinkSpec &l)
{
    auto *link = new PictureButton(page, PictureButton::Press::None);
    link->setObjectName(l.name);
    if (l.caption.isEmpty()) {
        link->setPixmaps(picture(l.forward ? Picture::PageForward : Picture::PageBack, kDeclarationIconSize));
        link->setDesignGeometryTw(l.place.x(), l.place.y(), 480, 480);
    } else {
        link->setTextFormat(Qt::PlainText);
        link->setText(l.caption);
        link->setFont(lookFont(labelFont(LabelStyle::Wording), l.look));
        if (l.look.colour.isValid())
            setTextColour(link, l.look.colour);
        link->setDesignPlaceTw(l.place.x(), l.place.y());
        // Sized to the text first; a given width then replaces only the width, so the height still
        // follows the font.
        link->adjustSize();
        if (l.width > 0) {
            link->resize(twRect(0, 0, l.width, 0).width(), link->height());
            link->setAlignment(l.align | Qt::AlignVCenter);
        }
    }
    link->setToolTip(l.tooltip);
    return link;
}

// The option named `name` and its group; nulls when no group has it.
std::pair<const OptionGroupSpec *, const OptionSpec *> findOption(const QList<OptionGroupSpec> &groups,
                                                                  const QString &name)
{
    // The first match wins, and the pointers lead into the caller's list, which must stay
    // unchanged while they are in use.
    for (const OptionGroupSpec &g : groups)
        for (const OptionSpec &o : g.options)
            if (o.name == name)
                return {&g, &o};
    return {nullptr, nullptr};
}

// The list changes; the text stays whatever it was.
void refillKeepingText(QComboBox *combo, const QStringList &items)
{
    // clear() also empties the edit line of an editable combo, so the text is saved first and put
    // back over the item that addItems selects.
    const QString kept = combo->currentText();
    combo->clear();
    combo->addItems(items);
    setBoxValue(combo, kept);
}

// The new word for a word of the table matched exactly; "" for any other text.
QString translated(const QString &word, const WordTable &words)
{
    // With the pair nato, nata in the table, nato gives nata, while Nato or nato with a trailing
    // blank gives an empty string. If an old word is listed twice, the first pair counts.
    for (const auto &[from, to] : words)
        if (word == from)
            return to;
    return QString();
}

} // namespace

// The building order matters: buildDesk creates the pages that buildSheet looks up, the toolbar
// supplies the icons for the hover group and closePressed_ for the filters, and wireKeys and open
// need the boxes to exist. The parameter has been moved from, so the body reads type_.
DeclarationWindow::DeclarationWindow(DeclarationType type, QWidget *parent)
    : QWidget(parent)
    , type_(std::move(type))
{
    setObjectName(type_.windowName);
    setWindowTitle(type_.wording.caption);
    // Qt holds the resize event back until the window is about to be shown, so resizeEvent does
    // not run before desk_ has been created.
    resize(tw(11355), tw(8460));

    tile_ = new QLabel(this);
    tile_->setObjectName(QStringLiteral("P"));
    tile_->setPixmap(picture(Picture::DeclarationTile, kDeclarationTileSize));
    tile_->resize(tile_->pixmap().size());
    tile_->hide();
    controls_.insert(QStringLiteral("P"), tile_);

    buildDesk();
    buildSheet();
    buildToolbar();
    buildAttachmentRow();
    wireKeys();

    hover_ = new CaptionHoverGroup(this);
    for (const auto &[caption, icon] :
         QList<QPair<QString, QString>>{{QStringLiteral("lblDati"), QStringLiteral("picDati")},
                                        {QStringLiteral("lblStampa"), QStringLiteral("picStampa")},
                                        {QStringLiteral("lblVuota"), QStringLiteral("picVuota")},
                                        {QStringLiteral("lblGuida"), QStringLiteral("picGuida")},
                                        {QStringLiteral("lblClose"), QStringLiteral("picClose01")}})
        hover_->addMember(qobject_cast<QLabel *>(controls_.value(caption)), {controls_.value(icon)});
    // The widgets whose mouse moves matter: the hover group watches them, and eventFilter compares
    // against this list to close the window while the pressed close picture shows.
    surfaces_ = {this, desk_, controls_.value(QStringLiteral("picControlli"))};
    for (const QString &page : type_.pages)
        surfaces_.append(pages_.value(page));
    for (const QString &name : type_.hoverSurfaces)
        if (QWidget *s = control(name)) {
            // A multi-line box's mouse moves reach its viewport, not the box.
            if (auto *area = qobject_cast<QAbstractScrollArea *>(s))
                s = area->viewport();
            surfaces_.append(s);
        }
    for (QWidget *s : surfaces_)
        hover_->addSurface(s);
    // Installed after the hover group's, so a move that closes the window is
    // handled here first and goes no further.
    for (QWidget *s : surfaces_)
        s->installEventFilter(this);
    closePressed_->installEventFilter(this);
    trackMouse(closePressed_);

    open();
}

DeclarationWindow::~DeclarationWindow() = default;

// The pages lie on one another at the same place and only the first is shown, so changing page is
// a matter of showing and hiding.
void DeclarationWindow::buildDesk()
{
    desk_ = new Desk(this);
    desk_->setObjectName(QStringLiteral("Picture2"));
    placeTw(desk_, 180, 315, 11010, 7875);
    controls_.insert(desk_->objectName(), desk_);

    auto *logo = new QLabel(desk_);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(picture(Picture::DeclarationLogo, kDeclarationLogoSize));
    placeTw(logo, 1980, 45, 4545, 870);
    controls_.insert(logo->objectName(), logo);

    for (const QString &name : type_.pages) {
        auto *page = new SheetPage(desk_);
        page->setObjectName(name);
        placeTw(page, 225, 990, 8055, 6255);
        page->setVisible(name == type_.pages.first());
        // Rules and rectangles are handed out by page name; one that names a page not in
        // type_.pages is drawn nowhere.
        for (const RuleSpec &r : type_.rules)
            if (r.page == name)
                page->rules.append(r);
        for (const RectangleSpec &r : type_.rectangles)
            if (r.page == name)
                page->rectangles.append(r);
        pages_.insert(name, page);
        controls_.insert(name, page);
    }
}

// Later steps look up what earlier ones registered: option frames must exist before boxes are
// moved or pictures put into them, and boxes before the page links that follow them in the tab
// order.
void DeclarationWindow::buildSheet()
{
    // Guides and hints first: the boxes stand over the top of their guide.
    for (const FieldSpec &f : type_.fields)
        addGuideAndHint(f);
    // These wait until the end, because only then are their neighbours in place: boxes moved into
    // a frame have left the page, and pictures and links have been added.
    QList<QLabel *> sizedToText;
    for (const LabelSpec &l : type_.labels)
        if (QLabel *label = addLabel(l); label && l.place.width() <= 0)
            sizedToText.append(label);
    addBoxes();
    for (const OptionGroupSpec &g : type_.optionGroups)
        addOptionGroup(g);
    // Boxes that stand inside an option frame move into it, at their place there.
    for (const FieldSpec &f : type_.fields)
        moveIntoFrame(f);
    for (const PictureSpec &p : type_.pictures)
        addPicture(p);
    for (const PageLinkSpec &l : type_.pageLinks)
        addPageLink(l);
    for (QLabel *label : sizedToText)
        keepClearOfNext(label);
}

// A field whose page does not exist is passed over, here and in addBoxes. Only guides and hints
// with a name are registered, so only those can be reached through control or setText.
void DeclarationWindow::addGuideAndHint(const FieldSpec &f)
{
    QWidget *page = pages_.value(f.page);
    if (!page)
        return;
    if (f.kind == FieldKind::Line && f.guide) {
        QLabel *guide = makeGuide(page, f);
        if (!f.guideName.isEmpty()) {
            guide->setObjectName(f.guideName);
            controls_.insert(f.guideName, guide);
        }
    }
    if (!f.hint.isEmpty()) {
        QLabel *hint = makeHint(page, f);
        if (!f.hintName.isEmpty()) {
            hint->setObjectName(f.hintName);
            controls_.insert(f.hintName, hint);
        }
    }
}

// Returns null when the label's page does not exist, which the caller tests. An unnamed label is
// built but not registered, so no option can rewrite its caption.
QLabel *DeclarationWindow::addLabel(const LabelSpec &l)
{
    QWidget *page = pages_.value(l.page);
    if (!page)
        return nullptr;
    QLabel *label = makeLabel(page, l);
    if (!l.name.isEmpty()) {
        label->setObjectName(l.name);
        controls_.insert(l.name, label);
    }
    return label;
}

// The boxes in the fields' order, which is also the tab order.
void DeclarationWindow::addBoxes()
{
    QWidget *previous = nullptr;
    for (const FieldSpec &f : type_.fields) {
        QWidget *page = pages_.value(f.page);
        if (!page)
            continue;
        QWidget *box = makeBox(page, f);
        controls_.insert(f.name, box);
        // Printed, and stored too where the settings file keeps it.
        const bool kept = f.name == QStringLiteral("txtQua")
            || std::any_of(type_.ownSettings.cbegin(), type_.ownSettings.cend(),
                           [&f](const SettingKey &k) { return k.box == f.name; });
        setBoxKind(box, kept ? BoxKind::Stored | BoxKind::Printed : BoxKind::Printed);
        // A sigla is pasted whole or refused, never cut.
        if (f.sigla)
            holdSigla(box);
        if (f.typedLimit > 0 || f.capitalsWhileTyping) {
            // The map keeps pointers into type_.fields, so that list must not be changed or
            // reordered once the boxes are built.
            typingRules_.insert(box, &f);
            box->installEventFilter(this);
        }
        // The chain runs on from page to page; Qt passes over boxes on a hidden page when Tab is
        // pressed.
        if (previous)
            setTabOrder(previous, box);
        previous = box;
    }
}

// Radio buttons with the same parent exclude one another, so a frame of its own keeps a group's
// choice apart from that of another group.
void DeclarationWindow::addOptionGroup(const OptionGroupSpec &g)
{
    QWidget *page = pages_.value(g.page);
    if (!page)
        return;
    QWidget *frame = makeOptionFrame(page, g);
    controls_.insert(g.container, frame);
    for (const OptionSpec &o : g.options) {
        QRadioButton *b = makeOptionButton(frame, o);
        controls_.insert(o.name, b);
        const QString name = o.name;
        // clicked comes from a click and not from setChecked, so the setTicked inside applyOption
        // does not call chooseOption again.
        connect(b, &QRadioButton::clicked, this, [this, name] { chooseOption(name); });
    }
}

void DeclarationWindow::moveIntoFrame(const FieldSpec &f)
{
    QWidget *frame = f.container.isEmpty() ? nullptr : controls_.value(f.container);
    QWidget *box = controls_.value(f.name);
    if (!box || !frame)
        return;
    // Changing the parent moves the box to the frame's corner and hides it, hence the geometry and
    // show() that follow. The field's place is now read in the frame's coordinates: 120, 240 means
    // that far from the frame's corner.
    box->setParent(frame);
    box->setGeometry(twRect(f.place));
    box->show();
}

void DeclarationWindow::addPicture(const PictureSpec &p)
{
    // A container must already be registered, so option groups are built first. When one is named
    // but absent, the picture is left out rather than put on the page.
    QWidget *parent = p.container.isEmpty() ? pages_.value(p.page) : controls_.value(p.container);
    if (!parent)
        return;
    auto *img = new QLabel(parent);
    img->setObjectName(p.name);
    img->setPixmap(picture(Picture::ArrowDown, kDeclarationIconSize));
    img->setGeometry(twRect(p.place));
    controls_.insert(p.name, img);
}

void DeclarationWindow::addPageLink(const PageLinkSpec &l)
{
    QWidget *page = pages_.value(l.onPage);
    if (!page)
        return;
    PictureButton *link = makePageLink(page, l);
    controls_.insert(l.name, link);
    // The keyboard turns the page too: the link follows its page's last box.
    link->setKeyboardReachable(true);
    if (QWidget *last = lastBoxOn(l.onPage))
        setTabOrder(last, link);
    const QString target = l.showsPage, focus = l.focusAfter;
    auto go = [this, target, focus] {
        showPage(target);
        if (QWidget *f = control(focus))
            f->setFocus(Qt::OtherFocusReason);
    };
    connect(link, l.onRelease ? &PictureButton::released : &PictureButton::clicked, this, go);
}

// Follows the tab order, so the answer is the last box in that order and not the lowest one on the
// sheet. A box inside a frame counts for the page its field names.
QWidget *DeclarationWindow::lastBoxOn(const QString &page) const
{
    QWidget *last = nullptr;
    for (const FieldSpec &f : type_.fields)
        if (f.page == page && control(f.name))
            last = control(f.name);
    return last;
}

// One picture button of the toolbar: the icon, its caption under it and
// what both run.
struct DeclarationWindow::ToolbarTool {
    QString icon, caption, text;
    int top;
    QRect captionPlace;
    QPixmap picture;
    void (DeclarationWindow::*action)();
    int shiftRight = 20; // twips the pressed icon moves right
};

void DeclarationWindow::buildToolbar()
{
    auto *panel = new QWidget(desk_);
    panel->setObjectName(QStringLiteral("picControlli"));
    fillGround(panel, QColor(224, 224, 224));
    placeTw(panel, 8550, 225, 2130, 5820);
    controls_.insert(panel->objectName(), panel);

    // The keyboard reaches the five icons after the sheet's boxes, top to
    // bottom; the mouse never gives them the focus.
    QWidget *previous = nullptr;
    // previous starts null, so the first icon keeps the place its creation gave it, behind the
    // boxes that buildSheet made earlier. The loop leaves the last icon in previous for the close
    // tool.
    for (const ToolbarTool &t : toolbarTools())
        addTool(panel, t, previous);
    addCloseTool(panel, previous);
}

QList<DeclarationWindow::ToolbarTool> DeclarationWindow::toolbarTools() const
{
    return {
        {QStringLiteral("picDati"), QStringLiteral("lblDati"), QStringLiteral("Importa Dati"), 180,
         QRect(435, 720, 1275, 195), picture(Picture::DeclarationImport, kDeclarationIconSize),
         &DeclarationWindow::importPerson},
        {QStringLiteral("picStampa"), QStringLiteral("lblStampa"), QStringLiteral("Stampa"), 1305,
         QRect(675, 1845, 765, 195), picture(Picture::DeclarationPrint, kDeclarationIconSize),
         &DeclarationWindow::printCommand, type_.printIconShiftRight},
        {QStringLiteral("picVuota"), QStringLiteral("lblVuota"), QStringLiteral("Vuota"), 2520,
         QRect(780, 3105, 585, 195), picture(Picture::DeclarationClear, kDeclarationIconSize),
         &DeclarationWindow::clear},
        {QStringLiteral("picGuida"), QStringLiteral("lblGuida"), QStringLiteral("Guida"), 3735,
         QRect(780, 4275, 585, 195), picture(Picture::DeclarationHelp, kDeclarationIconSize),
         &DeclarationWindow::showHelpTopic},
    };
}

// The icon after `previous` in the keyboard's order.
void DeclarationWindow::chainToolFocus(PictureButton *icon, QWidget *&previous)
{
    // previous is a reference: it moves on to this icon, so the next call chains from here.
    // Swapping calls changes the order in which Tab visits the icons.
    icon->setKeyboardReachable(true);
    if (previous)
        setTabOrder(previous, icon);
    previous = icon;
}

// The caption's place is widened by 150 twips at both sides, so it stays centred: x 435 and width
// 1275 become 285 and 1575, and the middle stays at 1072.5.
PictureButton *DeclarationWindow::addToolCaption(QWidget *panel, const QString &name, const QString &text,
                                                 const QRect &place)
{
    auto *c = new PictureButton(panel, PictureButton::Press::None);
    c->setObjectName(name);
    c->setText(text);
    c->setFont(designFont(Face::Verdana, 8.25, true, true));
    c->setAlignment(Qt::AlignCenter);
    // The design width fits the design font; ours may run a little wider.
    c->setDesignGeometryTw(place.x() - 150, place.y(), place.width() + 300, place.height() + 30);
    setTextColour(c, kCaptionNormal);
    controls_.insert(name, c);
    return c;
}

void DeclarationWindow::addTool(QWidget *panel, const ToolbarTool &t, QWidget *&previous)
{
    auto *icon = new PictureButton(panel, PictureButton::Press::Shift);
    icon->setObjectName(t.icon);
    icon->setPixmaps(t.picture);
    icon->setDesignGeometryTw(810, t.top, 480, 480);
    icon->setShiftTw(t.shiftRight, 20);
    chainToolFocus(icon, previous);
    controls_.insert(t.icon, icon);
    PictureButton *caption = addToolCaption(panel, t.caption, t.text, t.captionPlace);
    // The caption presses and releases its icon and runs the same action.
    connect(caption, &PictureButton::pressed, icon, &PictureButton::shiftDown);
    connect(caption, &PictureButton::released, icon, &PictureButton::shiftBack);
    // A copy is captured because t belongs to a list that exists only while buildToolbar loops
    // over it.
    const auto action = t.action;
    connect(icon, &PictureButton::clicked, this, [this, action] { (this->*action)(); });
    connect(caption, &PictureButton::clicked, this, [this, action] { (this->*action)(); });
}

// The closing picture, its pressed twin over it and its caption.
void DeclarationWindow::addCloseTool(QWidget *panel, QWidget *&previous)
{
    // A press hides this icon and shows its twin, which grabs the mouse; the next move or release
    // on the twin reaches eventFilter and closes the window. The icon's clicked signal closes
    // directly.
    closeIcon_ = new PictureButton(panel, PictureButton::Press::None);
    closeIcon_->setObjectName(QStringLiteral("picClose01"));
    closeIcon_->setPixmaps(picture(Picture::DeclarationClose, kDeclarationIconSize));
    closeIcon_->setDesignGeometryTw(810, 4905, 480, 480);
    chainToolFocus(closeIcon_, previous);
    controls_.insert(closeIcon_->objectName(), closeIcon_);
    auto *pressedClose = new QLabel(panel);
    pressedClose->setObjectName(QStringLiteral("picClose02"));
    pressedClose->setPixmap(picture(Picture::DeclarationClose, kDeclarationIconSize, true));
    placeTw(pressedClose, 810, 4905, 480, 480);
    pressedClose->hide();
    closePressed_ = pressedClose;
    controls_.insert(closePressed_->objectName(), closePressed_);
    PictureButton *closeCaption =
        addToolCaption(panel, QStringLiteral("lblClose"), QStringLiteral("Chiudi"), QRect(735, 5445, 615, 195));
    connect(closeIcon_, &PictureButton::pressed, this, &DeclarationWindow::pressClose);
    connect(closeIcon_, &PictureButton::clicked, this, &DeclarationWindow::closeByIcon);
    connect(closeCaption, &PictureButton::pressed, this, &DeclarationWindow::pressClose);
    connect(closeCaption, &PictureButton::released, this, [this] {
        // The caption closes only when pressClose has hidden the icon. A second request from the
        // same press ends in closeByIcon, where closing_ stops it.
        if (closeIcon_->isHidden())
            closeByIcon();
    });
}

void DeclarationWindow::buildAttachmentRow()
{
    // Avvia and Trova: graphical buttons whose faces are pictures.
    auto button = [this](const QString &name, const QString &word, bool open, int y, void (DeclarationWindow::*act)()) {
        auto *b = new QPushButton(desk_);
        b->setObjectName(name);
        b->setIcon(buttonFacePicture(kDeclarationButtonFaceSize, word, open));
        b->setIconSize(QSize(tw(2130) - 6, tw(510) - 6));
        placeTw(b, 8550, y, 2130, 510);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, act);
        controls_.insert(name, b);
    };
    button(QStringLiteral("cmdAvvia"), QStringLiteral("Avvia"), true, 6210, &DeclarationWindow::openAttachedFile);
    button(QStringLiteral("cmdTrova"), QStringLiteral("Trova"), false, 6840, &DeclarationWindow::chooseAttachedFile);

    auto *caption = new QLabel(QStringLiteral("File allegato :"), desk_);
    caption->setObjectName(QStringLiteral("lblAllegato"));
    caption->setFont(labelFont(LabelStyle::Wording));
    setTextColour(caption, QColor(192, 0, 0));
    placeTw(caption, 225, 7455, 1155, 195);
    controls_.insert(caption->objectName(), caption);

    attachment_ = new QLineEdit(desk_);
    attachment_->setObjectName(QStringLiteral("txtAllegato"));
    attachment_->setReadOnly(true);
    attachment_->setFont(designFont(Face::Arial, 9));
    fillGround(attachment_, QColor(224, 224, 224));
    setTextColour(attachment_, QColor(0, 0, 192));
    placeTw(attachment_, 1500, 7380, 6795, 315);
    attachment_->installEventFilter(this);
    controls_.insert(attachment_->objectName(), attachment_);

    // For a type without the stamp box the row ends here, so controls meant for every type belong
    // above this line. ticked then returns false for chkBollo and records the name as unknown.
    if (!type_.stampDutyBox)
        return;
    auto *stamp = new QCheckBox(QStringLiteral(" Esente da bollo"), desk_);
    stamp->setObjectName(QStringLiteral("chkBollo"));
    stamp->setFont(designFont(Face::Arial, 9));
    stamp->setChecked(true);
    placeTw(stamp, 8580, 7470, 2115, 285);
    controls_.insert(stamp->objectName(), stamp);
}

void DeclarationWindow::wireKeys()
{
    // A pair is skipped when either name has no control, so one wrong name breaks the chain at
    // that point and leaves the other pairs working.
    for (const auto &[from, to] : type_.enterNext) {
        QWidget *a = control(from), *b = control(to);
        if (a && b)
            setEnterNext(a, b);
    }
}

void DeclarationWindow::open()
{
    setText(QStringLiteral("txtOggi"), services().today().toString(QStringLiteral("dd/MM/yyyy")));
    setBoxValue(attachment_, readSetting(type_.section, kAttachmentKey));
    setText(QStringLiteral("txtQua"), readSetting(kPlaceSection, kPlaceKey));
    for (const SettingKey &k : type_.ownSettings)
        setText(k.box, readSetting(k.section, k.key));
}

void DeclarationWindow::closeEvent(QCloseEvent *e)
{
    // A close event can come again for a window that is already closing; closing_ lets the
    // settings be written and the main window be shown only once.
    if (!closing_) {
        closing_ = true;
        writeSetting(type_.section, kAttachmentKey, attachment_->text());
        // Empty boxes are written too: the next opening shows this closing's values.
        auto writeOwn = [this](const SettingKey &k) { writeSetting(k.section, k.key, text(k.box)); };
        if (type_.ownSettingsWriteOrder.isEmpty())
            for (const SettingKey &k : type_.ownSettings)
                writeOwn(k);
        // With reading order A, B and write order B, A this writes B and then A. A key left out of
        // a non-empty write order is not saved, so a new own key has to be added there too.
        for (const QString &key : type_.ownSettingsWriteOrder)
            for (const SettingKey &k : type_.ownSettings)
                if (k.key == key)
                    writeOwn(k);
        writeSetting(kPlaceSection, kPlaceKey, text(QStringLiteral("txtQua")));
        // The main window comes back before this one goes.
        WindowRegistry::show(windowname::main());
    }
    e->accept();
}

void DeclarationWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPixmap tile = tile_->pixmap();
    // Besides having nothing to draw, an empty picture has a height of 0, and the loops below
    // would never advance.
    if (tile.isNull())
        return;
    for (int y = 0; y <= height(); y += tile.height())
        for (int x = 0; x <= width(); x += tile.width())
            p.drawPixmap(x, y, tile);
}

void DeclarationWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Integer halving truncates toward zero: a window smaller than the desk
    // gives negative offsets and the desk runs off both edges alike.
    desk_->move((width() - desk_->width()) / 2, (height() - desk_->height()) / 2);
}

void DeclarationWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Show events come again whenever the window is shown anew; the first field gets the focus
    // only the first time, and later the focus is left alone.
    if (!focusedOnce_ && !type_.fields.isEmpty()) {
        focusedOnce_ = true;
        if (QWidget *first = control(type_.fields.first().name))
            first->setFocus(Qt::OtherFocusReason);
    }
}

// Returning true swallows the event before the widget sees it; false or the base class result
// passes it on. Two jobs meet here: mouse events that finish a press of the close icon, and keys
// for the attachment box and the boxes with typing rules.
bool DeclarationWindow::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease) {
        // The pressed picture holds the mouse grab, and a move closes the window just as a release
        // does, without waiting for the button to come up.
        if (o == closePressed_) {
            closeByIcon();
            return true;
        }
        if (e->type() == QEvent::MouseMove && closePressed_->isVisible()
            && surfaces_.contains(qobject_cast<QWidget *>(o))) {
            closeByIcon();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (o == attachment_) {
            // Keys without text, such as the arrows, and Tab in both directions keep working, so
            // the keyboard can move through the box and out of it.
            if (k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                return false;
            info(
                QStringLiteral("Zelvano Pro - Attenzione :"),
                QStringLiteral(
                    "Selezionare un file da allegare alla presente autocertificazione utilizzando il pulsante Trova."));
            return true;
        }
        if (auto *box = qobject_cast<QWidget *>(o); box && typingRules_.contains(box))
            return typedKey(box, k);
    }
    return QWidget::eventFilter(o, e);
}

// Returns true when the key has been dealt with and must not reach the box. The rules work on
// single-line boxes only: for another kind the cast gives null and the key passes.
bool DeclarationWindow::typedKey(QWidget *box, QKeyEvent *k)
{
    auto *edit = qobject_cast<QLineEdit *>(box);
    const FieldSpec *rule = typingRules_.value(box);
    // Codes below 32 and code 127 are control characters such as Backspace and Delete; as they and
    // Ctrl shortcuts pass through, a full box can still be edited.
    if (!edit || !rule || k->text().size() != 1 || k->text().at(0).unicode() < 32 || k->text().at(0).unicode() == 127
        || (k->modifiers() & Qt::ControlModifier))
        return false;
    // The limit binds typing only: an import writes its value whole.
    if (rule->typedLimit > 0 && edit->text().size() - edit->selectedText().size() >= rule->typedLimit)
        return true;
    const QChar c = k->text().at(0);
    if (rule->capitalsWhileTyping && c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
        // Capital and small Latin letters lie 32 apart, so a (97) becomes A (65). insert replaces
        // the selection as typing would, and returning true stops the small letter from being
        // added as well. Accented letters pass unchanged.
        edit->insert(QString(QChar(c.unicode() - 32)));
        return true;
    }
    return false;
}

void DeclarationWindow::pressClose()
{
    closeIcon_->hide();
    // The picture must be shown before it grabs the mouse, as Qt lets only visible widgets grab
    // it.
    closePressed_->show();
    // The pressed icon takes the mouse: with the pressed picture hidden, the
    // release would otherwise reach no widget and the click would be lost.
    closePressed_->grabMouse();
}

void DeclarationWindow::closeByIcon()
{
    // The grab is given up before closing: kept by a window on its way out, it would hold mouse
    // input back from the others.
    if (QWidget::mouseGrabber() == closePressed_)
        closePressed_->releaseMouse();
    // close() runs closeEvent, which sets closing_, so the several signals of one click lead to a
    // single close.
    if (!closing_)
        close();
}

QString DeclarationWindow::text(const QString &name) const
{
    // A name without a readable value is recorded and yields an empty string, so a misspelt name
    // in a type shows up in unknownNames instead of stopping the caller.
    const QVariant value = boxValue(controls_.value(name));
    if (value.isValid())
        return value.toString();
    unknown_.insert(name);
    return QString();
}

bool DeclarationWindow::typed(const QString &name) const
{
    return std::any_of(type_.fields.begin(), type_.fields.end(),
                       [&](const FieldSpec &f) { return f.name == name && f.kind != FieldKind::Check; });
}

bool DeclarationWindow::ticked(const QString &name) const
{
    if (auto *a = qobject_cast<QAbstractButton *>(controls_.value(name)))
        return a->isChecked();
    unknown_.insert(name);
    return false;
}

QStringList DeclarationWindow::unknownNames() const
{
    QStringList l(unknown_.begin(), unknown_.end());
    l.sort();
    return l;
}

bool DeclarationWindow::setText(const QString &name, const QString &value)
{
    return setBoxValue(controls_.value(name), value);
}

void DeclarationWindow::setTicked(const QString &name, bool on)
{
    // Changes only the mark: the captions, lists and focus of an option follow from chooseOption,
    // not from this.
    if (auto *a = qobject_cast<QAbstractButton *>(controls_.value(name)))
        a->setChecked(on);
}

QWidget *DeclarationWindow::control(const QString &name) const
{
    return controls_.value(name);
}

QStringList DeclarationWindow::fieldNames() const
{
    QStringList names;
    for (const FieldSpec &f : type_.fields)
        names.append(f.name);
    return names;
}

QString DeclarationWindow::currentPage() const
{
    // isHidden tells a page hidden by showPage from one whose window has not been shown yet;
    // isVisible would be false for both.
    for (const QString &p : type_.pages)
        if (!pages_.value(p)->isHidden())
            return p;
    return type_.pages.first();
}

void DeclarationWindow::showPage(const QString &page)
{
    QWidget *target = pages_.value(page);
    if (!target)
        return;
    // The new page shows before the old one hides: the focus never lands on
    // a hidden field.
    target->show();
    for (auto it = pages_.begin(); it != pages_.end(); ++it)
        if (it.value() != target)
            it.value()->hide();
}

void DeclarationWindow::showPageOf(const QWidget *box)
{
    // Finds the page by ancestry and not by direct parent, so boxes inside an option frame are
    // found too.
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it)
        if (it.value()->isAncestorOf(box))
            showPage(it.key());
}

void DeclarationWindow::importPerson()
{
    ImportFiller filler{type_.importWrites, {}};
    if (type_.importShowsFirstPage)
        filler.afterWrites = [this] { showFirstSheetPage(); };
    openImportDialog(this, type_.callerCode, filler);
}

bool DeclarationWindow::requiredFieldMissing() const
{
    // Every field is read before deciding.
    bool missing = false;
    // Putting missing first in the test would skip the reading once one field is empty, and text
    // would no longer record the later names that have no control.
    for (const QString &name : type_.required)
        missing = !holdsText(text(name)) || missing;
    return missing;
}

QString DeclarationWindow::jobTitle() const
{
    // The type as the list of declarations names it, without its leading " - ".
    const QString dash = QStringLiteral(" - ");
    // Only one leading dash is removed: a list text of " - Residenza" gives the title Residenza,
    // and a dash further in stays.
    return trimBlanks(type_.listText.startsWith(dash) ? type_.listText.mid(dash.size()) : type_.listText);
}

PrintOutcome DeclarationWindow::printFilled()
{
    return printScript(type_.filled, *this, jobTitle());
}

PrintOutcome DeclarationWindow::printBlank()
{
    return printScript(type_.blank, *this, jobTitle());
}

void DeclarationWindow::printCommand()
{
    // A province left half typed is said with its page shown and the focus
    // in its box, whichever page the print was asked from.
    if (!siglaBoxesReady(this, [this](QWidget *box) { showPageOf(box); }))
        return;
    const Wording &w = type_.wording;
    // error is read only after a failed outcome, so the early return must stay ahead of it.
    auto printed = [&](const PrintOutcome &outcome) {
        if (outcome)
            return;
        services().beep();
        services().message(w.errorTitle, printFailureText(w.error, *outcome.error), MsgIcon::Exclamation,
                           MsgButtons::Ok);
    };
    if (requiredFieldMissing()) {
        services().beep();
        // Ok prints the blank page and not what was typed; Cancel takes the user to the type's
        // chosen box, showing its page before the focus moves.
        const MsgAnswer a = services().message(w.insufficientTitle, w.insufficientText(), MsgIcon::Information,
                                               MsgButtons::OkCancel, MsgAnswer::Ok);
        if (a == MsgAnswer::Ok) {
            printed(printBlank());
        } else if (QWidget *next = control(type_.focusAfterCancel)) {
            showPage(next->parentWidget()->objectName());
            next->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (services().message(w.confirmTitle, w.confirmText(), MsgIcon::None, MsgButtons::OkCancel, MsgAnswer::Ok)
        == MsgAnswer::Ok)
        printed(printFilled());
}

void DeclarationWindow::clear()
{
    // Only the names in clearOrder are emptied; a box not named there keeps its text, and so does
    // the attachment path unless it is listed.
    for (const QString &name : type_.clearOrder)
        setText(name, QString());
    if (type_.clearShowsFirstPage)
        showPage(type_.pages.first());
    if (QWidget *next = control(type_.focusAfterClear))
        next->setFocus(Qt::OtherFocusReason);
}

void DeclarationWindow::showHelpTopic()
{
    const HelpTopic topic = type_.helpTopic();
    showHelp(topic.title, topic.paragraphs);
}

void DeclarationWindow::chooseAttachedFile()
{
    // The path is kept in the settings file.
    const QString path = chooseAttachment(
        QStringLiteral("Selezionare un file da allegare alla presente autocertificazione :"), kLongestProfileValue);
    // An empty path means nothing was chosen, and the earlier one stays. The new path reaches the
    // settings only in closeEvent.
    if (!path.isEmpty())
        setBoxValue(attachment_, path);
}

void DeclarationWindow::openAttachedFile()
{
    handOverSayingWait(
        this, attachment_->text(), Handed::File, QStringLiteral("apertura del file allegato in corso"), [](HandOff) {
            exclamation(QStringLiteral("Attenzione :"), QStringLiteral("Percorso del file allegato non valido."));
        });
}

bool DeclarationWindow::openingAttachment() const
{
    return waitsForDesktop(this);
}

void DeclarationWindow::chooseOption(const QString &option)
{
    // A name that belongs to no option does nothing. This can be called without a click, as
    // applyOption ticks the button itself.
    const auto [group, chosen] = findOption(type_.optionGroups, option);
    if (chosen)
        applyOption(*group, *chosen);
}

void DeclarationWindow::applyOption(const OptionGroupSpec &group, const OptionSpec &o)
{
    setTicked(o.name, true);
    for (const auto &[label, caption] : o.captions)
        setText(label, caption);
    // A refill keeps the text, so the translation after it still sees the word that stood there
    // before the click and can turn it into the word for the new option.
    for (const auto &[comboName, items] : o.lists)
        if (auto *combo = qobject_cast<QComboBox *>(control(comboName)))
            refillKeepingText(combo, items);
    for (const auto &[comboName, words] : o.translations)
        if (auto *combo = qobject_cast<QComboBox *>(control(comboName)))
            setBoxValue(combo, translated(combo->currentText(), words));
    // value_or tells unset from empty: unset takes the group's box, while an empty name is looked
    // up as it is and does not fall back to the group's.
    if (QWidget *f = control(o.focusAfter.value_or(group.focusAfter)))
        f->setFocus(Qt::OtherFocusReason);
}

} // namespace zp
