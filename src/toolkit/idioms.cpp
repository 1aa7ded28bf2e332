/*
 * Gives Qt widgets the behaviour the windows share: focus colours, Enter moving between boxes,
 * hover colours, picture buttons, centring and menu shortcuts. Most of it works through small
 * event filters installed by the free functions; each is a child of the widget or group it serves,
 * so it dies with it. Filters that only watch return false and let the event go on, while those
 * that run an action consume it. Since an action can close or destroy its own window, code running
 * after one must not rely on members. The value functions read and write different kinds of box in
 * one uniform way.
 */
#include "toolkit/idioms.h"

#include "toolkit/scaling.h"
#include "toolkit/twips.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace zp {
namespace {

bool isEnter(QEvent *e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    // Shift and the keypad modifier are let through, so Shift+Enter and the keypad's Enter count;
    // with Ctrl or Alt the key is left to the widget.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void setBase(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    // A drop-down list that takes no typing draws its face as a button does.
    auto *list = qobject_cast<QComboBox *>(w);
    const bool face = list && !list->isEditable();
    // For a list that takes no typing both roles must already match, since its face shows the
    // Button colour.
    if (p.color(QPalette::Base) == c && (!face || p.color(QPalette::Button) == c))
        return;
    p.setColor(QPalette::Base, c);
    if (face)
        p.setColor(QPalette::Button, c);
    w->setPalette(p);
    // A combo's editor draws its own background.
    if (list && list->lineEdit()) {
        QPalette lp = list->lineEdit()->palette();
        lp.setColor(QPalette::Base, c);
        list->lineEdit()->setPalette(lp);
    }
}

// Whether a mouse move on `surface` is over the surface itself, not one of
// its children (moves over a child propagate to the parent).
bool directlyOver(QObject *surface, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(surface);
    // Only a mouse move is tested for its position; any other event counts as being over the
    // surface.
    if (!w || e->type() != QEvent::MouseMove)
        return true;
    return w->childAt(static_cast<QMouseEvent *>(e)->position().toPoint()) == nullptr;
}

// Widgets whose key events arrive at an inner widget: watch that one too.
QWidget *keyTarget(QWidget *w)
{
    if (auto *a = qobject_cast<QAbstractScrollArea *>(w))
        return a->viewport();
    return w;
}

// ~QWidget still sends events to a widget whose own class is already torn
// down (clearFocus's FocusOut, for one): its meta-object is then a base's.
// A filter acts on a widget only while the widget is whole, that is still of
// the class it had when the filter was attached.
bool whole(const QObject *w, const QMetaObject *as)
{
    // Example: a filter attached to a QComboBox stored that class. Once ~QWidget runs,
    // metaObject() gives QWidget's, which does not inherit QComboBox's, so the answer is false and
    // the filter leaves the box alone.
    return w && w->metaObject()->inherits(as);
}

// Recolours the box as focus comes and goes, without consuming the event. The class check comes
// first because setBase calls into the box as a combo, which must not happen during its
// destruction.
class FocusFilter : public QObject
{
public:
    FocusFilter(QWidget *box, QColor leaving)
        : QObject(box)
        , box_(box)
        , boxClass_(box->metaObject())
        , leaving_(leaving)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!whole(box_, boxClass_))
            return false;
        if (e->type() == QEvent::FocusIn)
            setBase(box_, kFocusColour);
        else if (e->type() == QEvent::FocusOut)
            setBase(box_, leaving_);
        return false;
    }

private:
    QWidget *box_;
    // Taken when the filter is attached, so attach it to a finished box: inside a base class
    // constructor, metaObject() still names that base, and the check would pass for too long.
    const QMetaObject *boxClass_;
    QColor leaving_;
};

