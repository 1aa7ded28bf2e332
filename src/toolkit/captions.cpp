/*
 * Colours captions and links under the mouse and runs a list window's close and print captions,
 * all through Qt event filters on widgets owned elsewhere. The two hover filters act on moves and
 * enters, always pass the event on, and recolour through setTextColour. CloseAndPrintCaptions
 * instead consumes the presses and releases it handles; whether the pressed close face is showing
 * is its record of a pending close, which a later move or release carries out.
 */
#include "toolkit/captions.h"

#include "toolkit/clickables.h"
#include "toolkit/picturebutton.h"
#include "toolkit/twips.h"

#include <QEvent>
#include <QMouseEvent>

namespace zp {
namespace {

// Whether a mouse move on `surface` is over the surface itself, not one of
// its children (moves over a child propagate to the parent).
bool directlyOver(QObject *surface, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(surface);
    // Other events, such as Enter, carry no move to test and count as over the surface, so callers
    // check the type themselves.
    if (!w || e->type() != QEvent::MouseMove)
        return true;
    return w->childAt(static_cast<QMouseEvent *>(e)->position().toPoint()) == nullptr;
}

// Being a child of the label, the filter is deleted with it, and Qt then drops it from the
// surfaces it watches.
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
        // A surface resets the label only on a move over its bare area; a move passed up from a
        // child, perhaps the label itself, would undo the highlight.
        if (o != label_ && (e->type() != QEvent::MouseMove || !directlyOver(o, e)))
            return false;
        setTextColour(label_, o == label_ ? hi_ : normal_);
        return false;
    }

private:
    QPointer<QLabel> label_;
    QColor hi_, normal_;
};

} // namespace

void setTextColour(QWidget *w, const QColor &c)
{
    if (textColour(w) == c)
        return;
    QPalette p = w->palette();
    // Both roles are written together, so textColour can judge by WindowText alone.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::WindowText);
}

CloseAndPrintCaptions::CloseAndPrintCaptions(const Parts &parts)
    : QObject(parts.window)
    , parts_(parts)
{
    // Every part must be non-null here. Mouse tracking is not turned on here, and without it Qt
    // sends moves only while a button is held.
    for (QWidget *w : {static_cast<QWidget *>(parts_.print), static_cast<QWidget *>(parts_.printCaption),
                       static_cast<QWidget *>(parts_.close), static_cast<QWidget *>(parts_.closePressed),
                       static_cast<QWidget *>(parts_.closeCaption)})
        w->installEventFilter(this);
    connect(parts_.print, &PictureButton::clicked, this, &CloseAndPrintCaptions::printRequested);
}

bool CloseAndPrintCaptions::closePressed() const
{
    // Asks for the explicit hidden state: isVisible() would also be false whenever the window
    // itself is not shown.
    return !parts_.closePressed->isHidden();
}

bool CloseAndPrintCaptions::surfaceMoved()
{
    parts_.printCaption->hide();
    parts_.closeCaption->hide();
    if (!closePressed())
        return false;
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
            // Remembered because a release over the caption closes only if the press began there
            // too.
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
            parts_.print->move(parts_.print->designPlace());
            // The caption receives the release even when the mouse was dragged off it, so a
            // release outside puts the picture back without printing.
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
    // The caption lights itself even when the caller left it out of the hotspots.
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
    // With null no live caption matches, so all turn black; a member without a caption has the
    // same effect when pointed at.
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
    for (const Member &m : members_)
        for (const auto &h : m.hotspots)
            if (h == o) {
                // Members are searched before surfaces, so a widget registered as both lights its
                // caption.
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
    auto *f = new HoverFilter(label, highlight, normal);
    trackMouse(label);
    label->installEventFilter(f);
    for (QWidget *s : resetSurfaces) {
        trackMouse(s);
        s->installEventFilter(f);
    }
}

} // namespace zp