// One filter can sit on a box and on its inner widget at once. Consuming the key at the inner one
// keeps it from travelling up to the box and running the action a second time.
class EnterFilter : public QObject
{
public:
    EnterFilter(QWidget *box, std::function<void()> action)
        : QObject(box)
        , action_(std::move(action))
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (isEnter(e)) {
            action_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// An editable combo gives the keyboard to its inner line edit, so the filter has to sit there as
// well. The editor must exist by now; one created later is not watched.
void watch(QWidget *box, QObject *filter)
{
    box->installEventFilter(filter);
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

// One object watches both the label and the surfaces around it: the label's events set the
// highlight, and a move over bare surface takes it back. Entering a surface is not enough, as its
// Enter event does not pass the check below.
class HoverFilter : public QObject
{
public:
    HoverFilter(QLabel *label, QColor hi, QColor normal)
        : QObject(label)
        , label_(label)
        , hi_(hi)
        , normal_(normal)
    { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter)
            return false;
        if (!label_)
            return false;
        if (o != label_ && (e->type() != QEvent::MouseMove || !directlyOver(o, e)))
            return false;
        setTextColour(label_, o == label_ ? hi_ : normal_);
        return false;
    }

private:
    QPointer<QLabel> label_;
    QColor hi_, normal_;
};

class MouseUpFilter : public QObject
{
public:
    // `leftInside`: only a left-button release inside the widget acts.
    MouseUpFilter(QWidget *parent, std::function<void()> action, bool leftInside = false)
        : QObject(parent)
        , action_(std::move(action))
        , leftInside_(leftInside)
    { }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonRelease)
            return false;
        auto *m = static_cast<QMouseEvent *>(e);
        auto *w = static_cast<QWidget *>(o);
        // Under `leftInside`, a right-button release or one outside the widget skips the action,
        // yet it is consumed like the others.
        if (!leftInside_ || (m->button() == Qt::LeftButton && w->rect().contains(m->position().toPoint()))) {
            // The action may close the window that owns this filter.
            auto action = action_;
            // Runs the local copy, which stays alive if the filter is destroyed meanwhile. No
            // member may be touched after this call.
            action();
        }
        return true;
    }

private:
    std::function<void()> action_;
    bool leftInside_;
};

// Centres the container again after a resize of the window. The container may be destroyed first,
// hence the QPointer; the window owns the filter and is checked for being whole instead.
class CentreFilter : public QObject
{
public:
    CentreFilter(QWidget *window, QWidget *container)
        : QObject(window)
        , window_(window)
        , windowClass_(window->metaObject())
        , container_(container)
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize && container_ && whole(window_, windowClass_))
            centreContainer(window_, container_);
        return false;
    }

private:
    QWidget *window_;
    const QMetaObject *windowClass_;
    QPointer<QWidget> container_;
};

// Makes a label work like a button for the keyboard: a box frame marks the focus, and Enter or the
// space bar runs the action. Focus events pass on to the label, while a key that worked is
// consumed.
class LabelKeyFilter : public QObject
{
public:
    LabelKeyFilter(QLabel *label, std::function<void()> action)
        : QObject(label)
        , label_(label)
        , labelClass_(label->metaObject())
        , action_(std::move(action))
    { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (!whole(label_, labelClass_))
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            static_cast<QLabel *>(label_)->setFrameShape(e->type() == QEvent::FocusIn ? QFrame::Box : QFrame::NoFrame);
            return false;
        case QEvent::KeyPress: {
            auto *k = static_cast<QKeyEvent *>(e);
            const bool works = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space;
            // Any modifier but the keypad's leaves the key alone, so Shift+Enter does nothing
            // here, unlike in a box watched by EnterFilter.
            if (!works || (k->modifiers() & ~Qt::KeypadModifier))
                return false;
            // The action may close the window that owns this filter.
            auto action = action_;
            action();
            return true;
        }
        default:
            return false;
        }
    }

private:
    QWidget *label_; // a QLabel while whole
    const QMetaObject *labelClass_;
    std::function<void()> action_;
};

} // namespace

void onLabelKey(QLabel *label, std::function<void()> action)
{
    // A QLabel takes no focus by default and would get no key events. With TabFocus, a mouse click
    // still leaves the focus where it was.
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(new LabelKeyFilter(label, std::move(action)));
}

void onMouseUp(QWidget *w, std::function<void()> action)
{
    // Any button counts, and so does a release outside the widget, which still arrives here
    // because the press grabbed the mouse.
    w->installEventFilter(new MouseUpFilter(w, std::move(action)));
}

void onLeftClick(QWidget *w, std::function<void()> action)
{
    w->installEventFilter(new MouseUpFilter(w, std::move(action), true));
}

QPushButton *pictureButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QPixmap &picture,
                           const QString &tip)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    // Place and size are in twips, whereas the icon keeps the picture's own pixel size and is not
    // stretched to the button.
    placeTw(b, x, y, w, h);
    b->setIcon(QIcon(picture));
    b->setIconSize(picture.size());
    b->setToolTip(tip);
    b->setCursor(Qt::PointingHandCursor);
    // Reached by Tab only, so a click does not take the focus away from the box being edited.
    b->setFocusPolicy(Qt::TabFocus);
    // Enter works the button that has the focus, as the space bar does.
    b->setAutoDefault(true);
    return b;
}

void addFocusHighlight(QWidget *box, const QColor &leaving)
{
    // The filter reacts only to later changes, so the colour for the present state has to be set
    // here.
    setBase(box, box->hasFocus() ? kFocusColour : leaving);
    auto *f = new FocusFilter(box, leaving);
    watch(box, f);
}

void onEnter(QWidget *box, std::function<void()> action)
{
    // When this is called again for the same box, the newer action wins: Qt asks the filter
    // installed last first, and that one consumes the key.
    auto *f = new EnterFilter(box, std::move(action));
    watch(box, f);
    if (QWidget *inner = keyTarget(box); inner != box)
        inner->installEventFilter(f);
}

void setEnterNext(QWidget *box, QWidget *next)
{
    // The box may outlive `next`. Enter is then still swallowed, but the focus stays.
    QPointer<QWidget> target(next);
    onEnter(box, [target] {
        if (target)
            focusBox(target);
    });
}

void focusBox(QWidget *box)
{
    box->setFocus(Qt::OtherFocusReason);
}

void setEnterOrder(const QList<QWidget *> &order, bool ring)
{
    for (int i = 0; i < order.size(); ++i) {
        // For boxes A, B, C this links A to B and B to C, and with `ring` also C to A. A single
        // box is not linked to itself.
        if (i + 1 < order.size())
            setEnterNext(order[i], order[i + 1]);
        else if (ring && order.size() > 1)
            setEnterNext(order[i], order.first());
    }
}

namespace {

// Where a box keeps its value: its user property, except that a rich text box
// is plain text to the program and a group box that cannot be ticked holds
// nothing.
QMetaProperty valueProperty(const QWidget *box)
{
    const QMetaObject *meta = box->metaObject();
    // The user property of a QTextEdit is its HTML, so plain text has to be asked for by name.
    if (qobject_cast<const QTextEdit *>(box))
        return meta->property(meta->indexOfProperty("plainText"));
    // A group box's user property is its tick; without one, an invalid property is returned, and
    // callers treat that as no value.
    if (auto *g = qobject_cast<const QGroupBox *>(box); g && !g->isCheckable())
        return {};
    return meta->userProperty();
}

} // namespace

QVariant boxValue(const QWidget *box)
{
    if (!box)
        return {};
    // A label has no user property, so it is handled before the property lookup. A null box or one
    // that holds no value gives an invalid QVariant.
    if (auto *l = qobject_cast<const QLabel *>(box))
        return l->text();
    const QMetaProperty p = valueProperty(box);
    return p.isValid() ? p.read(box) : QVariant();
}

bool setBoxValue(QWidget *box, const QVariant &value)
{
    if (!box)
        return false;
    if (auto *l = qobject_cast<QLabel *>(box)) {
        l->setText(value.toString());
        return true;
    }
    // An invalid property counts as not writable, so a group box that cannot be ticked ends here
    // with false.
    const QMetaProperty p = valueProperty(box);
    if (!p.isWritable())
        return false;
    // The list's current entry follows the text (none when no entry matches
    // it), so the arrow keys step on from there: from none, Down gives the
    // first entry.
    if (auto *c = qobject_cast<QComboBox *>(box); c && c->isEditable()) {
        // Must come before the text is written, because changing the index also replaces the
        // editor's text. With entries "one" and "two" and the value "tw", no entry matches: the
        // index becomes -1, which empties the editor, and the write below then puts "tw" in.
        const int at = c->findText(value.toString());
        if (c->currentIndex() != at)
            c->setCurrentIndex(at);
    }
    if (!p.write(box, value))
        return false;
    // A line edit leaves the caret after the text, which scrolls a long value
    // to its end.
    if (auto *e = qobject_cast<QLineEdit *>(box))
        e->setCursorPosition(0);
    else if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        c->lineEdit()->setCursorPosition(0);
    else if (auto *t = qobject_cast<QPlainTextEdit *>(box))
        t->moveCursor(QTextCursor::Start);
    else if (auto *r = qobject_cast<QTextEdit *>(box))
        r->moveCursor(QTextCursor::Start);
    return true;
}

void setTextColour(QWidget *w, const QColor &c)
{
    // The hover filters call this on every mouse move, so an unchanged colour must not set the
    // palette and trigger another repaint.
    if (textColour(w) == c)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame is centred, and never put past the area's top or left.
    const QRect area = screen->availableGeometry();
    // With the frame included, a window 1200 wide on an area 1000 wide would start at (1000 -
    // 1200) / 2 = -100; the limit of 0 puts it at the area's left edge instead, so its title bar
    // stays in reach.
    const QSize outer = window->size().grownBy(frameMargins(window));
    window->move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                 area.y() + std::max(0, (area.height() - outer.height()) / 2));
}

void centreContainer(QWidget *window, QWidget *container)
{
    // No lower limit here: a container 1000 wide in a window 800 wide goes to -100, so it is cut
    // equally on both sides.
    container->move((window->width() - container->width()) / 2, (window->height() - container->height()) / 2);
}

void keepCentred(QWidget *window, QWidget *container)
{
    // Acts from the next resize of the window on. It does not centre at once, nor when the
    // container itself changes size.
    window->installEventFilter(new CentreFilter(window, container));
}

void trackMouse(QWidget *w)
{
    // Without tracking, Qt reports moves only while a button is held, and the hover colours would
    // not follow the pointer.
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_Hover, true);
}

PictureButton::PictureButton(QWidget *parent, Press press)
    : QLabel(parent)
    , press_(press)
{
    trackMouse(this);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setDesignPlaceTw(int x, int y)
{
    // Kept apart from pos(), which changes while the picture is shifted by a press.
    design_ = QPoint(tw(x), tw(y));
    move(design_);
}

void PictureButton::setDesignGeometryTw(int x, int y, int w, int h)
{
    design_ = QPoint(tw(x), tw(y));
    setGeometry(QRect(design_, QSize(tw(w), tw(h))));
}

void PictureButton::setPixmaps(const QPixmap &normal, const QPixmap &pressedPixmap)
{
    normal_ = normal;
    pressedPixmap_ = pressedPixmap;
    setPixmap(normal_);
}

void PictureButton::shiftDown()
{
    // A second button pressed while the picture is already shifted must not store the shifted
    // place as home.
    if (home_)
        return;
    home_ = pos();
    move(*home_ + QPoint(tw(shiftTw_.x()), tw(shiftTw_.y())));
}

void PictureButton::shiftBack()
{
    // Back to where it stood, never the offset taken away: presses cannot
    // add up.
    if (home_)
        move(*home_);
    home_.reset();
}

void PictureButton::mousePressEvent(QMouseEvent *e)
{
    down_ = true;
    if (press_ == Press::Shift)
        shiftDown();
    else if (press_ == Press::Swap && !pressedPixmap_.isNull())
        setPixmap(pressedPixmap_);
    e->accept();
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent *e)
{
    // Ignores a release whose press this button did not get.
    if (!down_)
        return;
    down_ = false;
    if (press_ == Press::Shift)
        shiftBack();
    else if (press_ == Press::Swap && !normal_.isNull())
        setPixmap(normal_);
    const bool inside = rect().contains(e->position().toPoint());
    // A slot on released() may delete the button, so it is checked before clicked() is emitted.
    // released() comes for every press let go, clicked() only when the pointer is still inside.
    QPointer<PictureButton> self(this);
    emit released();
    if (self && inside)
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent *e)
{
    emit hovered();
    QLabel::mouseMoveEvent(e);
}

void PictureButton::enterEvent(QEnterEvent *e)
{
    emit hovered();
    QLabel::enterEvent(e);
}

void PictureButton::setKeyboardReachable(bool on)
{
    keyboard_ = on;
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
    update();
}

void PictureButton::keyPressEvent(QKeyEvent *e)
{
    const bool works = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
    // Keys that do not work the button go to QLabel, so they can travel on to the parent.
    if (!keyboard_ || !works || (e->modifiers() & ~Qt::KeypadModifier)) {
        QLabel::keyPressEvent(e);
        return;
    }
    e->accept();
    QPointer<PictureButton> self(this);
    // The same order of signals as with the mouse, but without pressed() and without any change of
    // picture.
    emit released();
    if (self)
        emit clicked();
}

void PictureButton::paintEvent(QPaintEvent *e)
{
    QLabel::paintEvent(e);
    if (!keyboard_ || !hasFocus())
        return;
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    // A one-pixel outline reaches one pixel past the rectangle's size: for a button of 100 by 30
    // it has to be 99 by 29, or the right and bottom lines would fall outside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureButton::focusInEvent(QFocusEvent *e)
{
    QLabel::focusInEvent(e);
    // The dotted frame depends on hasFocus(), so gaining or losing the focus needs a repaint.
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *e)
{
    QLabel::focusOutEvent(e);
    update();
}

// Ties together the pictures and captions for closing and printing. Pressing the close picture or
// its caption swaps in the pressed picture; the window then closes on the next move over that
// picture or over the surface, or on the release if the press began on the caption. Printing is
// requested by a click on the print picture or by a release inside its caption.
CloseAndPrintCaptions::CloseAndPrintCaptions(const Parts &parts)
    : QObject(parts.window)
    , parts_(parts)
{
    for (QWidget *w : {static_cast<QWidget *>(parts_.print), static_cast<QWidget *>(parts_.printCaption),
                       static_cast<QWidget *>(parts_.close), static_cast<QWidget *>(parts_.closePressed),
                       static_cast<QWidget *>(parts_.closeCaption)})
        w->installEventFilter(this);
    connect(parts_.print, &PictureButton::clicked, this, &CloseAndPrintCaptions::printRequested);
}

bool CloseAndPrintCaptions::closePressed() const
{
    // The pressed state is stored in the widget itself. isHidden() looks at its own flag, so the
    // answer does not depend on whether the window is on screen.
    return !parts_.closePressed->isHidden();
}

bool CloseAndPrintCaptions::surfaceMoved()
{
    parts_.printCaption->hide();
    parts_.closeCaption->hide();
    if (!closePressed())
        return false;
    // True tells the caller that the window has been asked to close.
    parts_.window->close();
    return true;
}

bool CloseAndPrintCaptions::eventFilter(QObject *o, QEvent *e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        if (o == parts_.closePressed) {
            parts_.window->close();
            return true;
        }
        if (o == parts_.close)
            parts_.closeCaption->show();
        else if (o == parts_.print)
            parts_.printCaption->show();
        return false;
    case QEvent::MouseButtonPress:
        if (o == parts_.close || o == parts_.closeCaption) {
            // The widget that took the press also gets the release, so a press on the caption can
            // be completed there. A release arriving at the close picture has no branch below.
            pressedOnCaption_ = o == parts_.closeCaption;
            parts_.close->hide();
            parts_.closePressed->show();
            return true;
        }
        if (o == parts_.printCaption) {
            // From where the picture is: a second button pressed moves it further.
            parts_.print->move(parts_.print->pos() + QPoint(tw(20), tw(20)));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (o == parts_.closeCaption && pressedOnCaption_ && closePressed()) {
            parts_.window->close();
            return true;
        }
        if (o == parts_.printCaption) {
            // Goes to the design place, not back by one step: two presses move the picture by
            // twice tw(20), and a single release undoes both.
            parts_.print->move(parts_.print->designPlace());
            if (parts_.printCaption->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                emit printRequested();
            return true;
        }
        return false;
    default:
        return false;
    }
}

CaptionHoverGroup::CaptionHoverGroup(QObject *parent)
    : QObject(parent)
{ }

void CaptionHoverGroup::addMember(QLabel *caption, const QList<QWidget *> &hotspots)
{
    Member m;
    m.caption = caption;
    for (QWidget *w : hotspots) {
        m.hotspots.append(w);
        trackMouse(w);
        w->installEventFilter(this);
    }
    // The caption is a hotspot of its own member; the check avoids listing it twice when the
    // caller already did.
    if (caption && !hotspots.contains(caption)) {
        m.hotspots.append(caption);
        trackMouse(caption);
        caption->installEventFilter(this);
    }
    members_.append(m);
}

void CaptionHoverGroup::addSurface(QWidget *surface)
{
    surfaces_.append(surface);
    trackMouse(surface);
    surface->installEventFilter(this);
}

void CaptionHoverGroup::highlight(QLabel *caption)
{
    // Going through every member leaves no earlier highlight behind. With a null caption, as
    // resetAll passes, each caption turns normal.
    for (const Member &m : members_)
        if (m.caption)
            setTextColour(m.caption, m.caption == caption ? kCaptionHighlight : kCaptionNormal);
}

void CaptionHoverGroup::resetAll()
{
    highlight(nullptr);
}

bool CaptionHoverGroup::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() != QEvent::MouseMove && e->type() != QEvent::Enter)
        return false;
    // Hotspots are searched before surfaces, so a widget registered as both highlights its
    // caption. Events are never consumed, and the widgets handle them as usual.
    for (const Member &m : members_)
        for (const auto &h : m.hotspots)
            if (h == o) {
                highlight(m.caption);
                return false;
            }
    for (const auto &s : surfaces_)
        if (s == o) {
            if (e->type() == QEvent::MouseMove && directlyOver(o, e))
                resetAll();
            return false;
        }
    return false;
}

void addLinkHover(QLabel *label, const QColor &highlight, const QColor &normal, const QList<QWidget *> &resetSurfaces)
{
    // Owned by the label: when the label goes, the filter goes too, and surfaces that live longer
    // are simply no longer watched.
    auto *f = new HoverFilter(label, highlight, normal);
    trackMouse(label);
    label->installEventFilter(f);
    for (QWidget *s : resetSurfaces) {
        trackMouse(s);
        s->installEventFilter(f);
    }
}

namespace {

bool menuHasShortcut(const QList<QAction *> &actions, const QKeySequence &key)
{
    for (QAction *a : actions) {
        // A disabled entry is skipped together with its submenu, so its key stays with the focused
        // box.
        if (!a->isEnabled())
            continue;
        if (QMenu *sub = a->menu(); sub && menuHasShortcut(sub->actions(), key))
            return true;
        if (a->shortcuts().contains(key))
            return true;
    }
    return false;
}

// Before a key press reaches the focused widget, Qt asks it whether it wants
// the key for itself (ShortcutOverride); a text box says yes to its editing
// keys, and the menu's shortcut is lost. Answering for it, unaccepted, lets
// the menu have the key.
class MenuShortcutPriority : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ShortcutOverride || !o->isWidgetType())
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        const QKeySequence key(k->keyCombination());
        // Looks at the menu bars of the widget's own window; a shortcut in another window's menu
        // does not take the key from a box here.
        for (const QMenuBar *bar : static_cast<QWidget *>(o)->window()->findChildren<QMenuBar *>()) {
            if (menuHasShortcut(bar->actions(), key)) {
                // Both steps are needed: ignoring the event leaves the key unclaimed, and
                // returning true keeps the box from seeing the question and accepting it.
                e->ignore();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void letMenuShortcutsWin()
{
    // Repeated calls install a single filter. It belongs to the application, so the pointer clears
    // when that is destroyed; before one exists, the call does nothing and can be repeated later.
    static QPointer<QObject> installed;
    if (installed || !qApp)
        return;
    installed = new MenuShortcutPriority(qApp);
    qApp->installEventFilter(installed);
}

} // namespace zp
